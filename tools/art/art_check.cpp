// art_check.cpp — checks a generated set (sizes, wave headers, sprites that must match the pictures
// under them) and composes boards from the sheets the way the game draws its cells.
#include "tools/art/art.h"
#include "tools/art/art_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QRegion>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

// Checks a folder of generated art and composes sample boards from it. Problems are counted rather
// than thrown: Fault prints one and returns 1, and the sums travel up to CheckArtFolder,
// CheckRegeneration and ComposeBoards, where 0 means nothing was found. CheckArtFolder reads the
// files back from disk, and CheckRegeneration makes the set twice, compares the two and passes the
// first through a temporary folder to CheckArtFolder. ComposeBoards draws through DrawSprite,
// which takes its sprite places from the same SheetPlan that CheckSheet uses.
static int Fault(const QString &text)
{
    fprintf(stderr, "fault: %s\n", qPrintable(text));
    return 1;
}

// A file that cannot be opened gives an empty array, just like an empty file. The callers notice
// by content: CheckWave finds no RIFF header, and the hot spot and list checks find no matching
// lines.
static QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- Sizes and headers: the numbers the game relies on, written out here on their own ----------------

struct PictureSize {
    // The path below the checked folder; a name starting with icons/ is not expected in
    // resources.qrc.
    const char *name;
    int width, height;
};

static const PictureSize PICTURES[] = {
    {"sheet100.png", 1230, 620},    {"sheet101.png", 1230, 620}, {"sheet102.png", 1230, 620},
    {"sheet103.png", 1490, 700},    {"sheet104.png", 1490, 700}, {"sheet105.png", 1490, 700},
    {"thumbnails106.png", 141, 362}, {"about107.png", 610, 280},  {"icon301.png", 32, 32},
    {"cursor61.png", 32, 32},       {"cursor62.png", 32, 32},    {"cursor63.png", 32, 32},
    {"cursor64.png", 32, 32},       {"icons/nubo-16.png", 16, 16}, {"icons/nubo-22.png", 22, 22},
    {"icons/nubo-24.png", 24, 24},  {"icons/nubo-32.png", 32, 32}, {"icons/nubo-48.png", 48, 48},
    {"icons/nubo-64.png", 64, 64},  {"icons/nubo-128.png", 128, 128}, {"icons/nubo-256.png", 256, 256},
};

struct SoundLength {
    int id, rate, milliseconds;
};

static const SoundLength WAVES[] = {
    {500, 11127, 70}, {501, 22254, 30}, {502, 7418, 1450}, {503, 11128, 2010},
    {504, 11128, 3580}, {505, 7418, 530}, {506, 11128, 2110}, {507, 22254, 270},
};

// Reads a little-endian number of up to 4 bytes, starting from its last and highest byte: the
// bytes 0x77 0x2B give 0x2B77, which is 11127.
static uint32_t Word(const QByteArray &b, int at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = v << 8 | (uint8_t)b[at + i];
    return v;
}

