// commands.h — what every menu command does.
#pragma once

void DoCommand(int id);
