// extra_art.cpp — the pictures outside the sheets: landscape thumbnails, the about and results picture,
// the four cursors and the program icon.
#include "tools/art/art.h"

#include <QLinearGradient>

// ---- The table area as the game paints it ----------------------------------------------------------

QImage ComposeBackground(const QImage &sheet, const SheetPlan &plan, bool plain)
{
    QImage board(plan.pictureW, plan.pictureH, QImage::Format_RGB32);
    QPainter painter(&board);
    if (!plain) {
        painter.drawImage(0, 0, sheet, 0, 0, plan.pictureW, plan.pictureH);
        return board;
    }
    // The strip once at the top, then eight copies at the row pitch, each covering the last one's tail.
    painter.drawImage(0, 0, sheet, 0, plan.stripY, plan.pictureW, plan.stripH);
    for (int r = 0; r < TABLE_ROWS; r++)
        painter.drawImage(0, plan.stripBoardTop + r * plan.rowPitch, sheet, 0, plan.stripY, plan.pictureW, plan.stripH);
    return board;
}

// ---- Landscape thumbnails ------------------------------------------------------------------------------

enum { THUMB_W = 141, THUMB_H = 362, THUMB_PICTURE_H = 84, THUMB_STRIP_H = 35 };

QImage MakeThumbnails(const QImage largeSheets[3])
{
    QImage image(THUMB_W, THUMB_H, QImage::Format_RGB32);
    image.fill(QColor(236, 233, 226));
    QPainter painter(&image);
    const SheetPlan &plan = Plan(PLAN_LARGE);
    int y = 0;
    for (int landscape = 1; landscape <= 6; landscape++) {
        bool plain = landscape % 2 == 0;
        QImage board = ComposeBackground(largeSheets[(landscape - 1) / 2], plan, plain);
        // Every thumbnail at the same scale; the plain ones show the top rows of their table.
        QImage small = board.scaled(THUMB_W, THUMB_PICTURE_H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int height = plain ? THUMB_STRIP_H : THUMB_PICTURE_H;
        painter.drawImage(0, y, small, 0, 0, THUMB_W, height);
        y += height + 1;
    }
    return image;
}

// ---- About and results picture --------------------------------------------------------------------------

enum { ABOUT_W = 610, ABOUT_H = 280, ABOUT_RIGHT = 310, LOGO_X = 305, LOGO_W = 290, LOGO_H = 50 };
enum { BANNER_W = 290, BANNER_H = 35, LOSS_ROW = 53, WIN_ROW = 89, HEADING_ROW = 122, TABLE_ROW = 122 };

static void PaintLogo(QPainter &painter)
{
    const char *letters[4] = {"N", "U", "B", "O"};
    int tileW = 34, tileH = 42, gap = 6;
    int left = LOGO_X + (LOGO_W - (4 * tileW + 3 * gap) - 30) / 2;
    for (int i = 0; i < 4; i++)
        PaintLetterTile(painter, QRect(left + i * (tileW + gap), 4, tileW, tileH), letters[i], TileInk(i));
    painter.save();
    painter.translate(left + 4 * (tileW + gap) + 14, 26);
    painter.rotate(12);
    PaintJoker(painter, QRect(-15, -19, 30, 38), false, false);
    painter.restore();
}

static void PaintCredits(QPainter &painter)
{
    QRect column(ABOUT_RIGHT, 0, ABOUT_W - ABOUT_RIGHT, 144);
    QLinearGradient paper(column.topLeft(), column.bottomLeft());
    paper.setColorAt(0, QColor(255, 253, 246));
    paper.setColorAt(1, QColor(244, 234, 212));
    painter.fillRect(QRect(LOGO_X, 0, ABOUT_W - LOGO_X, 144), paper);
    PaintLogo(painter);
    // The lines of text above and below the rule are the game's, written in the player's language.
    painter.setPen(QColor(214, 196, 160));
    painter.drawLine(ABOUT_RIGHT + 40, 100, ABOUT_W - 40, 100);
    for (int c = 0; c < 4; c++)
        painter.fillPath(SuitPath(c, QRectF(ABOUT_RIGHT + 112 + c * 20, 124, 12, 12)), TileInk(c));
}

// The banners and the top of the results table share one flat sky colour: the banners are drawn over
// the table's top, and the win banner's last rows are the table's first, so nothing shows a seam.
static const QColor BANNER_SKY(64, 140, 220);
enum { SKY_BAND = 36 };  // rows of flat sky above the beach picture

// A banner is plain sky: the game writes its words (the heading, or who won) in the player's language.
static void PaintBanner(QPainter &painter, int row)
{
    painter.fillRect(QRect(0, row, BANNER_W, BANNER_H), BANNER_SKY);
}

// The results table: the sky for the heading, the beach below it, a white card under the column heads
// (the game writes the heading and the heads in the player's language).
static void PaintResultsTable(QPainter &painter)
{
    painter.fillRect(QRect(0, TABLE_ROW, ABOUT_RIGHT, SKY_BAND), BANNER_SKY);
    PaintScene(painter, QRectF(0, TABLE_ROW + SKY_BAND, ABOUT_RIGHT, ABOUT_H - TABLE_ROW - SKY_BAND), 1);
    PaintBanner(painter, HEADING_ROW);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1));
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(QRectF(14.5, 162.5, 278, 112), 8, 8);
    painter.setPen(QColor(120, 140, 170));
    painter.drawLine(24, 190, 284, 190);
}

