// rules_page.cpp — the rules of the game, its buttons, menu commands and keys, on a page of its own.
//
// The page is the game's own formatted text, compiled into the program in parts (headings,
// paragraphs, list items), each shown in the language in use, its list of keys written out as a table.
#include "turns/rules_page.h"

#include "platform/language.h"
#include "platform/platform.h"
#include "view/messages.h"
#include "view/resources.h"
#include "view/translation.h"

#include <stdio.h>
#include <string.h>

// Builds the rules page as one formatted string and shows it in a modal dialog. RulesPageText goes
// through the constant tables in page order (main parts, key table, closing parts), translates the
// texts and adds them through Append to the static buffer Page, with a running count of bytes used
// as the write position. ShowRules opens the dialog, and RulesProc puts the string into the page
// control when the dialog starts. ForEachRulesText visits the same tables without translating, so
// a caller gets the texts exactly as they are handed to Translate.
enum { BUTTON_OK = 1, PAGE_CONTROL = 10, PAGE_SIZE = 16384 };

// The page's parts in order: consecutive items form one list. Each text is translated whole, its
// inline markup (<b>, <i>) with it.
enum PartKind { PART_TITLE, PART_HEADING, PART_PARAGRAPH, PART_ITEM };
// One block of the page. The kind is a PartKind value and doubles as the index into the tag tables
// in AppendParts, so it must stay within that enum.
struct PagePart {
    int kind;
    const char *text;
};
// The figures in these texts (30 points, 15 seconds, 5 minutes) are plain wording, not taken from
// the constants the game plays by, so a changed rule must be changed here too. Nothing escapes the
// texts on their way to the page: an angle bracket or ampersand written here arrives as markup.
// The last heading and paragraph introduce the key table, which RulesPageText adds straight after
// this array.
static const PagePart PAGE_PARTS[] = {
    {PART_TITLE, "Spelregler"},
    {PART_HEADING, "Brickorna"},
    {PART_PARAGRAPH, "Nubo spelas med 106 brickor: talen 1 till 13 i fyra färger (svart, grön, orange och röd), två "
                     "av varje, och två jokrar. Utan jokrar är brickorna 104. Två till fyra spelare delar på datorn, "
                     "och alla platser utom den första kan spelas av Nubo. Var och en får 14 brickor på sin "
                     "brickhållare; resten ligger i högen."},
    {PART_HEADING, "Grupper: serier och set"},
    {PART_PARAGRAPH, "På bordet läggs grupper om tre brickor eller fler, med en tom ruta mellan grupperna:"},
    {PART_ITEM, "en <b>serie</b>: tal som följer på varandra i en och samma färg, till exempel röd 4, 5, 6;"},
    {PART_ITEM, "ett <b>set</b>: samma tal i olika färger, tre eller fyra brickor, till exempel svart, grön och "
                "orange 9."},
    {PART_HEADING, "Öppningen: 30 poäng"},
    {PART_PARAGRAPH, "Innan du får röra brickorna på bordet måste du öppna: under en och samma tur lägga grupper ur "
                     "din egen brickhållare som tillsammans är värda 30 poäng eller mer. En bricka är värd sitt tal; "
                     "en joker räknas som den bricka den står för. Räcker det du lagt inte till 30 när du avslutar "
                     "turen får du välja att lägga till fler brickor, annars tas turen tillbaka och du drar en bricka."},
    {PART_HEADING, "Jokrar"},
    {PART_PARAGRAPH, "En joker kan stå för vilken bricka som helst i en serie eller ett set. När du har öppnat får du "
                     "byta ut en joker på bordet mot brickan den står för och använda jokern på nytt, så länge varje "
                     "grupp är giltig när turen slutar. Med regeln <i>Ingen joker</i> (under Inställningar) spelas "
                     "utan jokrar."},
    {PART_HEADING, "Regeln 12-13-1"},
    {PART_PARAGRAPH, "Med <i>Tillåt 12-13-1</i> (under Inställningar) får en serie fortsätta efter 13 med 1 i samma "
                     "färg, till exempel orange 12, 13, 1. Annars är 13 seriens sista tal."},
    {PART_HEADING, "En tur"},
    {PART_PARAGRAPH, "På din tur lägger du brickor från brickhållaren på bordet. När du har öppnat får du också bygga "
                     "om bordet: flytta brickor mellan grupper, dela en serie, lägga till en bricka i ett set, så "
                     "länge alla grupper är giltiga när turen slutar och du har lagt minst en egen bricka. Avsluta "
                     "turen med timglaset. Kan eller vill du inte lägga något trycker du på handen och drar en bricka "
                     "ur högen. Ett bord som inte går ihop när turen slutar ser du markerat; på nivå Nybörjare och "
                     "Normal får du rätta det, på nivå Expert och Mästare får du en gång 15 sekunder, sedan tas "
                     "turen tillbaka och du drar en bricka. Återställ bordet lägger tillbaka bordet som det var när turen började."},
    {PART_PARAGRAPH, "Den som först har tömt sin brickhållare vinner. Tar högen slut slutar spelet oavgjort. "
                     "Brickorna som är kvar hos de andra blir straffpoäng: talet på varje bricka, 30 för en joker. "
                     "Resultat visar vunna spel och straffpoäng."},
    {PART_HEADING, "Tidsgränsen"},
    {PART_PARAGRAPH, "På nivå Expert och Mästare har varje tur en tidsgräns (5 minuter om du inte väljer annat: 1 "
                     "till 4 minuter eller ett antal sekunder). Klockan räknar ner och timglaset rinner ut; när tiden är slut "
                     "avslutas turen åt dig. På de andra nivåerna visar klockan hur länge turen har pågått."},
    {PART_HEADING, "Med musen"},
    {PART_PARAGRAPH, "Klicka på en bricka för att ta upp den och klicka sedan där den ska ligga, eller dra den dit. "
                     "Med Ctrl tar du upp en hel rad brickor, med Ctrl och Skift raden åt vänster. Dubbelklicka, "
                     "eller klicka med höger musknapp, så lägger Nubo det du tagit upp på bordet åt dig. Klicka på "
                     "brickan igen för att lägga tillbaka den."},
    {PART_HEADING, "Knapparna"},
    {PART_ITEM, "<b>Timglaset</b>: avslutar din tur."},
    {PART_ITEM, "<b>Handen</b> med brickan: när du inte har lagt något tar den en bricka ur högen och avslutar "
                "turen."},
    {PART_ITEM, "<b>Tre brickor med samma tal</b>: sorterar brickhållaren efter siffror."},
    {PART_ITEM, "<b>En serie</b>: sorterar brickhållaren efter färg."},
    {PART_ITEM, "<b>Bocken</b>: godkänner bordet, det vill säga visar om alla grupper är giltiga; de som inte är "
                "det markeras en stund."},
    {PART_ITEM, "<b>Frågetecknet</b>: visar brickorna som spelats denna tur."},
    {PART_ITEM, "<b>Kvasten</b> på brickhållaren: rensar bordet, lägger grupperna i ordning."},
    {PART_HEADING, "Menyerna"},
    {PART_ITEM, "<b>Nubo</b>: Nytt spel; Öppna ett sparat spel; Demonstration, där Nubo spelar alla platser; "
                "Spara och Spara som; Paus (Ctrl+P), som döljer bordet tills du väljer Fortsätt; Sluta (Ctrl+Q)."},
    {PART_ITEM, "<b>Välj</b>: nivå Nybörjare, Normal, Expert eller Mästare (de två sista med tidsgräns; Mästare "
                "söker det bästa draget över hela bordet); Inställningar: nivå, tidsgräns, regler, spelare och namn, ljud, hastighet; Se Nubos brickor (på nivå Nybörjare); "
                "Ljud på eller av; Landskap, bordets bild; Språk: systemets språk, svenska eller engelska."},
    {PART_ITEM, "<b>Hastighet</b>: hur snabbt Nubo spelar: Snabb, Normal, Sakta, Mycket sakta."},
    {PART_ITEM, "<b>Tillbehör</b>: Sortera efter färg (Ctrl+F) och efter siffror (Ctrl+S); Hjälp från Nubo "
                "(Ctrl+H, på nivå Nybörjare): Nubo lägger det den kan från din brickhållare; Spelade brickor "
                "(Ctrl+B); Godkänn (Ctrl+G); Återställ bordet (Ctrl+A); Rensa bordet (Ctrl+R); Resultat."},
    {PART_ITEM, "<b>?</b>: Spelregler (F1), den här sidan; Om Nubo."},
    {PART_HEADING, "Med tangentbordet"},
    {PART_PARAGRAPH, "Allt går också att göra med tangenterna. En gul ram visar rutan du står på; den syns så fort du "
                     "trycker på en tangent och försvinner när du klickar med musen. Den börjar på brickhållarens "
                     "första ruta."},
};
// Counted from the array, so a new part needs no number changed; the finished page must still fit
// in PAGE_SIZE bytes.
static const int PAGE_PART_COUNT = sizeof PAGE_PARTS / sizeof PAGE_PARTS[0];

