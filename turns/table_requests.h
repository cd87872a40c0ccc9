// table_requests.h — what the board buttons and their menu commands both do: the played tiles shown,
// the table checked, the table tidied. The waits differ between the two, as parameters.
#pragma once

// When the table is not valid: a beep, `textId` on the status line (waiting `wait` steps), the faults
// highlighted for `ticks`; 1 then, 0 for a valid table.
int RefuseFaultyTable(int textId, int wait, int ticks);
// The tiles with a mark highlighted for `ticks`, the turn's text back after (waiting `wait` steps);
// 0 when no tile has a mark.
int ShowPlayedTiles(int ticks, int wait);
// The faults highlighted for `faultTicks`, or the table said valid (waiting `validWait` steps).
void CheckTableShown(int faultTicks, int validWait);
// The table tidied when every group is valid (else refused); `broom` shows the broom pressed first
// and repaints the board after.
void TidyTool(int broom);