static int CheckWave(const QString &name, const QByteArray &b, const SoundLength &want)
{
    // 44 bytes are the smallest plain wave file: 12 of RIFF header, 24 of format chunk and 8 of
    // data chunk header.
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return Fault(name + ": not a RIFF WAVE file");
    int faults = 0;
    // The RIFF size does not count the first 8 bytes, its own tag and size field.
    if (Word(b, 4, 4) != (uint32_t)b.size() - 8) faults += Fault(name + ": RIFF size does not match the file");
    int formatAt = -1, dataAt = -1;
    uint32_t dataSize = 0;
    // Walks the chunks by their sizes instead of assuming fixed offsets, so extra chunks between
    // format and data do no harm. Both offsets point past the 8-byte chunk header.
    for (int at = 12; at + 8 <= b.size();) {
        uint32_t size = Word(b, at + 4, 4);
        if (b.mid(at, 4) == "fmt ") formatAt = at + 8;
        if (b.mid(at, 4) == "data") dataAt = at + 8, dataSize = size;
        // Chunks are padded to an even length, but the size field leaves the pad byte out: 779
        // bytes of data move on by 8 + 779 + 1 = 788.
        at += 8 + size + (size & 1);
    }
    // The fields below are read relative to these offsets, so there is nothing more to check
    // without them.
    if (formatAt < 0 || dataAt < 0) return faults + Fault(name + ": no format or data chunk");
    // Within the format chunk, offset 0 is the coding (1 is PCM), 2 the channels, 12 the bytes per
    // sample frame and 14 the bits per sample.
    if (Word(b, formatAt, 2) != 1 || Word(b, formatAt + 2, 2) != 1 || Word(b, formatAt + 14, 2) != 8 ||
        Word(b, formatAt + 12, 2) != 1)
        faults += Fault(name + ": not PCM, mono, 8 bits");
    // Offset 8 holds bytes per second, which equals the sample rate because a mono 8-bit sample is
    // one byte.
    if (Word(b, formatAt + 4, 4) != (uint32_t)want.rate || Word(b, formatAt + 8, 4) != (uint32_t)want.rate)
        faults += Fault(name + QString(": sample rate %1, want %2").arg(Word(b, formatAt + 4, 4)).arg(want.rate));
    // For the same reason the data size is the number of samples. Sound 500 has 11127 * 70 / 1000
    // = 778.89, so 779 are wanted.
    uint32_t samples = (uint32_t)std::lround(want.rate * want.milliseconds / 1000.0);
    if (dataSize != samples) faults += Fault(name + QString(": %1 samples, want %2").arg(dataSize).arg(samples));
    // Added in 64 bits, so that a huge size in a damaged header cannot wrap round and pass.
    if ((int64_t)dataAt + dataSize > b.size()) faults += Fault(name + ": data runs past the end");
    return faults;
}

static int CheckSizesAndSounds(const QString &dir)
{
    int faults = 0;
    for (const PictureSize &p : PICTURES) {
        QImage image(dir + "/" + p.name);
        if (image.isNull()) faults += Fault(QString(p.name) + ": missing or unreadable");
        else if (image.width() != p.width || image.height() != p.height)
            faults += Fault(QString("%1: %2 x %3, want %4 x %5").arg(p.name).arg(image.width()).arg(image.height())
                                .arg(p.width).arg(p.height));
    }
    for (const SoundLength &s : WAVES) {
        QString name = QString("sound%1.wav").arg(s.id);
        faults += CheckWave(name, ReadFile(dir + "/" + name), s);
    }
    return faults;
}

static int CheckHotSpotsAndList(const QString &dir)
{
    int faults = 0;
    QString spots = QString::fromUtf8(ReadFile(dir + "/cursors.txt"));
    // Cursor id, then hot spot x and y. These are written apart from the painters, so moving a hot
    // spot means changing it here too.
    const int want[4][3] = {{61, 7, 7}, {62, 8, 8}, {63, 8, 8}, {64, 8, 8}};
    // The pattern is tied to line breaks on both sides, so "61 7 7" is not found inside "161 7 7"
    // or "61 7 70". The last line therefore needs its line break as well.
    for (const auto &w : want)
        if (!spots.contains(QRegularExpression(QString("(^|\\n)%1 %2 %3\\n").arg(w[0]).arg(w[1]).arg(w[2]))))
            faults += Fault(QString("cursors.txt: no hot spot line \"%1 %2 %3\"").arg(w[0]).arg(w[1]).arg(w[2]));
    QString qrc = QString::fromUtf8(ReadFile(dir + "/resources.qrc"));
    if (!qrc.contains("<qresource prefix=\"/\">")) faults += Fault("resources.qrc: no resource list with prefix /");
    QStringList listed;
    QRegularExpression entry("<file>([^<]+)</file>");
    // The list is checked in both directions: each listed name must exist in the folder, and each
    // needed name must be listed.
    for (auto it = entry.globalMatch(qrc); it.hasNext();) listed << it.next().captured(1);
    for (const QString &name : listed)
        if (!QFile::exists(dir + "/" + name)) faults += Fault("resources.qrc lists a missing file " + name);
    QStringList needed = {"cursors.txt"};
    for (const PictureSize &p : PICTURES)
        if (!QString(p.name).startsWith("icons/")) needed << p.name;
    for (const SoundLength &s : WAVES) needed << QString("sound%1.wav").arg(s.id);
    for (const QString &name : needed)
        if (!listed.contains(name)) faults += Fault("resources.qrc does not list " + name);
    return faults;
}

