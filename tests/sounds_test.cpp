// sounds_test.cpp — which event plays which sound under which switch, and the plain beep.
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "shell/reset.h"
#include "view/sounds.h"

#include <gtest/gtest.h>

// Sound on, every switch off but the one named (nullptr: all off).
static void SoundsWithOnly(int SettingsBlock::*on)
{
    // The reset has to come before the switches are set, as it restores the default settings.
    UseHeadless();
    ResetGameTables();
    Settings.SoundOn = 1;
    for (int SettingsBlock::*s : {&SettingsBlock::SoundSelect, &SettingsBlock::SoundLay, &SettingsBlock::SoundDrawTile,
                                  &SettingsBlock::SoundWin, &SettingsBlock::SoundError, &SettingsBlock::SoundQuit})
        Settings.*s = 0;
    // Done after the loop, which would otherwise clear the named switch again.
    if (on) Settings.*on = 1;
}

// Returns the wave played, or 0 for silence. The count is compared because lastWave still holds
// the previous sound when nothing plays.
static int Played(int event)
{
    int waves = Recorded.waves;
    PlaySound(event);
    return Recorded.waves == waves ? 0 : Recorded.lastWave;
}

// The switch is a pointer to member, so two events can name the same one, as both wins do.
struct SoundCase { int event; int SettingsBlock::*onSwitch; int sound; };

TEST(Sounds, EachEventPlaysItsSoundWhenItsSwitchIsOn)
{
    const SoundCase cases[] = {
        {SOUND_SELECT, &SettingsBlock::SoundSelect, 500},   {SOUND_DRAW, &SettingsBlock::SoundDrawTile, 507},
        {SOUND_LAY, &SettingsBlock::SoundLay, 501},         {SOUND_COMPUTER_WINS, &SettingsBlock::SoundWin, 502},
        {SOUND_PLAYER_WINS, &SettingsBlock::SoundWin, 503}, {SOUND_QUIT, &SettingsBlock::SoundQuit, 504},
        {SOUND_ERROR, &SettingsBlock::SoundError, 506},
    };
    for (const SoundCase &c : cases) {
        SoundsWithOnly(c.onSwitch);
        EXPECT_EQ(Played(c.event), c.sound) << "event " << c.event;
        // Events under the same switch are skipped: with SoundWin on, either win may sound.
        for (const SoundCase &other : cases)
            if (other.onSwitch != c.onSwitch) {
                EXPECT_EQ(Played(other.event), 0) << "event " << other.event;
            }
    }
}

TEST(Sounds, JokerSoundsWithEverySwitchOff)
{
    // Only the main sound setting is on, so the joker needs no switch of its own.
    SoundsWithOnly(nullptr);
    EXPECT_EQ(Played(SOUND_JOKER), 505);
}

TEST(Sounds, SoundOffSilencesEverything)
{
    UseHeadless();
    ResetGameTables();
    Settings.SoundOn = 0;
    // Relies on the event codes being consecutive from SOUND_SELECT to SOUND_ERROR.
    for (int event = SOUND_SELECT; event <= SOUND_ERROR; event++) EXPECT_EQ(Played(event), 0) << "event " << event;
}

TEST(Sounds, DemonstrationSilencesOnlyTheDraw)
{
    // The draw's own switch is on, so its silence below comes from DemoMode alone.
    SoundsWithOnly(&SettingsBlock::SoundDrawTile);
    Settings.SoundLay = 1;
    DemoMode = 1;
    EXPECT_EQ(Played(SOUND_DRAW), 0);
    EXPECT_EQ(Played(SOUND_LAY), 501);
    EXPECT_EQ(Played(SOUND_JOKER), 505);
}

TEST(Sounds, DrawIsSilentByDefault)
{
    UseHeadless();
    ResetGameTables();
    EXPECT_EQ(Played(SOUND_DRAW), 0);
    // Proves that sound as a whole is on by default, so the draw is silent because of its own
    // switch.
    EXPECT_EQ(Played(SOUND_SELECT), 500);
}

TEST(Sounds, EventsOutsideTheTablePlayNothing)
{
    UseHeadless();
    ResetGameTables();
    // With sound on, silence can only mean that the code was rejected.
    Settings.SoundOn = 1;
    for (int event : {29, 38, 0, -31}) EXPECT_EQ(Played(event), 0) << "event " << event;
}

TEST(Sounds, BeepIgnoresTheSoundSettings)
{
    UseHeadless();
    ResetGameTables();
    Settings.SoundOn = 0;
    Beep();
    EXPECT_EQ(Recorded.beeps, 1);
    // The beep is counted apart from the waves.
    EXPECT_EQ(Recorded.waves, 0);
}
