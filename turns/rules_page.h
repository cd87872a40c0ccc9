// rules_page.h — the rules of the game, its buttons, menu commands and keys, on a page of its own.
#pragma once

void ShowRules();                 // the page in a modal dialog; the clock stands still meanwhile
const char *RulesPageText();      // the page as the dialog shows it (formatted text)
void ForEachRulesText(void (*use)(const char *swedish));  // every text of the page, as written
