// message_queue.h — the program's own queue of waiting messages, the same for every front end.
//
// A front end only decides when messages arrive (Qt's events, or a script in virtual time); what
// waits, in which order, what folds together and what is dropped is decided here, once.
#pragma once

#include "platform/platform.h"

// Beyond this many waiting messages new ones are dropped, so a stuck game cannot eat the memory.
enum { QUEUE_LIMIT = 10000 };

// Empties the queue.
void ResetMessageQueue();

// Appends the message; it is dropped when QUEUE_LIMIT messages wait already.
void QueueAppend(const Message &msg);
// Mouse input from the window system. A move replaces the newest message while that is a move too:
// only the latest position counts.
void QueueMouse(const Message &msg);
// A timer's tick is appended only while none of that timer's ticks waits, as window timers do.
void QueueTimerTick(int id);
// A paint request is appended only while none waits: one repaint covers every change.
void QueuePaintRequest();

// Finds a waiting MSG_QUIT in range first, else the oldest message with first <= kind <= last and copies it to `msg`; when `remove` is set it
// also takes it out of the queue. 1 when there was one.
int QueueFind(Message *msg, int first, int last, int remove);
// Takes every waiting tick of timer `id` out of the queue (a stopped timer's tick goes with it).
void QueueRemoveTicks(int id);
int QueuedMessages();

// A mouse message at client (x, y) with the MOUSE_* flags.
Message MouseMessage(int kind, int x, int y, int flags);
// A key (KEY_*) with the flags MOUSE_SHIFT, MOUSE_CTRL and KEY_REPEAT.
Message KeyMessage(int key, int flags);
// A command: code 0 from the menu, 1 from an accelerator.
Message CommandMessage(int id, int code);