// The keys the board takes (input/keyboard.cpp) and the menu's F1, each with what it does.
struct KeyHelp {
    // The left column, shown in bold. It goes through Translate like the description, since key
    // names such as Mellanslag differ between languages.
    const char *keys;
    const char *what;
};
// Rows appear on the page in this order. A key added or changed in the board's keyboard handling
// has to be entered here by hand, as nothing links the two.
static const KeyHelp KEY_HELP[] = {
    {"Piltangenterna", "flyttar den gula ramen över rutorna, som de ligger på skärmen: från bordets "
                       "nedersta rad ner till brickhållaren och tillbaka"},
    {"Home, End", "till radens första och sista ruta"},
    {"Mellanslag", "som ett klick med musen i rutan: tar upp en bricka, eller lägger det du tagit upp där"},
    {"Retur", "som ett dubbelklick: Nubo lägger det du tagit upp på bordet åt dig"},
    {"Ctrl + Mellanslag", "tar upp en hel rad brickor åt höger (med Skift också: åt vänster)"},
    {"Esc", "lägger tillbaka det du tagit upp"},
    {"T", "timglaset: avslutar din tur"},
    {"D", "tar en bricka och avslutar din tur, när du inte har lagt något"},
    {"S", "sorterar brickhållaren efter siffror"},
    {"F", "sorterar brickhållaren efter färg"},
    {"B", "visar brickorna som spelats denna tur"},
    {"G", "godkänner bordet: visar om alla grupper är giltiga"},
    {"R", "kvasten: rensar bordet"},
    {"L", "läser upp raden under ramen, grupp för grupp (på brickhållaren: hela brickhållaren)"},
    {"H", "läser upp brickorna i din brickhållare"},
    {"V", "säger vems tur det är, hur många brickor varje spelare har och hur många som är kvar att dra"},
    {"K", "läser upp klockan"},
    {"F1", "visar spelreglerna"},
};
static const int KEY_HELP_COUNT = sizeof KEY_HELP / sizeof KEY_HELP[0];

