// probe_game.cpp — the game's own start on the Qt platform up to the first painted board, then its
// real message loop left idle for the given number of seconds (the clock timer ticking).
//
// The about box and the title animation are left out: one waits for the player, the other is a
// fixed three-second show; what is measured is the program's own cost to reach a dealt board.
#include "bench/probe_report.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "turns/game_phase.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/waits.h"

#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <stdlib.h>

namespace {

bool painted;

// The first paint is handled here, whole, before the time is taken: the yardstick too takes its time
// at the end of its own paint.
class PaintSpy : public QObject {
protected:
    bool eventFilter(QObject *board, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || painted) return false;
        board->event(e);
        painted = true;
        ReportPainted();
        return true;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    int idleSeconds = argc > 1 ? atoi(argv[1]) : 0;
    StartQt(argc, argv);
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    LoadLayout();
    SeedRandom(1);
    PaintSpy spy;
    QtMainWindow()->centralWidget()->installEventFilter(&spy);
    DealNewGame();
    PaintWindow();
    Sys->StartTimer(CLOCK_TIMER, 1000);
    while (!painted) PumpMessage();

    long long cpu = CpuUs(), wall = MonotonicNs();
    QTimer::singleShot(idleSeconds * 1000, [] {
        Message close = {};
        close.kind = MSG_CLOSE;
        Sys->QueueMessage(&close);
    });
    while (MessageLoopRunning) PumpMessage();
    ReportIdle(CpuUs() - cpu, MonotonicNs() - wall);
    return 0;
}
