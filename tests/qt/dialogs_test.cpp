// dialogs_test.cpp — message boxes with Swedish buttons, and modal dialogs built from templates:
// radio groups, boxes, edits, buttons, the painted client area and presses in it.
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace {

// Runs `act` on the modal window once it is up.
template <typename Act>
void WhenModalOpens(Act act)
{
    // The timer fires in the event loop that the modal window runs, so this must be called before
    // the blocking AskUser or RunDialog. `act` has to get the window closed, or that call does not
    // return. What it captures by reference must live until then, and the window it gets is null
    // when no modal one is up.
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

// Searches all descendants of type T and returns the first whose text is exactly `text`, read as
// UTF-8 for names such as "På". It returns null when none matches, and the callers use the result
// at once.
template <typename T>
T *ChildWithText(QWidget *parent, const char *text)
{
    for (T *child : parent->findChildren<T *>())
        if (child->text() == QString::fromUtf8(text)) return child;
    return nullptr;
}

TEST(MessageBox, AYesNoBoxAnswersWithItsSwedishButtons)
{
    std::vector<std::string> texts;
    WhenModalOpens([&texts](QWidget *box) {
        ASSERT_NE(box, nullptr);
        for (QPushButton *b : box->findChildren<QPushButton *>()) texts.push_back(b->text().toStdString());
        ChildWithText<QPushButton>(box, "Ja")->click();
    });
    EXPECT_EQ(Sys->AskUser("Vill du spara ditt spel?", "", BOX_YES_NO | BOX_ICON_QUESTION), ANSWER_YES);
    EXPECT_EQ(texts.size(), 2u);
    // Each call serves one window, so the second box needs its own.
    WhenModalOpens([](QWidget *box) { ChildWithText<QPushButton>(box, "Nej")->click(); });
    EXPECT_EQ(Sys->AskUser("Vill du spara ditt spel?", "", BOX_YES_NO | BOX_ICON_QUESTION), ANSWER_NO);
}

TEST(MessageBox, AnOkBoxAnswersOkAndEscapeClosesIt)
{
    // The box has no Cancel button, so Escape has to give the answer of its only button.
    WhenModalOpens([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(Sys->AskUser("Ett oväntat fel har uppstått.", "", BOX_OK | BOX_ICON_EXCLAMATION), ANSWER_OK);
}

struct EscapeCase {
    // The button flags alone; the icon flag is added in the call.
    int buttons;
    std::vector<std::string> texts;
    int answer;  // to Escape and to the close box alike
};

// Escape and the close box answer as the box's way out: Avbryt where the box has it, else Nej, else OK.
TEST(MessageBox, EscapeAndTheCloseBoxAnswerAvbrytElseNejElseOk)
{
    const EscapeCase cases[] = {
        {BOX_YES_NO, {"Ja", "Nej"}, ANSWER_NO},
        {BOX_YES_NO_CANCEL, {"Ja", "Nej", "Avbryt"}, ANSWER_CANCEL},
        {BOX_OK, {"OK"}, ANSWER_OK},
    };
    for (const EscapeCase &c : cases) {
        SCOPED_TRACE(c.buttons);
        std::vector<std::string> texts;
        WhenModalOpens([&texts](QWidget *box) {
            ASSERT_NE(box, nullptr);
            for (QPushButton *b : box->findChildren<QPushButton *>()) texts.push_back(b->text().toStdString());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(Sys->AskUser("Vill du spara ditt spel?", "", c.buttons | BOX_ICON_QUESTION), c.answer);
        // Both lists are sorted, so the order in which the box holds its buttons does not matter.
        std::sort(texts.begin(), texts.end());
        std::vector<std::string> expected = c.texts;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        // The same box is opened again, because the key press has already closed the first one;
        // close() takes the path of the close box.
        WhenModalOpens([](QWidget *box) { box->close(); });
        EXPECT_EQ(Sys->AskUser("Vill du spara ditt spel?", "", c.buttons | BOX_ICON_QUESTION), c.answer);
    }
}

const DialogControl CONTROLS[] = {
    {CONTROL_GROUPBOX, 140, "Nivå ", 10, 8, 90, 48},
    {CONTROL_RADIO, 31, "1 minut", 20, 20, 60, 10},
    {CONTROL_RADIO, 32, "2 minuter", 20, 31, 60, 10},
    {CONTROL_EDIT, 48, "", 165, 42, 16, 10},
    {CONTROL_RADIO, 51, "På", 162, 119, 30, 10},
    {CONTROL_RADIO, 50, "Av", 196, 119, 30, 10},
    {CONTROL_CHECKBOX, 41, "Ingen Joker", 20, 94, 70, 10},
    {CONTROL_BUTTON, 2, "Avbryt", 155, 195, 35, 14},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 208, 195, 27, 14},
};
// The count is taken from the array, so a control added to the table is included without another
// change.
const DialogTemplate SETTINGS_LIKE = {410, "Välj dina inställningar", "MS Sans Serif", 9, 250, 215, 0, 0,
                                      CONTROLS, sizeof CONTROLS / sizeof CONTROLS[0], 0};

// The dialog procedures are free functions with no argument for a test's own data, so they pass
// results through variables at namespace scope. A test clears what it uses before it runs the
// dialog.
std::vector<int> commands;
int checkedAtOk[4];
// Room for seven characters and the terminating zero, deliberately less than the test types.
char editAtOk[8];

// Records each command but closes on OK alone, so the Cancel sent by Escape leaves the dialog open
// for the steps that follow.
void SettingsProc(int event, int id, int, int)
{
    if (event == DIALOG_INIT) {
        Sys->CheckControl(31, 1);
        Sys->CheckControl(51, 1);
        Sys->SetControlText(48, "300");
    }
    if (event != DIALOG_COMMAND) return;
    commands.push_back(id);
    if (id == 1) {
        // The controls are read before CloseDialog, while the dialog is still up. The four entries
        // stand for 1 minut, 2 minuter, På and Ingen Joker.
        checkedAtOk[0] = Sys->ControlChecked(31);
        checkedAtOk[1] = Sys->ControlChecked(32);
        checkedAtOk[2] = Sys->ControlChecked(51);
        checkedAtOk[3] = Sys->ControlChecked(41);
        Sys->ControlText(48, editAtOk, sizeof editAtOk);
        Sys->CloseDialog(ANSWER_OK);
    }
}

TEST(Dialog, ControlsTellTheGameAndEachRunOfRadioButtonsIsItsOwnGroup)
{
    commands.clear();
    WhenModalOpens([](QWidget *dialog) {
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);  // heard as Cancel; only the game closes the dialog
        ChildWithText<QRadioButton>(dialog, "2 minuter")->click();
        QLineEdit *edit = dialog->findChild<QLineEdit *>();
        edit->setFocus();
        QTest::keyClicks(edit, "0123456789");
        ChildWithText<QAbstractButton>(dialog, "Ingen Joker")->click();
        ChildWithText<QPushButton>(dialog, "OK")->click();
    });
    EXPECT_EQ(Sys->RunDialog(&SETTINGS_LIKE, SettingsProc), ANSWER_OK);
    // Escape, the radio button, the checkbox and OK give at least four commands. The edit may add
    // its own in between, so only the first two and the last are pinned down.
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands.front(), ANSWER_CANCEL);
    EXPECT_EQ(commands[1], 32);
    EXPECT_EQ(commands.back(), 1);
    // Choosing 32 clears 31, which is in the same run. 51 comes after the edit in the table, so it
    // belongs to another run and stays checked.
    EXPECT_EQ(checkedAtOk[0], 0);
    EXPECT_EQ(checkedAtOk[1], 1);
    EXPECT_EQ(checkedAtOk[2], 1);  // the other group kept its choice
    EXPECT_EQ(checkedAtOk[3], 1);
    // The digits are typed after the initial "300", which makes "3000123456789"; the first seven
    // characters fit the buffer.
    EXPECT_STREQ(editAtOk, "3000123");  // cut to the buffer
}

// Two columns of boxes, listed column by column, and the buttons last but OK first: Tab goes by the
// layout, row by row, and enters a run of radio buttons at its checked one.
const DialogControl TWO_COLUMNS[] = {
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 208, 120, 27, 14},
    {CONTROL_GROUPBOX, -1, "Nivå ", 10, 8, 90, 48},
    {CONTROL_RADIO, 9, "Nybörjare", 20, 20, 60, 10},
    {CONTROL_RADIO, 10, "Normal", 20, 31, 60, 10},
    {CONTROL_RADIO, 11, "Expert", 20, 42, 60, 10},
    {CONTROL_GROUPBOX, -1, "Hastighet ", 10, 60, 90, 46},
    {CONTROL_RADIO, 15, "Snabb", 20, 72, 60, 10},
    {CONTROL_RADIO, 16, "Sakta", 20, 83, 60, 10},
    {CONTROL_GROUPBOX, -1, "Tid ", 120, 8, 120, 48},
    {CONTROL_RADIO, 31, "1 minut", 130, 20, 45, 10},
    {CONTROL_RADIO, 35, "Andra:", 130, 42, 35, 10},
    {CONTROL_EDIT, 48, "", 165, 42, 16, 10},
    {CONTROL_GROUPBOX, -1, "Ljud ", 120, 60, 120, 46},
    {CONTROL_CHECKBOX, 52, "Välj", 130, 72, 45, 10},
    {CONTROL_BUTTON, 2, "Avbryt", 155, 120, 35, 14},
};
const DialogTemplate TWO_COLUMN_DIALOG = {410, "Välj dina inställningar", "MS Sans Serif", 9, 250, 140, 0, 0,
                                          TWO_COLUMNS, sizeof TWO_COLUMNS / sizeof TWO_COLUMNS[0], 0};

// Holds each command heard, OK's as well as those of the radio buttons.
std::vector<int> radioCommands;

// Checks Expert, Andra and Sakta as the game would; a radio it hears is checked, the rest of its run not.
void TwoColumnProc(int event, int id, int, int)
{
    // None of the three is the first of its run, so a Tab that entered a run at its first button
    // would be noticed.
    if (event == DIALOG_INIT) {
        Sys->CheckControl(11, 1);
        Sys->CheckControl(35, 1);
        Sys->CheckControl(16, 1);
    }
    if (event != DIALOG_COMMAND) return;
    radioCommands.push_back(id);
    // The control's id is also the dialog's answer, so OK makes RunDialog return 1.
    if (id == 1 || id == 2) Sys->CloseDialog(id);
}

// Radio buttons, checkboxes and push buttons all derive from QAbstractButton and answer with their
// label. An edit has none and is called "edit"; anything else, or no focus at all, gives "?".
std::string FocusedText(QWidget *dialog)
{
    QWidget *w = dialog->focusWidget();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text().toStdString();
    if (qobject_cast<QLineEdit *>(w)) return "edit";
    return "?";
}

TEST(Dialog, TabFollowsTheLayoutAndEntersARadioRunAtItsCheckedButton)
{
    std::vector<std::string> visited;
    bool shownAtFirst = false;
    radioCommands.clear();
    WhenModalOpens([&visited, &shownAtFirst](QWidget *dialog) {
        ASSERT_NE(dialog, nullptr);
        // Read before any key is sent, so it tells whether the dialog shows its keyboard focus
        // from the start.
        shownAtFirst = dialog->testAttribute(Qt::WA_KeyboardFocusChange);
        dialog->activateWindow();
        visited.push_back(FocusedText(dialog));
        // Seven Tabs go from Expert through Andra:, the edit, Sakta, Välj, Avbryt and OK, and
        // round to Expert again. The Shift+Tab after the loop then steps back to OK, which makes
        // nine entries in all.
        for (int i = 0; i < 7; i++) {
            // Space where Tab entered the speeds only tells the game the choice it had.
            if (visited.back() == "Sakta") QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            visited.push_back(FocusedText(dialog));
        }
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        visited.push_back(FocusedText(dialog));
        ChildWithText<QPushButton>(dialog, "OK")->click();
    });
    EXPECT_EQ(Sys->RunDialog(&TWO_COLUMN_DIALOG, TwoColumnProc), 1);
    // The boxes at y 8 come before those at y 60, so Andra: precedes Sakta although it is listed
    // later. Avbryt at x 155 precedes OK at x 208 in the same way.
    const std::vector<std::string> expected = {"Expert", "Andra:", "edit", "Sakta", "Välj", "Avbryt", "OK", "Expert", "OK"};
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(shownAtFirst);
    // Only the Space on Sakta and the click on OK are heard: moving the focus into a run of radio
    // buttons sends the game no command.
    EXPECT_EQ(radioCommands, std::vector<int>({16, 1}));
}

int clickX, clickY;

// Fills a red square from 10 to 30 on both axes when asked to paint, and keeps the position of a
// press. The centring test at the end uses it too, for a dialog that its OK button closes.
void PaintedProc(int event, int id, int x, int y)
{
    if (event == DIALOG_PAINT) {
        Rect r = {10, 10, 30, 30};
        Sys->FillArea(&r, 0xFF0000);
    } else if (event == DIALOG_CLICK) {
        clickX = x;
        clickY = y;
    } else if (event == DIALOG_COMMAND && id == 1) {
        Sys->CloseDialog(ANSWER_OK);
    }
}

const DialogControl OK_ONLY[] = {{CONTROL_DEFAULT_BUTTON, 1, "OK", 145, 165, 43, 14}};
const DialogTemplate PAINTED = {411, "Statistik", "MS Sans Serif", 9, 0, 0, 320, 320, OK_ONLY, 1, 0};

TEST(Dialog, TheGamePaintsTheClientAreaAndHearsPressesInIt)
{
    QRgb painted = 0;
    WhenModalOpens([&painted](QWidget *dialog) {
        QImage shown = dialog->grab().toImage();
        // The grabbed image is in device pixels, so the point is scaled: at a ratio of 2, (20, 20)
        // is read at (40, 40), still inside the square.
        painted = shown.pixel(QPoint(20, 20) * shown.devicePixelRatio());
        // QTest takes the position in the coordinates of the widget it clicks, here the child
        // found at that point.
        QTest::mouseClick(dialog->childAt(60, 70), Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
        ChildWithText<QPushButton>(dialog, "OK")->click();
    });
    // Neither value can come from the press at (60, 70), so a press that is not heard fails the
    // checks below.
    clickX = clickY = -1;
    EXPECT_EQ(Sys->RunDialog(&PAINTED, PaintedProc), ANSWER_OK);
    EXPECT_EQ(painted | 0xFF000000, qRgb(255, 0, 0) | 0xFF000000);
    EXPECT_EQ(clickX, 60);
    EXPECT_EQ(clickY, 70);
}

std::vector<int> heard;

// Cancel is recorded without closing the dialog, so Escape and the close request can both be tried
// on one dialog before OK ends it.
void OkClosesProc(int event, int id, int, int)
{
    if (event != DIALOG_COMMAND) return;
    heard.push_back(id);
    if (id == 1) Sys->CloseDialog(ANSWER_OK);
}

struct FrameCase {
    int style;
    const char *title;
    bool frameless, closeBox, cancelHeard;
};

// The style of the template decides the caption and the close box; a dialog that may not be closed
// hears nothing of Escape or of a request to close it, and its OK still answers.
TEST(Dialog, TheTemplateStyleGivesTheCaptionAndCloseBox)
{
    const FrameCase cases[] = {
        {0, "Statistik", false, true, true},
        {DIALOG_NO_CLOSE, "Landskap", false, false, false},
        {DIALOG_NO_CLOSE | DIALOG_NO_CAPTION, "", true, false, false},
        {DIALOG_NO_CAPTION, "Utan rubrik", true, false, true},
    };
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.style);
        const DialogTemplate t = {412, c.title, "MS Sans Serif", 12, 323, 120, 0, 0, OK_ONLY, 1, c.style};
        Qt::WindowFlags flags;
        QString title;
        heard.clear();
        WhenModalOpens([&flags, &title](QWidget *dialog) {
            ASSERT_NE(dialog, nullptr);
            flags = dialog->windowFlags();
            title = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
            // The event is sent straight to the dialog, so the request reaches it even when its
            // frame has no close box.
            QCloseEvent close;
            QApplication::sendEvent(dialog, &close);
            ChildWithText<QPushButton>(dialog, "OK")->click();
        });
        EXPECT_EQ(Sys->RunDialog(&t, OkClosesProc), ANSWER_OK);
        bool frameless = flags.testFlag(Qt::FramelessWindowHint);
        // Without CustomizeWindowHint, Qt gives a window its default frame, close box included;
        // with the hint set, the close box is there only if it is asked for by its own flag. A
        // frameless window has none in either case.
        bool closeBox = !frameless && (!flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(frameless, c.frameless);
        EXPECT_EQ(closeBox, c.closeBox);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        // Escape and the close event each give one Cancel, followed by the 1 of the OK button.
        // Where closing is not allowed, only the 1 remains.
        std::vector<int> expected = c.cancelHeard ? std::vector<int>{ANSWER_CANCEL, ANSWER_CANCEL, 1} : std::vector<int>{1};
        EXPECT_EQ(heard, expected);
    }
}


// A name as a player could type it or a file could hold it: markup that would load a picture.
const char MARKUP_NAME[] = "<img src=nowhere.png><b>Anna</b>";

// Every label showing `text` shows it as its characters; 0 when none shows it.
int LabelsShowingPlainly(QWidget *window, const char *text)
{
    int shown = 0;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == QString::fromUtf8(text)) {
            // A single label in another format makes the whole result 0. Automatic detection does
            // not pass either, since it would render the tags.
            if (label->textFormat() != Qt::PlainText) return 0;
            shown++;
        }
    return shown;
}

TEST(MessageBox, MarkupInTheTextIsShownAsItsCharacters)
{
    // Starts at -1, so a callback that never ran differs from one that found no plain label.
    int plain = -1;
    WhenModalOpens([&plain](QWidget *box) {
        plain = LabelsShowingPlainly(box, MARKUP_NAME);
        ChildWithText<QPushButton>(box, "OK")->click();
    });
    Sys->AskUser(MARKUP_NAME, "", BOX_OK | BOX_ICON_EXCLAMATION);
    EXPECT_EQ(plain, 1);
}

const DialogControl NAMED[] = {
    {CONTROL_TEXT, 9, MARKUP_NAME, 10, 10, 150, 20},
    {CONTROL_TEXT, 10, "", 10, 40, 150, 20},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 145, 165, 43, 14},
};
// The 3 is the number of entries in NAMED and has to change with them.
const DialogTemplate NAMED_DIALOG = {413, "Din tur", "MS Sans Serif", 9, 200, 190, 0, 0, NAMED, 3, 0};

