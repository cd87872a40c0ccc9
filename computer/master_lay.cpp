// master_lay.cpp — from a seat's position to the table after its best lay: the search, the groups the
// lay need not touch, and their places on the table.
#include "computer/master_lay.h"

#include "computer/lay_layout.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/opening.h"

#include <stdlib.h>
#include <string.h>

static void CountTable(const int *table, int *counts)
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (abs(table[cell]) != EMPTY_TABLE) counts[abs(table[cell])]++;
}

static void CountRack(const MasterPosition *position, int *counts, int withJokers)
{
    for (int i = 0; i < position->rackCount; i++)
        if (withJokers || position->rack[i] != JOKER) counts[position->rack[i]]++;
}

static int SearchResult(int found) { return found == LAY_TOO_LARGE ? MASTER_FALL_BACK : MASTER_NOTHING; }

// ---- The opening -----------------------------------------------------------------------------------

int BestOpeningOrder(int *tiles, int length)
{
    int reals[LAY_MAX_TILES], realCount = 0, jokers = 0;
    for (int i = 0; i < length; i++) tiles[i] == JOKER ? jokers++ : (reals[realCount++] = tiles[i]);
    if (jokers == 0) return LaidStretchValue(tiles, length);
    int best = -1, bestRow[LAY_MAX_TILES], row[LAY_MAX_TILES];
    // The jokers go in at every place (the second at or after the first), the real tiles keep their order.
    for (int p = 0; p <= realCount; p++)
        for (int q = p; q <= realCount + (jokers == 2); q++) {
            int n = 0;
            for (int i = 0; i <= realCount; i++) {
                if (jokers >= 1 && i == p) row[n++] = JOKER;
                if (jokers == 2 && i == q) row[n++] = JOKER;
                if (i < realCount) row[n++] = reals[i];
            }
            if (jokers == 2 && q == realCount + 1) row[n++] = JOKER;
            if (ValidateGroup(row, length) == length) {
                int value = LaidStretchValue(row, length);
                if (value > best) {
                    best = value;
                    memcpy(bestRow, row, sizeof(int) * length);
                }
            }
            if (jokers < 2) break;
        }
    if (best < 0) return LaidStretchValue(tiles, length);
    memcpy(tiles, bestRow, sizeof(int) * length);
    return best;
}

static int OpeningValue(LayAnswer *answer)
{
    int total = 0;
    for (int g = 0; g < answer->groups; g++) total += BestOpeningOrder(answer->tiles + answer->start[g], answer->length[g]);
    return total;
}

static void AppendTableGroups(const int *table, const int *leaveOut, LayAnswer *arrangement)
{
    TableGroupList old;
    ListTableGroups(table, &old);
    for (int g = 0; g < old.count; g++) {
        if (leaveOut && leaveOut[g]) continue;
        int tiles[TABLE_COLUMNS];
        for (int i = 0; i < old.length[g]; i++) tiles[i] = abs(table[old.first[g] + i]);
        AppendLayGroup(arrangement, tiles, old.length[g]);
    }
}

// The rack's own groups worth the most, counted as the opening counts. The jokers stay back when the
// rack opens without them; with them, each stands for a number, and the groups must make 30 in the
// order of their tiles the game values highest.
static int PlanOpening(const MasterPosition *position, int *target, int *tilesLaid)
{
    static LayAnswer answer;
    for (int withJokers = 0; withJokers <= 1; withJokers++) {
        LayQuestion question = {};
        CountRack(position, question.rack, withJokers);
        question.wrap = position->wrap;
        question.jokerWorth = 1;
        int found = FindBestLay(&question, &answer);
        if (found != LAY_FOUND) return SearchResult(found);
        if (answer.tilesLaid == 0 || OpeningValue(&answer) < OPENING_POINTS) continue;
        *tilesLaid = answer.tilesLaid;
        AppendTableGroups(position->table, nullptr, &answer);
        return PlanNewTable(position->table, &answer, target) ? MASTER_LAY : MASTER_FALL_BACK;
    }
    return MASTER_NOTHING;
}

// ---- After the opening -----------------------------------------------------------------------------

// Tiles that may share a group: one number, or one colour two numbers apart at most (13 and 1 meet
// under 12-13-1); a joker may share any.
static int MayShareGroup(int a, int b, int wrap)
{
    if (a == JOKER || b == JOKER) return 1;
    if (TileNumber(a) == TileNumber(b)) return 1;
    if (TileColour(a) != TileColour(b)) return 0;
    int gap = abs(TileNumber(a) - TileNumber(b));
    return gap <= 2 || (wrap && gap >= 11);
}