// ---- Sprites that must agree with the pictures they are drawn over -----------------------------------

static QImage Part(const QImage &sheet, QPoint at, QSize size) { return sheet.copy(QRect(at, size)); }

// Compares parts of one sheet pixel by pixel. The caller must pass a sheet of the plan's size, so
// that the planned places lie inside it, and in RGB32, so that alpha plays no part.
static int CheckSheet(const QImage &sheet, int number)
{
    const SheetPlan &plan = Plan(number >= 103 ? PLAN_LARGE : PLAN_SMALL);
    QString name = QString("sheet%1").arg(number);
    QSize tile(plan.tileW, plan.tileH);
    int faults = 0;
    // An emptied rack cell (sprite 73) must look exactly like the rack picture under it.
    QImage empty = Part(sheet, plan.emptyRack, tile);
    // Moves a board position onto the rack picture in the sheet: a point 5 pixels right of the
    // rack slot's left edge lands 5 pixels right of rackSheet.
    QPoint toSheet = plan.rackSheet - plan.rackSlot.topLeft();
    for (int q = 0; q < RACK_SHELVES; q++)
        for (int j = 0; j < RACK_PLACES; j++)
            if (Part(sheet, RackCell(plan, q, j).topLeft() + toSheet, tile) != empty)
                faults += Fault(QString("%1: rack cell %2 differs from the empty rack cell").arg(name).arg(193 + 20 * q + j));
    // An emptied table cell of the plain table is copied from the strip's row: it must match what
    // the eight stacked strips show there.
    QImage plain = ComposeBackground(sheet, plan, true);
    // The message counts cells from 1 with 24 to a row, so row 1, column 0 is cell 25. The last
    // column is not compared.
    for (int r = 0; r < TABLE_ROWS; r++)
        for (int c = 0; c < TABLE_COLUMNS - 1; c++) {
            QRect cell = TableCell(plan, r, c);
            if (plain.copy(cell) != Part(sheet, QPoint(cell.left(), plan.stripCellY), tile))
                faults += Fault(QString("%1: plain table cell %2 differs from the strip").arg(name).arg(24 * r + c + 1));
        }
    // Sprites that stand for different things must look different.
    for (int i = 0; i < HOURGLASS_FRAMES - 1; i++)
        if (Part(sheet, plan.hourglass + QPoint(HOURGLASS_STEP * i, 0), HourglassSize(plan)) ==
            Part(sheet, plan.hourglass + QPoint(HOURGLASS_STEP * (i + 1), 0), HourglassSize(plan)))
            faults += Fault(QString("%1: hourglass frames %2 and %3 are the same").arg(name).arg(i).arg(i + 1));
    // A selected tile has its plain code plus 94, so 55 pairs with 149. Codes for which SpriteAt
    // finds no place are passed over.
    for (int code = 1; code <= 55; code++) {
        QPoint plainAt, selectedAt;
        if (!SpriteAt(plan, code, &plainAt) || !SpriteAt(plan, code + 94, &selectedAt)) continue;
        if (Part(sheet, plainAt, tile) == Part(sheet, selectedAt, tile))
            faults += Fault(QString("%1: tile %2 looks the same selected").arg(name).arg(code));
    }
    // The broom at rest has no sprite of its own here; it is part of the rack picture, so its slot
    // is moved there with toSheet.
    if (Part(sheet, plan.broomDown, plan.broomSlot.size()) ==
        Part(sheet, plan.broomSlot.topLeft() + toSheet, plan.broomSlot.size()))
        faults += Fault(name + ": the pressed broom looks like the broom in the rack");
    return faults;
}

