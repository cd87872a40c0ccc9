// languages_test.cpp — the catalogues hold every text, the language follows the desktop or the player's
// choice, and the choice changes the menu and the status line at once.
#include "board_fixture.h"
#include "ids/ids.h"
#include "platform/headless/headless.h"
#include "platform/language.h"
#include "shell/all_texts.h"
#include "shell/main_window.h"
#include "turns/commands.h"
#include "turns/rules_page.h"
#include "view/draw.h"
#include "view/menu_marks.h"
#include "view/messages.h"
#include "view/resources.h"
#include "view/string_table.h"
#include "view/translation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct SourceText {
    std::string context, swedish;
};

std::vector<SourceText> Texts;
void Collect(const char *context, const char *swedish) { Texts.push_back({context, swedish}); }

std::vector<SourceText> AllTexts()
{
    Texts.clear();
    ForEachText(Collect);
    return Texts;
}

// The printf conversions of a text, in order: "%s", "%d" ("%%" is none).
std::string Conversions(const std::string &text)
{
    std::string found;
    for (size_t i = 0; i + 1 < text.size(); i++)
        if (text[i] == '%') {
            if (text[i + 1] != '%') found += text.substr(i, 2);
            i++;
        }
    return found;
}

// What a menu text shows after its tab: the accelerator, which is the same keys in every language.
std::string AfterTab(const std::string &text)
{
    size_t tab = text.find('\t');
    return tab == std::string::npos ? "" : text.substr(tab);
}

int Mnemonics(const std::string &text)
{
    int marks = 0;
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') i++;
            else marks++;
        }
    return marks;
}

}  // namespace

// Anyone who adds or changes a Swedish text is told here which catalogue still lacks it: see po/en.po.
TEST(Catalogues, EveryTextHasATranslationWithTheSamePlaceholdersInEveryCatalogue)
{
    std::vector<SourceText> texts = AllTexts();
    ASSERT_GT(texts.size(), 150u);
    ASSERT_GE(CATALOGUE_COUNT, 1);
    for (int c = 0; c < CATALOGUE_COUNT; c++) {
        const char *code = CATALOGUES[c].code;
        for (const SourceText &t : texts) {
            const char *text = CatalogueText(code, t.context.c_str(), t.swedish.c_str());
            ASSERT_NE(text, nullptr) << "po/" << code << ".po lacks msgctxt \"" << t.context << "\" msgid \""
                                     << t.swedish << "\"";
            EXPECT_STRNE(text, "") << code << ": " << t.swedish;
            EXPECT_EQ(Conversions(text), Conversions(t.swedish)) << code << ": " << t.swedish;
            if (t.context == CONTEXT_MENU) {
                EXPECT_EQ(AfterTab(text), AfterTab(t.swedish)) << code << ": " << t.swedish;
                EXPECT_LE(Mnemonics(text), 1) << code << ": " << text;
            }
            if (t.context == CONTEXT_TEXT) {
                EXPECT_LT(strlen(text), (size_t)TEXT_SIZE) << code << ": " << text;  // LoadText's buffer
            }
        }
    }
}

// Two entries of one pull-down with the same mnemonic letter make the letter pick neither at once.
TEST(Catalogues, TheEnglishMenuGivesEachEntryOfAPullDownItsOwnMnemonic)
{
    ChooseLanguage("en");
    std::map<char, std::string> taken;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        const MenuEntry &e = MENU_ENTRIES[i];
        if (e.kind == MENU_POPUP || e.kind == MENU_SUBMENU) taken.clear();
        if (e.kind == MENU_POPUP) continue;
        std::string text = Translate(CONTEXT_MENU, e.text);
        size_t mark = text.find('&');
        if (mark == std::string::npos || mark + 1 >= text.size()) continue;
        char letter = (char)tolower((unsigned char)text[mark + 1]);
        EXPECT_EQ(taken.count(letter), 0u) << text << " and " << taken[letter];
        taken[letter] = text;
    }
}

TEST(Catalogues, SwedishIsTheTextAsWrittenAndEnglishComesFromItsCatalogue)
{
    struct Case {
        const char *language;
        int id;
        const char *shown;
    } cases[] = {
        {"sv", TEXT_YOUR_TURN, "Din tur."},
        {"en", TEXT_YOUR_TURN, "Your turn."},
        {"en", TEXT_NO_SUCH_FILE, "The file %s does not exist."},
        {"en", TEXT_OPENING_LOW, "The tiles add up to less than 30 points.\n\nDo you want to add more tiles?"},
        {"sv", 7, ""},
        {"en", 7, ""},
    };
    for (const Case &c : cases) {
        ChooseLanguage(c.language);
        EXPECT_STREQ(StringText(c.id), c.shown) << c.language << " " << c.id;
        EXPECT_EQ(std::string(SwedishText(c.id)).empty(), std::string(c.shown).empty());
    }
    ChooseLanguage("en");
    EXPECT_STREQ(Translate(CONTEXT_TEXT, "inget sådant"), "inget sådant");  // a text no catalogue has
    EXPECT_STREQ(LanguageName("sv"), "Svenska");
    EXPECT_STREQ(LanguageName("en"), "English");
}

