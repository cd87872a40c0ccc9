// font_fit_test.cpp — a font is fitted to its cell at the largest pixel size whose lines fit, the size
// that trying every size downward from the cell height finds.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/qt/qt_internal.h"

namespace {

int ByTryingEverySize(QFont font, int height)
{
    int size = height > 1 ? height : 1;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--size);
    return size;
}

QFont Face(const char *family, bool bold, bool fixedPitch)
{
    QFont font;
    font.setFamily(family);
    if (fixedPitch) {
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

TEST(FontFit, TheFittedSizeIsTheLargestWhoseLinesFit)
{
    const QFont faces[] = {Face("Arial", true, false), Face("monospace", true, true), Face("DejaVu Sans", false, false),
                           Face("Liberation Serif", false, false)};
    const int heights[] = {0, 1, 3, 6, 9, 12, 16, 17, 20, 28, 40, 64};
    for (const QFont &face : faces)
        for (int height : heights)
            EXPECT_EQ(FittedPixelSize(face, height), ByTryingEverySize(face, height)) << face.family().toStdString() << " " << height;
}

// The sizes are tried on one loaded face; every face this machine has, plain and bold, must size as
// loading it at each size does.
TEST(FontFit, EveryInstalledFaceFitsAsLoadingEachSizeWould)
{
    const int heights[] = {9, 17, 28};
    ASSERT_FALSE(QFontDatabase::families().isEmpty());
    for (const QString &family : QFontDatabase::families())
        for (bool bold : {false, true})
            for (int height : heights) {
                QFont face = Face(family.toUtf8().constData(), bold, false);
                EXPECT_EQ(FittedPixelSize(face, height), ByTryingEverySize(face, height)) << family.toStdString() << " " << height;
            }
}

}  // namespace
