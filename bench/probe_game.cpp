// probe_game.cpp — the game's own start on the Qt platform up to the first painted board, then one of:
// its real message loop left idle for the given number of seconds (the clock timer ticking); the
// whole board laid out and painted anew a number of times; a demonstration played for some seconds.
//
//   nubo_probe_game [SECONDS]          idle
//   nubo_probe_game relayout ROUNDS    each round's time and CPU from the repaint to the flushed window
//   nubo_probe_game demo SECONDS       the CPU, paints and every thread's wake-ups of a demonstration
//
// The about box and the title animation are left out: one waits for the player, the other is a
// fixed three-second show; what is measured is the program's own cost to reach a dealt board.
#include "bench/probe_report.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "turns/game_phase.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/waits.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

enum { STUCK_SECONDS = 60 };

bool painted;
long paints;  // the board's paints since the first
bool wakeOnPaint;  // each paint wakes the game's wait, which then looks whether a relayout has ended

// The first paint is handled here, whole, before the time is taken: the yardstick too takes its time
// at the end of its own paint. Later paints are counted.
class PaintSpy : public QObject {
protected:
    bool eventFilter(QObject *board, QEvent *e) override
    {
        if (e->type() != QEvent::Paint) return false;
        if (painted) {
            paints++;
            if (wakeOnPaint) {
                Message wake = {};
                Sys->QueueMessage(&wake);
            }
            return false;
        }
        board->event(e);
        painted = true;
        ReportPainted();
        return true;
    }
};

static void QueueCommand(int command)
{
    Message m = {};
    m.kind = MSG_COMMAND;
    m.param = command;
    Sys->QueueMessage(&m);
}

static void QueueClose()
{
    Message close = {};
    close.kind = MSG_CLOSE;
    Sys->QueueMessage(&close);
}

static void Idle(int seconds)
{
    long long cpu = CpuUs(), wall = MonotonicNs();
    QTimer::singleShot(seconds * 1000, [] { QueueClose(); });
    while (MessageLoopRunning) PumpMessage();
    ReportIdle(CpuUs() - cpu, MonotonicNs() - wall);
}

// A relayout as the player makes one: the window restored and maximised in turn through the window
// system, the game laying out its board for the new state, drawing it whole and painting it. A round
// ends once the window has its new state, the game has taken a paint request and painted, and Qt has
// painted the board since and handed it to the screen. Each round's wall and CPU time, by the state it
// ended in.
static void Relayouts(int rounds)
{
    enum { SETTLE_MS = 500, ASK_AGAIN_MS = 2000 };
    QMainWindow *window = QtMainWindow();
    // The window manager may still be maximising the window that has just shown (or, in an earlier
    // build, the window may have opened restored in the large layout): it starts maximised and settled,
    // so that every round changes the layout.
    window->showMaximized();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < SETTLE_MS || !window->isMaximized()) {
        QApplication::processEvents(QEventLoop::AllEvents, SETTLE_MS);
        Message m;
        while (Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1))
            if (m.kind != MSG_TIMER) MainWindowProc(&m);
    }
    wakeOnPaint = true;
    for (int i = 0; i < rounds; i++) {
        bool maximise = !window->isMaximized();
        long long cpu = CpuUs(), wall = MonotonicNs();
        QElapsedTimer asked;
        long paintedSince = -1;
        for (;;) {
            // A window manager busy with the window's last change may pass over a request: asked again.
            if (!asked.isValid() || (window->isMaximized() != maximise && asked.elapsed() > ASK_AGAIN_MS)) {
                asked.start();
                if (maximise)
                    window->showMaximized();
                else
                    window->showNormal();
            }
            // The game's own loop: the clock's ticks are left out, so that only the relayout draws.
            Message m;
            Sys->WaitMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST);
            if (m.kind == MSG_PAINT) paintedSince = paints;
            if (m.kind != MSG_TIMER && m.kind != MSG_NONE) MainWindowProc(&m);
            if (window->isMaximized() == maximise && paintedSince >= 0 && paints > paintedSince) break;
        }
        printf("relayout %s %lld %lld\n", maximise ? "maximised" : "restored", (MonotonicNs() - wall) / 1000, CpuUs() - cpu);
    }
    fflush(stdout);
}