// A catalogue cut short anywhere, or with a damaged table, is read as far as it is whole and never past
// its end: a text is found whole or not at all.
TEST(Catalogues, ACatalogueCutShortOrDamagedNeverGivesATextPastItsEnd)
{
    const Catalogue *english = nullptr;
    for (int c = 0; c < CATALOGUE_COUNT; c++)
        if (strcmp(CATALOGUES[c].code, "en") == 0) english = &CATALOGUES[c];
    ASSERT_NE(english, nullptr);
    ASSERT_STREQ(LookUp(*english, CONTEXT_TEXT, "Din tur."), "Your turn.");
    for (int size = 0; size < english->size; size += 7) {
        std::vector<unsigned char> bytes(english->bytes, english->bytes + size);
        Catalogue cut = {"cut", bytes.data(), size};
        const char *text = LookUp(cut, CONTEXT_TEXT, "Din tur.");
        if (text) {
            EXPECT_STREQ(text, "Your turn.") << size;
        }
    }
    std::vector<unsigned char> damaged(english->bytes, english->bytes + english->size);
    for (int at : {8, 12, 16}) {
        std::vector<unsigned char> bytes = damaged;
        bytes[at + 3] = 0x7f;  // a count or a table far beyond the end
        Catalogue bad = {"bad", bytes.data(), (int)bytes.size()};
        EXPECT_EQ(LookUp(bad, CONTEXT_TEXT, "Din tur."), nullptr) << at;
    }
}

namespace {

std::map<std::string, std::string> Environment;
const char *FromTable(const char *name)
{
    auto found = Environment.find(name);
    return found == Environment.end() ? nullptr : found->second.c_str();
}

}  // namespace

TEST(Language, TheEnvironmentDecidesInTheDesktopsOrder)
{
    struct Case {
        std::map<std::string, std::string> environment;
        const char *language;
    } cases[] = {
        {{}, "en"},
        {{{"LANG", "sv_SE.UTF-8"}}, "sv"},
        {{{"LANG", "sv_FI"}}, "sv"},
        {{{"LANG", "sv"}}, "sv"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "en"},  // no German catalogue: English
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "svenska"}}, "en"},      // not the language "sv"
        {{{"LANG", "en_GB"}, {"LC_MESSAGES", "sv_SE"}}, "sv"},
        {{{"LC_MESSAGES", "sv_SE"}, {"LC_ALL", "en_US"}}, "en"},
        {{{"LC_ALL", "sv_SE.UTF-8@euro"}, {"LANG", "en_US"}}, "sv"},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "sv_SE"}}, "en"},
        {{{"LANGUAGE", "de:sv:en"}, {"LANG", "en_US"}}, "sv"},  // the first of the list the program has
        {{{"LANGUAGE", "de:fr"}, {"LANG", "sv_SE"}}, "en"},     // none of the list: English
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "sv_SE"}}, "sv"},  // set but empty counts as unset
    };
    for (const Case &c : cases) {
        Environment = c.environment;
        std::string shown;
        for (auto &v : c.environment) shown += v.first + "=" + v.second + " ";
        EXPECT_STREQ(LanguageOfEnvironment(FromTable), c.language) << shown;
    }
}

TEST(Language, AChoiceOverridesTheEnvironmentAndAnUnknownOneFollowsIt)
{
    struct Case {
        const char *choice, *choiceKept, *inUse;
    } cases[] = {
        {"sv", "sv", "sv"},
        {"en", "en", "en"},
        {"xx", "", nullptr},  // nullptr: as the environment says
        {"", "", nullptr},
    };
    const char *environment = LanguageOfEnvironment([](const char *name) -> const char * { return getenv(name); });
    for (const Case &c : cases) {
        ChooseLanguage(c.choice);
        EXPECT_STREQ(LanguageChoice(), c.choiceKept) << c.choice;
        EXPECT_STREQ(LanguageInUse(), c.inUse ? c.inUse : environment) << c.choice;
    }
}

