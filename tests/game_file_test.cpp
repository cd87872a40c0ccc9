// game_file_test.cpp — saving and opening games and the preference file.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/reset.h"
#include "storage/game_file.h"
#include "turns/commands.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "view/cells.h"
#include "view/menu_marks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Every table a file holds, to compare the game before and after.
struct Tables {
    // The arrays must have the sizes of the globals they mirror, because Capture copies sizeof the
    // global and would write past a smaller one.
    int board[BOARD_CELLS], marks[MARK_CELLS], snapshot[SNAPSHOT_CELLS], pool[POOL_SLOTS];
    int poolCount, hasOpened[NUM_SEATS], gamesWon[NUM_SEATS], penalty[NUM_SEATS], gameState, turnCounter;
    SettingsBlock settings;
    char names[NAME_BYTES];
};

// Returns a copy of the globals by value, so a snapshot stays as it was while the game goes on.
// Take it at the moment whose state matters, since saving itself changes marks and highlights.
static Tables Capture()
{
    Tables t;
    memcpy(t.board, Board, sizeof Board);
    memcpy(t.marks, PlayMarks, sizeof PlayMarks);
    memcpy(t.snapshot, TableSnapshot, sizeof TableSnapshot);
    memcpy(t.pool, TilePool, sizeof TilePool);
    t.poolCount = PoolCount;
    memcpy(t.hasOpened, HasOpened, sizeof HasOpened);
    memcpy(t.gamesWon, GamesWon, sizeof GamesWon);
    memcpy(t.penalty, PenaltyPoints, sizeof PenaltyPoints);
    t.gameState = GameState;
    t.turnCounter = TurnCounter;
    t.settings = Settings;
    memcpy(t.names, PlayerNames, sizeof PlayerNames);
    return t;
}

// Leaves out gameState and turnCounter on purpose: a load may reset the turn to 0, so the tests
// that care check the two themselves.
static void ExpectSameTables(const Tables &a, const Tables &b)
{
    EXPECT_EQ(memcmp(a.board, b.board, sizeof a.board), 0) << "Board";
    EXPECT_EQ(memcmp(a.marks, b.marks, sizeof a.marks), 0) << "PlayMarks";
    EXPECT_EQ(memcmp(a.snapshot, b.snapshot, sizeof a.snapshot), 0) << "TableSnapshot";
    EXPECT_EQ(memcmp(a.pool, b.pool, sizeof a.pool), 0) << "TilePool";
    EXPECT_EQ(a.poolCount, b.poolCount);
    EXPECT_EQ(memcmp(a.hasOpened, b.hasOpened, sizeof a.hasOpened), 0) << "HasOpened";
    EXPECT_EQ(memcmp(a.gamesWon, b.gamesWon, sizeof a.gamesWon), 0) << "GamesWon";
    EXPECT_EQ(memcmp(a.penalty, b.penalty, sizeof a.penalty), 0) << "PenaltyPoints";
    EXPECT_EQ(memcmp(&a.settings, &b.settings, sizeof a.settings), 0) << "Settings";
    EXPECT_EQ(memcmp(a.names, b.names, sizeof a.names), 0) << "PlayerNames";
}

class GameFile : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override
    {
        NewFixture();
        // All commands start enabled, so a check that Save is grayed can pass only if the code
        // under test grayed it.
        for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
        InitDefaults();
        dir = fs::temp_directory_path() / ("nubo_game_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that never reached TearDown may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        HeadlessSetConfigDir(dir.string().c_str());
        // With no current file name, SAVE_TO_CURRENT has to ask for one, which the save dialog
        // test relies on.
        CurrentFileName[0] = 0;
        UnsavedChanges = 0;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const char *name) { return (dir / name).string(); }

    // A game in progress, seat 0 on turn: tiles on the table, in the racks and in a small pool.
    // A game some turns in, seat 0 on turn, among `players` seats (the tiles no seat holds go to the
    // others' racks and the pool).
    void PlayedGame(int players = 2)
    {
        ResetGameTables();
        Settings.LastPlayerSetting = LastPlayer = players - 1;
        LayRow(2, 3, "b1 b2 b3", 1);
        LayRow(5, 10, "g7 o7 r7", -1);
        LayRack("b5 r9 J o12");
        const int seat1[] = {Tile("g2"), Tile("g3"), Tile("r13"), JOKER};
        for (int k = 0; k < 4; k++) WriteBoardCell(RackBase(1) + k, seat1[k]);
        for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
        for (int cell = 1; cell < SNAPSHOT_CELLS; cell++) TableSnapshot[cell] = Board[cell];
        const int pool[] = {Tile("b9"), Tile("o4"), Tile("r1"), Tile("g13"), Tile("b9")};
        PoolCount = 5;
        for (int k = 0; k < PoolCount; k++) TilePool[k + 1] = pool[k];
        GameState = GAME_STARTED;
        TurnCounter = 4;
        HasOpened[1] = 1;
        memcpy(PlayerNames, "Anna", 4);
        GamesWon[0] = 3;
        GamesWon[2] = 1;
        PenaltyPoints[1] = 57;
        PenaltyPoints[3] = 12;
        Settings.Speed = SPEED_SLOW;
        Settings.ExpertTimeLimit = 90;
        CompleteTheSet();
        UnsavedChanges = 1;
    }

    // The answer must be queued before SaveGame runs, because the headless dialog takes its path
    // from there.
    void SaveAs(const std::string &path)
    {
        HeadlessAnswerFile(path.c_str());
        SaveGame(SAVE_AS);
    }

    // Hands back LoadGame's result, which is 1 for a loaded game. A cancelled dialog also gives 1,
    // so tests look at the tables as well.
    int Open(const std::string &path)
    {
        HeadlessAnswerFile(path.c_str());
        return LoadGame(LOAD_CHOSEN);
    }
};

