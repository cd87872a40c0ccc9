// Placeholders for shell/main_window.h until its operations are built; delete an entry when you build it.
#include "shell/main_window.h"

int MessageLoopRunning;
int RunProgram(int, char **) { return 0; }
void InitApplication() {}
void CreateMainWindow() {}
void CreateFonts() {}
void StartUp(int, char **) {}
void PumpMessage() {}
void MainWindowProc(const Message *) {}
void RefreshLayout() {}
void RequestClose() {}
