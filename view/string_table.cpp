// string_table.cpp — every text the player reads, by id, in Swedish (UTF-8).
#include "view/string_table.h"

#include <string.h>

struct StringEntry {
    int id;
    const char *text;
};

static const StringEntry STRING_TABLE[] = {
    {1, "Vissa brickor är inte I grupp om 3 eller fler. Gör klart dem först."},
    {2, "Jag kan inte hitta en lösning."},
    {3, "Din tur."},
    {4, "Ett eller flera brickor I detta val är inte dina."},
    {5, "Denna bricka är inte din."},
    {6, "Dessa brickor utgör inte en godkänd grupp."},
    {8, "Du behöver 30 poäng eller mer för att öppna."},
    {9, "Jag tar en bricka."},
    {10, "Ett oväntat fel har uppstått."},
    {11, "Jag vill spela nu."},
    {12, "Jag gör plats för 8 brickor för säkerhets skull."},
    {13, "Du kan inte använda dessa brickor innan du öppnat med 30 eller mer."},
    {14, "Du kan inte öppna spelet på grund av en ogiltig grupp av brickor."},
    {15, "Din öppning är godkänd."},
    {17, "Vill du spara ditt spel?"},
    {18, "Du måste antingen dra en bricka eller spela en bricka innan du avslutar din tur."},
    {19, "Spelet är slut. Tryck på timglaset för att se återstående kort."},
    {20, "Nubo återställer spelet som det var innan du spelade."},
    {21, "Dessa grupper av brickor är ogiltiga."},
    {22, "Du vann. Tryck på timglaset för att se återstående kort."},
    {23, "Jag vann. Tryck på timglaset för att se återstående kort."},
    {24, "Spelade brickor"},
    {25, "Noll spel, inga fler brickor att dra."},
    {26, "Alla grupper av brickor är godkända."},
    {29, "Klicka på detta fönster för att börja."},
    {30, "SaveNubo.nub"},
    {31, "Filen %s är skadad eller inte ett sparat Nubo-spel."},
    {32, "Denna fil %s existerar inte."},
    {33, "Vänligen forsök ha fler tomma rutor."},
    {34, "Nedan ser du mina brickor. Klicka för att fortsätta."},
    {35, "Du har 15 sekunder att flytta ogiltiga brickor."},
    {36, "Klicka här om du önskar flytta gruppen."},
    {50, "Brickan passar inte där."},
    {51, "Brickorna passar inte där."},
    {304, "Nubo"},
    {400, "Det finns inga fler brickor. Välj 'Nytt spel' för att börja ett nytt spel."},
    {406, "Because of a lack of %s consecutives empty cells. Nubo is forced to quit."},
    {407, "Det finns inte plats på bordet för ditt val. Vänligen se till att det finns minst 8 tomma plaster."},
    {408, "Summan av brickorna är lägre än 30 poäng.\n\nVill du lägga till andra brickor?"},
    {409, "Det finns inte plats på bordet för ditt val. Vänligen se till att det finns minst %s tomma plaster."},
    {414, "Problem uppstod, filen ej sparad %s"},
};

const char *StringText(int id)
{
    for (const StringEntry &entry : STRING_TABLE)
        if (entry.id == id) return entry.text;
    return "";
}

// A UTF-8 continuation byte: a cut must not fall before one.
static int ContinuesCharacter(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void LoadText(char *buffer, int id)
{
    const char *text = StringText(id);
    int length = (int)strlen(text);
    if (length > TEXT_SIZE - 1) {
        length = TEXT_SIZE - 1;
        while (length > 0 && ContinuesCharacter((unsigned char)text[length])) length--;
    }
    memcpy(buffer, text, length);
    buffer[length] = '\0';
}
