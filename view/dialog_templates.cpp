// dialog_templates.cpp — the dialogs' controls with their ids, texts and places, in dialog units.
#include "ids/ids.h"
#include "platform/platform.h"
#include "view/resources.h"

// Lays out each dialog as constant data in two linked parts: a table of controls, and a template
// that points at the table and adds caption, font, size and flags. COUNT takes each table's length
// from the array itself, so a row added or removed needs no second edit; it works on a real array,
// not on a pointer. Control ids are separate for each dialog: 31 is a picture in one and a time
// limit in another. An id of -1 is shared by several controls and cannot single one out.
#define COUNT(a) (int)(sizeof a / sizeof a[0])

// The radio rows are 40 to 45 units apart, not the usual 10 or so, because each stands beside a
// painted thumbnail. Moving a row means moving its picture in the painting code too.
static const DialogControl LANDSCAPE_CONTROLS[] = {
    {CONTROL_ICON, -1, "301", 8, 4, 20, 20},
    {CONTROL_TEXT, -1, "Välj bild för ditt spelbräde.", 80, 8, 120, 10},
    {CONTROL_RADIO, 31, "Fjällsjö", 10, 45, 55, 10},
    {CONTROL_RADIO, 32, "Metall", 10, 87, 55, 10},
    {CONTROL_RADIO, 33, "Strand", 10, 130, 55, 10},
    {CONTROL_RADIO, 34, "Mörkblått", 10, 170, 55, 10},
    {CONTROL_RADIO, 35, "Norrsken", 10, 215, 55, 10},
    {CONTROL_RADIO, 36, "Ljusblått", 10, 255, 55, 10},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 173, 280, 30, 14},
};
// The thumbnails are painted at x 105..246, y 40..442 of the client area.
const DialogTemplate LANDSCAPE_DIALOG = {
    DIALOG_LANDSCAPE, "Landskap", "MS Sans Serif", 8, 210, 300, 320, 490,
    LANDSCAPE_CONTROLS, COUNT(LANDSCAPE_CONTROLS), DIALOG_NO_CLOSE,
};

// The button lies within the painted picture's area, near its lower right corner: it ends at 188
// of 211 units across and 179 of 187 down.
static const DialogControl ABOUT_CONTROLS[] = {
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 145, 165, 43, 14},
};
// The picture is painted into the area 318 x 305 at the client origin.
const DialogTemplate ABOUT_DIALOG = {
    DIALOG_ABOUT, "Om Nubo", "MS Sans Serif", 9, 211, 187, 318, 305,
    ABOUT_CONTROLS, COUNT(ABOUT_CONTROLS), 0,
};

// One wording for both sizes of the turn dialog, so the two cannot drift apart. The \n fixes the
// line break.
#define TURN_TEXT "Det är din tur att spela, klicka på \nknappen för att starta spelet."

// Ids 9 and 10 mean the same here as in the small table, so one piece of code can fill either
// size. The text starts at 70 and the button at 100, which leaves 30 units before longer text
// reaches the button.
static const DialogControl TURN_LARGE_CONTROLS[] = {
    {CONTROL_ICON, -1, "301", 185, 18, 20, 20},
    {CONTROL_TEXT, 9, "User", 180, 42, 50, 20},
    {CONTROL_TEXT, 10, TURN_TEXT, 130, 70, 150, 60},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 150, 100, 90, 30},
};
// With no caption and no close box, OK is the one control offered for leaving the dialog.
const DialogTemplate TURN_DIALOG_LARGE = {
    DIALOG_TURN_LARGE, "", "MS Sans Serif", 12, 412, 158, 0, 0,
    TURN_LARGE_CONTROLS, COUNT(TURN_LARGE_CONTROLS), DIALOG_NO_CLOSE | DIALOG_NO_CAPTION,
};

