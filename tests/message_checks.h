// message_checks.h — what must hold after every message the program handles, for the monkey test
// and the press fuzzer alike.
#pragma once

#include "platform/platform.h"

// The game as it was before a message was handled.
struct BeforeMessage {
    int turn, state;
};
BeforeMessage NoteBeforeMessage();

// The first fault (an INVARIANT_* of model/invariants.h) after the program handled `msg`, or
// INVARIANTS_HOLD. The game must be whole at every moment; a change of turn in a game being played
// hands on a valid table. A file opened may hold a turn in progress, and once a game is over the
// racks only follow the hourglass, not the seat on turn.
int FaultAfterMessage(const Message &msg, const BeforeMessage &before);
// After a Save or Save-as command, the file under `path` (when there is one) is a game the program
// opens again: "" then, else why it is refused.
const char *SavedFileRefusal(const Message &msg, const char *path);