int CheckArtFolder(const QString &dir)
{
    int faults = CheckSizesAndSounds(dir) + CheckHotSpotsAndList(dir);
    for (int sheet = 100; sheet <= 105; sheet++) {
        QImage image(QString("%1/sheet%2.png").arg(dir).arg(sheet));
        // A missing or wrongly sized sheet was already counted by CheckSizesAndSounds. It is
        // skipped here because the planned places would not fit it.
        if (!image.isNull() && image.size() == QSize(Plan(sheet >= 103).sheetWidth, Plan(sheet >= 103).sheetHeight))
            faults += CheckSheet(image.convertToFormat(QImage::Format_RGB32), sheet);
    }
    return faults;
}

int CheckRegeneration()
{
    std::vector<ArtFile> first = MakeAllFiles(), second = MakeAllFiles();
    int faults = 0;
    // The loop below indexes both lists by the size of the first, so they must be equally long.
    // Files are compared by position, which makes a changed order a fault too.
    if (first.size() != second.size()) return Fault("two runs made different numbers of files");
    for (size_t i = 0; i < first.size(); i++)
        if (first[i].name != second[i].name || first[i].bytes != second[i].bytes)
            faults += Fault(first[i].name + " differs between two runs");
    // A folder of this process alone: the tests run side by side in several processes.
    QString dir = QDir::temp().filePath(QString("nubo-art-check-%1").arg(QCoreApplication::applicationPid()));
    // Process ids come round again, so a folder left by an earlier run could otherwise supply
    // files that this run failed to write.
    QDir(dir).removeRecursively();
    faults += WriteArtFolder(dir, first);
    faults += CheckArtFolder(dir);
    QDir(dir).removeRecursively();
    return faults;
}

// ---- Composed boards ------------------------------------------------------------------------------------

// One cell drawn as the game's DrawCell draws it: the slot's size from the sprite's place; an empty
// table cell from under itself; tiles in board cells clipped by the tile outline.
static void DrawSprite(QPainter &painter, const QImage &sheet, const SheetPlan &plan, int sprite, const QRect &slot,
                       bool picture, bool boardCell)
{
    QPoint from;
    if (!SpriteAt(plan, sprite, &from)) return;
    // Sprite 72 has no single source. Over a picture it is copied from the slot's own position,
    // because sheet and board share those coordinates; on the plain table it comes from the strip
    // row in the same column.
    if (sprite == 72) from = QPoint(slot.left(), picture ? slot.top() : plan.stripCellY);
    painter.save();
    // The empty cells 72 and 73 are drawn unclipped, so they cover the full slot. The save and
    // restore around this keep the clip from reaching the next sprite.
    if (boardCell && sprite != 72 && sprite != 73) {
        QPolygon outline = OutlinePolygon(plan.tileW, plan.tileH, plan.tileW > 30).translated(slot.topLeft());
        painter.setClipRegion(QRegion(outline, Qt::WindingFill));
    }
    painter.drawImage(slot.topLeft(), sheet, QRect(from, slot.size()));
    painter.restore();
}

static void WriteStatus(QPainter &painter, const SheetPlan &plan)
{
    QFont font("Liberation Sans");
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.fillRect(plan.statusSlot, QColor(239, 239, 239));
    // drawText takes the baseline, not the top of the letters, hence the 15 pixels down.
    QPoint at(10, plan.statusSlot.top() + 15);
    painter.setPen(QColor(0, 0, 250));
    painter.drawText(at, "Anna   Din tur.");
    // The name is painted again in red from the same point, so it covers the blue name exactly
    // while the rest of the line stays blue.
    painter.setPen(QColor(250, 0, 0));
    painter.drawText(at, "Anna");
    painter.drawText(plan.clockSlot.topLeft() + QPoint(0, 15), "  1:07");
}

