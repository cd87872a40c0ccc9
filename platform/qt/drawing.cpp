// drawing.cpp — the drawing operations: pictures clipped by a polygon, fills, fonts and text, saved areas.
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QWidget>

#include <map>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/unpacked_picture.h"

namespace {

// Shown where a picture is missing, so the slots stay visible.
const QColor MISSING_PICTURE(96, 112, 104);
const double TYPICAL_LINE_PER_SIZE = 1.08;

QImage *target;
QWidget *targetWidget;
// A font is fitted to its cell height at its first use: each size tried loads a font, and a font the
// first picture does not show (the clock's) then costs nothing at start.
struct GameFont {
    QFont font;
    int height;
    bool fitted;
};
std::map<int, GameFont> fonts;
std::map<int, QImage> savedAreas;

QRect ToQRect(const Rect *r) { return QRect(r->left, r->top, r->right - r->left, r->bottom - r->top); }

// Every operation draws into the target at once and asks Qt to show the changed rectangle; `inked`
// holds every pixel it wrote, where letters reach past the rectangle shown anew.
void Shown(const QRect &changed, const QRect &inked)
{
    if (targetWidget == Board()) BoardDrawnOn(changed | inked);
    if (targetWidget) targetWidget->update(targetWidget == Board() ? GameToBoardUnits(changed) : changed);
}

void Shown(const QRect &changed) { Shown(changed, changed); }

enum { FIRST_SHEET = 100, LAST_SHEET = 105, THUMBNAILS = 106, ABOUT = 107 };

const char *PictureName(int picture)
{
    if (picture >= FIRST_SHEET && picture <= LAST_SHEET) return "sheet";
    if (picture == THUMBNAILS) return "thumbnails";
    if (picture == ABOUT) return "about";
    return nullptr;
}

int LineHeight(QFont *font, int size)
{
    font->setPixelSize(size);
    return QFontMetrics(*font).height();
}

// A line's height at a size, from a face already loaded: sizing a loaded face matches no font and
// reads no configuration, and its ascent and descent, each rounded, are the line a font loaded at that
// size has.
int LineHeightOfFace(QRawFont face, int size)
{
    face.setPixelSize(size);
    return qRound(face.ascent()) + qRound(face.descent());
}

// The largest size from `size` whose line fits, stepping up or down: line heights grow with the size.
template <typename Height>
int StepToFit(int size, int most, Height lineHeight)
{
    if (lineHeight(size) <= most) {
        while (size < most && lineHeight(size + 1) <= most) size++;
        return size;
    }
    while (size > 1) {
        size--;
        if (lineHeight(size) <= most) break;
    }
    return size;
}

}  // namespace

// Every size a font is loaded at costs a font match, so the font is loaded once, at a first guess (a
// line about 1.08 times the size), and the sizes are tried on that loaded face. The answer is then
// loaded for drawing anyway; should its line not fit after all (a face that sizes otherwise, as a
// bitmap font may), the sizes are tried by loading each.
int FittedPixelSize(QFont font, int height)
{
    int most = height > 1 ? height : 1;
    int guess = qBound(1, qRound(most / TYPICAL_LINE_PER_SIZE), most);
    font.setPixelSize(guess);
    QRawFont face = QRawFont::fromFont(font);
    int size = guess;
    if (face.isValid()) {
        size = StepToFit(guess, most, [&](int tried) { return LineHeightOfFace(face, tried); });
        if (LineHeight(&font, size) <= most) return size;
    }
    return StepToFit(size, most, [&](int tried) { return LineHeight(&font, tried); });
}

// The target, ready to be drawn on or read.
QImage *Target()
{
    if (target && targetWidget == Board()) FillClearedBoard();
    return target;
}

void DrawInto(QImage *image, QWidget *widget)
{
    target = image;
    targetWidget = widget;
}

void DrawIntoBoard() { DrawInto(BoardBuffer(), Board()); }

std::map<int, QImage> &LoadedPictures()
{
    static std::map<int, QImage> loaded;
    return loaded;
}

// A picture the build unpacked into raw pixels is drawn from where it lies in the program: no decoding
// and no second copy in memory. Null when there is none.
QImage UnpackedResource(const char *name, int picture)
{
    QResource raw(ResourcePath(name, picture, ".pixels"));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression) return QImage();
    return UnpackedPicture(raw.data(), raw.size());
}

// Pictures are read once and kept (a sheet for the whole run, the dialogs' pictures until the last
// dialog closes); one that cannot be read stays null.
const QImage *Picture(int picture)
{
    std::map<int, QImage> &loaded = LoadedPictures();
    auto found = loaded.find(picture);
    if (found != loaded.end()) return found->second.isNull() ? nullptr : &found->second;
    const char *name = PictureName(picture);
    QImage image = name ? UnpackedResource(name, picture) : QImage();
    if (name && image.isNull()) image.load(ResourcePath(name, picture, ".png"));
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
    loaded[picture] = image;
    return image.isNull() ? nullptr : &loaded[picture];
}

