// message_queue.cpp — the program's own message queue, its two kinds of wait, the timers and the clock.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <deque>
#include <map>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

// Beyond this many waiting messages new ones are dropped, so a stuck game cannot eat the memory.
const size_t QUEUE_LIMIT = 10000;

std::deque<Message> queue;
std::map<int, QTimer *> timers;

bool InRange(const Message &m, int first, int last) { return m.kind >= first && m.kind <= last; }

bool Take(Message *msg, int first, int last, bool remove)
{
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (InRange(*it, first, last)) {
            *msg = *it;
            if (remove) queue.erase(it);
            return true;
        }
    return false;
}

// A timer's tick is queued only while none of its ticks waits, as window timers do.
void QueueTick(int id)
{
    for (const Message &m : queue)
        if (m.kind == MSG_TIMER && m.param == id) return;
    EnqueueKind(MSG_TIMER, id, 0);
}

}  // namespace

void Enqueue(const Message &msg)
{
    if (queue.size() < QUEUE_LIMIT) queue.push_back(msg);
}

void EnqueueKind(int kind, int param, int code)
{
    Message m = {};
    m.kind = kind;
    m.param = param;
    m.code = code;
    Enqueue(m);
}

// Moves are folded into the last one while it is the newest message: only the latest position counts.
void EnqueueMouse(int kind, int x, int y, int flags)
{
    Message m = {};
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.flags = flags;
    if (kind == MSG_MOUSE_MOVE && !queue.empty() && queue.back().kind == MSG_MOUSE_MOVE)
        queue.back() = m;
    else
        Enqueue(m);
}

int QueuedCount() { return (int)queue.size(); }

bool IsQueued(int kind)
{
    for (const Message &m : queue)
        if (m.kind == kind) return true;
    return false;
}
int QtQueuedMessages() { return QueuedCount(); }

// Blocks in Qt's event wait (no spinning) until a message of the range is queued; takes it undispatched.
int QtWaitMessage(Message *msg, int first, int last)
{
    while (!Take(msg, first, last, true))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return msg->kind != MSG_QUIT;
}

int QtFindMessage(Message *msg, int first, int last, int remove)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return Take(msg, first, last, remove != 0);
}

void QtQueueMessage(const Message *msg) { Enqueue(*msg); }

// Starting a running timer starts it afresh with the new period.
void QtStartTimer(int id, int ms)
{
    QTimer *&timer = timers[id];
    if (!timer) {
        timer = new QTimer();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [id] { QueueTick(id); });
    }
    timer->start(ms > 0 ? ms : 1);
}

// A stopped timer's waiting tick goes with it.
void QtStopTimer(int id)
{
    auto found = timers.find(id);
    if (found != timers.end()) found->second->stop();
    for (auto it = queue.begin(); it != queue.end();)
        it = (it->kind == MSG_TIMER && it->param == id) ? queue.erase(it) : it + 1;
}

unsigned QtMilliseconds()
{
    using namespace std::chrono;
    return (unsigned)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
