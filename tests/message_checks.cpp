// message_checks.cpp — the checks after each handled message, shared by the monkey test and the fuzzer.
#include "tests/message_checks.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "platform/platform.h"
#include "storage/game_file.h"

#include <sys/stat.h>

// Judges the game after one handled message: the turn and state noted beforehand decide which
// checks apply, and a file just saved is checked as well.
BeforeMessage NoteBeforeMessage() { return BeforeMessage{TurnCounter, GameState}; }

int FaultAfterMessage(const Message &msg, const BeforeMessage &before)
{
    int openedFile = msg.kind == MSG_COMMAND && msg.param == CMD_OPEN;
    // A game that ends during this message had a state of 0 or more before it, so it still gets
    // CheckGameWhole.
    int over = GameState < 0 && (before.state < 0 || openedFile);
    int fault = over ? CheckGameWholeOrOver() : CheckGameWhole();
    if (fault == INVARIANTS_HOLD && TurnCounter != before.turn && before.state >= 0 && !openedFile)
        fault = CheckInvariants();
    return fault;
}

const char *SavedFileRefusal(const Message &msg, const char *path)
{
    // Static, so the returned text outlives the call, but the next check overwrites it.
    static char report[200];
    struct stat st;
    int saved = msg.kind == MSG_COMMAND && (msg.param == CMD_SAVE || msg.param == CMD_SAVE_AS);
    if (!saved || stat(path, &st) != 0 || CheckGameFile(path, report, sizeof report) == FILE_ACCEPTED) return "";
    return report;
}
