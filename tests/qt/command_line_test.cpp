// command_line_test.cpp — the program's command line: help and version printed, refusals with exit
// code 2, and the one saved game it names opened by the game (or refused with the game's message).
#include "game_window.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/qt/command_line.h"
#include "shell/main_window.h"
#include "shell/reset.h"
#include "storage/game_file.h"
#include "turns/game_phase.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <string.h>

#include <string>
#include <vector>

namespace {

// argv as main receives it, from words that outlive it.
struct Arguments {
    std::vector<std::string> words;
    std::vector<char *> argv;
    explicit Arguments(std::vector<std::string> given) : words(std::move(given))
    {
        words.insert(words.begin(), "nubo");
        for (std::string &w : words) argv.push_back(&w[0]);
        argv.push_back(nullptr);
    }
    CommandLine Read() { return ReadCommandLine((int)words.size(), argv.data()); }
};

const std::string VERSION_LINE = std::string("nubo ") + NUBO_VERSION + "\n";

struct ReadCase {
    std::vector<std::string> words;
    int action, exitCode;
    std::string textStart;  // what the printed text begins with
    std::string textHas;    // and something it holds
    int game;               // PLAY: the index of the word the core gets as its game, 0 for none
};

const ReadCase READ_CASES[] = {
    {{}, COMMAND_LINE_PLAY, 0, "", "", 0},
    {{"--help"}, COMMAND_LINE_PRINT, 0, "Användning: nubo [FLAGGA]... [SPEL.nub]\n", "  -v, --version  ", 0},
    {{"-h"}, COMMAND_LINE_PRINT, 0, "Användning: nubo ", "  -h, --help     ", 0},
    {{"--version"}, COMMAND_LINE_PRINT, 0, VERSION_LINE, VERSION_LINE, 0},
    {{"-v"}, COMMAND_LINE_PRINT, 0, VERSION_LINE, VERSION_LINE, 0},
    {{"a.nub"}, COMMAND_LINE_PLAY, 0, "", "", 1},
    {{"/tmp/mina spel/första partiet.nub"}, COMMAND_LINE_PLAY, 0, "", "", 1},
    {{"--", "-konstig.nub"}, COMMAND_LINE_PLAY, 0, "", "", 2},
    {{"a.nub", "b.nub"}, COMMAND_LINE_REFUSE, 2, "nubo: högst ett sparat spel kan öppnas, inte både a.nub och b.nub\n",
     "nubo --help", 0},
    {{"--färg"}, COMMAND_LINE_REFUSE, 2, "nubo: okänd flagga: --färg\n", "nubo --help", 0},
    {{"-x", "a.nub"}, COMMAND_LINE_REFUSE, 2, "nubo: okänd flagga: -x\n", "nubo --help", 0},
    // A run of letters after one dash is one long option, so that no Qt option reads as -h or -v.
    {{"-reverse"}, COMMAND_LINE_REFUSE, 2, "nubo: okänd flagga: -reverse\n", "", 0},
    {{"--version=2"}, COMMAND_LINE_PRINT, 0, VERSION_LINE, "", 0},
    // The help wins over what else is wrong.
    {{"a.nub", "b.nub", "--okänd", "--help"}, COMMAND_LINE_PRINT, 0, "Användning: nubo ", "", 0},
    {{"a.nub", "-v"}, COMMAND_LINE_PRINT, 0, VERSION_LINE, "", 0},
};

TEST(CommandLine, EachCommandLineHasItsOutcome)
{
    for (const ReadCase &c : READ_CASES) {
        Arguments args(c.words);
        std::string shown = c.words.empty() ? "(none)" : c.words[0] + (c.words.size() > 1 ? " ..." : "");
        CommandLine line = args.Read();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.exitCode, c.exitCode) << shown;
        EXPECT_EQ(line.text.rfind(c.textStart, 0), 0u) << shown << ": " << line.text;
        EXPECT_NE(line.text.find(c.textHas), std::string::npos) << shown << ": " << line.text;
        if (c.action == COMMAND_LINE_PLAY) {
            EXPECT_EQ(line.text, "") << shown;
        }
        EXPECT_EQ(line.game, c.game ? args.argv[c.game] : nullptr) << shown;
    }
}