// Kept apart from PAGE_PARTS because the key table, which is not made of parts, stands between
// them.
static const PagePart CLOSING_PARTS[] = {
    {PART_PARAGRAPH, "Går ett drag inte att göra hörs ett pip och du ser varför på raden under bordet, eller så "
                     "blinkar rutan eller raden rött, även när ljudet är avstängt."},
};
static const int CLOSING_PART_COUNT = sizeof CLOSING_PARTS / sizeof CLOSING_PARTS[0];

// Shared by all calls of RulesPageText: a new call overwrites the text an earlier one returned.
static char Page[PAGE_SIZE];

// Adds text at the write position and moves the position on to the new terminator. It keeps *used
// between 0 and PAGE_SIZE - 1, so there is room for at least the terminator and the size given to
// snprintf is never 0.
static void Append(int *used, const char *text)
{
    int n = snprintf(Page + *used, PAGE_SIZE - *used, "%s", text);
    // snprintf returns the length the whole text would need, not what it stored, so a text that is
    // cut moves the position just to the last byte. With 16380 bytes used and a text of 10, the
    // room is 4, three characters are stored and the position becomes 16383. From then on further
    // texts add nothing.
    if (n > 0) *used += n < PAGE_SIZE - *used ? n : PAGE_SIZE - 1 - *used;
}

