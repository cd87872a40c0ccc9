// qt_internal.h — what the files of the Qt platform share among themselves.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "platform/platform.h"

class QWidget;
class QMainWindow;

// The queue (message_queue.cpp). Qt's callbacks only ever append to it.
void Enqueue(const Message &msg);
void EnqueueKind(int kind, int param, int code);
void EnqueueMouse(int kind, int x, int y, int flags);
int QueuedCount();
bool IsQueued(int kind);

// The main window (main_frame.cpp), made on first use.
QMainWindow *Frame();
QWidget *Board();
QImage *BoardBuffer();

// Where the drawing operations draw: the main window's back buffer, or a dialog's client area
// while the game paints it (drawing.cpp).
void DrawInto(QImage *image, QWidget *widget);
void DrawIntoBoard();
QColor GameColour(int colour);

// Pictures and other resources compiled into the program (drawing.cpp); a missing one is null.
const QImage *Picture(int picture);
QString ResourcePath(const char *kind, int id, const char *suffix);

// Qt's own texts (file dialogs, standard buttons) in Swedish whatever the system language (swedish.cpp).
void UseSwedishQtTexts();
