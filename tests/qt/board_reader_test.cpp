// board_reader_test.cpp — the board's accessible objects as a screen reader walks them: names, roles, states, focus and announcements.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMainWindow>
#include <QTest>

#include <string>
#include <vector>

#include "game_window.h"
#include "input/keyboard.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/qt/qt_platform.h"
#include "shell/reset.h"
#include "turns/game_phase.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/refusal.h"
#include "view/spoken_board.h"

namespace {

// Walks the board's accessibility tree the way a screen reader does, while real key events play a
// seeded game. The fixture opens the window, deals, paints, and keeps the interface of the central
// widget; the tests read its children through Part and Name. A key takes effect only once PressKey
// has passed the queued messages to MainWindowProc, so names are read after it returns. Spoken
// texts wait in a queue until QtSayWaitingAnnouncements is called, so a test must call it before
// it reads the announcement part.
class BoardReaderTest : public testing::Test {
protected:
    QAccessibleInterface *board = nullptr;

    void SetUp() override
    {
        ResetGameTables();
        OpenGameWindow();
        LoadLayout();
        // A fixed seed gives the same deal on every run.
        SeedRandom(7);
        DealNewGame();
        GameState = GAME_STARTED;
        QtMainWindow()->show();
        QtMainWindow()->activateWindow();
        // A widget has the focus only while its window is active, so the wait comes before
        // setFocus.
        QTest::qWaitForWindowActive(QtMainWindow());
        QWidget *widget = QtMainWindow()->centralWidget();
        widget->setFocus();
        PaintWindow();
        // The first test reads the cursor's name without pressing a key, so the cursor's cell is
        // told here.
        TellCursor(KeyCell);
        board = QAccessible::queryAccessibleInterface(widget);
        // Texts left waiting would be joined to the first ones a test tells, and the expected
        // strings would not match.
        QtSayWaitingAnnouncements();  // the deal's texts
    }
    void TearDown() override { ResetGameTables(); }

    QAccessibleInterface *Part(int part) { return board->child(part); }
    std::string Name(int part) { return Part(part)->text(QAccessible::Name).toStdString(); }

    // A key pressed on the board and handled by the game with the presses it stands for, as the loop would.
    void PressKey(Qt::Key key)
    {
        // Empties the queue first, so that the loop below handles just what this key brings.
        DrainQueue();
        QTest::keyClick(QtMainWindow()->centralWidget(), key);
        // The queue is asked again after each message, so presses that MainWindowProc queues while
        // it handles the key are taken too.
        Message m;
        while (Sys->FindMessage(&m, MSG_MOUSE_FIRST, MSG_KEY, 1)) MainWindowProc(&m);
    }
};

TEST_F(BoardReaderTest, TheBoardHoldsTheCursorTheTextsAndTheButtonsByName)
{
    ASSERT_NE(board, nullptr);
    // Checked with ASSERT because the loop below asks for children up to READER_PARTS.
    ASSERT_EQ(board->childCount(), READER_PARTS);
    EXPECT_EQ(Part(READER_CURSOR)->role(), QAccessible::Cell);
    // rfind with position 0 matches only at the start of the string; the rest of the name depends
    // on the tile dealt.
    EXPECT_EQ(Name(READER_CURSOR).rfind("Din brickhållare, plats 1: ", 0), 0u) << Name(READER_CURSOR);
    EXPECT_EQ(Part(READER_STATUS)->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(READER_STATUS), std::string(StatusText));
    EXPECT_NE(Name(READER_STATUS).find("Din tur."), std::string::npos);
    const char *buttons[] = {"Timglaset: avsluta turen", "Dra en bricka", "Sortera efter siffror", "Sortera efter färg",
                             "Spelade brickor", "Godkänn bordet", "Kvasten: rensa bordet"};
    // The names are looked up by part - READER_BUTTON_FIRST, so the table must follow the order of
    // the parts and hold one name for each button.
    for (int part = READER_BUTTON_FIRST; part < READER_PARTS; part++) {
        QAccessibleInterface *button = Part(part);
        EXPECT_EQ(button->role(), QAccessible::Button) << part;
        EXPECT_EQ(Name(part), buttons[part - READER_BUTTON_FIRST]);
        EXPECT_FALSE(button->state().disabled) << part;
        EXPECT_FALSE(button->rect().isEmpty()) << part;
        EXPECT_EQ(board->indexOfChild(button), part);
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // An accessible rect is in screen coordinates, so the widget's own rect is moved to its global
    // origin before the two are compared.
    EXPECT_TRUE(Part(READER_CURSOR)->rect().intersects(QtMainWindow()->centralWidget()->rect().translated(
        QtMainWindow()->centralWidget()->mapToGlobal(QPoint(0, 0)))));
}

TEST_F(BoardReaderTest, AMoveOfTheCursorFocusesTheNewCellByItsName)
{
    PressKey(Qt::Key_Right);
    std::string name = Name(READER_CURSOR);
    EXPECT_EQ(name.rfind("Din brickhållare, plats 2: ", 0), 0u) << name;
    ASSERT_TRUE(QtMainWindow()->centralWidget()->hasFocus());
    EXPECT_EQ(board->focusChild(), Part(READER_CURSOR));
    EXPECT_TRUE(Part(READER_CURSOR)->state().focused);
    // From the rack, Up leads to row 8 of the table. The expected text stops before the column
    // number, which is left open.
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Name(READER_CURSOR).rfind("Tom ruta, bordet rad 8 kolumn ", 0), 0u) << Name(READER_CURSOR);
}

TEST_F(BoardReaderTest, APickAndALayByKeysChangeTheCursorsCellsName)
{
    PressKey(Qt::Key_Space);
    std::string picked = Name(READER_CURSOR);
    ASSERT_NE(picked.find(", vald"), std::string::npos) << picked;
    EXPECT_TRUE(Part(READER_CURSOR)->state().selected);
    // The tile stays picked while the cursor moves to an empty table cell; the second Space lays
    // it there, so the name no longer says "Tom ruta".
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Space);
    std::string laid = Name(READER_CURSOR);
    EXPECT_NE(laid.find("bordet rad 8"), std::string::npos) << laid;
    EXPECT_EQ(laid.find("Tom ruta"), std::string::npos) << laid;
}