void ReleaseDialogPictures()
{
    LoadedPictures().erase(THUMBNAILS);
    LoadedPictures().erase(ABOUT);
}

bool QtPictureHeld(int picture) { return LoadedPictures().count(picture) != 0; }

void QtDrawPicture(int picture, int sx, int sy, const Rect *dst, const Point *clip, int clipCount)
{
    QRect area = ToQRect(dst);
    if (!target || area.isEmpty()) return;
    QPainter p(Target());  // a sheet drawn at a whole scale repeats its pixels: no smoothing asked
    if (clipCount > 0) {
        QPolygon outline;
        for (int i = 0; i < clipCount; i++) outline << QPoint(area.left() + clip[i].x, area.top() + clip[i].y);
        p.setClipRegion(QRegion(outline, Qt::WindingFill));
    }
    const QImage *sheet = Picture(picture);
    if (!sheet) {
        p.fillRect(area, MISSING_PICTURE);
    } else {
        // Only the part of the source inside the picture is copied; the rest of dst stays as it was.
        QRect source = QRect(sx, sy, area.width(), area.height()) & sheet->rect();
        if (!source.isEmpty()) p.drawImage(area.topLeft() + (source.topLeft() - QPoint(sx, sy)), *sheet, source);
    }
    Shown(area);
}

void QtFillArea(const Rect *area, int colour)
{
    QRect r = ToQRect(area);
    if (!target || r.isEmpty()) return;
    QPainter(Target()).fillRect(r, GameColour(colour));
    Shown(r);
}

// No face asks for the system's fixed-pitch font.
void QtMakeFont(int font, const char *face, int height, int weight)
{
    QFont made;
    if (face && *face) {
        made.setFamily(QString::fromUtf8(face));
    } else {
        made.setFamily("monospace");
        made.setStyleHint(QFont::Monospace);
        made.setFixedPitch(true);
    }
    made.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    fonts[font] = GameFont{made, height, false};
}

// The font made for the id, fitted to its height at its first use; the application's for an unknown id.
QFont UsedFont(int font)
{
    auto made = fonts.find(font);
    if (made == fonts.end()) return QApplication::font();
    if (!made->second.fitted) made->second.font.setPixelSize(FittedPixelSize(made->second.font, made->second.height));
    made->second.fitted = true;
    return made->second.font;
}

// What a text written on the board at (x, y) stands on: the pixel at its top-left corner, above the
// letters, which the game has filled (the status line, the clock) before it writes.
static QColor GroundAt(int x, int y)
{
    QImage *image = Target();
    int scale = int(image->devicePixelRatio());
    QPoint at(x * scale, y * scale);
    return image->rect().contains(at) ? image->pixelColor(at) : GameColour(COLOUR_WINDOW);
}

// (x, y) is the top-left corner of the text; the background shows through between the letters. On
// the board the text's colour is kept readable on that background (legible_colour.cpp).
void QtWriteText(int x, int y, const char *utf8, int font, int colour)
{
    if (!target || !utf8) return;
    QString text = QString::fromUtf8(utf8);
    QFont used = UsedFont(font);
    QFontMetrics metrics(used);
    QPainter p(Target());
    p.setFont(used);
    p.setPen(targetWidget == Board() ? LegibleOn(GameColour(colour), GroundAt(x, y)) : GameColour(colour));
    p.drawText(x, y + metrics.ascent(), text);
    if (targetWidget && targetWidget != Board()) NotePaintedWord(targetWidget, x, y, text);
    // The ink's bounds, widened by a pixel for the smoothing of the letters' edges.
    QRect ink = metrics.boundingRect(text).translated(x, y + metrics.ascent()).adjusted(-1, -1, 1, 1);
    Shown(QRect(x - 2, y, metrics.horizontalAdvance(text) + 4, metrics.height()), ink);
}

int QtTextWidth(const char *utf8, int font)
{
    return QFontMetrics(UsedFont(font)).horizontalAdvance(QString::fromUtf8(utf8 ? utf8 : ""));
}

void QtSaveArea(int buffer, const Rect *area)
{
    if (!target) return;
    int scale = int(Target()->devicePixelRatio());
    QRect r = ToQRect(area);
    QImage &saved = savedAreas[buffer] = Target()->copy(QRect(r.topLeft() * scale, r.size() * scale));
    saved.setDevicePixelRatio(scale);
}

void QtRestoreArea(int buffer, int x, int y)
{
    auto found = savedAreas.find(buffer);
    if (!target || found == savedAreas.end()) return;
    QPainter p(Target());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, found->second);
    Shown(QRect(QPoint(x, y), GameRect(found->second).size()));
}

void QtUsePicture(int picture, const QImage &image)
{
    LoadedPictures()[picture] = image.convertToFormat(QImage::Format_RGB32);
}
