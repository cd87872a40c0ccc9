// string_table_test.cpp — the texts by id: present, well-formed UTF-8, formats with one argument.
#include "view/string_table.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>

// Checks the table by walking ids 0 to 999 and comparing each text with LoadText's copy, then
// holds chosen ids to their conversions, their exact wording and the empty result for an unknown
// id.
static bool IsUtf8(const char *s)
{
    const unsigned char *p = (const unsigned char *)s;
    while (*p) {
        // The lead byte's top bits tell how many bytes must follow: C3 shifted right by 5 is 6, so
        // one follows; a stray continuation byte gives -1.
        int follow = *p < 0x80 ? 0 : (*p >> 5) == 6 ? 1 : (*p >> 4) == 14 ? 2 : (*p >> 3) == 30 ? 3 : -1;
        if (follow < 0) return false;
        // A text cut off inside a character fails here, because its closing zero is no
        // continuation byte.
        for (p++; follow > 0; follow--, p++)
            if ((*p & 0xC0) != 0x80) return false;
    }
    return true;
}

TEST(StringTable, EveryTextIsUtf8AndFitsTheBuffer)
{
    int found = 0;
    for (int id = 0; id < 1000; id++) {
        const char *text = StringText(id);
        if (!*text) continue;
        found++;
        EXPECT_TRUE(IsUtf8(text)) << "text " << id;
        // Strictly less, which leaves room for the closing zero.
        EXPECT_LT(strlen(text), (size_t)TEXT_SIZE) << "text " << id;
        char buffer[TEXT_SIZE];
        LoadText(buffer, id);
        EXPECT_STREQ(buffer, text) << "text " << id;
    }
    // Without this the test would pass on a table with no texts.
    EXPECT_GT(found, 0);
}

// The callers format these with one string argument; any other conversion would read garbage.
TEST(StringTable, FormattedMessagesTakeOneText)
{
    for (int id : {32, 406, 409, 414}) {
        std::string text = StringText(id);
        size_t at = text.find('%');
        // Must stop the test, since substr would throw at npos.
        ASSERT_NE(at, std::string::npos) << "text " << id;
        EXPECT_EQ(text.substr(at, 2), "%s") << "text " << id;
        EXPECT_EQ(text.find('%', at + 1), std::string::npos) << "text " << id;
    }
    for (int id : {1, 3, 10, 17, 19, 400, 407, 408})
        EXPECT_EQ(std::string(StringText(id)).find('%'), std::string::npos) << "text " << id;
}

TEST(StringTable, UnknownIdGivesAnEmptyText)
{
    // The old content proves that LoadText writes the empty text.
    char buffer[TEXT_SIZE] = "old";
    LoadText(buffer, 7);
    EXPECT_STREQ(buffer, "");
    EXPECT_STREQ(StringText(-1), "");
}

TEST(StringTable, LineBreaksAreRealBreaks)
{
    EXPECT_STREQ(StringText(408),
                 "Summan av brickorna är lägre än 30 poäng.\n\nVill du lägga till andra brickor?");
    EXPECT_STREQ(StringText(3), "Din tur.");
    EXPECT_STREQ(StringText(19), "Spelet är slut. Tryck på timglaset för att se återstående brickor.");
}
