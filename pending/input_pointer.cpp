// Placeholders for input/pointer.h until its operations are built; delete an entry when you build it.
#include "input/pointer.h"

int CtrlHeld;
int ShiftHeld;
int RightHeld;
void OnMouseButton(int, int, int) {}
void HandleClick(int, int) {}
void UpdateCursor(int, int) {}
int DropTarget(int, int) { return 0; }
