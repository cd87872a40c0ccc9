// qt_internal.h — what the files of the Qt platform share among themselves.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

#include "platform/platform.h"

class QTimer;
class QWidget;
class QMainWindow;

// The queue (message_queue.cpp, over platform/message_queue.h). Qt's callbacks only ever append to it.
void EnqueueKind(int kind, int param, int code);
void EnqueueMouse(int kind, int x, int y, int flags);
void AskRepaintAfterLook();  // the game is asked to paint anew once the look at the queue in progress ends
// While one lives, the game's timers stand still; when it ends each goes on with what was left of its
// period, as if no time had passed (which is what the headless platform's dialogs take). A file dialog
// holds them, so nothing wakes the program while the player chooses.
struct TimersHeld {
    TimersHeld();
    ~TimersHeld();
    struct HeldTimer { QTimer *timer; int remainingMs; };
    std::vector<HeldTimer> held;
};

// A key pressed on the board that is a menu accelerator sends its command (menu.cpp).
class QKeyEvent;
bool SendAcceleratorOf(const QKeyEvent *e);

// The main window (main_frame.cpp), made on first use.
QMainWindow *Frame();
QWidget *Board();
QImage *BoardBuffer();
void FillClearedBoard();  // the back buffer holds the window colour it was last cleared to
void BoardDrawnOn(const QRect &area);  // an area of game pixels in the back buffer was drawn on
QRect GameToBoardUnits(const QRect &game);  // where an area of the back buffer shows in the client area
bool QtWindowHidden();  // shown once and taken off the screen since: the program is ending

// Where the drawing operations draw: the main window's back buffer, or a dialog's client area
// while the game paints it (drawing.cpp).
void DrawInto(QImage *image, QWidget *widget);
void DrawIntoBoard();
// The largest pixel size, at most `height` (and at least 1), at which the font's lines fit `height`.
int FittedPixelSize(QFont font, int height);

// Back buffers on high-density screens (buffers.cpp). A game pixel is a whole number of device pixels,
// so pictures stay sharp: the nearest whole factor to the screen's ratio, at least 1. A buffer holds
// its game size times that factor and says so in its device pixel ratio; painters on it draw in game
// pixels.
int WholeScale(double ratio);
QImage NewBuffer(int width, int height, int scale);
QRect GameRect(const QImage &buffer);
QColor GameColour(int colour);  // a game colour 0xRRGGBB, or COLOUR_WINDOW (buffers.cpp)

// The full path of `name` in the user's configuration folder, made if missing; 0 without a home
// folder, when the folder cannot be made or the path does not fit (qt_platform.cpp).
int QtConfigPath(char *path, int size, const char *name);

// What the desktop keeps across runs (window_memory.cpp): the size in Qt's units that the player gave
// the window (invalid when none) and whether it was maximised (at first it is), the folder of the
// last game file opened or saved, and the choice of language ("" for the desktop's).
void RememberedWindow(QSize *size, bool *maximised);
void RememberWindow(QSize size, bool maximised);
void RememberFolderOf(const QString &file);
// A proposed file name without a folder, in the last folder (as it stands when no folder is kept).
QString InLastFolder(const QString &proposed);
QString KeptLanguageChoice();

// Pictures and other resources compiled into the program (drawing.cpp); a missing one is null.
const QImage *Picture(int picture);
QString ResourcePath(const char *kind, int id, const char *suffix);  // (buffers.cpp)
// Frees the pictures only dialogs show (the landscapes' thumbnails, the about picture); they are read
// again when a dialog next shows them.
void ReleaseDialogPictures();

// The words the game paints into a dialog, for a screen reader (painted_words.cpp): forgotten as the
// game paints the area anew, then noted one by one with their places.
void ForgetPaintedWords(QWidget *area);
void NotePaintedWord(QWidget *area, int x, int y, const QString &text);

// The board's parts as a screen reader reads them (board_reader.cpp): the accessible object of the
// board widget installed (before the window is made), and the game's texts for it.
void InstallBoardReader();
void QtTellReader(int part, const char *utf8, int state, const Rect *where);

// The language (languages.cpp): StartLanguage takes the kept choice, or the environment's language,
// before the application object is made; UseQtTexts gives Qt's own texts (file dialogs, standard
// buttons), dates and numbers the language in use.
void StartLanguage();
void UseQtTexts();