QImage MakeAboutPicture()
{
    QImage image(ABOUT_W, ABOUT_H, QImage::Format_RGB32);
    image.fill(QColor(251, 246, 234));
    QPainter painter(&image);
    PaintCredits(painter);
    PaintBanner(painter, LOSS_ROW);
    PaintBanner(painter, WIN_ROW);
    PaintResultsTable(painter);
    return image;
}

// ---- Cursors ------------------------------------------------------------------------------------------

enum { CURSOR_SIZE = 32 };

// The hands are unions of rounded bars on whole pixels, drawn without smoothing in black on white.
static QPainterPath Bar(double x, double y, double w, double h)
{
    QPainterPath bar;
    bar.addRoundedRect(QRectF(x + 0.5, y + 0.5, w, h), 1.5, 1.5);
    return bar;
}

static QPainterPath OpenHand()
{
    QPainterPath hand = Bar(4, 7, 11, 9);
    const int fingerTop[4] = {2, 0, 1, 3};
    for (int i = 0; i < 4; i++) hand = hand.united(Bar(4 + 3 * i - (i == 3), fingerTop[i], 3, 10 - fingerTop[i]));
    QPainterPath thumb;
    thumb.moveTo(4.5, 13.5);
    thumb.lineTo(0.5, 8.5);
    thumb.lineTo(2.5, 6.5);
    thumb.lineTo(5.5, 9.5);
    thumb.closeSubpath();
    return hand.united(thumb);
}

static QPainterPath ClosedHand()
{
    QPainterPath hand = Bar(4, 6, 11, 10);
    for (int i = 0; i < 4; i++) hand = hand.united(Bar(4 + 3 * i - (i == 3), 4, 3, 4));
    return hand.united(Bar(1, 8, 5, 3));
}

static void PaintHandLines(QPainter &p, bool open)
{
    // The gaps between the fingers.
    p.setPen(Qt::black);
    int bottom = open ? 9 : 7;
    for (int i = 1; i < 4; i++) {
        int x = 4 + 3 * i - (i == 3);
        p.drawLine(x, open ? 4 : 5, x, bottom);
    }
}

QImage MakeCursor(int cursor, QPoint *hotSpot)
{
    QImage image(CURSOR_SIZE, CURSOR_SIZE, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, cursor != 61);
    QPen black(Qt::black, 1);
    switch (cursor) {
    case 61:  // hollow square: a selection waits for its target
        *hotSpot = QPoint(7, 7);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(0, 0, 14, 14);
        p.drawRect(2, 2, 10, 10);
        p.setPen(black);
        p.drawRect(1, 1, 12, 12);
        break;
    case 62: {  // watch: the computer is busy
        *hotSpot = QPoint(8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(5.5, 0, 6, 3));
        p.drawRect(QRectF(5.5, 14, 6, 3));
        p.setPen(black);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8.5, 8.5), 6.5, 6.5);
        p.drawLine(QPointF(8.5, 8.5), QPointF(8.5, 4));
        p.drawLine(QPointF(8.5, 8.5), QPointF(11.5, 9.5));
        break;
    }
    default: {  // open hand (ready) and closed hand (holding tiles)
        *hotSpot = QPoint(8, 8);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(black);
        p.setBrush(Qt::white);
        p.drawPath(cursor == 63 ? OpenHand() : ClosedHand());
        PaintHandLines(p, cursor == 63);
        break;
    }
    }
    return image;
}

// ---- Program icon ---------------------------------------------------------------------------------------

QImage MakeIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    double s = size;
    // A green tile behind, leaning, and the ivory front tile with a bold red N.
    auto tile = [&](QRectF r, double angle, const QColor &edge) {
        p.save();
        p.translate(r.center());
        p.rotate(angle);
        QRectF body(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        QLinearGradient face(body.topLeft(), body.bottomLeft());
        face.setColorAt(0, QColor(255, 253, 244));
        face.setColorAt(1, QColor(232, 222, 196));
        p.setPen(QPen(edge, std::max(1.0, s / 48)));
        p.setBrush(face);
        p.drawRoundedRect(body, s * 0.09, s * 0.09);
        p.restore();
    };
    if (size >= 24) {
        tile(QRectF(s * 0.30, s * 0.06, s * 0.56, s * 0.76), 14, QColor(18, 122, 52));
        p.save();
        p.translate(s * 0.58, s * 0.44);
        p.rotate(14);
        PaintFittedText(p, "7", QRectF(-s * 0.14, -s * 0.30, s * 0.28, s * 0.30), TileInk(1), false);
        p.restore();
    }
    QRectF front = size >= 24 ? QRectF(s * 0.10, s * 0.18, s * 0.56, s * 0.76) : QRectF(s * 0.14, s * 0.04, s * 0.72, s * 0.92);
    tile(front, -6, QColor(150, 120, 80));
    p.save();
    p.translate(front.center());
    p.rotate(-6);
    double w = front.width(), h = front.height();
    PaintFittedText(p, "N", QRectF(-w * 0.34, -h * 0.38, w * 0.68, h * (size >= 24 ? 0.46 : 0.70)), TileInk(3), false);
    if (size >= 24) p.fillPath(SuitPath(3, QRectF(-w * 0.18, h * 0.14, w * 0.36, w * 0.34)), TileInk(3));
    p.restore();
    return image;
}
