// headless.h — the platform without a window: virtual time, scripted input and answers, recorded output.
//
// Time stands still while the game computes and jumps forward only when the game waits for a message,
// to the next timer tick or scripted message. A whole game with all its animations therefore runs in
// milliseconds and is exactly repeatable. A wait for which nothing can ever come returns MSG_QUIT and
// sets HeadlessStuck, so a test sees a hang as a failure instead of hanging.
#pragma once

#include "platform/message_queue.h"
#include "platform/platform.h"

extern const Platform HeadlessPlatform;

// Sys = &HeadlessPlatform, with a fresh clock, queue, script, answers and record.
// UseHeadless starts in Swedish; ChooseLanguage (platform/language.h) gives another language, which a
// HeadlessReset keeps.
void UseHeadless();
void HeadlessReset();

unsigned HeadlessNow();                              // virtual milliseconds since the reset
void HeadlessAdvance(unsigned ms);                   // moves the clock on (timers fire as it passes)
// Scripted and posted messages enter the shared queue as the window system's input does there: a mouse
// move folds into a move that is the newest message, and beyond QUEUE_LIMIT messages are dropped.
void HeadlessAt(unsigned ms, const Message &msg);    // the message enters the queue at virtual time ms
void HeadlessPost(const Message &msg);               // the message enters the queue now
int HeadlessPending();                               // scripted messages not yet in the queue
int HeadlessQueued();                                // messages in the queue
void HeadlessClearQueue();
void HeadlessSetScreenWidth(int width);
void HeadlessSetDoubleClickTime(int ms);
void HeadlessSetConfigDir(const char *dir);
void HeadlessHaveNoConfigDir();  // as without a home folder: ConfigPath fails until the next reset or folder
extern int HeadlessStuck;

// A live source of input, like a person at the machine: when a wait finds nothing it can take and
// nothing is scripted any more, `feed` is called first and may script more messages (HeadlessAt).
// nullptr (the default) turns it off.
void HeadlessSetFeeder(void (*feed)());
// A wait whose message does not come within `ms` of virtual time (although other things, such as
// clock ticks, keep happening) is taken as one that can never end: it returns MSG_QUIT and sets
// HeadlessStuck. 0 (the default) sets no limit.
void HeadlessSetWaitLimit(unsigned ms);

// Every message box, dialog and file dialog stays up `ms` of virtual time before it answers, as a
// person reading it would (0, the default: no time at all). The timers stand still meanwhile.
void HeadlessModalWindowsTake(unsigned ms);
// Answers to modal windows, taken in order. Without a queued answer a message box answers OK (or No
// for a box with Yes and No), a file dialog is cancelled and a dialog is closed with Cancel once its script ends.
void HeadlessAnswerBox(int answer);
void HeadlessAnswerFile(const char *path);  // nullptr: cancel
// A dialog's script: actions applied one by one after DIALOG_INIT, until the dialog closes.
enum { DIALOG_ACT_CLICK = 1, DIALOG_ACT_TYPE = 2, DIALOG_ACT_PRESS_AT = 3, DIALOG_ACT_PAINT = 4 };
void HeadlessDialogAction(int action, int controlId, const char *text = nullptr, int x = 0, int y = 0);
// The state of the controls of the dialog last opened (readable after it closed).
const char *HeadlessControlText(int id);
int HeadlessControlChecked(int id);
int HeadlessControlEnabled(int id);

// What the game showed and did.
struct DrawRecord { int picture, sx, sy; Rect dst; int clipped; };
struct FillRecord { Rect area; int colour; };
enum { DRAW_LOG_SIZE = 4096, FILL_LOG_SIZE = 256, BOX_TEXT_SIZE = 512, TEXT_LOG_SIZE = 16 };
struct TextRecord { int x, y, font, colour; char text[BOX_TEXT_SIZE]; };
enum { MENU_IDS = 400, READER_LOG_SIZE = 8 };  // command ids the recorded menu marks hold
struct HeadlessRecord {
    int pictures;                 // DrawPicture calls
    DrawRecord drawLog[DRAW_LOG_SIZE];  // the most recent ones, drawLog[pictures % DRAW_LOG_SIZE] next
    int fills;
    FillRecord fillLog[FILL_LOG_SIZE];  // the most recent ones, fillLog[fills % FILL_LOG_SIZE] next
    int texts;
    char lastText[BOX_TEXT_SIZE];
    TextRecord textLog[TEXT_LOG_SIZE];  // the most recent ones, textLog[texts % TEXT_LOG_SIZE] next
    int saves, restores;
    int invalidates;
    int beeps;
    int waves;
    int lastWave;
    int boxes;
    char lastBoxText[BOX_TEXT_SIZE];
    int lastBoxStyle;
    int dialogs;
    int lastDialog;
    int cursor;
    int windowWidth, windowHeight, windowX, windowY;
    int titles;                        // SetWindowTitle calls; the last one's file and unsaved mark
    char titleFile[BOX_TEXT_SIZE];
    int titleUnsaved;
    int hiddenAtWave;  // 0 while the window shows; once HideWindow took it off, 1 + the waves played before
    int menuEntries;
    int menuEnabled[MENU_IDS];
    int menuChecked[MENU_IDS];
    const char *menuText[MENU_IDS];  // each item's text as the menu was last built
    int languageChoices;             // UseLanguageChoice calls; the last one's choice
    char languageChoice[16];
    // What a screen reader was told: each part's last text and state, how often it was told, and the
    // most recent announcements (announced[announcements % READER_LOG_SIZE] next).
    char reader[READER_PARTS][BOX_TEXT_SIZE];
    int readerState[READER_PARTS];
    int readerTold[READER_PARTS];
    int announcements;
    char announced[READER_LOG_SIZE][BOX_TEXT_SIZE];
};
extern HeadlessRecord Recorded;
const char *HeadlessLastAnnouncement();  // "" when none was made since the reset
