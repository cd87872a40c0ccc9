// buffers.cpp — back buffers in game pixels, the game's colours in Qt's terms, the resources' paths.
#include <QApplication>
#include <QImage>
#include <QPalette>

#include "platform/qt/qt_internal.h"

// Buffers carry their whole scale as the device pixel ratio, so painters and GameRect count in
// game pixels while the image holds scale times as many each way.
int WholeScale(double ratio)
{
    // Rounds to nearest: 1.5 gives 2, 1.25 gives 1.
    int scale = int(ratio + 0.5);
    return scale > 1 ? scale : 1;
}

QImage NewBuffer(int width, int height, int scale)
{
    QImage buffer(width * scale, height * scale, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(scale);
    return buffer;
}

QRect GameRect(const QImage &buffer) { return QRect(QPoint(0, 0), buffer.deviceIndependentSize().toSize()); }

QColor GameColour(int colour)
{
    if (colour == COLOUR_WINDOW) return QApplication::palette().color(QPalette::Window);
    // Red is the high byte: 0x607068 gives 96, 112, 104.
    return QColor((colour >> 16) & 255, (colour >> 8) & 255, colour & 255);
}

QString ResourcePath(const char *kind, int id, const char *suffix)
{
    // "icon", 301 and ".png" give ":/icon301.png".
    return QString(":/%1%2%3").arg(kind).arg(id).arg(suffix);
}
