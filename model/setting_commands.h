// setting_commands.h — the menu commands that choose a level or a speed, and back.
#pragma once

#include "ids/ids.h"
#include "model/game_state.h"

// Mästare came after the menu's other commands were numbered: its command stands apart.
inline int LevelCommand(int level) { return level == LEVEL_MASTER ? CMD_MASTER : CMD_BEGINNER + (level - LEVEL_BEGINNER); }
inline int LevelOfCommand(int id) { return id == CMD_MASTER ? LEVEL_MASTER : LEVEL_BEGINNER + (id - CMD_BEGINNER); }
inline int SpeedCommand(int speed) { return CMD_SPEED_FAST + (speed - SPEED_FAST); }
inline int SpeedOfCommand(int id) { return SPEED_FAST + (id - CMD_SPEED_FAST); }

static_assert(CMD_NORMAL == CMD_BEGINNER + 1 && CMD_EXPERT == CMD_BEGINNER + 2, "the level commands in order");
static_assert(CMD_SPEED_NORMAL == CMD_SPEED_FAST + 1 && CMD_SPEED_SLOW == CMD_SPEED_FAST + 2 &&
                  CMD_SPEED_VERY_SLOW == CMD_SPEED_FAST + 3,
              "the speed commands in order");
