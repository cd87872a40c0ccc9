// main_window.h — start-up, the main window's message procedure and the message loop.
#pragma once

#include "platform/platform.h"

extern int MessageLoopRunning;

int RunProgram(int argc, char **argv);  // the whole program on the platform in Sys
void InitApplication();
void CreateMainWindow();
void CreateFonts();
void StartUp(int argc, char **argv);
void PumpMessage();
void MainWindowProc(const Message *msg);

void ResetMainWindow();  // the tables of this file at their program-start values
