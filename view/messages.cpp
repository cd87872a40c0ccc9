// messages.cpp — message boxes, the your-turn prompt, the about box, the landscape choice.
//
// Every modal window holds the turn's clock while it is open (HoldClock): its timer stopped and the
// time it is up not counted against the turn, so the clock goes on from where it stood when the window
// closes. Dialogs run through RunModal. A paused game's clock stays stopped after a modal window too:
// Continue starts it.
#include "view/messages.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/platform.h"
#include "view/cell_drawing.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/resources.h"
#include "view/sounds.h"
#include "view/string_table.h"
#include "view/translation.h"

#include <stdio.h>
#include <string.h>

enum { BUTTON_OK = 1, BUTTON_CANCEL = 2 };
enum { MESSAGE_SIZE = TEXT_SIZE + PATH_BYTES };  // a text and the path or number put into it

// The text with its first "%s" replaced by arg; arg is data, never read as a format.
static void FormatMessage(char *out, int size, const char *text, const char *arg)
{
    const char *mark = arg && *arg ? strstr(text, "%s") : nullptr;
    if (!mark) {
        snprintf(out, size, "%s", text);
        return;
    }
    snprintf(out, size, "%.*s%s%s", (int)(mark - text), text, arg, mark + 2);
}


int RunModal(const DialogTemplate *dialog, DialogProc proc)
{
    HoldClock();
    int result = Sys->RunDialog(ShownDialog(dialog), proc);
    ReleaseClock();
    return result;
}

int ShowMessage(int textId, int boxType, int flags, const char *arg)
{
    HoldClock();
    Beep();
    char text[TEXT_SIZE];
    LoadText(text, textId);
    char message[MESSAGE_SIZE];
    FormatMessage(message, sizeof message, text, arg);
    int answer = Sys->AskUser(message, "", boxType + flags);
    ReleaseClock();
    return answer;
}

void NoRoomMessage(int size)
{
    char number[16];
    snprintf(number, sizeof number, "%d", size);
    ShowMessage(TEXT_NO_ROOM, BOX_ICON_EXCLAMATION, BOX_OK, number);
}

// ---- The your-turn prompt ------------------------------------------------------------------------------

static void TurnPromptProc(int event, int controlId, int, int)
{
    if (event == DIALOG_INIT) {
        Sys->FocusControl(BUTTON_OK);
        char name[NAME_FIELD];
        snprintf(name, sizeof name, "%.*s", NAME_FIELD - 1, PlayerNames + NAME_FIELD * CurrentSeat());
        Sys->SetControlText(9, name);
    } else if (event == DIALOG_COMMAND && controlId == BUTTON_OK) {
        Sys->CloseDialog(BUTTON_OK);
    }
}

void ShowTurnPrompt()
{
    if (GameState < 0 || DemoMode) return;
    FillSlot(SLOT_STATUS_BAND);
    DrawCell(SPRITE_RACK, SLOT_RACK);  // the next person does not see the previous seat's tiles
    RunModal(LargeLayout ? &TURN_DIALOG_LARGE : &TURN_DIALOG_SMALL, TurnPromptProc);
}

// ---- The about box ---------------------------------------------------------------------------------------

enum { ABOUT_AREA_WIDTH = 318, ABOUT_AREA_HEIGHT = 305, ABOUT_PART_X = 310, ABOUT_PART_ROWS = 143 };
enum { ABOUT_PICTURE_WIDTH = 610 };

// The picture's lines of text, centred on its column: above its rule and below it.
static void WriteAboutLines(int left, int width)
{
    WriteCentredText(left, 70, width, TEXT_ABOUT_TAGLINE, FONT_PICTURE_TITLE, 0x3C2C1E);
    WriteCentredText(left, 92, width, TEXT_ABOUT_LEVELS, FONT_PICTURE_LINE, 0x504030);
    WriteCentredText(left, 116, width, TEXT_ABOUT_VERSION, FONT_PICTURE_SMALL, 0x6E6050);
}

void CloseOnButton(int controlId)
{
    if (controlId == BUTTON_OK || controlId == BUTTON_CANCEL) Sys->CloseDialog(controlId);
}

