// moves_test.cpp — moves kept as data: made on the tables at once, shown later exactly as they were made.
#include "board_fixture.h"
#include "computer/computer_turn.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "storage/fatal_stop.h"
#include "view/layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The tables the moves change, for comparing what was decided with what was shown.
struct Tables {
    std::vector<int> board, marks;
    int cursor;
    bool operator==(const Tables &o) const { return board == o.board && marks == o.marks && cursor == o.cursor; }
};

Tables Now()
{
    // These are copies, so a snapshot keeps its values while later moves change Board, PlayMarks
    // and GroupCursor.
    return Tables{std::vector<int>(Board, Board + RACK_END), std::vector<int>(PlayMarks, PlayMarks + MARK_CELLS),
                  GroupCursor};
}

// Nothing drawn, no wait, no sound, no box: what the headless front end records of being shown.
struct Shows {
    int pictures, fills, texts, boxes;
    unsigned now;
    bool operator==(const Shows &o) const
    {
        return pictures == o.pictures && fills == o.fills && texts == o.texts && boxes == o.boxes && now == o.now;
    }
};

// Virtual time is part of the snapshot, so a wait shows up even when nothing was drawn.
Shows Seen() { return Shows{Recorded.pictures, Recorded.fills, Recorded.texts, Recorded.boxes, HeadlessNow()}; }

void Fresh()
{
    NewFixture();
    LoadLayout();
    // A delay above zero lets shown moves take virtual time, which the computer turn test looks
    // for in HeadlessNow.
    StepDelay = 20;
}

struct PlayCase {
    const char *name;
    void (*emit)();
};

}  // namespace

TEST(Moves, EmittedMovesChangeTheTablesAtOnceShowNothingAndPlayBackToTheSameTables)
{
    const PlayCase cases[] = {
        {"a rack tile laid with its mark", [] { EmitTile(30, Tile("g5"), SHOWN_RACK, EMPTY_RACK, 1); }},
        {"a table tile lifted, then another flown into its cell",
         [] {
             EmitLift(3, StepDelay);
             // Board[4] and PlayMarks[4] are read after the lift has been emitted. The b4 from
             // cell 4 goes into cell 3, where b3 stood, and cell 4 is left EMPTY_TABLE.
             EmitTile(3, Board[4], 4, EMPTY_TABLE, PlayMarks[4]);
         }},
        {"rows shifted one after the other, overlapping their own cells",
         [] {
             EmitShift(1, 4, 0, 2);
             // The start is worked out from GroupCursor as the first shift left it, so this case
             // relies on emitted moves changing the tables at once.
             EmitShift(GroupCursor - 3, 4, 0, 50);
         }},
        {"a protected group moved and freed again",
         [] {
             EmitProtect(1, 4, 1);
             EmitShift(1, 4, 0, 26);
             // The group of four now stands in cells 26 to 29, so the protection is lifted there
             // and not at its old cells 1 to 4.
             EmitProtect(26, 29, 0);
         }},
        {"a row from the rack", [] { EmitShift(SHOWN_RACK, 2, 1, 100); }},
        {"status, cursor, pause and message among the tiles",
         [] {
             EmitStatus(TEXT_MAKING_ROOM, 1);
             EmitCursor(CURSOR_BUSY);
             EmitTile(30, Tile("g5"), SHOWN_RACK, EMPTY_RACK, 1);
             EmitPause(StepDelay);
             EmitMessage(TEXT_NEED_EIGHT_EMPTY, BOX_ICON_EXCLAMATION);
         }},
    };
    for (const PlayCase &c : cases) {
        Fresh();
        LayRow(0, 1, "b1 b2 b3 b4", 1);
        // The row's marks become 1 -1 1 1, so a playback that mixes up marks differs from the
        // decided tables even where the tiles agree.
        PlayMarks[2] = -1;
        LayRack("g5 r9");
        Tables before = Now();
        // Taken after the rows and rack are laid, so the later comparisons cover only what
        // emitting and playing add.
        Shows unseen = Seen();
        BeginMoves();
        c.emit();
        Tables decided = Now();
        // Guards the comparison after PlayMoves: a case that changed nothing would pass it without
        // proving anything.
        EXPECT_FALSE(decided == before) << c.name;
        EXPECT_TRUE(Seen() == unseen) << c.name;
        PlayMoves();
        EXPECT_TRUE(Now() == decided) << c.name;
        EXPECT_GT(Recorded.pictures + Recorded.texts, unseen.pictures + unseen.texts) << c.name;
        // Playing uses the list up, leaving it empty.
        EXPECT_EQ(MoveCount, 0) << c.name;
    }
}

