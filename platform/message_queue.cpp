// message_queue.cpp — the program's own queue of waiting messages: a fixed ring, oldest first.
#include "platform/message_queue.h"

namespace {

Message Ring[QUEUE_LIMIT];
int Oldest;  // index in Ring of the oldest waiting message
int Count;   // messages waiting
int Quits;   // MSG_QUIT among them

// The message at position `i` of the queue, 0 being the oldest.
Message &Waiting(int i) { return Ring[(Oldest + i) % QUEUE_LIMIT]; }

bool InRange(const Message &m, int first, int last) { return m.kind >= first && m.kind <= last; }

bool IsTickOf(const Message &m, int id) { return m.kind == MSG_TIMER && m.param == id; }

bool HoldsKind(int kind)
{
    for (int i = 0; i < Count; i++)
        if (Waiting(i).kind == kind) return true;
    return false;
}

// Takes out the message at position `i`; the others keep their order.
void RemoveAt(int i)
{
    if (Quits > 0 && Waiting(i).kind == MSG_QUIT) Quits--;
    if (i == 0) {
        Oldest = (Oldest + 1) % QUEUE_LIMIT;
    } else {
        for (; i + 1 < Count; i++) Waiting(i) = Waiting(i + 1);
    }
    Count--;
}

}  // namespace

void ResetMessageQueue()
{
    Oldest = 0;
    Count = 0;
    Quits = 0;
}

void QueueAppend(const Message &msg)
{
    if (Count >= QUEUE_LIMIT) return;
    Waiting(Count++) = msg;
    if (msg.kind == MSG_QUIT) Quits++;
}

void QueueMouse(const Message &msg)
{
    if (msg.kind == MSG_MOUSE_MOVE && Count > 0 && Waiting(Count - 1).kind == MSG_MOUSE_MOVE)
        Waiting(Count - 1) = msg;
    else
        QueueAppend(msg);
}

void QueueTimerTick(int id)
{
    for (int i = 0; i < Count; i++)
        if (IsTickOf(Waiting(i), id)) return;
    Message m = {};
    m.kind = MSG_TIMER;
    m.param = id;
    QueueAppend(m);
}

void QueuePaintRequest()
{
    if (HoldsKind(MSG_PAINT)) return;
    Message m = {};
    m.kind = MSG_PAINT;
    QueueAppend(m);
}

// A posted quit is taken before anything else that waits: the program stops at once, as a close does.
static int FindQuit(int first, int last)
{
    if (Quits == 0 || MSG_QUIT < first || MSG_QUIT > last) return -1;
    for (int i = 0; i < Count; i++)
        if (Waiting(i).kind == MSG_QUIT) return i;
    return -1;
}

int QueueFind(Message *msg, int first, int last, int remove)
{
    int quit = FindQuit(first, last);
    if (quit >= 0) {
        *msg = Waiting(quit);
        if (remove) RemoveAt(quit);
        return 1;
    }
    for (int i = 0; i < Count; i++)
        if (InRange(Waiting(i), first, last)) {
            *msg = Waiting(i);
            if (remove) RemoveAt(i);
            return 1;
        }
    return 0;
}

void QueueRemoveTicks(int id)
{
    int kept = 0;
    for (int i = 0; i < Count; i++)
        if (!IsTickOf(Waiting(i), id)) Waiting(kept++) = Waiting(i);
    Count = kept;
}

int QueuedMessages() { return Count; }

Message MouseMessage(int kind, int x, int y, int flags)
{
    Message m = {};
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.flags = flags;
    return m;
}

Message CommandMessage(int id, int code)
{
    Message m = {};
    m.kind = MSG_COMMAND;
    m.param = id;
    m.code = code;
    return m;
}

Message KeyMessage(int key, int flags)
{
    Message m = {};
    m.kind = MSG_KEY;
    m.param = key;
    m.flags = flags;
    return m;
}