// While one lives, the process can open no further file, as when it has used up its descriptors.
struct NoFileCanBeOpened {
    rlimit before;
    NoFileCanBeOpened()
    {
        getrlimit(RLIMIT_NOFILE, &before);
        int lowest = open("/dev/null", O_RDONLY);
        close(lowest);
        rlimit none = before;
        none.rlim_cur = (rlim_t)lowest;
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFileCanBeOpened() { setrlimit(RLIMIT_NOFILE, &before); }
};

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// vector, which the size checks then catch.
static std::vector<unsigned char> FileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the old content of the file. The stream closes when the function returns, so the bytes
// are on file before the test opens it.
static void WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write((const char *)bytes.data(), bytes.size());
}

// Puts a little-endian word together; the top byte is shifted as unsigned so that a set high bit
// does not overflow int. Bytes FF FF FF FF give -1. The offset is not checked, so offset + 3 must
// lie inside the vector.
static int WordAt(const std::vector<unsigned char> &b, int offset)
{
    return (int)(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | (unsigned)b[offset + 3] << 24);
}

// The counterpart of WordAt: the value is split as unsigned, so -5 becomes FB FF FF FF.
static void PutWordAt(std::vector<unsigned char> &b, int offset, int value)
{
    for (int i = 0; i < 4; i++) b[offset + i] = (unsigned char)((unsigned)value >> (8 * i));
}

TEST_F(GameFile, RoundTripRestoresEveryTableByteForByte)
{
    PlayedGame();
    std::string path = Path("game.nub");
    SaveAs(path);
    // Captured after the save, not before it: saving clears the -1 marks, and the tables from
    // before would not match the loaded game.
    Tables saved = Capture();
    std::vector<unsigned char> bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), (size_t)GAME_FILE_BYTES);
    EXPECT_EQ(UnsavedChanges, 0);
    EXPECT_EQ(std::string(CurrentFileName), path);

    // The layout: a word from each block at its place, little-endian.
    EXPECT_EQ(WordAt(bytes, 4), 1);                                // HasOpened[1]
    EXPECT_EQ(WordAt(bytes, 16), PoolCount);
    EXPECT_EQ(WordAt(bytes, 20), 4);                               // TurnCounter of a running game
    EXPECT_EQ(WordAt(bytes, 24), 57);                              // legacy: penalty of seat 1
    EXPECT_EQ(WordAt(bytes, 36), 3);                               // legacy: games of seat 0
    EXPECT_EQ(WordAt(bytes, 44), SPEED_SLOW);
    EXPECT_EQ(WordAt(bytes, 92), 90);
    // Cell 2 * 24 + 3 = 51 lies at 96 + 204 = 300. The marks block holds 193 words, for cells 0 to
    // 192, and so ends at 868, where the board begins.
    EXPECT_EQ(WordAt(bytes, 96 + 4 * (2 * 24 + 3)), 1);            // the mark of b1
    EXPECT_EQ(WordAt(bytes, 868 + 4 * (2 * 24 + 3)), Tile("b1"));
    // The offset works out to 868 + 4 * 592 = 3236, the last board word before the pool starts at
    // 3240.
    EXPECT_EQ(WordAt(bytes, 868 + 4 * 600 - 4 * 8), Board[592]);
    EXPECT_EQ(WordAt(bytes, 3240 + 4 * 1), TilePool[1]);
    EXPECT_EQ(WordAt(bytes, 3668 + 4 * 512), TableSnapshot[512]);
    EXPECT_EQ(std::string(bytes.begin() + 5720, bytes.begin() + 5724), "Anna");
    EXPECT_EQ(WordAt(bytes, 5828), 1);                             // GamesWon[2]
    EXPECT_EQ(WordAt(bytes, 5848), 12);                            // PenaltyPoints[3]

    // Disturbs the tables, settings, names and results, so that a match after loading can come
    // only from the file.
    SeedRandom(99);
    DealNewGame();
    Settings.Speed = SPEED_FAST;
    memset(PlayerNames, 'x', 20);
    GamesWon[0] = 0;
    ASSERT_EQ(Open(path), 1);
    ExpectSameTables(saved, Capture());
    EXPECT_EQ(GameState, GAME_STARTED);

    // Saving the loaded game again writes the same bytes, but for the turn: with computer opponents
    // the game resumes with seat 0 on turn.
    EXPECT_EQ(TurnCounter, 0);
    SaveAs(Path("again.nub"));
    std::vector<unsigned char> again = FileBytes(Path("again.nub"));
    EXPECT_EQ(WordAt(again, 20), 0);
    // Puts the old turn back into the copy so that all other bytes can be compared in one go.
    PutWordAt(again, 20, 4);
    EXPECT_EQ(again, bytes);
}

TEST_F(GameFile, SavingForgetsTheOthersMarksAndDropsHighlights)
{
    PlayedGame();
    int b2 = 2 * 24 + 4;
    WriteBoardCell(b2, -Board[b2]);
    TableSnapshot[300] = -TableSnapshot[300];
    SaveAs(Path("game.nub"));
    std::vector<unsigned char> bytes = FileBytes(Path("game.nub"));
    EXPECT_EQ(Board[b2], Tile("b2"));
    EXPECT_GT(TableSnapshot[300], 0);
    EXPECT_EQ(MarkRow(5), std::string(9 * 2, ' ').replace(0, 18, "0 0 0 0 0 0 0 0 0 ") + "0 0 0");
    EXPECT_EQ(MarkRow(2), "0 0 1 1 1");
    EXPECT_EQ(WordAt(bytes, 868 + 4 * b2), Tile("b2"));
    EXPECT_EQ(WordAt(bytes, 96 + 4 * (5 * 24 + 10)), 0);
}

