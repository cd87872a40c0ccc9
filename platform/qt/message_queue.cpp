// message_queue.cpp — the Qt side of the message queue: its two kinds of wait, the timers and the clock.
//
// The queue itself is the shared one (platform/message_queue.h); here Qt's events are pumped while
// the game waits for a message, and Qt's timers put their ticks into it.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <map>

#include "platform/message_queue.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

struct GameTimer {
    QTimer *timer;
    int period;  // ms; the timer runs shorter only for what was left of a period when it was held
};
std::map<int, GameTimer> timers;

void Tick(int id)
{
    GameTimer &t = timers[id];
    QueueTimerTick(id);
    if (t.timer->interval() != t.period) t.timer->start(t.period);
}

// A repaint the front end itself needs (the back buffer made again at a new scale) is queued once the
// look in progress is over: the game takes its own paint request after drawing, and a request that
// arose while it looked would go with it, leaving the rescaled picture unpainted.
bool repaintAfterLook;

void QueueRepaintAsked()
{
    if (repaintAfterLook) QueuePaintRequest();
    repaintAfterLook = false;
}

}  // namespace

void AskRepaintAfterLook() { repaintAfterLook = true; }

TimersHeld::TimersHeld()
{
    for (auto &entry : timers) {
        QTimer *timer = entry.second.timer;
        if (!timer->isActive()) continue;
        held.push_back(HeldTimer{timer, timer->remainingTime()});
        timer->stop();
    }
}

// Time stands still for a held timer: it goes on with what was left of its period.
TimersHeld::~TimersHeld()
{
    for (const HeldTimer &h : held) h.timer->start(h.remainingMs > 0 ? h.remainingMs : 0);
}

bool QtTimerRunning(int id)
{
    auto found = timers.find(id);
    return found != timers.end() && found->second.timer->isActive();
}

void EnqueueKind(int kind, int param, int code)
{
    Message m = {};
    m.kind = kind;
    m.param = param;
    m.code = code;
    QueueAppend(m);
}

void EnqueueMouse(int kind, int x, int y, int flags) { QueueMouse(MouseMessage(kind, x, y, flags)); }

// Blocks in Qt's event wait (no spinning) until a message of the range is queued; takes it undispatched.
int QtWaitMessage(Message *msg, int first, int last)
{
    QueueRepaintAsked();
    while (!QueueFind(msg, first, last, 1)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        QueueRepaintAsked();
    }
    return msg->kind != MSG_QUIT;
}

int QtFindMessage(Message *msg, int first, int last, int remove)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    int found = QueueFind(msg, first, last, remove);
    QueueRepaintAsked();
    return found;
}

void QtQueueMessage(const Message *msg) { QueueAppend(*msg); }

// Starting a running timer starts it afresh with the new period.
void QtStartTimer(int id, int ms)
{
    GameTimer &t = timers[id];
    if (!t.timer) {
        t.timer = new QTimer();
        t.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(t.timer, &QTimer::timeout, [id] { Tick(id); });
    }
    t.period = ms > 0 ? ms : 1;
    t.timer->start(t.period);
}

// A stopped timer's waiting tick goes with it.
void QtStopTimer(int id)
{
    auto found = timers.find(id);
    if (found != timers.end()) found->second.timer->stop();
    QueueRemoveTicks(id);
}

unsigned QtMilliseconds()
{
    using namespace std::chrono;
    return (unsigned)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