static void AboutProc(int event, int controlId, int, int)
{
    if (event == DIALOG_INIT) {
        Sys->FocusControl(BUTTON_OK);
    } else if (event == DIALOG_PAINT) {
        Rect area = {0, 0, ABOUT_AREA_WIDTH, ABOUT_AREA_HEIGHT};
        Sys->FillArea(&area, COLOUR_WINDOW);
        Rect picture = {16, 10, 16 + ABOUT_PICTURE_WIDTH - ABOUT_PART_X, 10 + ABOUT_PART_ROWS};
        Sys->DrawPicture(PICTURE_ABOUT, ABOUT_PART_X, 0, &picture, nullptr, 0);
        WriteAboutLines(picture.left, picture.right - picture.left);
    } else if (event == DIALOG_COMMAND) {
        CloseOnButton(controlId);
    }
}

void ShowAbout()
{
    RunModal(&ABOUT_DIALOG, AboutProc);
}

// ---- The landscape choice --------------------------------------------------------------------------------

enum { LANDSCAPES = 6, LANDSCAPE_RADIO = 30, THUMB_X = 105, THUMB_WIDTH = 141, CLICK_LEFT = 106, CLICK_RIGHT = 244 };

struct Thumbnail { int sourceY, height, shownY, clickTop, clickBottom; };
static const Thumbnail THUMBNAILS[LANDSCAPES] = {
    {0, 84, 40, 40, 121},
    {85, 35, 133, 134, 165},
    {121, 84, 177, 178, 259},
    {206, 35, 270, 271, 302},
    {242, 84, 314, 315, 394},
    {327, 35, 407, 408, 439},
};

static void PickLandscape(int landscape)
{
    Settings.Landscape = landscape;
    CheckRadioGroup(LANDSCAPE_RADIO + 1, LANDSCAPE_RADIO + LANDSCAPES, LANDSCAPE_RADIO + landscape);
}

static void PaintThumbnails()
{
    for (const Thumbnail &t : THUMBNAILS) {
        Rect dst = {THUMB_X, t.shownY, THUMB_X + THUMB_WIDTH, t.shownY + t.height};
        Sys->DrawPicture(PICTURE_THUMBNAILS, 0, t.sourceY, &dst, nullptr, 0);
    }
}

// The landscape whose thumbnail holds the point, or 0.
static int ThumbnailAt(int x, int y)
{
    if (x < CLICK_LEFT || x > CLICK_RIGHT) return 0;
    for (int k = 0; k < LANDSCAPES; k++)
        if (y >= THUMBNAILS[k].clickTop && y <= THUMBNAILS[k].clickBottom) return k + 1;
    return 0;
}

static void LandscapeProc(int event, int controlId, int x, int y)
{
    if (event == DIALOG_INIT) {
        Sys->FocusControl(BUTTON_OK);
        PickLandscape(Settings.Landscape <= 0 ? 2 : Settings.Landscape);
    } else if (event == DIALOG_PAINT) {
        PaintThumbnails();
    } else if (event == DIALOG_CLICK) {
        int landscape = ThumbnailAt(x, y);
        if (landscape) PickLandscape(landscape);
    } else if (event == DIALOG_COMMAND) {
        if (controlId > LANDSCAPE_RADIO && controlId <= LANDSCAPE_RADIO + LANDSCAPES)
            PickLandscape(controlId - LANDSCAPE_RADIO);
        else if (controlId == BUTTON_OK)
            Sys->CloseDialog(BUTTON_OK);  // there is no cancel: the choice made stays
    }
}

void ChooseLandscape()
{
    RunModal(&LANDSCAPE_DIALOG, LandscapeProc);
}

// ---- Controls of the open dialog -------------------------------------------------------------------------

void DisableItems(int first, int last)
{
    for (int id = first; id <= last; id++) Sys->EnableControl(id, 0);
}

void EnableItem(int id, int on) { Sys->EnableControl(id, on); }

void CheckRadioGroup(int first, int last, int chosen)
{
    for (int id = first; id <= last; id++) Sys->CheckControl(id, id == chosen);
}