TEST_F(GameFile, FinishedGamesReloadFinished)
{
    for (int state : {GAME_HUMAN_WON, GAME_COMPUTER_WON, GAME_DRAWN}) {
        PlayedGame();
        GameState = state;
        SaveAs(Path("done.nub"));
        // One word serves two purposes: it holds the turn counter while a game runs and the final
        // state once the game is over.
        EXPECT_EQ(WordAt(FileBytes(Path("done.nub")), 20), state);
        // Overwrites the finished state in memory so that the check after loading proves it came
        // from the file.
        GameState = GAME_STARTED;
        ASSERT_EQ(Open(Path("done.nub")), 1);
        EXPECT_EQ(GameState, state);
        EXPECT_EQ(TurnCounter, 0);
        EXPECT_FALSE(CommandState[CMD_SAVE] & COMMAND_ENABLED);
    }
}

TEST_F(GameFile, LoadingPicksTheSeatOnTurnOnlyWithoutComputerOpponents)
{
    PlayedGame(4);
    ComputerOpponents = 0;
    PlayerNames[NAME_FLAG_BYTE] = '0';
    memcpy(PlayerNames + 40, "Nubo", 4);   // seat 2 keeps the computer's name
    memcpy(PlayerNames + 60, "Erik", 4);   // seat 3 is a person
    TurnCounter = 7;
    // Seat 3 on turn began it with the shown rack; seat 0 holds what seat 3 held.
    for (int k = 0; k < RACK_CELLS; k++) {
        int held = Board[RackBase(0) + k];
        WriteBoardCell(RackBase(0) + k, Board[RackBase(3) + k]);
        WriteBoardCell(RackBase(3) + k, held);
    }
    SaveAs(Path("people.nub"));
    IsComputer[3] = 3;
    ASSERT_EQ(Open(Path("people.nub")), 1);
    EXPECT_EQ(TurnCounter, 7);
    EXPECT_EQ(CurrentSeat(), 3);
    EXPECT_EQ(IsComputer[1], 1);
    EXPECT_EQ(IsComputer[2], 2);
    EXPECT_EQ(IsComputer[3], 0);
    EXPECT_EQ(ComputerOpponents, 0);
}

TEST_F(GameFile, OlderLayoutWithoutNamesTakesTheResultsFromTheLegacyWords)
{
    PlayedGame();
    SaveAs(Path("game.nub"));
    std::vector<unsigned char> bytes = FileBytes(Path("game.nub"));
    bytes.resize(5720);
    PutWordAt(bytes, 24, 40);  // penalty of seat 1
    PutWordAt(bytes, 28, 6);   // games of seat 1
    PutWordAt(bytes, 32, 21);  // penalty of seat 0
    PutWordAt(bytes, 36, 5);   // games of seat 0
    WriteBytes(Path("old.nub"), bytes);
    GamesWon[2] = PenaltyPoints[3] = 9;
    ASSERT_EQ(Open(Path("old.nub")), 1);
    EXPECT_EQ(std::string(PlayerNames, 80),
              std::string(20, ' ') + "Nubo\u00A0" "2" + std::string(13, ' ') + "Nubo\u00A0" "3" + std::string(13, ' ') +
                  "Nubo\u00A0" "4" + std::string(13, ' '));  // the computer's seats by their default names
    EXPECT_EQ(GamesWon[0], 5);
    EXPECT_EQ(GamesWon[1], 6);
    EXPECT_EQ(PenaltyPoints[0], 21);
    EXPECT_EQ(PenaltyPoints[1], 40);
    EXPECT_EQ(GamesWon[2], 0);
    EXPECT_EQ(PenaltyPoints[3], 0);
}

// A change to a saved file that makes it describe no game play can reach: words written (offset 0
// ends the list) or a new length, and what the check says is wrong.
struct Edit { int offset, value; };
struct Corruption { const char *what; Edit edits[4]; int length; const char *reason; };

