// game_pixels.h — the Qt tests read the back buffer in game pixels whatever the screen's density.
#pragma once

#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>
#include <QImage>

// One pixel per game pixel of the back buffer (the top-left of its block on a dense screen). Pictures
// repeat their pixels without smoothing, so where only pictures and fills are drawn every block is of
// one colour; `mixed` counts the device pixels that differ from their block's first (text is drawn
// at the full density and so mixes).
inline QImage BoardInGamePixels(int *mixed = nullptr)
{
    const QImage &buffer = *QtBackBuffer();
    int scale = int(buffer.devicePixelRatio());
    EXPECT_EQ(buffer.devicePixelRatio(), scale) << "a game pixel must be whole device pixels";
    QImage game(buffer.width() / scale, buffer.height() / scale, QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < game.height(); y++)
        for (int x = 0; x < game.width(); x++) {
            QRgb first = buffer.pixel(x * scale, y * scale);
            for (int dy = 0; dy < scale; dy++)
                for (int dx = 0; dx < scale; dx++) differing += buffer.pixel(x * scale + dx, y * scale + dy) != first;
            game.setPixel(x, y, first);
        }
    if (mixed) *mixed = differing;
    return game;
}