TEST(Moves, AComputerTurnIsDecidedWithoutBeingShownAndShownAsDecided)
{
    Fresh();
    TurnCounter = 1;
    CurrentIsComputer = IsComputer[1];
    // The seat must count as opened, or it could not add its tiles to groups already on the table,
    // such as r5 after r2 r3 r4.
    CurrentHasOpened = HasOpened[1] = 1;
    LayRow(3, 2, "r2 r3 r4");
    LayRow(5, 1, "b7 g7 o7");
    LayRack("r5 r6 b1 r7 J");
    Shows unseen = Seen();
    BeginMoves();
    EXPECT_EQ(ComputerTurn(), TURN_PLAYED);
    // Checked before PlayMoves, the step that is allowed to draw and to let time pass.
    EXPECT_TRUE(Seen() == unseen);
    EXPECT_GT(MoveCount, 0);
    Tables decided = Now();
    PlayMoves();
    EXPECT_TRUE(Now() == decided);
    EXPECT_GT(HeadlessNow(), unseen.now);
}

TEST(Moves, AStopShowsTheMovesBeforeItThenEndsTheGame)
{
    Fresh();
    LayRack("g5");
    BeginMoves();
    EmitTile(30, Tile("g5"), SHOWN_RACK, EMPTY_RACK, 1);
    EmitStop(EXIT_NO_ROOM, 6);
    EXPECT_EQ(MovesStopped, EXIT_NO_ROOM);
    // Emitting the stop only records it in MovesStopped; FatalExit stays 0 until PlayMoves reaches
    // the stop, after the tile before it has been shown.
    EXPECT_EQ(FatalExit, 0);
    // The answer has to be waiting before PlayMoves, which puts the question whether to save while
    // it runs.
    HeadlessAnswerBox(ANSWER_NO);
    int boxes = Recorded.boxes;
    PlayMoves();
    EXPECT_EQ(FatalExit, EXIT_NO_ROOM);
    EXPECT_EQ(Board[30], Tile("g5"));
    EXPECT_EQ(Recorded.boxes - boxes, 2);  // the stop's message, then the one question whether to save
    EXPECT_STREQ(Recorded.lastBoxText, "Vill du spara ditt spel?");
}

TEST(Moves, AListThatFillsUpEndsInAFatalStopAndMakesNoFurtherMove)
{
    Fresh();
    LayRack("g5");
    BeginMoves();
    // Leaves exactly one free entry, and MovesStopped is still 0 at that point. The next move
    // finds only that last entry, which becomes the MOVE_STOP in place of the tile move.
    for (int i = 0; i < MOVE_LIST_SIZE - 1; i++) EmitPause(0);
    EXPECT_EQ(MovesStopped, 0);
    EmitTile(30, Tile("g5"), SHOWN_RACK, EMPTY_RACK, 1);
    EXPECT_EQ(MovesStopped, TEXT_UNEXPECTED_ERROR);
    EXPECT_EQ(MoveCount, MOVE_LIST_SIZE);
    EXPECT_EQ(Moves[MOVE_LIST_SIZE - 1].kind, MOVE_STOP);
    // The refused move touched neither end: the target cell is still empty and g5 is still in the
    // rack.
    EXPECT_EQ(Board[30], EMPTY_TABLE);
    EXPECT_EQ(Board[SHOWN_RACK], Tile("g5"));
}
