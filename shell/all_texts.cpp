// all_texts.cpp — every text the program shows, as written, with its place: what the catalogues translate.
#include "shell/all_texts.h"

#include "platform/command_line_texts.h"
#include "platform/language.h"
#include "turns/rules_page.h"
#include "view/resources.h"
#include "view/spoken_texts.h"
#include "view/string_table.h"
#include "view/translation.h"

#include <string.h>

// Walks the program's text sources in a fixed order and hands each non-empty text, with its
// context, to the caller's function. ForEachText sets the shared callback and empties the list,
// then sends every source through Give, which drops repeats. This state is static, so the callback
// must not start another walk.
enum { LAST_TEXT_ID = 999, MAX_TEXTS = 1024 };

static const DialogTemplate *const DIALOGS[] = {
    &LANDSCAPE_DIALOG, &ABOUT_DIALOG, &TURN_DIALOG_LARGE, &TURN_DIALOG_SMALL,
    &SETTINGS_DIALOG,  &RESULTS_DIALOG, &TIME_LIMIT_DIALOG, &RULES_DIALOG,
};

// The texts given so far, so that each is given once.
static struct {
    // Only the pointers are kept, so the strings must stay unchanged until the walk ends.
    const char *context, *text;
} Given[MAX_TEXTS];
static int GivenCount;
static void (*Use)(const char *context, const char *swedish);

static void Give(const char *context, const char *text)
{
    if (!text || !*text) return;
    // Context and text must both match: one word in the menu and in a dialog is passed on twice.
    for (int i = 0; i < GivenCount; i++)
        if (strcmp(Given[i].context, context) == 0 && strcmp(Given[i].text, text) == 0) return;
    // Once the list is full a text is still passed on, but not remembered.
    if (GivenCount < MAX_TEXTS) Given[GivenCount++] = {context, text};
    Use(context, text);
}

static void GiveRulesText(const char *text) { Give(CONTEXT_RULES, text); }

// The turn prompt's name field holds the name of the person on turn, never its placeholder.
static int IsShown(const DialogTemplate *dialog, const DialogControl &c)
{
    int turnPrompt = dialog == &TURN_DIALOG_LARGE || dialog == &TURN_DIALOG_SMALL;
    return c.kind != CONTROL_ICON && c.kind != CONTROL_EDIT && !(turnPrompt && c.id == 9);
}

void ForEachText(void (*use)(const char *context, const char *swedish))
{
    Use = use;
    // Without this a second walk would skip what the first one gave.
    GivenCount = 0;
    // Tries ids 0 to 999; Give drops those that yield null or an empty string.
    for (int id = 0; id <= LAST_TEXT_ID; id++) Give(CONTEXT_TEXT, SwedishText(id));
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) Give(CONTEXT_MENU, MENU_ENTRIES[i].text);
    for (const DialogTemplate *dialog : DIALOGS) {
        Give(CONTEXT_DIALOG, dialog->title);
        for (int i = 0; i < dialog->controlCount; i++)
            if (IsShown(dialog, dialog->controls[i])) Give(CONTEXT_DIALOG, dialog->controls[i].text);
    }
    ForEachRulesText(GiveRulesText);
    for (int id = 0; id < SPOKEN_COUNT; id++) Give(CONTEXT_SPOKEN, SwedishSpokenText(id));
    for (const char *button : BOX_BUTTON_TEXTS) Give(BOX_CONTEXT, button);
    Give(LANGUAGE_NAME_CONTEXT, LanguageName(SOURCE_LANGUAGE));
    for (const char *text : COMMAND_LINE_TEXTS) Give(COMMAND_LINE_CONTEXT, text);
}
