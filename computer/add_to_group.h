// add_to_group.h — adding the rack tile in Selection to a table group, moving the group when needed.
#pragma once

int AddTileToGroup(int cell);
