// name_text_test.cpp — what a player's name may hold, and the names the game writes itself.
#include "model/game_state.h"
#include "model/name_text.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

TEST(NameText, APrintableCharacterInUtf8IsTakenWholeAndNothingElse)
{
    struct Case { const char *what, *text; int length; };
    const Case cases[] = {
        {"a letter", "A", 1},
        {"a blank", " ", 1},
        {"a tilde, the last printable ASCII", "~", 1},
        {"å in two bytes", "\xc3\xa5", 2},
        {"the euro sign in three", "\xe2\x82\xac", 3},
        {"a card suit past the basic plane", "\xf0\x9f\x82\xa1", 4},
        {"the last code", "\xf4\x8f\xbf\xbf", 4},
        {"a newline", "\n", 0},
        {"a carriage return", "\r", 0},
        {"a zero byte", "", 0},
        {"DEL", "\x7f", 0},
        {"a C1 control character", "\xc2\x85", 0},
        {"a lone continuation byte", "\xa5", 0},
        {"a lead byte cut off", "\xc3", 0},
        {"a lead byte before a letter", "\xc3" "A", 0},
        {"an overlong slash", "\xc0\xaf", 0},
        {"an overlong three-byte form", "\xe0\x80\xaf", 0},
        {"a surrogate", "\xed\xa0\x80", 0},
        {"past U+10FFFF", "\xf4\x90\x80\x80", 0},
        {"a byte no sequence begins with", "\xff", 0},
        {"Latin-1 å", "\xe5sa", 0},
    };
    for (const Case &c : cases) {
        int available = c.text[0] ? (int)strlen(c.text) : 1;
        EXPECT_EQ(NameCharacterLength(c.text, available), c.length) << c.what;
    }
    // A sequence reaching past what is there is cut, not a character.
    EXPECT_EQ(NameCharacterLength("\xe2\x82\xac", 2), 0);
    EXPECT_EQ(NameTextValid("Åsa Öberg           ", 20), 1);
    EXPECT_EQ(NameTextValid("Anna\nBert           ", 20), 0);
}

// The game's own name writing keeps only printable characters, whole ones, within 19 bytes: what
// the settings dialog or a paste hands it can never make a name the file check refuses.
TEST(NameText, ANameWrittenByTheGameHoldsOnlyWholePrintableCharacters)
{
    struct Case { const char *typed, *kept; };
    const Case cases[] = {
        {"Anna\nBert", "AnnaBert"},
        {"Ev\ra\t", "Eva"},
        {"\x1b[31mRöd", "[31mRöd"},
        {"Bo\xff\xfe", "Bo"},
        {"Ulf\xc3", "Ulf"},
        {"\xe5sa", "sa"},
        {"Maximiliana Andersson", "Maximiliana Anderss"},
        {"Jöns Pärsson-Lööööö", "Jöns Pärsson-Lö"},  // the 19th byte falls inside "ö"
        {"\x01\x02\x03Kim\x7f", "Kim"},
    };
    for (const Case &c : cases) {
        char names[NAME_BYTES];
        memset(names, 'x', sizeof names);
        NameSeat(names, 2, c.typed);
        std::string field(names + 2 * NAME_FIELD, NAME_FIELD);
        std::string expected = std::string(c.kept) + std::string(NAME_FIELD - strlen(c.kept), ' ');
        EXPECT_EQ(field, expected) << c.typed;
        EXPECT_EQ(NameTextValid(names + 2 * NAME_FIELD, NAME_FIELD), 1) << c.typed;
        EXPECT_EQ(names[NAME_FIELD - 1], 'x') << "seat 0's field is left alone";
    }
}

// A name is shown up to its first blank: a no-break space, as in a computer seat's name, is no blank,
// and a field without a blank is shown whole to its limit.
TEST(NameText, ANameIsShownUpToItsFirstBlank)
{
    struct Case { const char *name; int limit, shown; };
    const Case cases[] = {
        {"Åsa Öberg           ", NAME_FIELD, 4},
        {"Nubo\u00A0" "2              ", NAME_FIELD, 7},
        {"Kim", NAME_FIELD, 3},
        {"   Bo", NAME_FIELD, 0},
        {"Maximiliana_Andersson", NAME_FIELD, NAME_FIELD},
        {"Maximiliana", 5, 5},
    };
    for (const Case &c : cases) EXPECT_EQ(ShownNameLength(c.name, c.limit), c.shown) << c.name;
}