// A table with groups of every colour, a selected row and a joker; tiles taken back show the empty cell.
static void LayTable(QPainter &painter, const QImage &sheet, const SheetPlan &plan, bool picture, int landscape)
{
    // The codes are laid rightwards from column. The same number in the next colour is 14 higher,
    // so "7 21 35 49" is a seven in four colours; 70 is the joker, and a minus sign marks a
    // selected tile.
    struct Row { int row, column; const char *codes; };
    const Row rows[] = {
        {0, 1, "1 2 3 4 5"}, {0, 8, "7 21 35 49"}, {1, 3, "15 16 17 70 19"}, {2, 12, "-38 -39 -40"},
        {3, 0, "43 44 45 46 47 48 49 50 51 52 53 54 55"}, {4, 15, "13 27 41 55"}, {5, 2, "29 30 31 32"},
        {6, 17, "8 9 10 11 12 13"}, {7, 5, "-70 23 24 25"},
    };
    for (const Row &r : rows) {
        int c = r.column;
        for (const QString &code : QString(r.codes).split(' ')) {
            // A selected tile is turned into its sprite by adding 94: -38 becomes 132 and -70
            // becomes 164.
            int value = code.toInt();
            DrawSprite(painter, sheet, plan, value < 0 ? -value + 94 : value, TableCell(plan, r.row, c++), picture, true);
        }
    }
    // Taken back: the tile is drawn, then the empty cell over it, which must leave no trace.
    for (int c = 0; c < 3; c++) {
        // The columns shift with the landscape, so the boards try different cells; landscape 6
        // uses columns 6 to 8, well clear of the row's tiles from column 17.
        QRect cell = TableCell(plan, 6, c + landscape);
        DrawSprite(painter, sheet, plan, 33, cell, picture, true);
        DrawSprite(painter, sheet, plan, 72, cell, picture, true);
    }
}

static void FillRack(QPainter &painter, const QImage &sheet, const SheetPlan &plan, bool picture)
{
    // 0 is a place that never held a tile, while 28 and 42 mark places where a tile is drawn and
    // then taken away. Codes above 94 are selected tiles, such as 101 for tile 7 and 164 for the
    // joker.
    const int codes[RACK_SHELVES][RACK_PLACES] = {
        {1, 1, 16, 30, 44, 5, 20, 34, 48, 9, 10, 11, 26, 40, 54, 70, 3, 17, 31, 45},
        {2, 4, 6, 8, 101, 102, 103, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13},
        {41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55},
        {164, 42, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 29},
    };
    for (int q = 0; q < RACK_SHELVES; q++)
        for (int j = 0; j < RACK_PLACES; j++) {
            QRect cell = RackCell(plan, q, j);
            int code = codes[q][j];
            if (code == 0 || code == 28 || code == 42) {
                // A tile taken away leaves the empty rack cell.
                if (code) DrawSprite(painter, sheet, plan, code == 28 ? 27 : 41, cell, picture, true);
                // Nothing is drawn for code 0, as the rack picture already shows an empty cell
                // there. Both kinds should look alike, which is the point of the comparison.
                if (code) DrawSprite(painter, sheet, plan, 73, cell, picture, true);
                continue;
            }
            DrawSprite(painter, sheet, plan, code, cell, picture, true);
        }
}

