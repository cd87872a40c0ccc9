// picture_memory_test.cpp — the pictures only dialogs show are freed when the last dialog closes; the
// sheet the board draws from stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ids/ids.h"
#include "platform/qt/qt_platform.h"

namespace {

void DrawAbout()
{
    Rect r = {0, 0, 40, 40};
    Sys->DrawPicture(PICTURE_ABOUT, 0, 0, &r, nullptr, 0);
}

// Painting is what brings the about picture into memory; the button with id 1 ends the dialog, and
// its answer is what RunDialog returns.
void AboutProc(int event, int id, int, int)
{
    if (event == DIALOG_PAINT) DrawAbout();
    if (event == DIALOG_COMMAND && id == 1) Sys->CloseDialog(ANSWER_OK);
}

const DialogControl OK_ONLY[] = {{CONTROL_DEFAULT_BUTTON, 1, "OK", 20, 60, 40, 14}};
const DialogTemplate ABOUT_LIKE = {410, "Om Nubo", "MS Sans Serif", 9, 0, 0, 100, 80, OK_ONLY, 1, 0};

// Written from dialog procedures and timers that capture nothing, hence globals; each test clears
// the flag it checks before opening a dialog.
bool heldWhileOpen, heldInsideInner;

// Opens the about-like dialog and, while it shows, another one inside it.
void OuterProc(int event, int id, int x, int y)
{
    AboutProc(event, id, x, y);
    // The timer set at init fires once the outer dialog's loop runs, so the inner dialog really
    // opens inside it.
    if (event == DIALOG_INIT)
        QTimer::singleShot(0, [] {
            // Queued before RunDialog, which blocks: by the time it fires, the active modal window
            // is the inner dialog.
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton *>()->click(); });
            Sys->RunDialog(&ABOUT_LIKE, AboutProc);
            // The inner dialog has closed and the outer one is still open, so the picture must
            // still be held.
            heldInsideInner = QtPictureHeld(PICTURE_ABOUT);
            // With the inner dialog gone, the active modal window is the outer one again, and this
            // click ends it.
            QApplication::activeModalWidget()->findChild<QPushButton *>()->click();
        });
}

void DrawSheetOnTheBoard()
{
    Rect r = {0, 0, 40, 40};
    Sys->DrawPicture(SHEET_LARGE, 0, 0, &r, nullptr, 0);
}

TEST(PictureMemory, TheAboutPictureGoesWhenItsBoxClosesAndTheSheetStays)
{
    DrawSheetOnTheBoard();
    heldWhileOpen = false;
    QTimer::singleShot(0, [] {
        heldWhileOpen = QtPictureHeld(PICTURE_ABOUT);
        QApplication::activeModalWidget()->findChild<QPushButton *>()->click();
    });
    EXPECT_EQ(Sys->RunDialog(&ABOUT_LIKE, AboutProc), ANSWER_OK);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(QtPictureHeld(PICTURE_ABOUT));
    EXPECT_TRUE(QtPictureHeld(SHEET_LARGE));
}

TEST(PictureMemory, ADialogClosingInsideAnotherLeavesItsPicturesToTheOuterOne)
{
    heldInsideInner = false;
    EXPECT_EQ(Sys->RunDialog(&ABOUT_LIKE, OuterProc), ANSWER_OK);
    EXPECT_TRUE(heldInsideInner);
    EXPECT_FALSE(QtPictureHeld(PICTURE_ABOUT));
}

}  // namespace