// Writes the parts one after another and puts a list element around a run of neighbouring items,
// found by comparing an item's kind with that of the parts beside it.
static void AppendParts(int *used, const PagePart *parts, int count)
{
    // Both tag arrays follow the order of PartKind: title, heading, paragraph, item. A kind added
    // or moved in the enum needs the same change in both.
    static const char *const OPEN[] = {"<h2>", "<h3>", "<p>", "<li>"};
    static const char *const CLOSE[] = {"</h2>", "</h3>", "</p>", "</li>"};
    for (int i = 0; i < count; i++) {
        int kind = parts[i].kind;
        // Opens a list at the first item of a run. The test for i == 0 comes first, so the part
        // before the array is not read. In the section on groups, the item on the serie follows a
        // paragraph and opens the list; the item on the set follows an item and does not.
        if (kind == PART_ITEM && (i == 0 || parts[i - 1].kind != PART_ITEM)) Append(used, "<ul>");
        Append(used, OPEN[kind]);
        Append(used, Translate(CONTEXT_RULES, parts[i].text));
        Append(used, CLOSE[kind]);
        // Closes the list after the last item of a run, or at the end of the array, where the
        // first test keeps the part after it from being read.
        if (kind == PART_ITEM && (i + 1 == count || parts[i + 1].kind != PART_ITEM)) Append(used, "</ul>");
    }
}

// Returns the static buffer, which the caller must not free. The page is built anew on each call,
// so it follows the language Translate uses at that moment.
const char *RulesPageText()
{
    // Starting from 0 makes the first Append overwrite the previous page, terminator included.
    int used = 0;
    AppendParts(&used, PAGE_PARTS, PAGE_PART_COUNT);
    // The table's markup is written here and not in KEY_HELP, so translators see the words alone.
    Append(&used, "<table cellpadding=\"3\">");
    for (int i = 0; i < KEY_HELP_COUNT; i++) {
        Append(&used, "<tr><td><b>");
        Append(&used, Translate(CONTEXT_RULES, KEY_HELP[i].keys));
        Append(&used, "</b></td><td>");
        Append(&used, Translate(CONTEXT_RULES, KEY_HELP[i].what));
        Append(&used, "</td></tr>");
    }
    Append(&used, "</table>");
    AppendParts(&used, CLOSING_PARTS, CLOSING_PART_COUNT);
    return Page;
}

// Hands out the Swedish texts in page order, inline markup included. They are string literals, so
// the callback may keep the pointers. It is called without a null check and must be a real
// function.
void ForEachRulesText(void (*use)(const char *swedish))
{
    for (const PagePart &part : PAGE_PARTS) use(part.text);
    // Keys and description go out as two texts, because RulesPageText translates them separately;
    // joined, they would not match what it looks up.
    for (const KeyHelp &key : KEY_HELP) {
        use(key.keys);
        use(key.what);
    }
    for (const PagePart &part : CLOSING_PARTS) use(part.text);
}

// Acts on the start of the dialog and on commands; other events pass without effect.
static void RulesProc(int event, int controlId, int, int)
{
    if (event == DIALOG_INIT) {
        // The page is built as the dialog opens, so a language changed since the last showing is
        // taken up.
        Sys->SetControlText(PAGE_CONTROL, RulesPageText());
        Sys->FocusControl(BUTTON_OK);
    } else if (event == DIALOG_COMMAND) {
        // All command ids go on to CloseOnButton, which decides whether the dialog closes.
        CloseOnButton(controlId);
    }
}

void ShowRules() { RunModal(&RULES_DIALOG, RulesProc); }
