// unpacked_picture_test.cpp — the raw-pixel form of pictures: read back as written, used in place,
// refused when damaged; and the sheets the build unpacked hold the committed pictures' pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QResource>

#include <functional>
#include <vector>

#include "platform/qt/unpacked_picture.h"

namespace {

QImage Sample()
{
    QImage picture(5, 3, QImage::Format_RGB32);
    // No two pixels share a colour, since red follows x and green follows y, so swapped or shifted
    // pixels show up. The largest values, 160, 160 and 30, fit a byte.
    for (int y = 0; y < picture.height(); y++)
        for (int x = 0; x < picture.width(); x++) picture.setPixel(x, y, qRgb(40 * x, 80 * y, 7 * x + y));
    return picture;
}

// The bytes at an offset from a 16-byte boundary, as they may lie in the program.
struct Placed {
    std::vector<quint32> store;
    // Points into `store`, so it holds only while this object lives, and a copy of the object
    // would still point into the first one's store.
    uchar *at;
    // The division drops up to 3 bytes; the 8 extra words make up for them and leave room for the
    // offset.
    Placed(const QByteArray &bytes, int offset) : store(bytes.size() / 4 + 8)
    {
        at = (uchar *)store.data() + offset;
        memcpy(at, bytes.constData(), bytes.size());
    }
};

TEST(UnpackedPicture, ReadsBackWhatWasWrittenInPlaceWhenAlignedElseAsACopy)
{
    QByteArray bytes = UnpackPicture(Sample());
    for (int offset : {0, 4, 1, 3}) {
        // Declared before the image that may borrow its bytes, and so destroyed after it.
        Placed placed(bytes, offset);
        QImage read = UnpackedPicture(placed.at, bytes.size());
        ASSERT_FALSE(read.isNull()) << offset;
        EXPECT_EQ(read, Sample()) << offset;
        // constBits gives the address without detaching; bits() could copy the pixels first and
        // make every case look like a copy.
        bool inPlace = read.constBits() == placed.at + UNPACKED_HEADER_BYTES;
        EXPECT_EQ(inPlace, offset % 4 == 0) << offset;
    }
}

TEST(UnpackedPicture, RefusesBytesThatAreNotAWholeUnpackedPicture)
{
    struct Damage {
        const char *what;
        std::function<void(QByteArray &)> apply;
    };
    // Each case breaks one thing in a good 5 by 3 picture. The width starts at byte 4, the height
    // at byte 8 and the line length at byte 12, lowest byte first: the line length goes from 20 to
    // 24, the height from 3 to 4, and 0x7f in byte 7 makes the width over two thousand million.
    const Damage damages[] = {
        {"another magic", [](QByteArray &b) { b[0] = 'X'; }},
        {"one byte short", [](QByteArray &b) { b.chop(1); }},
        {"one byte too many", [](QByteArray &b) { b.append('\0'); }},
        {"a header alone", [](QByteArray &b) { b.truncate(UNPACKED_HEADER_BYTES); }},
        {"less than a header", [](QByteArray &b) { b.truncate(10); }},
        {"zero width", [](QByteArray &b) { b[4] = b[5] = b[6] = b[7] = 0; }},
        {"a line length that is not the width's", [](QByteArray &b) { b[12] = char(b[12] + 4); }},
        {"a height beyond the bytes", [](QByteArray &b) { b[8] = char(b[8] + 1); }},
        {"a width far beyond any picture", [](QByteArray &b) { b[7] = 0x7f; }},
    };
    for (const Damage &d : damages) {
        // A fresh copy for every case, so that damages do not add up.
        QByteArray bytes = UnpackPicture(Sample());
        d.apply(bytes);
        Placed placed(bytes, 0);
        EXPECT_TRUE(UnpackedPicture(placed.at, bytes.size()).isNull()) << d.what;
    }
    EXPECT_TRUE(UnpackedPicture(nullptr, 100).isNull());
}

TEST(UnpackedPicture, EverySheetOfTheProgramHoldsItsCommittedPicture)
{
    for (int sheet = 100; sheet <= 105; sheet++) {
        QResource raw(QString(":/sheet%1.pixels").arg(sheet));
        ASSERT_TRUE(raw.isValid()) << sheet;
        // A compressed resource would have to be expanded into other memory first, and its pixels
        // could not be used where they lie.
        EXPECT_EQ(raw.compressionAlgorithm(), QResource::NoCompression) << sheet;
        QImage unpacked = UnpackedPicture(raw.data(), raw.size());
        EXPECT_EQ(unpacked.constBits(), raw.data() + UNPACKED_HEADER_BYTES) << sheet << " is used where it lies";
        QImage committed(QString(":/sheet%1.png").arg(sheet));
        // The PNG may decode to another pixel format, and images of different formats do not
        // compare equal, so it is converted first.
        EXPECT_EQ(unpacked, committed.convertToFormat(QImage::Format_RGB32)) << sheet;
    }
}

}  // namespace