static const int CELL_B1 = 2 * 24 + 3;  // where PlayedGame lays b1
static const int SEAT1_RACK = 868 + 4 * (SHOWN_RACK + RACK_CELLS);  // seat 1's stored rack: g2 g3 r13 J
static const int SEAT0_RACK = 868 + 4 * (SHOWN_RACK + 4 * RACK_CELLS);  // a copy of the shown rack
static const int SEAT2_RACK = 868 + 4 * (SHOWN_RACK + 2 * RACK_CELLS);  // empty: two seats play
static const int SNAPSHOT = 3668;
static const int G2 = 16;                     // the first tile of seat 1's rack
static const int LAST_NAME_WORD = 5720 + 96;  // name bytes 96..99, the last the computer-opponents flag
// Four name bytes as the word PutWordAt writes at their offset.
static int NameWord(const char *four)
{
    return (int)((unsigned char)four[0] | (unsigned char)four[1] << 8 | (unsigned char)four[2] << 16 |
                 (unsigned)(unsigned char)four[3] << 24);
}
static const char NOT_WHOLE[] = "not a whole game: the tiles are not the game's set";
static const Corruption CORRUPTIONS[] = {
    {"opening flag 2", {{8, 2}}, 0, "opening flag of seat 2 is 2"},
    {"pool count above the set", {{16, 107}}, 0, "pool count 107 out of 0..106"},
    {"negative pool count", {{16, -1}}, 0, "pool count -1 out of"},
    {"a tile missing: the pool count one short", {{16, 4}}, 0, NOT_WHOLE},
    {"state of a preference file", {{20, GAME_PREFERENCES}}, 0, "a preference file, not a game"},
    {"state below every game state", {{20, -9}}, 0, "state -9 out of"},
    {"a turn counter past its bound", {{20, COUNTER_LIMIT + 1}}, 0, "state 1000000 out of"},
    {"a legacy result past its bound", {{24, COUNTER_LIMIT + 1}}, 0, "legacy result word 0 is 1000000"},
    {"level 13", {{40, 13}}, 0, "setting Level is 13"},
    {"speed 14", {{44, 14}}, 0, "setting Speed is 14"},
    {"rules 0", {{48, 0}}, 0, "setting Rules is 0"},
    {"four seats past the last", {{52, 4}}, 0, "setting LastPlayerSetting is 4"},
    {"landscape 7", {{64, 7}}, 0, "setting Landscape is 7"},
    {"time limit 0", {{92, 0}}, 0, "setting ExpertTimeLimit is 0"},
    {"mark 2", {{96 + 4 * CELL_B1, 2}}, 0, "mark of cell 51 is 2"},
    {"mark on an empty cell", {{96 + 4 * 100, 1}}, 0, "cell 100 has mark 1 but no tile"},
    {"the guard cell as a highlighted empty cell", {{868, -EMPTY_TABLE}}, 0, "board cell 0 holds -72"},
    {"tile on a separator", {{868 + 4 * 24, 5}}, 0, "board cell 24 holds 5"},
    {"empty rack value on the table", {{868 + 4 * 100, EMPTY_RACK}}, 0, "board cell 100 holds 73"},
    {"empty table value in a rack", {{868 + 4 * 300, EMPTY_TABLE}}, 0, "board cell 300 holds 72"},
    {"code 14 is no tile", {{868 + 4 * CELL_B1, 14}}, 0, "board cell 51 holds 14"},
    {"value above every cell value", {{868 + 4 * 200, 99}}, 0, "board cell 200 holds 99"},
    {"third copy of a tile", {{868 + 4 * 110, 1}}, 0, NOT_WHOLE},
    {"third joker", {{868 + 4 * 230, JOKER}}, 0, NOT_WHOLE},
    {"a tile of another seat lost", {{SEAT1_RACK, EMPTY_RACK}}, 0, NOT_WHOLE},
    {"the rack the turn began with holds a tile from another seat",
     {{SEAT0_RACK + 4 * 10, 16}}, 0,
     "seat 0 began its turn with tile 16, which is neither on the table nor in its rack"},
    {"a third joker in the snapshot Restore puts back", {{SNAPSHOT + 4 * 100, JOKER}}, 0, "the turn's snapshot"},
    {"a tile of the shown rack missing from the snapshot", {{SNAPSHOT + 4 * SHOWN_RACK, EMPTY_RACK}}, 0,
     "the turn's snapshot"},
    {"seat 1 on turn, named as the computer's, in a game without computer opponents",
     {{20, 5}, {LAST_NAME_WORD, NameWord("   0")}}, 0, "the seat on turn is not played as its name"},
    {"a tile moved to the rack of a seat that does not play", {{SEAT1_RACK, EMPTY_RACK}, {SEAT2_RACK, G2}}, 0,
     "a seat that does not play holds tiles"},
    {"a newline in a name", {{5720, NameWord("An\na")}}, 0, "name holds a control character"},
    {"a name cut inside a character", {{5720 + 20, NameWord("Bj\xc3 ")}}, 0, "name holds a control character"},
    {"a name in another encoding", {{5720 + 40, NameWord("\xc5sa ")}}, 0, "name holds a control character"},
    {"pool slot without a tile", {{3240 + 4 * 1, 0}}, 0, "pool slot 1 holds 0"},
    {"snapshot cell holding 80", {{3668 + 4 * 10, 80}}, 0, "snapshot cell 10 holds 80"},
    {"negative games won", {{5824, -1}}, 0, "games won of seat 1 is -1"},
    {"games won past their bound", {{5828, COUNTER_LIMIT + 1}}, 0, "games won of seat 2 is 1000000"},
    {"penalty points past their bound", {{5848, COUNTER_LIMIT + 1}}, 0, "penalty points of seat 3 are 1000000"},
    {"file of 100 bytes", {}, 100, "file of 100 bytes"},
    {"file one byte longer than the older layout", {}, 5721, "file of 5721 bytes"},
    {"file ending in the names", {}, 5819, "file of 5819 bytes"},
    {"file ending in the results", {}, 5830, "file of 5830 bytes"},
    {"file one byte longer than a game", {}, 5853, "longer than a saved game"},
};

// Opening a damaged file changes nothing of the game in progress, nor its file name, and says the
// file is damaged. The game has unsaved changes: the save question comes first, answered Nej.
static void ExpectOpenRefusedAndGameKept(const std::string &path, const char *what)
{
    SeedRandom(5);
    DealNewGame();
    GameState = GAME_STARTED;
    UnsavedChanges = 1;
    Tables before = Capture();
    std::string name = CurrentFileName;
    int boxes = Recorded.boxes;
    HeadlessAnswerBox(ANSWER_NO);
    HeadlessAnswerFile(path.c_str());
    DoCommand(CMD_OPEN);
    ExpectSameTables(before, Capture());
    EXPECT_EQ(GameState, GAME_STARTED) << what;
    EXPECT_EQ(UnsavedChanges, 1) << what;
    EXPECT_EQ(Recorded.boxes, boxes + 2) << what;
    EXPECT_EQ(std::string(Recorded.lastBoxText), "Filen " + path + " är skadad eller inte ett sparat Nubo-spel.")
        << what;
    EXPECT_EQ(Recorded.lastBoxStyle & 0xF0, BOX_ICON_EXCLAMATION) << what;
    EXPECT_EQ(CurrentFileName, name) << "a later save writes the game's own file, never the refused one";
}

