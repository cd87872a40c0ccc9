// string_table.cpp — every text the player reads, by id, in Swedish (UTF-8); the catalogues give the other languages.
#include "view/string_table.h"

#include "ids/ids.h"
#include "platform/language.h"
#include "view/translation.h"

#include <string.h>

// Turns a text id into words by a linear search of one constant table, then passes the Swedish
// text found, together with the "text" context, to the translation lookup. The Swedish wording is
// therefore what a translation is asked for by, as well as what the table holds. LoadText builds
// on that lookup and copies the result into a caller's fixed-size buffer, shortened on a character
// boundary when it is too long. Nothing here fills in placeholders: a %s comes out as it stands,
// for the caller to format.
struct StringEntry {
    int id;
    const char *text;
};

// Entries are matched by id, so their order is free and gaps between ids do no harm. Rewording an
// entry also changes the text handed to Translate, so the catalogues have to follow.
static const StringEntry STRING_TABLE[] = {
    {TEXT_NOT_ALL_GROUPED, "Vissa brickor är inte i grupp om 3 eller fler. Gör klart dem först."},
    {TEXT_NO_SOLUTION, "Jag kan inte hitta en lösning."},
    {TEXT_YOUR_TURN, "Din tur."},
    {TEXT_ROW_NOT_YOURS, "En eller flera brickor i detta val är inte dina."},
    {TEXT_TILE_NOT_YOURS, "Denna bricka är inte din."},
    {TEXT_NOT_A_GROUP, "Dessa brickor utgör inte en godkänd grupp."},
    {TEXT_NEED_30, "Du behöver 30 poäng eller mer för att öppna."},
    {TEXT_I_DRAW, "Jag tar en bricka."},
    {TEXT_UNEXPECTED_ERROR, "Ett oväntat fel har uppstått."},
    {TEXT_I_WANT_TO_PLAY, "Jag vill spela nu."},
    {TEXT_MAKING_ROOM, "Jag gör plats för 8 brickor för säkerhets skull."},
    {TEXT_OPEN_FIRST, "Du kan inte använda dessa brickor innan du öppnat med 30 eller mer."},
    {TEXT_GROUPS_OF_THREE, "Du kan inte öppna spelet på grund av en ogiltig grupp av brickor."},
    {TEXT_OPENING_ACCEPTED, "Din öppning är godkänd."},
    {TEXT_SAVE_QUESTION, "Vill du spara ditt spel?"},
    {TEXT_DRAW_OR_PLAY, "Du måste antingen dra en bricka eller spela en bricka innan du avslutar din tur."},
    {TEXT_GAME_OVER, "Spelet är slut. Tryck på timglaset för att se återstående brickor."},
    {TEXT_TURN_UNDONE, "Nubo återställer spelet som det var innan du spelade."},
    {TEXT_GROUPS_INVALID, "Dessa grupper av brickor är ogiltiga."},
    {TEXT_YOU_WON, "Du vann. Tryck på timglaset för att se återstående brickor."},
    {TEXT_I_WON, "Jag vann. Tryck på timglaset för att se återstående brickor."},
    {TEXT_PLAYED_TILES, "Spelade brickor"},
    {TEXT_DRAWN_GAME, "Oavgjort, inga fler brickor att dra."},
    {TEXT_ALL_GROUPS_VALID, "Alla grupper av brickor är godkända."},
    {TEXT_CLICK_TO_BEGIN, "Klicka på detta fönster för att börja."},
    {TEXT_PROPOSED_FILE, "Nubospel.nub"},
    {TEXT_DAMAGED_FILE, "Filen %s är skadad eller inte ett sparat Nubo-spel."},
    {TEXT_NO_SUCH_FILE, "Filen %s finns inte."},
    {TEXT_KEEP_MORE_EMPTY, "Vänligen försök ha fler tomma rutor."},
    {TEXT_MY_TILES, "Nedan ser du mina brickor. Klicka för att fortsätta."},
    {TEXT_GRACE, "Du har 15 sekunder att flytta ogiltiga brickor."},
    {TEXT_MOVE_THE_GROUP, "Klicka här om du önskar flytta gruppen."},
    {TEXT_NUBO_PLAYS_FOR_YOU, "Nubo spelar för dig."},
    {TEXT_TILE_DOES_NOT_FIT, "Brickan passar inte där."},
    {TEXT_TILES_DO_NOT_FIT, "Brickorna passar inte där."},
    {TEXT_PROGRAM_NAME, "Nubo"},
    {TEXT_POOL_EMPTY, "Det finns inga fler brickor. Välj 'Nytt spel' för att börja ett nytt spel."},
    {TEXT_NO_ROOM_QUIT, "Det finns inte %s tomma rutor i följd på bordet. Nubo måste sluta."},
    {TEXT_NEED_EIGHT_EMPTY, "Det finns inte plats på bordet för ditt val. Vänligen se till att det finns minst 8 tomma platser."},
    {TEXT_OPENING_LOW, "Summan av brickorna är lägre än 30 poäng.\n\nVill du lägga till andra brickor?"},
    {TEXT_NO_ROOM, "Det finns inte plats på bordet för ditt val. Vänligen se till att det finns minst %s tomma platser."},
    {TEXT_NOT_SAVED, "Ett problem uppstod: filen %s sparades inte."},
    {TEXT_PATH_TOO_LONG, "Sökvägen till filen %s är för lång för att öppnas."},
    {TEXT_FILE_TYPE, "Sparade Nubo-spel"},
    {TEXT_WELCOME_MASTER, "Välkommen till nivå Mästare.\nVälj din tidsgräns."},
    {TEXT_ABOUT_TAGLINE, "Brickspel för 2–4 spelare"},
    {TEXT_ABOUT_LEVELS, "med datorspelare på fyra nivåer"},
    {TEXT_ABOUT_VERSION, "Version 1.0"},
    {TEXT_RESULTS_HEADING, "Statistik"},
    {TEXT_RESULTS_LOST, "Bättre lycka nästa gång!"},
    {TEXT_RESULTS_WON, "Grattis, du vann!"},
    {TEXT_RESULTS_PLAYER, "Spelare"},
    {TEXT_RESULTS_WINS, "Vinster"},
    {TEXT_RESULTS_PENALTY, "Minuspoäng"},
};