// Frees every group still kept that may share a group with a tile of `loose`; 1 when one was freed.
static int FreeNeighbours(const int *table, const TableGroupList *old, const int *loose, int wrap, int *freed)
{
    int grew = 0;
    for (int g = 0; g < old->count; g++) {
        if (freed[g]) continue;
        for (int i = 0; i < old->length[g] && !freed[g]; i++)
            for (int code = 1; code < LAY_CODES && !freed[g]; code++)
                if (loose[code] && MayShareGroup(abs(table[old->first[g] + i]), code, wrap)) freed[g] = grew = 1;
    }
    return grew;
}

// The laid tiles with as few table groups as will do: first alone, then with the groups they may share
// a group with, and so on outwards. The groups never freed stay as they lie. 0 when only the whole
// table will do (the full answer then stands).
static int LeaveGroupsAlone(const MasterPosition *position, const LayAnswer *full, LayAnswer *arrangement,
                            int *freed)
{
    TableGroupList old;
    ListTableGroups(position->table, &old);
    memset(freed, 0, sizeof(int) * LAY_MAX_GROUPS);
    for (;;) {
        LayQuestion question = {};
        for (int code = 0; code < LAY_CODES; code++) question.table[code] = full->laid[code];
        for (int g = 0; g < old.count; g++)
            if (freed[g])
                for (int i = 0; i < old.length[g]; i++) question.table[abs(position->table[old.first[g] + i])]++;
        question.wrap = position->wrap;
        int found = FindBestLay(&question, arrangement);
        if (found == LAY_FOUND) return 1;
        if (found == LAY_TOO_LARGE) return 0;
        if (!FreeNeighbours(position->table, &old, question.table, position->wrap, freed)) return 0;
    }
}

// Holding back what lays little: a rack joker and a lone tile stay in the rack unless the lay empties
// it. Both keep what the rack can still make, and a joker on the table is the other seats' as much as
// ours; in head-to-head games against Expert this wins more than laying them at once.
static int KeepJokersBack(const MasterPosition *position, LayQuestion *question, LayAnswer *answer)
{
    if (answer->jokersLaid == 0 || answer->tilesLaid == position->rackCount) return LAY_FOUND;
    question->rack[JOKER] = 0;
    return FindBestLay(question, answer);
}

static int HoldsBack(const MasterPosition *position, const LayAnswer *answer)
{
    return answer->tilesLaid == 1 && position->rackCount > 1;
}

// When the whole table is too much for the search: the rack with the groups its tiles may share a group
// with, the others left as they lie.
static int PlanNearLay(const MasterPosition *position, int *target, int *tilesLaid)
{
    static LayAnswer near;
    TableGroupList old;
    ListTableGroups(position->table, &old);
    int freed[LAY_MAX_GROUPS] = {};
    LayQuestion question = {};
    CountRack(position, question.rack, 1);
    question.wrap = position->wrap;
    FreeNeighbours(position->table, &old, question.rack, position->wrap, freed);
    for (int g = 0; g < old.count; g++)
        if (freed[g])
            for (int i = 0; i < old.length[g]; i++) question.table[abs(position->table[old.first[g] + i])]++;
    if (FindBestLay(&question, &near) != LAY_FOUND) return MASTER_FALL_BACK;
    if (KeepJokersBack(position, &question, &near) != LAY_FOUND) return MASTER_FALL_BACK;
    if (near.tilesLaid == 0 || HoldsBack(position, &near)) return MASTER_NOTHING;
    *tilesLaid = near.tilesLaid;
    AppendTableGroups(position->table, freed, &near);
    return PlanNewTable(position->table, &near, target) ? MASTER_LAY : MASTER_FALL_BACK;
}

static int PlanLay(const MasterPosition *position, int *target, int *tilesLaid)
{
    static LayAnswer full, arrangement;
    LayQuestion question = {};
    CountTable(position->table, question.table);
    CountRack(position, question.rack, 1);
    question.wrap = position->wrap;
    int found = FindBestLay(&question, &full);
    if (found == LAY_TOO_LARGE) return PlanNearLay(position, target, tilesLaid);
    if (found != LAY_FOUND) return found == LAY_IMPOSSIBLE ? MASTER_FALL_BACK : SearchResult(found);
    found = KeepJokersBack(position, &question, &full);
    if (found == LAY_TOO_LARGE) return PlanNearLay(position, target, tilesLaid);
    if (found != LAY_FOUND || full.tilesLaid == 0 || HoldsBack(position, &full)) return MASTER_NOTHING;
    *tilesLaid = full.tilesLaid;
    int freed[LAY_MAX_GROUPS];
    if (LeaveGroupsAlone(position, &full, &arrangement, freed)) {
        AppendTableGroups(position->table, freed, &arrangement);
        if (PlanNewTable(position->table, &arrangement, target)) return MASTER_LAY;
    }
    return PlanNewTable(position->table, &full, target) ? MASTER_LAY : MASTER_FALL_BACK;
}

int PlanMasterLay(const MasterPosition *position, int *target, int *tilesLaid)
{
    *tilesLaid = 0;
    return position->opened ? PlanLay(position, target, tilesLaid) : PlanOpening(position, target, tilesLaid);
}