TEST_F(GameFile, RefusesAFileThatDescribesNoPossibleGameAndKeepsTheGame)
{
    PlayedGame();
    SaveAs(Path("good.nub"));
    std::vector<unsigned char> good = FileBytes(Path("good.nub"));
    char report[200];
    ASSERT_EQ(CheckGameFile(Path("good.nub").c_str(), report, sizeof report), FILE_ACCEPTED) << report;
    for (const Corruption &c : CORRUPTIONS) {
        std::vector<unsigned char> bytes = good;
        if (c.length) bytes.resize(c.length);
        for (const Edit &e : c.edits)
            if (e.offset) PutWordAt(bytes, e.offset, e.value);
        WriteBytes(Path("bad.nub"), bytes);
        EXPECT_EQ(CheckGameFile(Path("bad.nub").c_str(), report, sizeof report), FILE_REFUSED) << c.what;
        EXPECT_NE(strstr(report, c.reason), nullptr) << c.what << ": " << report;
        ExpectOpenRefusedAndGameKept(Path("bad.nub"), c.what);
    }
}

// Files made to hold games play cannot reach, each refused with its reason and the game kept.
TEST_F(GameFile, GamesPlayCannotReachAreRefusedWithTheirReasons)
{
    struct Hostile { const char *file, *reason; };
    const Hostile files[] = {
        {"snapshot_with_a_third_joker.nub", "the turn's snapshot, the racks and the pool are not the game's set"},
        {"computer_seat_on_turn_among_persons.nub", "the seat on turn is not played as its name and flag say"},
        {"tiles_in_seats_that_do_not_play.nub", "a seat that does not play holds tiles"},
        {"name_with_a_newline.nub", "a player's name holds a control character or is not UTF-8"},
    };
    for (const Hostile &h : files) {
        std::string path = std::string(NUBO_TEST_DATA) + "/" + h.file;
        char report[200];
        EXPECT_EQ(CheckGameFile(path.c_str(), report, sizeof report), FILE_REFUSED) << h.file;
        EXPECT_EQ(std::string(report), std::string("not a whole game: ") + h.reason) << h.file;
        ExpectOpenRefusedAndGameKept(path, h.file);
    }
}

// A game that went on after someone had laid the last tile: the seat without tiles would have won.
TEST_F(GameFile, AFinishedGameMadeRunningAgainIsRefused)
{
    PlayedGame(4);  // seat 1 holds only its four tiles
    for (int k = 0; k < 4; k++) WriteBoardCell(3 * TABLE_COLUMNS + 1 + k, Board[RackBase(1) + k]);
    for (int k = 0; k < 4; k++) WriteBoardCell(RackBase(1) + k, EMPTY_RACK);
    TakeSnapshot();
    GameState = GAME_COMPUTER_WON;
    SaveAs(Path("won.nub"));
    char report[200];
    ASSERT_EQ(CheckGameFile(Path("won.nub").c_str(), report, sizeof report), FILE_ACCEPTED) << report;
    std::vector<unsigned char> bytes = FileBytes(Path("won.nub"));
    PutWordAt(bytes, 20, 5);
    WriteBytes(Path("again.nub"), bytes);
    EXPECT_EQ(CheckGameFile(Path("again.nub").c_str(), report, sizeof report), FILE_REFUSED);
    EXPECT_STREQ(report, "seat 1 holds no tile in a game that goes on");
    ExpectOpenRefusedAndGameKept(Path("again.nub"), "running again");
}

// Fails the test (by its signal) instead of hanging it, should the call it guards never return.
struct ReturnsGuard {
    ReturnsGuard() { alarm(5); }
    ~ReturnsGuard() { alarm(0); }
};

// Names that lead to no regular file, or to one no game could fill: refused at once, never waited on.
TEST_F(GameFile, SpecialFilesAreRefusedAtOnce)
{
    std::string fifo = Path("fifo.nub"), folder = Path("folder.nub"), loop = Path("loop.nub"),
                socketPath = Path("socket.nub"), huge = Path("huge.nub");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    fs::create_symlink(loop, loop);
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(bind(s, (sockaddr *)&address, sizeof address), 0);
    { std::ofstream(huge, std::ios::binary); }
    fs::resize_file(huge, 6ull << 30);  // sparse: nothing is written
    const char *const refused[][2] = {
        {fifo.c_str(), "not a regular file"},   {folder.c_str(), "not a regular file"},
        {loop.c_str(), "not a regular file"},   {socketPath.c_str(), "not a regular file"},
        {"/dev/zero", "not a regular file"},    {huge.c_str(), "longer than a saved game"},
    };
    for (const auto &r : refused) {
        ReturnsGuard guard;
        char report[200];
        EXPECT_EQ(CheckGameFile(r[0], report, sizeof report), FILE_REFUSED) << r[0];
        EXPECT_NE(strstr(report, r[1]), nullptr) << r[0] << ": " << report;
        ExpectOpenRefusedAndGameKept(r[0], r[0]);
    }
    close(s);
}

