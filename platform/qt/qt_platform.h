// qt_platform.h — the game's platform on Qt 6: the real window, its message queue, drawing, sound, dialogs.
#pragma once

#include "platform/platform.h"

class QColor;
class QImage;
class QString;
class QMainWindow;

extern const Platform QtPlatform;

// Creates the application object (argc and argv must outlive it) in the language kept or the
// desktop's, loads Qt's texts of that language and sets Sys to the Qt platform.
void StartQt(int &argc, char **argv);
// The language of the program's texts, its command line's included: the kept choice or the desktop's
// (StartQt takes it too; before the application object is made).
void QtStartLanguage();

// Read access for the tests and the measurements.
QMainWindow *QtMainWindow();
const QImage *QtBackBuffer();
bool QtTimerRunning(int id);  // whether the game's timer `id` is started and not held
// Qt's units (logical pixels) per game pixel when the board shows at its whole scale, a game pixel
// being the whole number of device pixels nearest the screen's ratio: 1 unless that ratio is not whole.
double QtUnitsPerGamePixel();
// Sizes the window so that the board shows at that whole scale, as on a first start, and lets it follow
// the board's size again.
void QtFitWindowToBoard();
// Whether the player has given the restored window a size of his own (it then no longer follows the board's).
bool QtWindowSizedByPlayer();
// Forgets the window's size and state and the last folder kept from earlier runs.
void QtForgetWindowMemory();
// The choice of language ("" for the desktop's) kept for the program's next start.
void KeepLanguageChoice(const char *choice);
// What the sound side found, loaded for the answer as at the first sound: no module (the game goes on
// in silence with the same waits), the module but no audio output, or both.
enum { SOUND_SIDE_MISSING, SOUND_SIDE_SILENT, SOUND_SIDE_HEARD };
int QtSoundSide();
// Whether `path` is the folder `folder` or lies inside it, links resolved; false when either is missing.
bool QtInFolder(const QString &path, const QString &folder);
// Text colours readable on their ground (legible_colour.cpp): the contrast of two colours (1 to 21), and
// the colour itself when it reaches LEGIBLE_CONTRAST against the ground, else the nearest one that does.
// Every text written on the board is drawn so.
constexpr double LEGIBLE_CONTRAST = 4.5;
double ContrastRatio(const QColor &a, const QColor &b);
QColor LegibleOn(const QColor &text, const QColor &ground);
// The last text the game told a screen reader for a part (READER_*).
QString QtReaderText(int part);
// Says at once what waits to be announced, joined in the order it came (a timer does so in play);
// whether anything waits; how many times an announcement has shown.
void QtSayWaitingAnnouncements();
bool QtAnnouncementsWaiting();
int QtAnnouncementsShown();
// Whether picture resource `picture` is read and kept in memory.
bool QtPictureHeld(int picture);
// Puts `image` in place of picture resource `picture` (tests draw from pictures whose pixels they know).
void QtUsePicture(int picture, const QImage &image);

// The playing time of a RIFF WAVE image in milliseconds, rounded up, from its own header: the data
// chunk's size over the format chunk's byte rate. -1 when the image is not a readable PCM wave.
long WaveLengthMs(const unsigned char *wave, long size);
