// rules_page_test.cpp — the rules page: opened from the "?" menu and by F1, and what it tells.
#include "board_fixture.h"
#include "ids/ids.h"
#include "input/keyboard.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "turns/commands.h"
#include "turns/rules_page.h"
#include "view/waits.h"
#include "view/resources.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

enum { PAGE_CONTROL = 10, BUTTON_OK = 1 };

TEST(RulesPage, TheQuestionMenuOffersItByF1BeforeTheAboutBox)
{
    int rules = -1, about = -1, lastPopup = -1;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        const MenuEntry &e = MENU_ENTRIES[i];
        if (e.kind == MENU_POPUP) lastPopup = i;
        if (e.kind == MENU_ITEM && e.id == CMD_RULES) rules = i;
        if (e.kind == MENU_ITEM && e.id == CMD_ABOUT) about = i;
    }
    ASSERT_GE(rules, 0);
    EXPECT_STREQ(MENU_ENTRIES[lastPopup].text, "&?");
    EXPECT_EQ(rules, lastPopup + 1);
    EXPECT_EQ(about, rules + 1);
    EXPECT_EQ(MENU_ENTRIES[rules].accelerator, KEY_F1);
    EXPECT_EQ(strncmp(MENU_ENTRIES[rules].text, "&Spelregler", 11), 0);
}

// The command from the menu (code 0) and from its accelerator F1 (code 1) opens the same page.
class RulesCommand : public ::testing::TestWithParam<int> {};

TEST_P(RulesCommand, OpensThePageAndClosesOnOkWithTheClockStoppedMeanwhile)
{
    NewFixture();
    Sys->StartTimer(CLOCK_TIMER, 250);
    HeadlessDialogAction(DIALOG_ACT_CLICK, BUTTON_OK);
    HeadlessPost(CommandMessage(CMD_RULES, GetParam()));
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_COMMAND, MSG_COMMAND), 1);
    DoCommand(m.param);
    EXPECT_EQ(Recorded.dialogs, 1);
    EXPECT_EQ(Recorded.lastDialog, DIALOG_RULES);
    EXPECT_STREQ(HeadlessControlText(PAGE_CONTROL), RulesPageText());
    unsigned start = HeadlessNow();
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);  // restarted afterwards at 1000 ms
    EXPECT_EQ(m.param, CLOCK_TIMER);
    EXPECT_EQ(HeadlessNow() - start, 1000u);
}

INSTANTIATE_TEST_SUITE_P(MenuAndF1, RulesCommand, ::testing::Values(0, 1));

TEST(RulesPage, TellsTheRulesTheButtonsAndTheMenus)
{
    std::string page = RulesPageText();
    const char *topics[] = {
        "106 brickor", "serie", "set", "30 poäng", "joker", "12-13-1", "bygga om bordet", "Tidsgränsen",
        "Timglaset", "Handen", "sorterar brickhållaren efter siffror", "sorterar brickhållaren efter färg",
        "Bocken", "Frågetecknet", "Kvasten", "Nytt spel", "Demonstration", "Paus", "Inställningar",
        "Landskap", "Hastighet", "Hjälp från Nubo", "Återställ bordet", "Rensa bordet", "Resultat", "Om Nubo",
    };
    for (const char *topic : topics) EXPECT_NE(page.find(topic), std::string::npos) << topic;
    EXPECT_EQ(page.compare(page.size() - 4, 4, "</p>"), 0) << "the page is cut short";
}

// A letter is on the page exactly when the board takes it as a button.
TEST(RulesPage, ListsEveryKeyOfTheKeyboard)
{
    NewMouseFixture();
    std::string page = RulesPageText();
    for (int letter = 'A'; letter <= 'Z'; letter++) {
        Message key = KeyMessage(letter, 0), press;
        int announcements = Recorded.announcements;
        int pressesAButton = KeyToPress(&key, &press);
        int readsOut = Recorded.announcements > announcements;
        HeadlessClearQueue();
        bool listed = page.find(std::string("<td><b>") + (char)letter + "</b></td>") != std::string::npos;
        EXPECT_EQ(listed, pressesAButton == 1 || readsOut) << (char)letter;
    }
    for (const char *key : {"Piltangenterna", "Home, End", "Mellanslag", "Retur", "Ctrl + Mellanslag", "Esc", "F1"})
        EXPECT_NE(page.find(std::string("<td><b>") + key + "</b></td>"), std::string::npos) << key;
}
