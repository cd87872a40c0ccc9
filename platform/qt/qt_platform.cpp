// qt_platform.cpp — the table of the Qt platform's operations, the application object, the config folder.
#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdlib.h>
#include <string.h>

#include "platform/file_access.h"

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

int QtWaitMessage(Message *msg, int first, int last);
int QtFindMessage(Message *msg, int first, int last, int remove);
void QtQueueMessage(const Message *msg);
void QtStartTimer(int id, int ms);
void QtStopTimer(int id);
unsigned QtMilliseconds();
void QtOpenWindow(const char *title, int width, int height);
int QtScreenWidth();
int QtFrameHeight();
void QtPlaceWindow(int x, int y, int width, int height);
void QtWindowArea(Rect *outer);
void QtInvalidate(const Rect *area);
void QtPointerPosition(int *x, int *y);
int QtDoubleClickTime();
void QtSetWindowTitle(const char *gameFile, int unsaved);
void QtHideWindow();
void QtDrawPicture(int picture, int sx, int sy, const Rect *dst, const Point *clip, int clipCount);
void QtFillArea(const Rect *area, int colour);
void QtMakeFont(int font, const char *face, int height, int weight);
void QtWriteText(int x, int y, const char *utf8, int font, int colour);
void QtSaveArea(int buffer, const Rect *area);
void QtRestoreArea(int buffer, int x, int y);
void QtShowCursor(int cursor);
void QtDefaultBeep();
void QtPlayWave(int sound);
int QtAskUser(const char *text, const char *caption, int style);
int QtRunDialog(const DialogTemplate *dialog, DialogProc proc);
void QtCloseDialog(int result);
void QtSetControlText(int id, const char *utf8);
int QtControlText(int id, char *buffer, int size);
void QtCheckControl(int id, int on);
int QtControlChecked(int id);
void QtEnableControl(int id, int on);
void QtFocusControl(int id);
int QtChooseOpenFile(char *path, int size, const char *filterName, const char *pattern);
int QtChooseSaveFile(char *path, int size, const char *filterName, const char *pattern);
void QtBuildMenu(const MenuEntry *entries, int count);
void QtEnableMenuEntry(int id, int on);
void QtCheckMenuEntry(int id, int on);

namespace {

// Without a home folder Qt falls back to one under "/", which is nobody's configuration folder; a
// user has one only with HOME set or XDG_CONFIG_HOME naming one.
int HasConfigFolder()
{
    const char *home = getenv("HOME"), *config = getenv("XDG_CONFIG_HOME");
    return (home && home[0]) || (config && config[0] == '/');
}

// The bytes under `path`, whole or not at all: Qt writes them to a new temporary file beside it,
// syncs it and renames it into place; an unfinished save is removed.
int QtWriteWholeFile(const char *path, const unsigned char *bytes, int size)
{
    QSaveFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly)) return 0;
    if (file.write((const char *)bytes, size) != size) {
        file.cancelWriting();
        return 0;
    }
    return file.commit() ? 1 : 0;
}

// The full path of `name` in the user's configuration folder, made if missing; 0 when it cannot be
// made or the path does not fit (a cut path would name another file).
int QtConfigPath(char *path, int size, const char *name)
{
    if (!HasConfigFolder()) return 0;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return 0;
    QByteArray full = (folder + "/" + QString::fromUtf8(name ? name : "")).toUtf8();
    if (size <= 0 || full.size() >= size) return 0;
    memcpy(path, full.constData(), full.size() + 1);
    return 1;
}

}  // namespace

const Platform QtPlatform = {
    QtWaitMessage, QtFindMessage, QtQueueMessage,
    QtStartTimer, QtStopTimer, QtMilliseconds,
    QtOpenWindow, QtScreenWidth, QtFrameHeight, QtPlaceWindow, QtWindowArea, QtInvalidate, QtPointerPosition,
    QtDoubleClickTime, QtSetWindowTitle, QtHideWindow,
    QtDrawPicture, QtFillArea, QtMakeFont, QtWriteText, QtSaveArea, QtRestoreArea,
    QtShowCursor, QtDefaultBeep, QtPlayWave,
    QtAskUser, QtRunDialog, QtCloseDialog, QtSetControlText, QtControlText, QtCheckControl, QtControlChecked,
    QtEnableControl, QtFocusControl, QtChooseOpenFile, QtChooseSaveFile,
    QtBuildMenu, QtEnableMenuEntry, QtCheckMenuEntry,
    QtConfigPath,
    ReadRegularFile, QtWriteWholeFile,
};

void StartQt(int &argc, char **argv)
{
    if (!QApplication::instance()) {
        UseSwedishDates();
        new QApplication(argc, argv);
    }
    QCoreApplication::setApplicationName("Nubo");
    // The desktop entry's name (resources/desktop), so a Wayland desktop shows the window with its
    // entry's icon and name.
    QGuiApplication::setDesktopFileName("se.nubo.Nubo");
    // A text field's caret stays lit instead of blinking: a blinking caret would wake the program
    // twice a second for as long as a dialog waits for the player.
    QApplication::setCursorFlashTime(0);
    // Qt's own texts (the file dialogs' buttons and labels) in Swedish, like every text of the game.
    UseSwedishQtTexts();
    DrawIntoBoard();
    Sys = &QtPlatform;
}
