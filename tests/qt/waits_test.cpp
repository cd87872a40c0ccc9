// waits_test.cpp — the window keeps painting through every wait of the game, and goes at once when
// the goodbye sound starts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <functional>

#include "game_window.h"
#include "ids/ids.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "view/waits.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) paints++;
        return false;
    }
};

class WaitsTest : public testing::Test {
protected:
    bool wasVisible = false;

    void SetUp() override
    {
        OpenGameWindow();
        // No tick left by an earlier test may end a wait before it has run the window's events.
        Sys->StopTimer(CLOCK_TIMER);
        Sys->StopTimer(WAIT_TIMER);
        wasVisible = QtMainWindow()->isVisible();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        if (wasVisible) QtMainWindow()->show();
    }
};

struct WaitCase {
    const char *what;
    std::function<void()> wait;
};

// A wait runs the window's events: what was posted before it is handled during it, and the board
// paints then.
TEST_F(WaitsTest, EveryWaitHandlesTheWindowsEventsAndPaints)
{
    const WaitCase waits[] = {
        {"a sound played to its end", [] { Sys->PlayWave(WAVE_SELECT); }},
        {"a pause of the computer's play", [] { Pause(2); }},
        {"a wait that a press may end", [] { WaitTicks(2); }},
    };
    ASSERT_TRUE(QtMainWindow()->isVisible());
    QWidget *board = QtMainWindow()->centralWidget();
    for (const WaitCase &w : waits) {
        PaintCounter counter;
        board->installEventFilter(&counter);
        bool handled = false;
        QTimer::singleShot(0, [&] {
            handled = true;
            board->repaint();
        });
        w.wait();
        board->removeEventFilter(&counter);
        EXPECT_TRUE(handled) << w.what;
        EXPECT_GT(counter.paints, 0) << w.what;
        EXPECT_TRUE(QtMainWindow()->isVisible()) << w.what;
    }
}

TEST_F(WaitsTest, TheSoundSideIsFoundWhereTheBuildMadeIt) { EXPECT_NE(QtSoundSide(), SOUND_SIDE_MISSING); }

// Nothing of the window is left on screen while the goodbye sound plays; with nothing to hear, the
// program is not held up at all.
TEST_F(WaitsTest, TheWindowGoesBeforeTheGoodbyeSound)
{
    ASSERT_TRUE(QtMainWindow()->isVisible());
    bool ranDuringTheSound = false, visibleDuringTheSound = true;
    QTimer::singleShot(0, [&] {
        ranDuringTheSound = true;
        visibleDuringTheSound = QtMainWindow()->isVisible();
    });
    Sys->HideWindow();  // as Quit does before its sound
    Sys->PlayWave(WAVE_QUIT);
    EXPECT_FALSE(QtMainWindow()->isVisible());
    if (QtSoundSide() == SOUND_SIDE_HEARD) {
        EXPECT_TRUE(ranDuringTheSound) << "the sound is waited for";
        EXPECT_FALSE(visibleDuringTheSound);
    } else {
        EXPECT_FALSE(ranDuringTheSound) << "no wait for a sound nobody hears";
    }
}

}  // namespace