// Paints from back to front: the background, the rack and the icons, then the tiles. Odd
// landscapes show the picture and even ones the plain table.
static QImage ComposeBoard(const QImage &sheet, const SheetPlan &plan, int landscape)
{
    bool picture = landscape % 2 == 1;
    // QRect::bottom() is the last row inside the rack, so adding 5 leaves 4 free rows below it.
    QImage board(plan.pictureW + 4, plan.rackSlot.bottom() + 5, QImage::Format_RGB32);
    board.fill(QColor(239, 239, 239));
    QPainter painter(&board);
    painter.drawImage(0, 0, ComposeBackground(sheet, plan, !picture));
    WriteStatus(painter, plan);
    DrawSprite(painter, sheet, plan, 179, plan.rackSlot, picture, false);
    // The screens of the computer seats and the hourglass share a slot: show each in some landscape.
    const int icon[6] = {75, 92, 82, 180, 90, 182};
    DrawSprite(painter, sheet, plan, icon[landscape - 1], plan.hourglassSlot, picture, false);
    DrawSprite(painter, sheet, plan, landscape % 3 == 0 ? 93 : 91, plan.drawSlot, picture, false);
    // Landscapes 5 and 6 show the buttons pressed; each pressed sprite is its raised one plus 4,
    // as 184 and 188.
    bool pressed = landscape >= 5;
    DrawSprite(painter, sheet, plan, pressed ? 188 : 184, plan.sortNumberSlot, picture, false);
    DrawSprite(painter, sheet, plan, pressed ? 189 : 185, plan.sortColourSlot, picture, false);
    DrawSprite(painter, sheet, plan, pressed ? 191 : 187, plan.playedSlot, picture, false);
    DrawSprite(painter, sheet, plan, pressed ? 190 : 186, plan.checkSlot, picture, false);
    // The raised broom is already in the rack picture drawn above, so just the pressed one needs
    // painting.
    if (pressed) DrawSprite(painter, sheet, plan, 193, plan.broomSlot, picture, false);
    LayTable(painter, sheet, plan, picture, landscape);
    FillRack(painter, sheet, plan, picture);
    return board;
}

// The results dialog as the game paints it from the about picture: the logo, the table background,
// then the banner of the game's outcome (row 53 lost, 89 won, 122 the plain heading) over its top.
static QImage ComposeResults(const QImage &about, int bannerRow)
{
    QImage dialog(300, 300, QImage::Format_RGB32);
    dialog.fill(QColor(239, 239, 239));
    QPainter painter(&dialog);
    painter.drawImage(10, 10, about, 305, 0, 290, 50);
    painter.drawImage(0, 93, about, 0, 124, 310, 168);
    // The banner starts one row above the table background and overlaps it, so it must be drawn
    // after it.
    painter.drawImage(0, 92, about, 0, bannerRow, 290, 35);
    QFont font("Liberation Sans");
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    const char *names[4] = {"Anna", "Nubo", "Nubo", "Nubo"};
    for (int s = 0; s < 4; s++) {
        // The rows are 19 pixels apart and 15 leads from a row's top to its baseline: row 0 is
        // written at 181 and row 3 at 238.
        int y = 166 + 19 * s + 15;
        painter.drawText(29, y, names[s]);
        painter.drawText(136, y, QString::asprintf("%5d", 3 - s));
        painter.drawText(206, y, QString::asprintf("%5d", 17 * s + 4));
    }
    return dialog;
}

int ComposeBoards(const QString &dir, const QString &outDir)
{
    // QImage::save does not create folders, so the output folder has to exist first.
    QDir().mkpath(outDir);
    int faults = 0;
    QImage about(dir + "/about107.png");
    const int banners[3] = {53, 89, 122};
    for (int b = 0; b < 3 && !about.isNull(); b++)
        ComposeResults(about.convertToFormat(QImage::Format_RGB32), banners[b]).save(QString("%1/results-%2.png").arg(outDir).arg(banners[b]));
    for (int layout = PLAN_SMALL; layout <= PLAN_LARGE; layout++)
        for (int landscape = 1; landscape <= 6; landscape++) {
            // Two landscapes share a sheet, one with the picture and one plain. Each comparison
            // adds 0 or 1, so large landscape 5 takes 103 + 1 + 1 = 105.
            int number = (layout == PLAN_LARGE ? 103 : 100) + (landscape > 2) + (landscape > 4);
            QImage sheet(QString("%1/sheet%2.png").arg(dir).arg(number));
            if (sheet.isNull()) {
                faults += Fault(QString("sheet%1.png: missing").arg(number));
                continue;
            }
            QImage board = ComposeBoard(sheet.convertToFormat(QImage::Format_RGB32), Plan(layout), landscape);
            QString path = QString("%1/board-%2-%3.png").arg(outDir, layout == PLAN_LARGE ? "large" : "small").arg(landscape);
            if (!board.save(path)) faults += Fault("cannot write " + path);
        }
    return faults;
}