void NamedProc(int event, int id, int, int)
{
    // Control 10 is empty in the template and gets its text only here, which covers the path of a
    // later change.
    if (event == DIALOG_INIT) Sys->SetControlText(10, MARKUP_NAME);
    if (event == DIALOG_COMMAND && id == 1) Sys->CloseDialog(ANSWER_OK);
}

// In a template's text and in a text the game puts into a control later alike.
TEST(Dialog, MarkupInATextControlIsShownAsItsCharacters)
{
    int plain = -1;
    WhenModalOpens([&plain](QWidget *dialog) {
        plain = LabelsShowingPlainly(dialog, MARKUP_NAME);
        ChildWithText<QPushButton>(dialog, "OK")->click();
    });
    EXPECT_EQ(Sys->RunDialog(&NAMED_DIALOG, NamedProc), ANSWER_OK);
    // One label has its text from the template, the other from NamedProc.
    EXPECT_EQ(plain, 2);
}

// A box and a dialog stand centred over the board of the window shown.
TEST(Dialog, BoxesAndDialogsStandCentredOverTheBoard)
{
    QRect area = QApplication::primaryScreen()->availableGeometry();
    if (area.width() < 800 || area.height() < 600) GTEST_SKIP() << "a dialog would not fit the screen beside the window";
    QtMainWindow()->show();
    // The uneven margins move the window's centre off the screen's. On an area 600 high it spans
    // 40 to 580, with its centre at 310 instead of 300, so a box centred on the screen would miss
    // by more than the tolerance.
    QtMainWindow()->setGeometry(area.adjusted(20, 40, -20, -20));
    QWidget *board = QtMainWindow()->centralWidget();
    // Lets the new geometry and the layout take effect before the board's centre is read.
    QApplication::processEvents();
    QPoint centre = board->mapToGlobal(board->rect().center());
    QPoint boxCentre, dialogCentre;
    WhenModalOpens([&boxCentre](QWidget *box) {
        // The frame is included, because the window as a whole is what should be centred.
        boxCentre = box->frameGeometry().center();
        ChildWithText<QPushButton>(box, "Nej")->click();
    });
    Sys->AskUser("Vill du spara ditt spel?", "", BOX_YES_NO_CANCEL | BOX_ICON_QUESTION);
    WhenModalOpens([&dialogCentre](QWidget *dialog) {
        dialogCentre = dialog->frameGeometry().center();
        ChildWithText<QPushButton>(dialog, "OK")->click();
    });
    Sys->RunDialog(&PAINTED, PaintedProc);
    // manhattanLength adds the two distances: 2 across and 2 down still passes, 3 and 2 does not.
    EXPECT_LE((boxCentre - centre).manhattanLength(), 4) << boxCentre.x() << "," << boxCentre.y();
    EXPECT_LE((dialogCentre - centre).manhattanLength(), 4) << dialogCentre.x() << "," << dialogCentre.y();
}

}  // namespace
