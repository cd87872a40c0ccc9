// qt_platform.cpp — the table of the Qt platform's operations, the application object, the config folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "platform/command_line_texts.h"
#include "platform/file_access.h"
#include "platform/language.h"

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
int QtTextWidth(const char *utf8, int font);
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
void QtUseLanguageChoice(const char *choice);

namespace {

// Without a home folder Qt falls back to one under "/", which is nobody's configuration folder; a
// user has one only with HOME set or XDG_CONFIG_HOME naming one.
int HasConfigFolder()
{
    const char *home = getenv("HOME"), *config = getenv("XDG_CONFIG_HOME");
    return (home && home[0]) || (config && config[0] == '/');
}

}  // namespace

// A cut path would name another file: one that does not fit is no path.
int QtConfigPath(char *path, int size, const char *name)
{
    if (!HasConfigFolder()) return 0;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return 0;
    QByteArray full = QFile::encodeName(folder) + "/" + (name ? name : "");
    if (size <= 0 || full.size() >= size) return 0;
    memcpy(path, full.constData(), full.size() + 1);
    return 1;
}

const Platform QtPlatform = {
    QtWaitMessage, QtFindMessage, QtQueueMessage,
    QtStartTimer, QtStopTimer, QtMilliseconds,
    QtOpenWindow, QtScreenWidth, QtFrameHeight, QtPlaceWindow, QtWindowArea, QtInvalidate, QtPointerPosition,
    QtDoubleClickTime, QtSetWindowTitle, QtHideWindow,
    QtDrawPicture, QtFillArea, QtMakeFont, QtWriteText, QtTextWidth, QtSaveArea, QtRestoreArea,
    QtShowCursor, QtDefaultBeep, QtPlayWave,
    QtAskUser, QtRunDialog, QtCloseDialog, QtSetControlText, QtControlText, QtCheckControl, QtControlChecked,
    QtEnableControl, QtFocusControl, QtChooseOpenFile, QtChooseSaveFile,
    QtBuildMenu, QtEnableMenuEntry, QtCheckMenuEntry,
    QtConfigPath, QtUseLanguageChoice,
    ReadRegularFile, ReplaceFileWhole,
    QtTellReader,
};

// While the application object starts: Qt ends the program with an abort when it finds no display
// to open (none named, a dead one, an unknown platform plugin); the player is told why instead, and
// the program ends as a program that cannot start does.
static QtMessageHandler QtsOwnHandler;

static void NoDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (QtsOwnHandler) QtsOwnHandler(type, context, message);
        else fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
        return;
    }
    const char *display = getenv("DISPLAY"), *wayland = getenv("WAYLAND_DISPLAY"), *plugin = getenv("QT_QPA_PLATFORM");
    QString text = QString::fromUtf8(Translate(COMMAND_LINE_CONTEXT, COMMAND_LINE_TEXTS[CLI_NO_DISPLAY]))
                       .arg(QString::fromLocal8Bit(display ? display : ""), QString::fromLocal8Bit(wayland ? wayland : ""),
                            QString::fromLocal8Bit(plugin ? plugin : ""));
    fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    _exit(1);
}

// Named first: the settings file the language is read from lies in the folder of the program's name.
void QtStartLanguage()
{
    QCoreApplication::setApplicationName("Nubo");
    if (!QApplication::instance()) StartLanguage();
}

void StartQt(int &argc, char **argv)
{
    QtStartLanguage();
    if (!QApplication::instance()) {
        QtsOwnHandler = qInstallMessageHandler(NoDisplay);
        new QApplication(argc, argv);
        qInstallMessageHandler(QtsOwnHandler);
    }
    // The desktop entry's name (resources/desktop), so a Wayland desktop shows the window with its
    // entry's icon and name.
    QGuiApplication::setDesktopFileName("se.nubo.Nubo");
    // A text field's caret stays lit instead of blinking: a blinking caret would wake the program
    // twice a second for as long as a dialog waits for the player.
    QApplication::setCursorFlashTime(0);
    // Qt's own texts (the file dialogs' buttons and labels) in the game's language.
    UseQtTexts();
    InstallBoardReader();
    DrawIntoBoard();
    Sys = &QtPlatform;
}