TEST_F(GameFile, APreferenceFileThatIsNoFileIsReportedNotWaitedOn)
{
    ASSERT_EQ(mkfifo(Path("NuboPref.bin").c_str(), 0600), 0);
    ReturnsGuard guard;
    EXPECT_EQ(LoadGame(LOAD_PREFERENCES), 1);
    EXPECT_EQ(Recorded.boxes, 1);
    EXPECT_NE(strstr(Recorded.lastBoxText, "NuboPref.bin är skadad"), nullptr) << Recorded.lastBoxText;
    EXPECT_EQ(Settings.Level, LEVEL_NORMAL);
}

TEST_F(GameFile, HighlightedCellsInAFileAreReadAsTheirTiles)
{
    PlayedGame();
    SaveAs(Path("game.nub"));
    std::vector<unsigned char> bytes = FileBytes(Path("game.nub"));
    PutWordAt(bytes, 868 + 4 * CELL_B1, -Tile("b1"));
    // Negates whatever the snapshot holds in that cell, so a negative value has to be accepted and
    // made positive there as well as on the board.
    PutWordAt(bytes, 3668 + 4 * 200, -WordAt(bytes, 3668 + 4 * 200));
    WriteBytes(Path("lit.nub"), bytes);
    ASSERT_EQ(Open(Path("lit.nub")), 1);
    EXPECT_EQ(Board[CELL_B1], Tile("b1"));
    EXPECT_GT(TableSnapshot[200], 0);
}

TEST_F(GameFile, AFailedSaveLeavesTheOldFileWholeAndSaysSo)
{
    PlayedGame();
    std::string path = Path("keep.nub");
    SaveAs(path);
    std::vector<unsigned char> old = FileBytes(path);
    LayRow(7, 1, "r1 r2 r3", 1);
    UnsavedChanges = 1;
    int boxes = Recorded.boxes;
    {
        NoFileCanBeOpened limit;  // the temporary file cannot be created
        SaveGame(SAVE_TO_CURRENT);
    }
    EXPECT_EQ(Recorded.boxes, boxes + 1);
    EXPECT_EQ(Recorded.lastBoxStyle, BOX_ICON_QUESTION);
    EXPECT_NE(strstr(Recorded.lastBoxText, "Ett problem uppstod: filen "), nullptr);
    EXPECT_NE(strstr(Recorded.lastBoxText, "keep.nub"), nullptr);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(UnsavedChanges, 1);

    // A folder that does not exist fails the same way and leaves nothing behind.
    SaveAs(Path("missing/game.nub"));
    EXPECT_EQ(Recorded.boxes, boxes + 2);
    EXPECT_FALSE(fs::exists(Path("missing")));
}

TEST_F(GameFile, SaveAsksFirstOnlyWhenToldAndProposesTheDefaultName)
{
    PlayedGame();
    // Answers are queued before the call that asks. With No, nothing is written and the game stays
    // marked as unsaved.
    HeadlessAnswerBox(ANSWER_NO);
    SaveGame(SAVE_ASKING_FIRST);
    EXPECT_STREQ(Recorded.lastBoxText, "Vill du spara ditt spel?");
    EXPECT_EQ(Recorded.lastBoxStyle, BOX_ICON_QUESTION | BOX_YES_NO);
    EXPECT_EQ(UnsavedChanges, 1);

    HeadlessAnswerFile(nullptr);  // the save dialog is cancelled
    SaveGame(SAVE_TO_CURRENT);
    EXPECT_EQ(UnsavedChanges, 1);
    EXPECT_EQ(CurrentFileName[0], 0);

    HeadlessAnswerBox(ANSWER_YES);
    HeadlessAnswerFile(Path("named").c_str());  // typed without an extension
    SaveGame(SAVE_ASKING_FIRST);
    // The extension is added to the typed name, and the current file name takes the completed
    // path, so later saves go to the same file.
    EXPECT_EQ(std::string(CurrentFileName), Path("named.nub"));
    EXPECT_EQ(FileBytes(Path("named.nub")).size(), (size_t)GAME_FILE_BYTES);
    EXPECT_EQ(UnsavedChanges, 0);
}

TEST_F(GameFile, PreferencesKeepSettingsNamesAndSeatsButNoResults)
{
    PlayedGame();
    Settings.LastPlayerSetting = 2;
    Settings.Level = LEVEL_BEGINNER;
    Settings.Landscape = 5;
    ComputerOpponents = 0;
    PlayerNames[NAME_FLAG_BYTE] = '0';
    // Seat 1 gets a person's name while seat 2 keeps "Nubo", which is why IsComputer comes back as
    // 0 for one and 2 for the other.
    memcpy(PlayerNames + 20, "Lisa", 4);
    SaveGame(SAVE_PREFERENCES);
    std::vector<unsigned char> bytes = FileBytes(Path("NuboPref.bin"));
    ASSERT_EQ(bytes.size(), (size_t)GAME_FILE_BYTES);
    EXPECT_EQ(WordAt(bytes, 20), GAME_PREFERENCES);
    EXPECT_EQ(UnsavedChanges, 1);  // preferences are not the game

    // Wipes the game and the settings so that whatever is found after loading was in the file; the
    // results, table and rack must stay empty.
    ResetGameTables();
    InitDefaults();
    // Here 0 means success and 1 a missing file, the reverse of what loading a game from a path
    // returns.
    EXPECT_EQ(LoadGame(LOAD_PREFERENCES), 0);
    EXPECT_EQ(Settings.Level, LEVEL_BEGINNER);
    EXPECT_EQ(Settings.Speed, SPEED_SLOW);
    EXPECT_EQ(Settings.Landscape, 5);
    EXPECT_EQ(LastPlayer, 2);
    EXPECT_EQ(ComputerOpponents, 0);
    EXPECT_EQ(IsComputer[1], 0);
    EXPECT_EQ(IsComputer[2], 2);
    EXPECT_EQ(std::string(PlayerNames, 4), "Anna");
    EXPECT_EQ(GamesWon[0], 0);
    EXPECT_EQ(PenaltyPoints[1], 0);
    EXPECT_EQ(TableRow(2), "");
    EXPECT_EQ(RackText(), "");
}

