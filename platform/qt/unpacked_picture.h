// unpacked_picture.h — pictures kept as raw pixels, so the program draws from them with no decoding.
//
// The form: "NUPX", then width, height and bytes per line as 32-bit little-endian numbers, then the
// lines of 32-bit pixels (0xffRRGGBB) in the machine's own byte order, as the build machine wrote them.
#pragma once

#include <QByteArray>
#include <QImage>

enum { UNPACKED_HEADER_BYTES = 16 };

// The picture in the unpacked form.
QByteArray UnpackPicture(const QImage &picture);

// The picture held by `size` bytes at `data`, which must stay in place as long as the picture is used:
// the pixels are used where they lie when they are aligned for it, else copied once. Null when the
// bytes are not an unpacked picture of their own size.
QImage UnpackedPicture(const uchar *data, qint64 size);