const char *SwedishText(int id)
{
    // The first entry with the id wins; a second one with the same id would never be reached.
    for (const StringEntry &entry : STRING_TABLE)
        if (entry.id == id) return entry.text;
    // An id missing from the table gives an empty string, never null, so LoadText can measure the
    // Swedish text without a null test.
    return "";
}

const char *StringText(int id) { return Translate(CONTEXT_TEXT, SwedishText(id)); }

// A UTF-8 continuation byte: a cut must not fall before one.
static int ContinuesCharacter(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The buffer must hold TEXT_SIZE bytes whatever the text's length, since up to 249 bytes and a
// terminator are written.
void LoadText(char *buffer, int id)
{
    const char *text = StringText(id);
    // Counts bytes, not characters: å, ä and ö take two each in UTF-8.
    int length = (int)strlen(text);
    if (length > TEXT_SIZE - 1) {
        // Starts at the last index that leaves room for the terminator and steps back while the
        // first dropped byte is a continuation. With an ö in bytes 248 and 249, byte 249 is a
        // continuation, so length becomes 248 and the whole letter is dropped.
        length = TEXT_SIZE - 1;
        while (length > 0 && ContinuesCharacter((unsigned char)text[length])) length--;
    }
    memcpy(buffer, text, length);
    // The copy leaves out the source's terminator, so it is added here; length is at most 249, the
    // buffer's last index.
    buffer[length] = '\0';
}
