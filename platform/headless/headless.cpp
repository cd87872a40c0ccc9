// headless.cpp — the platform without a window: virtual clock, scripted queue, recorded drawing and answers.
#include "platform/headless/headless.h"

#include "platform/file_access.h"
#include "platform/language.h"
#include "platform/message_queue.h"

#include <stdio.h>
#include <string.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Stands in for a window system by filling the table of platform functions with ones that run on a
// virtual clock and write what the game does into one record. Input comes from a time-sorted
// script or a direct post, passes through Arrive into the shared message queue, and is taken out
// by WaitMessage or FindMessage. When the queue holds nothing suitable, waiting moves the clock to
// the next scripted message or timer tick. Modal windows take their answers from lists queued
// beforehand. The record is also read back as state: the window's place and the menu's enabled
// marks come from it. Everything lives in file-level variables, so a run should begin with
// UseHeadless or HeadlessReset.
HeadlessRecord Recorded;
// Stays 1 once a wait was given up, until HeadlessReset clears it.
int HeadlessStuck;

namespace {

// due is a point on the virtual clock, not a remaining time, so holding a timer still means moving
// due forward.
struct Timer { int id; unsigned interval; unsigned due; };
struct Scripted { unsigned at; Message msg; };
struct DialogAction { int action, id, x, y; std::string text; };
// The defaults matter because looking up an unknown id in the map creates its entry: such a
// control is empty, unchecked and enabled.
struct Control { std::string text; int checked = 0; int enabled = 1; };

unsigned now;
std::vector<Timer> timers;
std::vector<Scripted> script;  // sorted by time, stable
std::deque<int> boxAnswers;
std::deque<std::string> fileAnswers;
// Runs in step with fileAnswers, one flag for each path, so both must be pushed and popped
// together.
std::deque<bool> fileCancels;
std::deque<DialogAction> dialogActions;
std::map<int, Control> controls;
int dialogOpen, dialogResult;
int screenWidth = 1280, doubleClickTime = 500;
int pointerX, pointerY;
std::string configDir;
bool noConfigDir;
void (*feeder)();
unsigned waitLimit;
unsigned modalMs;  // how long every modal window stays up
bool menuItems[MENU_IDS];  // the ids the menu bar holds

// The text cut to the record's room with its terminating zero, as snprintf("%s") would write it, and
// its length kept. The recording runs for every text the board writes, so it copies without
// formatting, in one pass a byte at a time: the texts are short, and a block copy's start costs more.
template <size_t N> size_t Keep(char (&record)[N], const char *utf8)
{
    // With room for 4 bytes, "abcdef" is kept as "abc" and 3 is returned. The cut counts bytes, so
    // it can fall inside a UTF-8 character.
    size_t length = 0;
    for (; length < N - 1 && utf8[length]; length++) record[length] = utf8[length];
    record[length] = '\0';
    return length;
}

bool IsMouse(int kind) { return kind >= MSG_MOUSE_FIRST && kind <= MSG_MOUSE_LAST; }

// A command whose menu entry is grayed when it arrives goes nowhere, as a grayed entry or its
// accelerator sends nothing on screen.
bool IsGrayedCommand(const Message &m)
{
    // Only ids the built menu holds as items can be grayed; a command with no menu entry passes,
    // whatever its mark says. The range test comes first because param indexes both arrays.
    return m.kind == MSG_COMMAND && m.param >= 0 && m.param < MENU_IDS && menuItems[m.param] &&
           !Recorded.menuEnabled[m.param];
}

// The pointer is where the newest mouse message put it, whether or not the queue had room for it.
void FollowPointer(const Message &m)
{
    if (!IsMouse(m.kind)) return;
    pointerX = m.x;
    pointerY = m.y;
}

// Input from outside the game (the script, a test's post) enters the queue as a window system's
// does: mouse moves fold.
void Arrive(const Message &m)
{
    // Graying is judged when the message arrives, not when it was scripted, so the game may gray
    // or enable the entry in between.
    if (IsGrayedCommand(m)) return;
    FollowPointer(m);
    if (IsMouse(m.kind))
        QueueMouse(m);
    else
        QueueAppend(m);
}

void DeliverDue()
{
    // Because the script is sorted by time, the due messages form its front; they are delivered in
    // order and then erased in one go.
    size_t n = 0;
    while (n < script.size() && script[n].at <= now) Arrive(script[n++].msg);
    script.erase(script.begin(), script.begin() + n);
}

// The time of the next thing that can happen: a timer's tick or a scripted message; false if none.
bool NextEvent(unsigned *at)
{
    bool found = false;
    // An equal time does not replace an earlier find, and *at is left unset when there are neither
    // timers nor scripted messages.
    for (const Timer &t : timers)
        if (!found || t.due < *at) { *at = t.due; found = true; }
    if (!script.empty() && (!found || script.front().at < *at)) { *at = script.front().at; found = true; }
    return found;
}

// Steps from event to event instead of jumping, so a repeating timer gives each of its ticks:
// advancing from 0 to 35 with a 10 ms timer queues ticks at 10, 20 and 30 and leaves the clock at
// 35.
void RunClockTo(unsigned target)
{
    for (;;) {
        unsigned at;
        if (!NextEvent(&at) || at > target) break;
        now = at;
        // Scripted messages go in before the ticks of the same millisecond, which keeps the order
        // the same in every run.
        DeliverDue();
        for (Timer &t : timers)
            if (t.due <= now) {
                QueueTimerTick(t.id);
                // Setting the next due time past now is what lets the loop above come to an end.
                t.due = now + t.interval;
            }
    }
    now = target;
    DeliverDue();
}

// A modal window up for modalMs of virtual time: the timers stand still meanwhile, as the game's
// and a file dialog's own holding keeps them, and scripted messages still arrive.
void ModalTime()
{
    if (!modalMs) return;
    // The shift must come before the clock runs, or the timers would tick under the modal window.
    // At time 100, with a timer due at 130 and a window lasting 50 ms, the timer moves to 180, the
    // clock stops at 150, and 30 ms are still left.
    for (Timer &t : timers) t.due += modalMs;
    RunClockTo(now + modalMs);
}

int GiveUpWaiting(Message *msg)
{
    HeadlessStuck = 1;
    *msg = Message{};
    msg->kind = MSG_QUIT;
    return 0;
}

// Takes the first queued message in the asked range, and otherwise lets time pass one event at a
// time until one appears. The result is 0 for MSG_QUIT and nonzero for other messages.
int WaitMessage(Message *msg, int first, int last)
{
    unsigned started = now;
    for (;;) {
        DeliverDue();
        if (QueueFind(msg, first, last, 1)) return msg->kind != MSG_QUIT;
        // The feeder runs before the next event is looked for, so what it scripts now can still
        // save the wait from being given up. It is asked again on each pass that finds the script
        // empty.
        if (script.empty() && feeder) feeder();
        unsigned at;
        // The limit is measured from the start of this wait to the next event: with a limit of
        // 1000 and a start at 500, an event at 1500 is still run, while one at 1501 ends the wait.
        if (!NextEvent(&at) || (waitLimit && at - started > waitLimit)) return GiveUpWaiting(msg);
        RunClockTo(at);
    }
}

// Looks without waiting: messages already due are delivered, but the clock does not move, so
// polling alone never brings a timer tick.
int FindMessage(Message *msg, int first, int last, int remove)
{
    DeliverDue();
    return QueueFind(msg, first, last, remove);
}

// What the game itself queues is appended as it stands, as the real queue does.
void QueueMessage(const Message *msg)
{
    if (IsGrayedCommand(*msg)) return;
    FollowPointer(*msg);
    QueueAppend(*msg);
}

void StartTimer(int id, int ms)
{
    // An interval of at least 1 is needed, since a timer due again at the same moment would keep
    // RunClockTo looping forever.
    unsigned interval = ms > 0 ? (unsigned)ms : 1;
    for (Timer &t : timers)
        if (t.id == id) {
            // Starting a running timer again restarts its count from now, and keeps one entry for
            // each id.
            t.interval = interval;
            t.due = now + interval;
            return;
        }
    timers.push_back(Timer{id, interval, now + interval});
}

void StopTimer(int id)
{
    for (size_t i = 0; i < timers.size(); i++)
        if (timers[i].id == id) {
            timers.erase(timers.begin() + i);
            break;
        }
    // Ticks already queued go too, so the game does not get a tick from a timer it has stopped.
    QueueRemoveTicks(id);
}

unsigned Milliseconds() { return now; }

void OpenWindow(const char *, int width, int height)
{
    Recorded.windowWidth = width;
    Recorded.windowHeight = height;
}

int ScreenWidth() { return screenWidth; }
int FrameHeight() { return 0; }

void PlaceWindow(int x, int y, int width, int height)
{
    Recorded.windowX = x;
    Recorded.windowY = y;
    Recorded.windowWidth = width;
    Recorded.windowHeight = height;
}

void WindowArea(Rect *outer)
{
    *outer = Rect{Recorded.windowX, Recorded.windowY, Recorded.windowX + Recorded.windowWidth,
                  Recorded.windowY + Recorded.windowHeight};
}

void Invalidate(const Rect *)
{
    // The area is not kept; the call is counted and a paint request is queued for the game to
    // answer.
    Recorded.invalidates++;
    QueuePaintRequest();
}

void PointerPosition(int *x, int *y)
{
    *x = pointerX;
    *y = pointerY;
}

int DoubleClickTime() { return doubleClickTime; }

void SetWindowTitle(const char *gameFile, int unsaved)
{
    Recorded.titles++;
    snprintf(Recorded.titleFile, sizeof Recorded.titleFile, "%s", gameFile ? gameFile : "");
    Recorded.titleUnsaved = unsaved;
}

void DrawPicture(int picture, int sx, int sy, const Rect *dst, const Point *, int clipCount)
{
    // The counter picks the slot before it goes up, so once DRAW_LOG_SIZE pictures are logged the
    // next overwrites the oldest. Of the clip points only their presence is kept.
    Recorded.drawLog[Recorded.pictures % DRAW_LOG_SIZE] = DrawRecord{picture, sx, sy, *dst, clipCount > 0};
    Recorded.pictures++;
}

void FillArea(const Rect *area, int colour)
{
    Recorded.fillLog[Recorded.fills % FILL_LOG_SIZE] = FillRecord{*area, colour};
    Recorded.fills++;
}
int fontHeights[FONT_COUNT];

void MakeFont(int font, const char *, int height, int)
{
    // Heights are remembered because TextWidth computes from them; a font never made has height 0,
    // and so its texts have width 0.
    if (font >= 0 && font < FONT_COUNT) fontHeights[font] = height;
}

// Without a window system's fonts every character is taken as half the font's height across: the same
// width on every run and machine.
int TextWidth(const char *utf8, int font)
{
    int characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "på" is 3 bytes but 2
    // characters, and 16 wide in a font 16 high.
    for (const char *c = utf8 ? utf8 : ""; *c; c++)
        if (((unsigned char)*c & 0xC0) != 0x80) characters++;
    int height = font >= 0 && font < FONT_COUNT ? fontHeights[font] : 0;
    return characters * height / 2;
}

void WriteText(int x, int y, const char *utf8, int font, int colour)
{
    TextRecord &r = Recorded.textLog[Recorded.texts % TEXT_LOG_SIZE];
    r.x = x;
    r.y = y;
    r.font = font;
    r.colour = colour;
    size_t length = Keep(r.text, utf8 ? utf8 : "");
    Recorded.texts++;
    static_assert(sizeof Recorded.lastText == sizeof r.text, "the last text is kept as its record is");
    // The length from Keep lets this copy just the text and its terminating zero instead of the
    // whole buffer.
    memcpy(Recorded.lastText, r.text, length + 1);
}

void SaveArea(int, const Rect *) { Recorded.saves++; }
void RestoreArea(int, int, int) { Recorded.restores++; }
void ShowCursor(int cursor) { Recorded.cursor = cursor; }
void DefaultBeep() { Recorded.beeps++; }

void PlayWave(int sound)
{
    Recorded.waves++;
    Recorded.lastWave = sound;
}

int AskUser(const char *text, const char *, int style)
{
    Recorded.boxes++;
    // Time passes before the answer is chosen, so messages scripted for that span are in the queue
    // when the box returns.
    ModalTime();
    snprintf(Recorded.lastBoxText, sizeof Recorded.lastBoxText, "%s", text);
    Recorded.lastBoxStyle = style;
    if (!boxAnswers.empty()) {
        int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    // The low four bits of the style select the buttons; the other bits do not affect the default
    // answer.
    int buttons = style & 0x0F;
    return buttons == BOX_YES_NO || buttons == BOX_YES_NO_CANCEL ? ANSWER_NO : ANSWER_OK;
}

void ApplyDialogAction(const DialogAction &a, DialogProc proc)
{
    switch (a.action) {
    case DIALOG_ACT_CLICK:
        // A disabled control ignores clicks and typing, but the action is still used up.
        if (controls[a.id].enabled) proc(DIALOG_COMMAND, a.id, 0, 0);
        break;
    case DIALOG_ACT_TYPE:
        if (controls[a.id].enabled) {
            // The text is replaced whole, not appended to, and set before the procedure is told,
            // so the procedure reads the new text.
            controls[a.id].text = a.text;
            proc(DIALOG_COMMAND, a.id, 0, 0);
        }
        break;
    case DIALOG_ACT_PRESS_AT: proc(DIALOG_CLICK, 0, a.x, a.y); break;
    case DIALOG_ACT_PAINT: proc(DIALOG_PAINT, 0, 0, 0); break;
    }
}

int RunDialog(const DialogTemplate *dialog, DialogProc proc)
{
    Recorded.dialogs++;
    Recorded.lastDialog = dialog->id;
    controls.clear();
    for (int i = 0; i < dialog->controlCount; i++)
        controls[dialog->controls[i].id].text = dialog->controls[i].text ? dialog->controls[i].text : "";
    // Set before DIALOG_INIT so that a procedure may close the dialog, with its result, while
    // initializing; the action loop is then skipped.
    dialogOpen = 1;
    dialogResult = ANSWER_CANCEL;
    proc(DIALOG_INIT, 0, 0, 0);
    ModalTime();
    // Actions left over when the dialog closes stay queued and go to the next dialog opened.
    while (dialogOpen && !dialogActions.empty()) {
        // Copied before the pop, because the procedure works with the action after its place in
        // the queue is gone.
        DialogAction a = dialogActions.front();
        dialogActions.pop_front();
        ApplyDialogAction(a, proc);
    }
    // The controls are left as they are, so a test can read them until the next dialog clears
    // them.
    dialogOpen = 0;
    return dialogResult;
}

void CloseDialog(int result)
{
    dialogOpen = 0;
    dialogResult = result;
}

void SetControlText(int id, const char *utf8) { controls[id].text = utf8; }

int ControlText(int id, char *buffer, int size)
{
    snprintf(buffer, size, "%s", controls[id].text.c_str());
    return (int)strlen(buffer);
}

void CheckControl(int id, int on) { controls[id].checked = on; }
int ControlChecked(int id) { return controls[id].checked; }
void EnableControl(int id, int on) { controls[id].enabled = on; }
void FocusControl(int) {}

int ChooseFile(char *path, int size)
{
    ModalTime();
    if (fileAnswers.empty()) return 0;
    std::string answer = fileAnswers.front();
    bool cancel = fileCancels.front();
    fileAnswers.pop_front();
    fileCancels.pop_front();
    if (cancel) return 0;
    snprintf(path, size, "%s", answer.c_str());
    // 1 means a path was chosen, 0 a cancel and -1 a path that was cut. The terminating zero needs
    // room as well: a path of 4 bytes fits a size of 5 but not of 4.
    return (int)answer.size() < size ? 1 : -1;
}

int ChooseOpenFile(char *path, int size, const char *, const char *) { return ChooseFile(path, size); }
int ChooseSaveFile(char *path, int size, const char *, const char *) { return ChooseFile(path, size); }

void BuildMenu(const MenuEntry *entries, int count)
{
    Recorded.menuEntries = count;
    memset(menuItems, 0, sizeof menuItems);
    for (int i = 0; i < count; i++)
        if (entries[i].id >= 0 && entries[i].id < MENU_IDS) {
            menuItems[entries[i].id] = entries[i].kind == MENU_ITEM;
            // Only the pointer is stored, so the entry's text must live as long as the record is
            // read.
            if (entries[i].kind == MENU_ITEM) Recorded.menuText[entries[i].id] = entries[i].text;
            // Entries start enabled and unchecked after each build, so the game must set its marks
            // again after rebuilding the menu.
            Recorded.menuEnabled[entries[i].id] = 1;
            Recorded.menuChecked[entries[i].id] = 0;
        }
}

void EnableMenuEntry(int id, int on)
{
    if (id >= 0 && id < MENU_IDS) Recorded.menuEnabled[id] = on;
}

void CheckMenuEntry(int id, int on)
{
    if (id >= 0 && id < MENU_IDS) Recorded.menuChecked[id] = on;
}

int ConfigPath(char *path, int size, const char *name)
{
    if (noConfigDir) return 0;
    // With no folder set, the system's temporary folder is looked up once and kept for later
    // calls.
    if (configDir.empty()) configDir = std::filesystem::temp_directory_path().string();
    int n = snprintf(path, size, "%s/%s", configDir.c_str(), name);
    // A path that would be cut counts as a failure, as does an error from snprintf.
    return n > 0 && n < size;
}

// The desktop's settings file of a headless run is the record.
void UseLanguageChoice(const char *choice)
{
    Recorded.languageChoices++;
    snprintf(Recorded.languageChoice, sizeof Recorded.languageChoice, "%s", choice ? choice : "");
}

void HideWindow()
{
    // Only the first hiding counts. The added 1 tells a window hidden before any wave, which gives
    // 1, from one still showing, which gives 0.
    if (!Recorded.hiddenAtWave) Recorded.hiddenAtWave = 1 + Recorded.waves;
}

void TellReader(int part, const char *utf8, int state, const Rect *)
{
    if (part < 0 || part >= READER_PARTS) return;
    const char *text = utf8 ? utf8 : "";
    Keep(Recorded.reader[part], text);
    Recorded.readerState[part] = state;
    Recorded.readerTold[part]++;
    // Announcements are logged as well as kept as the part's last text, so several made in quick
    // succession can still be told apart.
    if (part == READER_ANNOUNCE) Keep(Recorded.announced[Recorded.announcements++ % READER_LOG_SIZE], text);
}

}  // namespace

// The functions are matched to the members of Platform by position, so their order here must
// follow its declaration.
const Platform HeadlessPlatform = {
    WaitMessage, FindMessage, QueueMessage,
    StartTimer, StopTimer, Milliseconds,
    OpenWindow, ScreenWidth, FrameHeight, PlaceWindow, WindowArea, Invalidate, PointerPosition, DoubleClickTime,
    SetWindowTitle, HideWindow,
    DrawPicture, FillArea, MakeFont, WriteText, TextWidth, SaveArea, RestoreArea,
    ShowCursor, DefaultBeep, PlayWave,
    AskUser, RunDialog, CloseDialog, SetControlText, ControlText, CheckControl, ControlChecked, EnableControl,
    FocusControl, ChooseOpenFile, ChooseSaveFile,
    BuildMenu, EnableMenuEntry, CheckMenuEntry,
    ConfigPath, UseLanguageChoice,
    ReadRegularFile, ReplaceFileWhole,
    TellReader,
};

void HeadlessReset()
{
    now = 0;
    noConfigDir = false;
    timers.clear();
    ResetMessageQueue();
    script.clear();
    boxAnswers.clear();
    fileAnswers.clear();
    fileCancels.clear();
    dialogActions.clear();
    controls.clear();
    dialogOpen = 0;
    screenWidth = 1280;
    doubleClickTime = 500;
    pointerX = pointerY = 0;
    HeadlessStuck = 0;
    feeder = nullptr;
    waitLimit = 0;
    modalMs = 0;
    // Has to go together with the record: clearing the enabled marks alone would make every item
    // of the old menu count as grayed and swallow its commands.
    memset(menuItems, 0, sizeof menuItems);
    memset(fontHeights, 0, sizeof fontHeights);
    // Clearing by bytes is right only while HeadlessRecord holds plain data; a member such as
    // std::string would be broken by it.
    memset(&Recorded, 0, sizeof Recorded);
}

void UseHeadless()
{
    Sys = &HeadlessPlatform;
    ChooseLanguage(SOURCE_LANGUAGE);
    HeadlessReset();
}

unsigned HeadlessNow() { return now; }
void HeadlessAdvance(unsigned ms) { RunClockTo(now + ms); }

void HeadlessAt(unsigned ms, const Message &msg)
{
    // Searching back from the end places a message after those with the same time: into times 10,
    // 20, 20, 30 a new 20 goes at index 3, so equal times arrive in the order they were scripted.
    size_t i = script.size();
    while (i > 0 && script[i - 1].at > ms) i--;
    script.insert(script.begin() + i, Scripted{ms, msg});
}

// Goes the way of scripted input, so mouse moves fold here, unlike messages the game queues
// through QueueMessage.
void HeadlessPost(const Message &msg) { Arrive(msg); }

int HeadlessPending() { return (int)script.size(); }
int HeadlessQueued() { return QueuedMessages(); }
void HeadlessClearQueue() { ResetMessageQueue(); }
void HeadlessSetScreenWidth(int width) { screenWidth = width; }
void HeadlessSetDoubleClickTime(int ms) { doubleClickTime = ms; }
void HeadlessSetConfigDir(const char *dir)
{
    configDir = dir ? dir : "";
    noConfigDir = false;
}

void HeadlessHaveNoConfigDir() { noConfigDir = true; }
void HeadlessSetFeeder(void (*feed)()) { feeder = feed; }
void HeadlessSetWaitLimit(unsigned ms) { waitLimit = ms; }
void HeadlessModalWindowsTake(unsigned ms) { modalMs = ms; }
void HeadlessAnswerBox(int answer) { boxAnswers.push_back(answer); }

void HeadlessAnswerFile(const char *path)
{
    fileAnswers.push_back(path ? path : "");
    // The flag is what marks a cancel, since the path list holds an empty string for it.
    fileCancels.push_back(path == nullptr);
}

void HeadlessDialogAction(int action, int controlId, const char *text, int x, int y)
{
    dialogActions.push_back(DialogAction{action, controlId, x, y, text ? text : ""});
}

// The pointer belongs to the stored control, so it should be used before the text changes or
// another dialog opens.
const char *HeadlessControlText(int id) { return controls[id].text.c_str(); }
int HeadlessControlChecked(int id) { return controls[id].checked; }
int HeadlessControlEnabled(int id) { return controls[id].enabled; }

const char *HeadlessLastAnnouncement()
{
    if (Recorded.announcements == 0) return "";
    // The counter points at the next slot, so the newest is one back: after 9 announcements it is
    // in slot 8 % 8 = 0. The test above keeps the index from going negative.
    return Recorded.announced[(Recorded.announcements - 1) % READER_LOG_SIZE];
}
