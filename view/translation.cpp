// translation.cpp — the menu bar and the dialogs shown in the language in use, and the player's change of language.
#include "view/translation.h"

#include "ids/ids.h"
#include "platform/language.h"
#include "view/menu_marks.h"
#include "view/resources.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

enum {
    SHOWN_MENU_SIZE = 160, SHOWN_DIALOGS = 16, SHOWN_CONTROLS = 64,
    SHOWN_LANGUAGES = 16, LANGUAGE_LABEL_BYTES = 48,  // the languages' entries, with their mnemonics
};

// ---- The menu bar ------------------------------------------------------------------------------------

static MenuEntry ShownMenu[SHOWN_MENU_SIZE];

// The language a command of the choice names: "" for the desktop's, nullptr for another command.
static const char *LanguageOfCommand(int id)
{
    if (id == CMD_LANGUAGE_SYSTEM) return "";
    if (id == CMD_LANGUAGE_FIRST) return SOURCE_LANGUAGE;
    int catalogue = id - CMD_LANGUAGE_FIRST - 1;
    return catalogue >= 0 && catalogue < CATALOGUE_COUNT ? CATALOGUES[catalogue].code : nullptr;
}

static void AddShownEntry(int *count, int kind, int id, const char *text)
{
    if (*count < SHOWN_MENU_SIZE) ShownMenu[(*count)++] = MenuEntry{kind, id, text, 0};
}

// ---- The languages' own entries ------------------------------------------------------------------------
// A language is named in itself, so its entry's mnemonic is chosen here: the first letter of its name
// that no entry above it in the submenu uses ("S&venska" under "&Systemets språk", "&English").

static char LanguageLabels[SHOWN_LANGUAGES][LANGUAGE_LABEL_BYTES];

static char MnemonicOf(const char *text)
{
    const char *mark = strchr(text, '&');
    return mark && mark[1] ? (char)tolower((unsigned char)mark[1]) : 0;
}

static const char *LabelWithFreeMnemonic(int slot, const char *name, char *taken)
{
    int at = 0;
    while (name[at] && !(isascii((unsigned char)name[at]) && isalpha((unsigned char)name[at]) &&
                         !strchr(taken, tolower((unsigned char)name[at]))))
        at++;
    if (!name[at] || slot >= SHOWN_LANGUAGES) return name;  // no letter left: shown without one
    snprintf(LanguageLabels[slot], LANGUAGE_LABEL_BYTES, "%.*s&%s", at, name, name + at);
    size_t used = strlen(taken);
    taken[used] = (char)tolower((unsigned char)name[at]);
    taken[used + 1] = 0;
    return LanguageLabels[slot];
}

// After the desktop's language, Swedish and each catalogue's language, named in itself.
static void AddLanguageEntries(int *count, const char *systemEntry)
{
    char taken[SHOWN_LANGUAGES + 2] = {MnemonicOf(systemEntry), 0};
    AddShownEntry(count, MENU_SEPARATOR, 0, "");
    AddShownEntry(count, MENU_ITEM, CMD_LANGUAGE_FIRST,
                  LabelWithFreeMnemonic(0, LanguageName(SOURCE_LANGUAGE), taken));
    for (int i = 0; i < CATALOGUE_COUNT; i++)
        AddShownEntry(count, MENU_ITEM, CMD_LANGUAGE_FIRST + 1 + i,
                      LabelWithFreeMnemonic(1 + i, LanguageName(CATALOGUES[i].code), taken));
}

static void ShowLanguageChecks()
{
    for (int id = CMD_LANGUAGE_SYSTEM; LanguageOfCommand(id); id++)
        Sys->CheckMenuEntry(id, strcmp(LanguageOfCommand(id), LanguageChoice()) == 0);
}

void BuildShownMenu()
{
    int count = 0;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        const MenuEntry &e = MENU_ENTRIES[i];
        if (count < SHOWN_MENU_SIZE) {
            ShownMenu[count] = e;
            ShownMenu[count++].text = Translate(CONTEXT_MENU, e.text);
        }
        if (e.id == CMD_LANGUAGE_SYSTEM) AddLanguageEntries(&count, Translate(CONTEXT_MENU, e.text));
    }
    Sys->BuildMenu(ShownMenu, count);
    ShowLanguageChecks();
}

// ---- Dialogs -----------------------------------------------------------------------------------------

struct ShownTemplate {
    const DialogTemplate *source;
    DialogTemplate shown;
    DialogControl controls[SHOWN_CONTROLS];
};
static ShownTemplate ShownDialogs[SHOWN_DIALOGS];

// Each template has a copy of its own, so a dialog opened from inside another leaves the outer one's.
static ShownTemplate *SlotFor(const DialogTemplate *dialog)
{
    for (ShownTemplate &slot : ShownDialogs)
        if (slot.source == dialog || !slot.source) return &slot;
    return nullptr;
}

static const char *ShownControlText(const DialogControl &c)
{
    return c.kind == CONTROL_ICON || !c.text ? c.text : Translate(CONTEXT_DIALOG, c.text);
}

const DialogTemplate *ShownDialog(const DialogTemplate *dialog)
{
    ShownTemplate *slot = SlotFor(dialog);
    if (!slot || dialog->controlCount > SHOWN_CONTROLS) return dialog;
    slot->source = dialog;
    slot->shown = *dialog;
    slot->shown.title = dialog->title ? Translate(CONTEXT_DIALOG, dialog->title) : nullptr;
    for (int i = 0; i < dialog->controlCount; i++) {
        slot->controls[i] = dialog->controls[i];
        slot->controls[i].text = ShownControlText(dialog->controls[i]);
    }
    slot->shown.controls = slot->controls;
    return &slot->shown;
}

// ---- The change of language --------------------------------------------------------------------------

int LanguageCommand(int id)
{
    const char *choice = LanguageOfCommand(id);
    if (!choice) return 0;
    ChooseLanguage(choice);
    Sys->UseLanguageChoice(choice);
    BuildShownMenu();
    ApplyMenuState();
    return 1;
}