// The game starts in Swedish on the headless platform (the tests and the lab stay Swedish).
TEST(Language, TheHeadlessPlatformStartsInSwedish)
{
    ChooseLanguage("en");
    UseHeadless();
    EXPECT_STREQ(LanguageInUse(), "sv");
    EXPECT_STREQ(StringText(TEXT_YOUR_TURN), "Din tur.");
}

namespace {

int LanguageCommandOf(const char *code)
{
    if (!*code) return CMD_LANGUAGE_SYSTEM;
    if (strcmp(code, SOURCE_LANGUAGE) == 0) return CMD_LANGUAGE_FIRST;
    for (int c = 0; c < CATALOGUE_COUNT; c++)
        if (strcmp(CATALOGUES[c].code, code) == 0) return CMD_LANGUAGE_FIRST + 1 + c;
    return 0;
}

}  // namespace

// The menu, its marks and the status line follow the choice at once; the desktop keeps the choice.
TEST(Language, TheMenuChoiceChangesTheMenuAndTheStatusLineAtOnce)
{
    NewFixture();
    InitApplication();
    ShowStatus(TEXT_YOUR_TURN, 0);
    ASSERT_STREQ(Recorded.menuText[CMD_OPEN], "&Öppna...");
    EXPECT_NE(strstr(StatusText, "Din tur."), nullptr);
    CheckCommand(CMD_SPEED_SLOW, 1);
    struct Case {
        const char *choice;
        const char *open, *status;
    } cases[] = {
        {"en", "&Open...", "Your turn."},
        {"sv", "&Öppna...", "Din tur."},
        {"en", "&Open...", "Your turn."},
    };
    for (const Case &c : cases) {
        int texts = Recorded.texts;
        DoCommand(LanguageCommandOf(c.choice));
        EXPECT_STREQ(Recorded.menuText[CMD_OPEN], c.open) << c.choice;
        EXPECT_NE(strstr(StatusText, c.status), nullptr) << StatusText;
        EXPECT_GT(Recorded.texts, texts) << "the status line is written anew";
        EXPECT_NE(strstr(Recorded.lastText, c.status), nullptr) << Recorded.lastText;
        EXPECT_STREQ(Recorded.languageChoice, c.choice);
        for (const char *other : {"", "sv", "en"})
            EXPECT_EQ(Recorded.menuChecked[LanguageCommandOf(other)], strcmp(other, c.choice) == 0) << other;
        EXPECT_EQ(Recorded.menuChecked[CMD_SPEED_SLOW], 1) << "the marks come back with the menu";
        // Each language in itself, with a mnemonic of its own beside the desktop's entry's S.
        EXPECT_STREQ(Recorded.menuText[LanguageCommandOf("sv")], "S&venska");
        EXPECT_STREQ(Recorded.menuText[LanguageCommandOf("en")], "&English");
        EXPECT_EQ(strchr(Recorded.menuText[CMD_LANGUAGE_SYSTEM], '&')[1], 'S');
    }
    DoCommand(CMD_LANGUAGE_SYSTEM);
    EXPECT_STREQ(Recorded.languageChoice, "");
    EXPECT_STREQ(LanguageInUse(), LanguageOfEnvironment([](const char *name) -> const char * { return getenv(name); }));
}

// A message box, a dialog's texts and the rules page in English.
TEST(Language, BoxesDialogsAndTheRulesPageSpeakTheLanguageInUse)
{
    NewFixture();
    ChooseLanguage("en");
    ShowMessage(TEXT_NO_SUCH_FILE, BOX_ICON_EXCLAMATION, BOX_OK, "spel.nub");
    EXPECT_STREQ(Recorded.lastBoxText, "The file spel.nub does not exist.");
    const DialogTemplate *shown = ShownDialog(&SETTINGS_DIALOG);
    EXPECT_STREQ(shown->title, "Choose your settings");
    std::vector<std::string> texts;
    for (int i = 0; i < shown->controlCount; i++) texts.push_back(shown->controls[i].text);
    for (const char *english : {"Level ", "Beginner", "Cancel", "Save settings", "No jokers", "Other:"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), english), texts.end()) << english;
    EXPECT_STREQ(SETTINGS_DIALOG.title, "Välj dina inställningar");  // the template itself stays Swedish
    EXPECT_STREQ(SETTINGS_DIALOG.controls[0].text, "Nivå ");
    std::string page = RulesPageText();
    for (const char *topic : {"<h2>Rules of the game</h2>", "<b>run</b>", "Arrow keys", "</table><p>When a move"})
        EXPECT_NE(page.find(topic), std::string::npos) << topic;
    EXPECT_EQ(page.find("brickor"), std::string::npos);
}
