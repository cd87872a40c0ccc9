// Placeholders for view/layout.h until its operations are built; delete an entry when you build it.
#include "view/layout.h"

int LargeLayout;
int LargeScreen;
int FrameHeight;
Rect CellRect[SLOT_COUNT];
Point SpriteOrigin[SPRITE_COUNT];
Point TileOutline[OUTLINE_POINTS];
int SpriteSheet;
void LoadLayout() {}
void InvalidateBoard(int) {}
int TileWidth() { return 0; }
int TileHeight() { return 0; }
int CellPitch() { return 0; }
int RowPitch() { return 0; }