// Every thread's name and count of waits it came back from (voluntary context switches).
struct ThreadWakes {
    int id;
    char name[32];
    long wakes;
};

static int ReadThreads(ThreadWakes *threads, int most)
{
    DIR *tasks = opendir("/proc/self/task");
    int count = 0;
    while (tasks && count < most) {
        dirent *entry = readdir(tasks);
        if (!entry) break;
        if (entry->d_name[0] == '.') continue;
        char path[300], line[128];
        ThreadWakes &t = threads[count];
        t = ThreadWakes{atoi(entry->d_name), "", 0};
        snprintf(path, sizeof path, "/proc/self/task/%s/status", entry->d_name);
        FILE *status = fopen(path, "r");
        if (!status) continue;
        while (fgets(line, sizeof line, status)) {
            if (strncmp(line, "Name:\t", 6) == 0) sscanf(line + 6, "%31[^\n]", t.name);
            sscanf(line, "voluntary_ctxt_switches: %ld", &t.wakes);
        }
        fclose(status);
        count++;
    }
    if (tasks) closedir(tasks);
    return count;
}

// A message box the game put up at the end of a game (the pool ran out, a winner, a new game?) is
// answered as by Escape, whatever its buttons.
void CloseModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (QDialog *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else if (modal)
        modal->close();
}

// A demonstration from the dealt board, in silence (the sound side is the same work in every build and
// not the window's); one that ends sooner starts again. The figures cover `seconds` from a little after
// its start, once its first whole repaint is done, up to before the program's end. The main thread is
// the game's own; every other thread's wake-ups are reported by name.
static void Demonstration(int seconds)
{
    enum { MOST_THREADS = 64, LEAD_MS = 2000 };
    static ThreadWakes before[MOST_THREADS], after[MOST_THREADS];
    static int beforeCount;
    static long paintsBefore;
    static long long cpu, wall;
    Settings.SoundOn = 0;
    QueueCommand(CMD_DEMONSTRATION);
    QTimer::singleShot(LEAD_MS, [] {
        beforeCount = ReadThreads(before, MOST_THREADS);
        paintsBefore = paints;
        cpu = CpuUs(), wall = MonotonicNs();
    });
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, [] {
        CloseModal();
        if (!DemoMode) QueueCommand(CMD_DEMONSTRATION);
    });
    again.start(1000);
    QTimer::singleShot(LEAD_MS + seconds * 1000, [] {
        long long cpuUs = CpuUs() - cpu, wallUs = (MonotonicNs() - wall) / 1000;
        int afterCount = ReadThreads(after, MOST_THREADS);
        printf("demo %lld %lld %ld %ld\n", cpuUs, wallUs, paints - paintsBefore, PeakKb());
        for (int i = 0; i < afterCount; i++) {
            long earlier = 0;
            for (int j = 0; j < beforeCount; j++)
                if (before[j].id == after[i].id) earlier = before[j].wakes;
            const char *main = after[i].id == (int)getpid() ? "main:" : "";
            printf("thread %s%s|%ld\n", main, after[i].name, after[i].wakes - earlier);
        }
        // The figures are out: the probe ends at once, for the game may be inside a wait of its own
        // (a game's end, a new deal) that no close request reaches.
        fflush(stdout);
        _exit(0);
    });
    while (MessageLoopRunning) PumpMessage();
}

}  // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "0";
    int amount = argc > 2 ? atoi(argv[2]) : 0;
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

    if (strcmp(mode, "relayout") == 0) {
        Relayouts(amount);
        QueueClose();
        while (MessageLoopRunning) PumpMessage();
    } else if (strcmp(mode, "demo") == 0) {
        alarm(amount + STUCK_SECONDS);  // a demonstration that never reaches its end fails its run
        Demonstration(amount);
    } else {
        Idle(atoi(mode));
    }
    return 0;
}
