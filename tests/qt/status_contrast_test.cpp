// status_contrast_test.cpp — the status line's and the clock's colours readable on their ground under the default, high-contrast and other palettes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>

#include "game_window.h"
#include "model/game_state.h"
#include "platform/qt/qt_platform.h"
#include "shell/reset.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/layout.h"

namespace {

QColor GameColour(int rgb) { return QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

// The game's text colours on the board: the status line, the name of the person on turn and the
// clock (both red), and the flash of a refusal, white on red.
struct InkCase { int text, ground; };
const InkCase INKS[] = {{0x0000FA, -1}, {0xFA0000, -1}, {0xFFFFFF, 0xE00000}};

QPalette WithWindow(QColor window, QColor text)
{
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    return p;
}

// The default palette, the desktop's two high-contrast ones, and greys between.
std::vector<QPalette> Palettes()
{
    return {QApplication::style()->standardPalette(), WithWindow(Qt::black, Qt::white), WithWindow(Qt::white, Qt::black),
            WithWindow(QColor(0x77, 0x77, 0x77), Qt::white), WithWindow(QColor(0x30, 0x30, 0x60), Qt::yellow)};
}

TEST(StatusContrast, EveryTextColourIsLegibleOnEveryGroundAndKeptWhereItAlreadyIs)
{
    for (const QPalette &palette : Palettes()) {
        QColor window = palette.color(QPalette::Window);
        for (const InkCase &ink : INKS) {
            QColor ground = ink.ground < 0 ? window : GameColour(ink.ground);
            QColor text = GameColour(ink.text), shown = LegibleOn(text, ground);
            EXPECT_GE(ContrastRatio(shown, ground), LEGIBLE_CONTRAST) << window.name().toStdString() << " " << ink.text;
            if (ContrastRatio(text, ground) >= LEGIBLE_CONTRAST) EXPECT_EQ(shown, text);
        }
    }
    EXPECT_EQ(LegibleOn(Qt::white, GameColour(0xE00000)), QColor(Qt::white)) << "the refusal's flash keeps its white";
}

// The colour of the span's pixel that differs most from the ground: the letters' own colour.
double InkContrast(const QImage &board, QRect span, QColor ground)
{
    double best = 1;
    int scale = int(board.devicePixelRatio());
    span &= QRect(QPoint(0, 0), board.size() / scale);
    for (int y = span.top() * scale; y < (span.bottom() + 1) * scale; y++)
        for (int x = span.left() * scale; x < (span.right() + 1) * scale; x++)
            best = std::max(best, ContrastRatio(board.pixelColor(x, y), ground));
    return best;
}

TEST(StatusContrast, TheStatusLineTheNameAndTheClockAsDrawnReachTheContrast)
{
    QPalette before = QApplication::palette();
    for (const QPalette &palette : Palettes()) {
        QApplication::setPalette(palette);
        ResetGameTables();
        OpenGameWindow();
        LoadLayout();
        TurnCounter = 0;
        GameState = GAME_STARTED;
        NameSeat(PlayerNames, 0, "Anna");
        PaintWindow();
        ShowStatus(TEXT_YOUR_TURN, 0);
        ElapsedSeconds = 75;
        ShowClock();
        const QImage &board = *QtBackBuffer();
        QColor window = palette.color(QPalette::Window);
        const Rect &s = CellRect[SLOT_STATUS];
        int name = Sys->TextWidth("Anna", FONT_STATUS), line = Sys->TextWidth(StatusText, FONT_STATUS);
        QRect nameSpan(STATUS_LEFT, s.top, name, s.bottom - s.top);
        QRect restSpan(STATUS_LEFT + name + 1, s.top, line - name - 1, s.bottom - s.top);
        const Rect &c = CellRect[SLOT_CLOCK];
        QRect clock(c.left - 10, c.top, c.right - c.left + 10, c.bottom - c.top);  // the clock starts left of its slot
        std::string which = window.name().toStdString();
        EXPECT_GE(InkContrast(board, nameSpan, window), LEGIBLE_CONTRAST) << which;
        EXPECT_GE(InkContrast(board, restSpan, window), LEGIBLE_CONTRAST) << which;
        EXPECT_GE(InkContrast(board, clock, window), LEGIBLE_CONTRAST) << which;
    }
    QApplication::setPalette(before);
    ResetGameTables();
}

}  // namespace