// The same four controls as the large table, with their own places; a control added to one belongs
// in the other too. Here too the text has 30 units, from 50 to 80, above the button.
static const DialogControl TURN_SMALL_CONTROLS[] = {
    {CONTROL_ICON, -1, "301", 145, 10, 20, 20},
    {CONTROL_TEXT, 9, "User", 140, 32, 50, 20},
    {CONTROL_TEXT, 10, TURN_TEXT, 90, 50, 150, 50},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 125, 80, 60, 25},
};
// Same flags and font as the large one; only the id, size and control table differ.
const DialogTemplate TURN_DIALOG_SMALL = {
    DIALOG_TURN_SMALL, "", "MS Sans Serif", 12, 323, 120, 0, 0,
    TURN_SMALL_CONTROLS, COUNT(TURN_SMALL_CONTROLS), DIALOG_NO_CLOSE | DIALOG_NO_CAPTION,
};

// Ids run in sequence within a choice: 36 to 38 stand for 2 to 4 players, and 71 to 74 are the
// name fields of seats 1 to 4. Sound is the exception on screen, with 51 (on) placed before 50
// (off).
static const DialogControl SETTINGS_CONTROLS[] = {
    {CONTROL_GROUPBOX, 140, "Nivå ", 10, 8, 90, 54},
    {CONTROL_RADIO, 9, "Nybörjare", 20, 19, 60, 10},
    {CONTROL_RADIO, 10, "Normal", 20, 29, 60, 10},
    {CONTROL_RADIO, 11, "Expert", 20, 39, 60, 10},
    {CONTROL_RADIO, 12, "Mästare", 20, 49, 60, 10},
    {CONTROL_GROUPBOX, -1, "Tidsbegränsningar ", 120, 8, 120, 54},
    {CONTROL_RADIO, 31, "1 minut", 130, 20, 45, 10},
    {CONTROL_RADIO, 32, "2 minuter", 186, 20, 45, 10},
    {CONTROL_RADIO, 33, "3 minuter", 130, 31, 45, 10},
    {CONTROL_RADIO, 34, "4 minuter", 186, 31, 45, 10},
    {CONTROL_RADIO, 35, "Annan:", 130, 42, 35, 10},
    {CONTROL_EDIT, 48, "", 165, 42, 16, 10},
    {CONTROL_TEXT, -1, "sekunder", 185, 42, 40, 10},
    {CONTROL_GROUPBOX, 144, "Regler ", 10, 64, 90, 46},
    {CONTROL_RADIO, 39, "Standard", 20, 76, 70, 10},
    {CONTROL_RADIO, 40, "Tillåt 12-13-1", 20, 87, 70, 10},
    {CONTROL_CHECKBOX, 41, "Ingen joker", 20, 98, 70, 10},
    {CONTROL_GROUPBOX, 143, "Spelare ", 120, 64, 120, 46},
    {CONTROL_RADIO, 36, "2", 130, 74, 20, 10},
    {CONTROL_RADIO, 37, "3", 152, 74, 20, 10},
    {CONTROL_RADIO, 38, "4", 174, 74, 20, 10},
    {CONTROL_CHECKBOX, 70, "Nubo", 206, 74, 32, 10},
    {CONTROL_TEXT, -1, "1:", 122, 85, 8, 10},
    {CONTROL_EDIT, 71, "", 130, 85, 48, 10},
    {CONTROL_TEXT, -1, "2:", 181, 85, 8, 10},
    {CONTROL_EDIT, 72, "", 189, 85, 48, 10},
    {CONTROL_TEXT, -1, "3:", 122, 97, 8, 10},
    {CONTROL_EDIT, 73, "", 130, 97, 48, 10},
    {CONTROL_TEXT, -1, "4:", 181, 97, 8, 10},
    {CONTROL_EDIT, 74, "", 189, 97, 48, 10},
    {CONTROL_GROUPBOX, 142, "Hastighet ", 10, 114, 90, 57},
    {CONTROL_RADIO, 15, "Snabb", 20, 124, 60, 10},
    {CONTROL_RADIO, 16, "Normal", 20, 135, 60, 10},
    {CONTROL_RADIO, 17, "Sakta", 20, 146, 60, 10},
    {CONTROL_RADIO, 18, "Mycket sakta", 20, 157, 60, 10},
    {CONTROL_GROUPBOX, 145, "Ljud ", 120, 114, 120, 57},
    {CONTROL_RADIO, 51, "På", 162, 123, 30, 10},
    {CONTROL_RADIO, 50, "Av", 196, 123, 30, 10},
    {CONTROL_CHECKBOX, 52, "Välj", 130, 135, 45, 10},
    {CONTROL_CHECKBOX, 53, "Lägga ner", 186, 135, 45, 10},
    {CONTROL_CHECKBOX, 54, "Oavgjort", 130, 146, 45, 10},
    {CONTROL_CHECKBOX, 55, "Vinst", 186, 146, 45, 10},
    {CONTROL_CHECKBOX, 56, "Fel", 130, 157, 45, 10},
    {CONTROL_CHECKBOX, 57, "Sluta", 186, 157, 45, 10},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 208, 199, 27, 14},
    {CONTROL_BUTTON, 2, "Avbryt", 155, 199, 35, 14},
    {CONTROL_BUTTON, 6, "Spara inställningar", 120, 179, 70, 12},
};
// The lowest controls end at 199 + 14 = 213 of 222 units and the group boxes at 240 of 250, so
// another row needs a taller dialog.
const DialogTemplate SETTINGS_DIALOG = {
    DIALOG_SETTINGS, "Välj dina inställningar", "MS Sans Serif", 9, 250, 222, 0, 0,
    SETTINGS_CONTROLS, COUNT(SETTINGS_CONTROLS), 0,
};

