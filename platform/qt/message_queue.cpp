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

std::map<int, QTimer *> timers;

}  // namespace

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
    while (!QueueFind(msg, first, last, 1))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return msg->kind != MSG_QUIT;
}

int QtFindMessage(Message *msg, int first, int last, int remove)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return QueueFind(msg, first, last, remove);
}

void QtQueueMessage(const Message *msg) { QueueAppend(*msg); }

// Starting a running timer starts it afresh with the new period.
void QtStartTimer(int id, int ms)
{
    QTimer *&timer = timers[id];
    if (!timer) {
        timer = new QTimer();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [id] { QueueTimerTick(id); });
    }
    timer->start(ms > 0 ? ms : 1);
}

// A stopped timer's waiting tick goes with it.
void QtStopTimer(int id)
{
    auto found = timers.find(id);
    if (found != timers.end()) found->second->stop();
    QueueRemoveTicks(id);
}

unsigned QtMilliseconds()
{
    using namespace std::chrono;
    return (unsigned)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
