// seat_display_test.cpp — the seats' display beside the rack: how many tiles each seat holds and whose
// turn it is, a hidden rack by its count only.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "view/cells.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct SeatLine {
    std::string text;
    int colour;
    bool operator==(const SeatLine &o) const { return text == o.text && colour == o.colour; }
};

static void PrintTo(const SeatLine &l, std::ostream *out) { *out << l.text << " #" << std::hex << l.colour; }

// The seats' lines written since `texts` (a value of Recorded.texts).
static std::vector<SeatLine> SeatLinesSince(int texts)
{
    std::vector<SeatLine> lines;
    for (int i = texts; i < Recorded.texts; i++) {
        const TextRecord &r = Recorded.textLog[i % TEXT_LOG_SIZE];
        if (r.font == FONT_SEATS) lines.push_back(SeatLine{r.text, r.colour});
    }
    return lines;
}

static void GiveRack(int first, int tiles)
{
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(first + k, k < tiles ? Tile("b5") : EMPTY_RACK);
}

enum { IN_BLUE = 0x0000FA, IN_RED = 0xFA0000 };

// Four seats, seat 2 (a computer's, its rack hidden) on turn: the shown rack counts for it.
static void FourSeatsSeat2OnTurn()
{
    NewFixture();
    LargeLayout = 0;
    LoadLayout();
    LastPlayer = Settings.LastPlayerSetting = 3;
    TurnCounter = 2;
    CurrentIsComputer = IsComputer[2] = 2;
    Settings.ShowComputerTiles = 0;
    GiveRack(RackBase(0), 14);
    GiveRack(RackBase(1), 12);
    GiveRack(RackBase(2), 14);  // as its turn began
    GiveRack(RackBase(3), 3);
    GiveRack(SHOWN_RACK, 9);
}

TEST(SeatDisplay, EachSeatsCountWithTheSeatOnTurnInRed)
{
    const struct {
        int players;
        std::vector<SeatLine> lines;
    } cases[] = {
        {4, {{"1:14", IN_BLUE}, {"2:12", IN_BLUE}, {"3:9", IN_RED}, {"4:3", IN_BLUE}}},
        {3, {{"1:14", IN_BLUE}, {"2:12", IN_BLUE}, {"3:9", IN_RED}}},
    };
    for (const auto &c : cases) {
        FourSeatsSeat2OnTurn();
        LastPlayer = c.players - 1;
        int texts = Recorded.texts, pictures = Recorded.pictures;
        ShowSeats();
        EXPECT_EQ(SeatLinesSince(texts), c.lines) << c.players;
        EXPECT_EQ(Recorded.pictures, pictures) << "no tile of a rack is shown";
    }
}

// A tile leaving the shown rack counts down at once, on the seat's own line; a move within the rack
// changes no count. A hidden rack's count waits for the end of its seat's play.
TEST(SeatDisplay, ATileLeavingTheShownRackCountsAtOnceAHiddenOneAsItsPlayEnds)
{
    FourSeatsSeat2OnTurn();
    Settings.ShowComputerTiles = 1;
    int texts = Recorded.texts;
    SetCell(SHOWN_RACK + 1, EMPTY_RACK, 0);
    EXPECT_EQ(SeatLinesSince(texts), std::vector<SeatLine>({{"3:8", IN_RED}}));
    texts = Recorded.texts;
    SetCell(SHOWN_RACK + 40, Tile("b5"), 0);
    SetCell(SHOWN_RACK + 2, EMPTY_RACK, 0);  // the tile moved along the rack: 9, then 8 again
    EXPECT_EQ(SeatLinesSince(texts), std::vector<SeatLine>({{"3:9", IN_RED}, {"3:8", IN_RED}}));

    Settings.ShowComputerTiles = 0;
    texts = Recorded.texts;
    SetCell(SHOWN_RACK + 3, EMPTY_RACK, 0);
    EXPECT_TRUE(SeatLinesSince(texts).empty());
    ShowSeatOnTurn();
    EXPECT_EQ(SeatLinesSince(texts), std::vector<SeatLine>({{"3:7", IN_RED}}));
}

// The whole board's repaint shows it too, and nothing is shown before a deal.
TEST(SeatDisplay, ARepaintShowsItAndNothingBeforeADeal)
{
    FourSeatsSeat2OnTurn();
    int texts = Recorded.texts;
    PaintWindow();
    EXPECT_EQ(SeatLinesSince(texts).size(), 4u);
    TurnCounter = -1;
    texts = Recorded.texts;
    PaintWindow();
    EXPECT_TRUE(SeatLinesSince(texts).empty());
}

// After a cycle of four seats played by the computer, the display tells each seat's tiles as its
// rack holds them, the person's seat on turn.
TEST(SeatDisplay, AfterACycleOfTurnsEachSeatsCountIsItsRacks)
{
    StartDemonstration(4, LEVEL_NORMAL, RULES_STANDARD, 3);
    ASSERT_EQ(CurrentSeat(), 0);
    std::vector<SeatLine> lines = SeatLinesSince(Recorded.texts - TEXT_LOG_SIZE);
    ASSERT_GE(lines.size(), 4u);
    lines.erase(lines.begin(), lines.end() - 4);
    std::vector<SeatLine> expected;
    for (int seat = 0; seat < 4; seat++) {
        int tiles = CountRackTiles(seat == 0 ? SHOWN_RACK : RackBase(seat));
        expected.push_back({std::to_string(seat + 1) + ":" + std::to_string(tiles), seat == 0 ? IN_RED : IN_BLUE});
    }
    EXPECT_EQ(lines, expected);
}
