// shots_main.cpp — nubo-shots: the software centre's screenshots, taken by the game itself offscreen.
//
//   nubo-shots DIR   writes opening-board, late-table and rules-page .png into DIR, in English, and
//                    the same with -sv in Swedish
//
// Each comes from a seeded position, so the same build gives the same pictures: a four-seat deal; a
// four-seat game played on the headless platform to a few turns before its end and opened from its
// saved file as a player would open it; and the rules page over that board. The window is restored,
// so the board shows pixel for pixel. The language is the tool's, never the environment's.
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/language.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "shell/reset.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/rules_page.h"
#include "turns/turn_cycle.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <stdio.h>
#include <string.h>

namespace {

enum { SHOT_PLAYERS = 4, OPENING_SEED = 21, LATE_SEED = 3, TURNS_LEFT = 2, MAX_TURNS = 2000 };

// A game of four seats at the normal level with jokers: seat 0 the player, the others the computer.
void SetUpGame(unsigned seed)
{
    Settings.LastPlayerSetting = LastPlayer = SHOT_PLAYERS - 1;
    ApplyLevel(LEVEL_NORMAL);
    Settings.Rules = RULES_STANDARD;
    WrapAllowed = 0;
    SeedRandom(seed);
    DealNewGame();
}

// The seeded game played `turns` turns on, or to its end, where time is virtual; the turns played.
int PlayHeadless(int turns)
{
    UseHeadless();
    ResetGameTables();
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    LoadLayout();
    SetUpGame(LATE_SEED);
    int played = 0;
    while (played < turns && GameState >= 0 && !FatalExit) {
        TurnCycle();
        played++;
    }
    return played;
}

// The late game: its last turns before someone goes out left unplayed, then saved as the Save
// command saves it.
int SaveLateGame(const QString &path)
{
    int whole = PlayHeadless(MAX_TURNS);
    PlayHeadless(whole - TURNS_LEFT);
    if (GameState < 0 || FatalExit) return 0;
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", path.toUtf8().constData());
    SaveGame(SAVE_TO_CURRENT);
    return !UnsavedChanges;
}

void OpenWindow()
{
    ResetGameTables();
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    QtMainWindow()->showNormal();
    Message m;
    while (Sys->FindMessage(&m, MSG_SIZE, MSG_SIZE, 1)) MainWindowProc(&m);
    QtFitWindowToBoard();
    LoadLayout();
}

QImage Window()
{
    PaintWindow();
    QApplication::processEvents();
    return QtMainWindow()->grab().toImage();
}

bool Write(const QImage &image, const QString &dir, const QString &name)
{
    QString path = dir + "/" + name;
    if (image.isNull() || !image.save(path, "PNG")) {
        fprintf(stderr, "nubo-shots: cannot write %s\n", path.toUtf8().constData());
        return false;
    }
    printf("%s %dx%d\n", path.toUtf8().constData(), image.width(), image.height());
    return true;
}

// The rules page as it opens over the board, drawn onto the window's picture at the dialog's place.
QImage RulesOver(const QImage &board)
{
    QImage shot = board;
    QTimer::singleShot(0, [&shot] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        QPoint at = QtMainWindow()->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0)));
        QPainter(&shot).drawImage(at, dialog->grab().toImage());
        dialog->close();
    });
    ShowRules();
    return shot;
}

// The three screenshots with the game's texts in `language`, each name ending in `suffix`.
bool ShootIn(const char *language, const QString &suffix, const QString &dir, const QString &late)
{
    ChooseLanguage(language);
    OpenWindow();
    SetUpGame(OPENING_SEED);
    bool ok = Write(Window(), dir, "opening-board" + suffix + ".png");

    OpenWindow();
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", late.toUtf8().constData());
    ok &= LoadGame(LOAD_COMMAND_LINE) == 1;
    QImage lateTable = Window();
    ok &= Write(lateTable, dir, "late-table" + suffix + ".png");
    ok &= Write(RulesOver(lateTable), dir, "rules-page" + suffix + ".png");
    return ok;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: nubo-shots DIR\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toUtf8());  // no window size or settings of a player's
    QString late = scratch.path() + "/late.nub";
    HeadlessSetConfigDir(scratch.path().toUtf8().constData());
    if (!SaveLateGame(late)) {
        fprintf(stderr, "nubo-shots: the late game was not saved\n");
        return 1;
    }
    StartQt(argc, argv);
    QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = ShootIn(FALLBACK_LANGUAGE, "", dir, late);
    ok &= ShootIn(SOURCE_LANGUAGE, "-sv", dir, late);
    return ok ? 0 : 1;
}