// The limit choices keep the ids they have in the settings dialog, 31 to 35 with the seconds field
// at 48; change them in both tables together.
static const DialogControl TIME_LIMIT_CONTROLS[] = {
    {CONTROL_ICON, -1, "301", 10, 10, 20, 20},
    {CONTROL_TEXT, 30, "Välkommen till nivå Expert.\nVälj din tidsgräns.", 40, 10, 130, 20},
    {CONTROL_GROUPBOX, -1, "Tidsbegränsning ", 10, 36, 160, 50},
    {CONTROL_RADIO, 31, "1 minut", 20, 48, 60, 10},
    {CONTROL_RADIO, 32, "2 minuter", 90, 48, 60, 10},
    {CONTROL_RADIO, 33, "3 minuter", 20, 60, 60, 10},
    {CONTROL_RADIO, 34, "4 minuter", 90, 60, 60, 10},
    {CONTROL_RADIO, 35, "Annan:", 20, 72, 35, 10},
    {CONTROL_EDIT, 48, "", 56, 72, 24, 10},
    {CONTROL_TEXT, -1, "sekunder", 84, 72, 40, 10},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 30, 96, 50, 14},
    {CONTROL_BUTTON, 2, "Avbryt", 100, 96, 50, 14},
};
// Dialog units scale with the font, so the same numbers give other pixel sizes under this System
// font than in the dialogs using MS Sans Serif.
const DialogTemplate TIME_LIMIT_DIALOG = {
    DIALOG_TIME_LIMIT, "Välj din tidsbegränsning", "System", 10, 180, 118, 0, 0,
    TIME_LIMIT_CONTROLS, COUNT(TIME_LIMIT_CONTROLS), 0,
};

// Centred by hand: 80 + 40 / 2 = 100, half the dialog's width of 200.
static const DialogControl RESULTS_CONTROLS[] = {
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 80, 188, 40, 14},
};
// Everything but the button is painted into the client area of 300 x 300.
const DialogTemplate RESULTS_DIALOG = {
    DIALOG_RESULTS, "Statistik", "MS Sans Serif", 9, 200, 206, 300, 300,
    RESULTS_CONTROLS, COUNT(RESULTS_CONTROLS), 0,
};

// The rules: one scrolling page (control 10), its text set when the dialog opens.
static const DialogControl RULES_CONTROLS[] = {
    {CONTROL_RICH_TEXT, 10, "", 6, 6, 388, 266},
    {CONTROL_DEFAULT_BUTTON, 1, "OK", 175, 280, 50, 14},
};
// The text control is sized to this 400 x 300, leaving 6 units at each side and 8 above the
// button, so a new size means new control places.
const DialogTemplate RULES_DIALOG = {
    DIALOG_RULES, "Spelregler", "MS Sans Serif", 9, 400, 300, 0, 0,
    RULES_CONTROLS, COUNT(RULES_CONTROLS), 0,
};
