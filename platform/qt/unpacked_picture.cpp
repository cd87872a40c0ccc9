// unpacked_picture.cpp — writes and reads the raw-pixel form of pictures (see unpacked_picture.h).
#include "platform/qt/unpacked_picture.h"

#include <string.h>

namespace {

const char MAGIC[4] = {'N', 'U', 'P', 'X'};
enum { PIXEL_BYTES = 4, MOST_PIXELS_ACROSS = 1 << 15 };

void Put32(QByteArray *bytes, quint32 value)
{
    // Lowest byte first whatever the machine's order: 300 is written as 2C 01 00 00 in hex.
    for (int i = 0; i < 4; i++) bytes->append(char((value >> (8 * i)) & 255));
}

quint32 Read32(const uchar *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24); }

}  // namespace

QByteArray UnpackPicture(const QImage &picture)
{
    // The reader takes four bytes a pixel for granted, so any other format is converted before its
    // lines are copied.
    QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(MAGIC, sizeof MAGIC);
    Put32(&bytes, pixels.width());
    Put32(&bytes, pixels.height());
    Put32(&bytes, pixels.width() * PIXEL_BYTES);
    for (int y = 0; y < pixels.height(); y++)
        bytes.append((const char *)pixels.constScanLine(y), pixels.width() * PIXEL_BYTES);
    return bytes;
}

QImage UnpackedPicture(const uchar *data, qint64 size)
{
    if (!data || size < UNPACKED_HEADER_BYTES || memcmp(data, MAGIC, sizeof MAGIC) != 0) return QImage();
    // Held in 64 bits: with the width capped below, perLine * height stays under 2^50 and cannot
    // overflow.
    qint64 width = Read32(data + 4), height = Read32(data + 8), perLine = Read32(data + 12);
    if (width <= 0 || height <= 0 || width > MOST_PIXELS_ACROSS || perLine != width * PIXEL_BYTES) return QImage();
    // The size must match exactly: 10 by 5 pixels take 16 + 40 * 5 = 216 bytes, and one more or
    // less gives a null picture.
    if (size - UNPACKED_HEADER_BYTES != perLine * height) return QImage();
    const uchar *pixels = data + UNPACKED_HEADER_BYTES;
    QImage picture(pixels, int(width), int(height), perLine, QImage::Format_RGB32);
    // QImage needs 32-bit aligned pixels; the copy owns its memory.
    if (quintptr(pixels) % alignof(quint32) != 0) return picture.copy();
    return picture;
}