TEST_F(BoardReaderTest, AReadingKeyIsANotificationWithWhatItSays)
{
    PressKey(Qt::Key_H);
    QtSayWaitingAnnouncements();
    std::string said = Name(READER_ANNOUNCE);
    EXPECT_EQ(said.rfind("Din brickhållare, 14 brickor: ", 0), 0u) << said;
    EXPECT_EQ(Part(READER_ANNOUNCE)->role(), QAccessible::Notification);
}

// Texts told close together are said once, joined in the order they came, so that none replaces
// another before a reader has read it. (The events themselves reach a reader over the desktop's bus,
// which the offscreen platform lacks: the screen-reader run checks them.)
TEST_F(BoardReaderTest, TextsToldTogetherAreSaidTogetherInTheirOrder)
{
    struct Told {
        int part;
        const char *text;
    };
    // The joiner trims each text and adds a full stop only where one is missing: "1 kvar" and "Din
    // tur." give "1 kvar. Din tur.", while "där." is followed by just a space. A null `said` means
    // that nothing is to be announced.
    struct Case {
        std::vector<Told> told;
        const char *said;
    } cases[] = {
        {{{READER_ANNOUNCE, "Nubo 2 lade 3 brickor: röd 10, röd 11, röd 12; 1 kvar"}, {READER_STATUS, "Din tur."}},
         "Nubo 2 lade 3 brickor: röd 10, röd 11, röd 12; 1 kvar. Din tur."},
        {{{READER_STATUS, "Brickan passar inte där."}, {READER_STATUS, "  Din tur. "}}, "Brickan passar inte där. Din tur."},
        {{{READER_ANNOUNCE, "Det är din tur"}, {READER_ANNOUNCE, "Det är din tur"}}, "Det är din tur. Det är din tur"},
        {{{READER_STATUS, "  Din tur. "}}, nullptr},  // as the second case left it: nothing new to say
        {{{READER_ANNOUNCE, ""}}, nullptr},
    };
    // The order of the cases matters, since they share one board. A repeated status text is
    // dropped, as the fourth case shows, but a repeated announcement is said twice, as in the
    // third.
    for (const Case &c : cases) {
        int shown = QtAnnouncementsShown();
        QString before = QtReaderText(READER_ANNOUNCE);
        for (const Told &t : c.told) Sys->TellReader(t.part, t.text, 0, nullptr);
        EXPECT_EQ(QtAnnouncementsWaiting(), c.said != nullptr) << c.told[0].text;
        EXPECT_EQ(QtReaderText(READER_ANNOUNCE), before) << c.told[0].text;  // not yet said
        QtSayWaitingAnnouncements();
        QtSayWaitingAnnouncements();  // nothing waits any more
        EXPECT_EQ(QtAnnouncementsShown(), shown + (c.said ? 1 : 0)) << c.told[0].text;
        if (c.said) EXPECT_EQ(Name(READER_ANNOUNCE), c.said);
        EXPECT_FALSE(QtAnnouncementsWaiting());
    }
}

TEST_F(BoardReaderTest, ARefusalIsReadOnTheStatusLineAtOnceAndSaidAfterWhatCameBefore)
{
    PressKey(Qt::Key_H);  // a reading key, then the refusal a moment later
    RefuseWithText(TEXT_TILE_DOES_NOT_FIT);
    // The status part changes at once, before any waiting text is said.
    EXPECT_EQ(QtReaderText(READER_STATUS).trimmed().toStdString(), "Brickan passar inte där.");
    int shown = QtAnnouncementsShown();
    QtSayWaitingAnnouncements();
    // The reading and the refusal make one announcement, so the count rises by 1 and not by 2.
    EXPECT_EQ(QtAnnouncementsShown(), shown + 1);
    std::string said = Name(READER_ANNOUNCE);
    EXPECT_EQ(said.rfind("Din brickhållare, 14 brickor: ", 0), 0u) << said;
    EXPECT_NE(said.find(". Brickan passar inte där."), std::string::npos) << said;
}

}  // namespace