// A bad field in a game file makes the whole file refused, but in the preferences it costs only
// that field: the speed next to the bad level is still taken over.
TEST_F(GameFile, APreferenceFieldOutOfRangeFallsBackToItsDefault)
{
    Settings.Speed = SPEED_FAST;
    Settings.Landscape = 0;  // read as the metal table
    SaveGame(SAVE_PREFERENCES);
    std::vector<unsigned char> bytes = FileBytes(Path("NuboPref.bin"));
    PutWordAt(bytes, 40, 77);   // level
    PutWordAt(bytes, 92, -5);   // time limit
    PutWordAt(bytes, 0, 9);     // an opening flag: not used by preferences
    WriteBytes(Path("NuboPref.bin"), bytes);
    InitDefaults();
    // Moves the level away from its default, so the test passes only if loading writes the default
    // back and does not merely skip the bad field.
    Settings.Level = LEVEL_EXPERT;
    LoadGame(LOAD_PREFERENCES);
    EXPECT_EQ(Settings.Level, DEFAULT_SETTINGS.Level);
    EXPECT_EQ(Settings.ExpertTimeLimit, DEFAULT_SETTINGS.ExpertTimeLimit);
    EXPECT_EQ(Settings.Speed, SPEED_FAST);
    EXPECT_EQ(Settings.Landscape, 0);
    // The delay follows from the loaded speed, so loading has to set it as well as the setting.
    EXPECT_EQ(StepDelay, 10);
}

TEST_F(GameFile, AMissingPreferenceFileIsSilentAndAMissingGameIsReported)
{
    EXPECT_EQ(LoadGame(LOAD_PREFERENCES), 1);
    EXPECT_EQ(Settings.Level, LEVEL_NORMAL);
    // LOAD_COMMAND_LINE takes its path from CurrentFileName instead of a dialog.
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", Path("none.nub").c_str());
    EXPECT_EQ(LoadGame(LOAD_COMMAND_LINE), 0);
    HeadlessAnswerFile(nullptr);
    EXPECT_EQ(LoadGame(LOAD_CHOSEN), 1);  // a cancelled open is no failure
    // LoadGame reports a missing game by returning 0 and shows no box itself; in the refusal test
    // the box appears through the Open command.
    EXPECT_EQ(Recorded.boxes, 0);
}

TEST_F(GameFile, SaveIsGrayedAfterALoadUntilTheGameChanges)
{
    PlayedGame();
    EnableCommand(0, CMD_SAVE, 1);
    SaveAs(Path("game.nub"));
    EXPECT_FALSE(CommandState[CMD_SAVE] & COMMAND_ENABLED);
    EnableCommand(0, CMD_SAVE, 1);
    ASSERT_EQ(Open(Path("game.nub")), 1);
    EXPECT_FALSE(CommandState[CMD_SAVE] & COMMAND_ENABLED);
    for (int id = CMD_BEGINNER; id <= CMD_EXPERT; id++) EXPECT_FALSE(CommandState[id] & COMMAND_ENABLED) << id;
    EXPECT_FALSE(CommandState[CMD_MASTER] & COMMAND_ENABLED);
    EXPECT_EQ(Recorded.menuEnabled[CMD_SAVE], 0);
}

TEST_F(GameFile, CheckFileSummarisesAnAcceptedGame)
{
    PlayedGame();
    memcpy(PlayerNames, "Anna Berg", 9);
    SaveAs(Path("game.nub"));
    char report[200];
    ASSERT_EQ(CheckGameFile(Path("game.nub").c_str(), report, sizeof report), FILE_ACCEPTED) << report;
    char expected[200];
    snprintf(expected, sizeof expected, "state 4 pool %d players 2 names Anna|Nubo\u00A0" "2|Nubo\u00A0" "3|Nubo\u00A0" "4", PoolCount);
    EXPECT_STREQ(report, expected);
    EXPECT_EQ(CheckGameFile(Path("none.nub").c_str(), report, sizeof report), FILE_UNREADABLE);
}

// The window's title names the game once it has been opened or saved under a name, and marks the
// changes made since; a failed open leaves no name.
TEST_F(GameFile, TheTitleNamesTheGameOpenedOrSavedAndMarksItsUnsavedChanges)
{
    PlayedGame();
    SaveAs(Path("Semester.nub"));
    EXPECT_STREQ(Recorded.titleFile, Path("Semester.nub").c_str());
    EXPECT_EQ(Recorded.titleUnsaved, 0);
    MarkGameStarted();
    EXPECT_STREQ(Recorded.titleFile, Path("Semester.nub").c_str());
    EXPECT_EQ(Recorded.titleUnsaved, 1);

    HeadlessAnswerBox(ANSWER_NO);
    HeadlessAnswerFile(Path("missing.nub").c_str());
    DoCommand(CMD_OPEN);  // refused: the window still holds Semester.nub, changed
    EXPECT_STREQ(Recorded.titleFile, Path("Semester.nub").c_str());
    EXPECT_EQ(Recorded.titleUnsaved, 1);
    EXPECT_STREQ(CurrentFileName, Path("Semester.nub").c_str());

    ASSERT_EQ(Open(Path("Semester.nub")), 1);
    EXPECT_STREQ(Recorded.titleFile, Path("Semester.nub").c_str());
    EXPECT_EQ(Recorded.titleUnsaved, 0);
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", Path("Semester.nub").c_str());
    Recorded.titleFile[0] = 0;
    ASSERT_EQ(LoadGame(LOAD_COMMAND_LINE), 1);
    EXPECT_STREQ(Recorded.titleFile, Path("Semester.nub").c_str());
}