// The answer is given before the application object exists unless an option unknown here may be one of
// Qt's, which Qt takes out of argv with its value (which here would count as a second game).
TEST(CommandLine, OnlyAnUnknownOptionWaitsForQtToTakeItsOwn)
{
    struct Case { std::vector<std::string> words; int action, final; };
    const Case cases[] = {
        {{"--help"}, COMMAND_LINE_PRINT, 1},
        {{"-style", "fusion", "--version"}, COMMAND_LINE_PRINT, 1},
        {{"a.nub", "b.nub"}, COMMAND_LINE_REFUSE, 1},
        {{"-style", "fusion", "a.nub"}, COMMAND_LINE_REFUSE, 0},
        {{"a.nub"}, COMMAND_LINE_PLAY, 0},
    };
    for (const Case &c : cases) {
        CommandLine line = Arguments(c.words).Read();
        EXPECT_EQ(line.action, c.action) << c.words[0];
        EXPECT_EQ(line.final, c.final) << c.words[0];
    }
}

// A file name that is no valid UTF-8 still reaches the game as its own bytes.
TEST(CommandLine, TheGameArgumentKeepsItsBytes)
{
    Arguments args({"spel\xe5.nub"});
    CommandLine line = args.Read();
    ASSERT_EQ(line.action, COMMAND_LINE_PLAY);
    ASSERT_NE(line.game, nullptr);
    EXPECT_STREQ(line.game, "spel\xe5.nub");
}

// Every modal window that opens while it lives is closed with its OK button, the message boxes' texts kept.
struct ModalCloser {
    QTimer timer;
    std::vector<std::string> boxTexts;
    ModalCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) boxTexts.push_back(box->text().toStdString());
            for (QPushButton *b : modal->findChildren<QPushButton *>())
                if (b->text() == "OK") return b->click();
        });
        timer.start(0);
    }
};

class CommandLineGame : public testing::Test {
protected:
    QTemporaryDir folder;
    QString before = QDir::currentPath();

    void SetUp() override
    {
        ResetGameTables();
        OpenGameWindow();
        QDir::setCurrent(folder.path());  // relative names are read from here
    }
    void TearDown() override
    {
        QDir::setCurrent(before);
        Sys->StopTimer(CLOCK_TIMER);
        DrainQueue();
    }
    // A seeded game saved under `name`; its board as saved.
    std::vector<int> SaveSeededGame(const std::string &name)
    {
        SeedRandom(7);
        DealNewGame();
        GameState = GAME_STARTED;
        snprintf(CurrentFileName, FILE_NAME_SIZE, "%s", name.c_str());
        SaveGame(SAVE_TO_CURRENT);
        CurrentFileName[0] = 0;
        std::vector<int> board(BoardStorage, BoardStorage + BOARD_CELLS);
        ResetGameTables();
        return board;
    }
    // The program's start-up with what its command line gives the game; the boxes it showed.
    std::vector<std::string> StartWith(const std::vector<std::string> &words)
    {
        Arguments args(words);
        CommandLine line = args.Read();
        EXPECT_EQ(line.action, COMMAND_LINE_PLAY);
        char *game[] = {args.argv[0], line.game, nullptr};
        ModalCloser closer;
        StartUp(line.game ? 2 : 1, game);
        return closer.boxTexts;
    }
};

TEST_F(CommandLineGame, AShortRelativeNameAndAPathWithSpacesOpenTheirGame)
{
    QDir(folder.path()).mkdir("mina spel");
    const std::string names[] = {"a.nub", folder.path().toStdString() + "/mina spel/första partiet.nub"};
    for (const std::string &name : names) {
        std::vector<int> saved = SaveSeededGame(name);
        std::vector<std::string> boxes = StartWith({name});
        EXPECT_TRUE(boxes.empty()) << name << ": " << (boxes.empty() ? "" : boxes[0]);
        EXPECT_STREQ(CurrentFileName, name.c_str());
        EXPECT_EQ(GameState, GAME_STARTED) << name;
        EXPECT_EQ(std::vector<int>(BoardStorage, BoardStorage + BOARD_CELLS), saved) << name;
        ResetGameTables();
    }
}

TEST_F(CommandLineGame, ARefusedFileGetsTheDamagedFileMessageAndANewDeal)
{
    QFile damaged(folder.path() + "/trasig.nub");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(100, 'x'));
    damaged.close();
    std::vector<std::string> boxes = StartWith({"trasig.nub"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Filen trasig.nub är skadad eller inte ett sparat Nubo-spel.");
    EXPECT_EQ(CurrentFileName[0], 0);
    EXPECT_EQ(GameState, GAME_DEALT);
}

}  // namespace
