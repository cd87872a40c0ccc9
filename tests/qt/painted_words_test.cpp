// painted_words_test.cpp — the about box's and the results' painted words as a screen reader reads them: text, and the results as a table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>

#include "game_window.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/qt/qt_platform.h"
#include "shell/reset.h"
#include "turns/settings_dialogs.h"
#include "view/messages.h"
#include "view/string_table.h"

namespace {

// The first object under `iface` (itself included) that `wanted` accepts, walking the tree as a reader does.
template <typename Wanted>
QAccessibleInterface *Find(QAccessibleInterface *iface, Wanted wanted)
{
    // A child slot may be null, so the recursion stops here instead of asking it for its children.
    if (!iface) return nullptr;
    if (wanted(iface)) return iface;
    // Depth first, a parent before its children: when nested objects both match, the outer one is
    // returned.
    for (int i = 0; i < iface->childCount(); i++)
        if (QAccessibleInterface *found = Find(iface->child(i), wanted)) return found;
    return nullptr;
}

std::string Str(const QString &s) { return s.toStdString(); }

// Runs `read` on the accessible object of the modal window once it is up, then closes it with Escape's answer.
template <typename Read>
void WhenUp(Read read)
{
    // The zero timer fires only when an event loop next turns, which is the dialog's own modal
    // loop. So WhenUp has to be called before the dialog is opened; afterwards the opening call
    // would already be blocking.
    QTimer::singleShot(0, [read] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        read(QAccessible::queryAccessibleInterface(dialog));
        // Ends the modal loop, so the blocked dialog call returns and the test can check what
        // `read` stored. A failed ASSERT inside `read` returns from `read` alone, and the dialog
        // is still closed here.
        Sys->CloseDialog(ANSWER_OK);
    });
}

class PaintedWordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The names, wins and penalties are globals shared by all tests, so they are cleared
        // before each test as well as after it.
        ResetGameTables();
        OpenGameWindow();
    }
    void TearDown() override { ResetGameTables(); }
};

TEST_F(PaintedWordsTest, TheResultsAreATableOfNameWinsAndPenaltyUnderTheirHeadings)
{
    // The last seat's index, not a count: seats 0 to 2 take part, which gives the three rows
    // expected below.
    LastPlayer = 2;
    NameSeat(PlayerNames, 0, "Anna");
    NameSeat(PlayerNames, 1, "Nubo 2");
    NameSeat(PlayerNames, 2, "Nubo 3");
    GamesWon[0] = 3;
    GamesWon[2] = 1;
    PenaltyPoints[1] = 42;
    GameState = GAME_HUMAN_WON;
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> heads;
    std::string all;
    // Capturing the locals by reference works because ResultsDialog does not return until this
    // callback has run and closed the dialog.
    WhenUp([&](QAccessibleInterface *dialog) {
        QAccessibleInterface *table = Find(dialog, [](QAccessibleInterface *i) { return i->tableInterface() != nullptr; });
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        // The table's own name holds the announcement of who won, which is checked last, apart
        // from the cells.
        all = Str(table->text(QAccessible::Name));
        QAccessibleTableInterface *t = table->tableInterface();
        for (int c = 0; c < t->columnCount(); c++) heads.push_back(Str(t->columnDescription(c)));
        for (int r = 0; r < t->rowCount(); r++) {
            cells.push_back({});
            for (int c = 0; c < t->columnCount(); c++) {
                QAccessibleInterface *cell = t->cellAt(r, c);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
                // A cell found by row and column must also be a child of the table, so that a
                // reader walking the tree meets the same object. indexOfChild answers -1 for a
                // stranger.
                EXPECT_EQ(table->indexOfChild(cell) >= 0, true);
                cells.back().push_back(Str(cell->text(QAccessible::Name)));
            }
        }
    });
    ResultsDialog();
    EXPECT_EQ(heads, (std::vector<std::string>{StringText(TEXT_RESULTS_PLAYER), StringText(TEXT_RESULTS_WINS),
                                               StringText(TEXT_RESULTS_PENALTY)}));
    // An ASSERT, since the lines below index the rows and must not run on fewer than three.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"Anna", "3", "0"}));
    // rfind with position 0 matches at the very start only, so this asks that the name begins with
    // "Nubo" and leaves the rest open.
    EXPECT_EQ(cells[1][0].rfind("Nubo", 0), 0u);
    EXPECT_EQ(cells[1][2], "42");
    EXPECT_EQ(cells[2][1], "1");
    EXPECT_NE(all.find(StringText(TEXT_RESULTS_WON)), std::string::npos) << all;
}

TEST_F(PaintedWordsTest, TheAboutBoxReadsItsWords)
{
    std::string said;
    WhenUp([&](QAccessibleInterface *dialog) {
        QAccessibleInterface *words = Find(dialog, [](QAccessibleInterface *i) {
            return i->role() == QAccessible::StaticText && i->text(QAccessible::Name).contains("Version");
        });
        ASSERT_NE(words, nullptr);
        said = Str(words->text(QAccessible::Name));
    });
    ShowAbout();
    // The three painted lines are expected as one text object, joined by line breaks with none at
    // the end.
    std::string expected = std::string(StringText(TEXT_ABOUT_TAGLINE)) + "\n" + StringText(TEXT_ABOUT_LEVELS) + "\n" +
                           StringText(TEXT_ABOUT_VERSION);
    EXPECT_EQ(said, expected);
}

}  // namespace