// ---- The save question before a game with unsaved changes goes ----------------------------------------

struct SaveAnswer {
    const char *what;
    int answer;            // to "Vill du spara ditt spel?"
    const char *saveAs;    // the name given to the save dialog after Ja; nullptr: the dialog cancelled
    bool gameGoes;         // the command goes on: the game is replaced, or the window closes
    bool written;          // the game is in the file named
};

static const SaveAnswer SAVE_ANSWERS[] = {
    {"Ja, then a name", ANSWER_YES, "kept.nub", true, true},
    {"Nej", ANSWER_NO, nullptr, true, false},
    {"Avbryt", ANSWER_CANCEL, nullptr, false, false},
    {"Ja, then Avbryt in the save dialog", ANSWER_YES, nullptr, false, false},
};

// New game, Open and Quit over a game with unsaved changes ask first, with Ja, Nej and Avbryt: the
// game goes only once it is saved or the player chose Nej; otherwise it stays as it was, its file name
// and its unsaved mark too.
TEST_F(GameFile, NewOpenAndQuitAskToSaveAndAvbrytKeepsTheGame)
{
    PlayedGame();
    SaveAs(Path("other.nub"));  // a game for Open to open
    const int commands[] = {CMD_NEW_GAME, CMD_OPEN, CMD_QUIT};
    for (int command : commands) {
        for (const SaveAnswer &a : SAVE_ANSWERS) {
            SCOPED_TRACE(testing::Message() << "command " << command << ", " << a.what);
            PlayedGame();
            snprintf(CurrentFileName, sizeof CurrentFileName, "%s", Path("own.nub").c_str());
            UnsavedChanges = 1;
            fs::remove(Path("kept.nub"));
            Message left;
            while (Sys->FindMessage(&left, MSG_ALL_FIRST, MSG_ALL_LAST, 1)) {
            }
            Tables before = Capture();
            int boxes = Recorded.boxes;
            HeadlessAnswerBox(a.answer);
            if (a.answer == ANSWER_YES) HeadlessAnswerFile(a.saveAs ? Path(a.saveAs).c_str() : nullptr);
            if (command == CMD_OPEN && a.gameGoes) HeadlessAnswerFile(Path("other.nub").c_str());
            DoCommand(command);

            EXPECT_EQ(Recorded.boxes, boxes + 1);
            EXPECT_STREQ(Recorded.lastBoxText, "Vill du spara ditt spel?");
            EXPECT_EQ(Recorded.lastBoxStyle, BOX_ICON_QUESTION | BOX_YES_NO_CANCEL);
            EXPECT_EQ(fs::exists(Path("kept.nub")), a.written);
            if (a.written) {
                // The file holds the game as it stood (the others' marks forgotten, as a save does).
                Tables saved = before;
                for (int &mark : saved.marks) mark = mark == -1 ? 0 : mark;
                ASSERT_EQ(Open(Path("kept.nub")), 1);
                ExpectSameTables(saved, Capture());
                continue;
            }
            if (!a.gameGoes) {
                ExpectSameTables(before, Capture());
                EXPECT_EQ(UnsavedChanges, 1);
                EXPECT_STREQ(CurrentFileName, Path("own.nub").c_str());
                Message quit;
                EXPECT_EQ(Sys->FindMessage(&quit, MSG_QUIT, MSG_QUIT, 1), 0) << "the window stays";
                continue;
            }
            if (command == CMD_QUIT) {
                Message quit;
                EXPECT_EQ(Sys->FindMessage(&quit, MSG_QUIT, MSG_QUIT, 1), 1) << "the program is to end";
            } else if (command == CMD_OPEN) {
                EXPECT_STREQ(CurrentFileName, Path("other.nub").c_str());
            } else {
                EXPECT_NE(memcmp(before.board, Board, sizeof Board), 0) << "a new deal";
            }
        }
    }
}

// Without unsaved changes nothing is asked, and with them the window's close box asks as Quit does.
TEST_F(GameFile, TheCloseBoxAsksAsQuitDoesAndNothingIsAskedWithoutChanges)
{
    PlayedGame();
    UnsavedChanges = 0;
    MessageLoopRunning = 1;
    int boxes = Recorded.boxes;
    DoCommand(CMD_NEW_GAME);
    EXPECT_EQ(Recorded.boxes, boxes);

    PlayedGame();
    UnsavedChanges = 1;
    MessageLoopRunning = 1;
    Tables before = Capture();
    HeadlessAnswerBox(ANSWER_CANCEL);
    Message close = {};
    close.kind = MSG_CLOSE;
    MainWindowProc(&close);
    EXPECT_EQ(Recorded.boxes, boxes + 1);
    EXPECT_EQ(MessageLoopRunning, 1);
    ExpectSameTables(before, Capture());
    HeadlessAnswerBox(ANSWER_NO);
    MainWindowProc(&close);
    EXPECT_EQ(MessageLoopRunning, 0);
}
