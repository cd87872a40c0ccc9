// art_resources_test.cpp — the pictures and sounds under resources/: their sizes and wave headers, the
// sprites that must match what lies under them, the generator making the same files every run, and
// the painted sprites standing where the game's layout tables look for them.
#include "model/game_state.h"
#include "platform/platform.h"
#include "tools/art/art.h"
#include "tools/art/art_files.h"
#include "tools/art/sheet_plan.h"
#include "view/layout.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <functional>

namespace {

// Checks the committed pictures and sounds, and the generator that makes them, against the rules
// in the art tools and against the game's layout tables. The fault test copies the set into a
// scratch folder, damages one thing there and expects a count above zero from the same check that
// must return zero for the committed set. The last test loads each layout in turn and compares the
// game's sprite origins and rectangles with the generator's plan. It changes shared settings, so
// it puts them back at the end.
const QString COMMITTED = QString(NUBO_SOURCE_DIR) + "/resources";

// A folder of this process alone: the Qt tests run side by side at several screen sizes.
static QString ScratchArtFolder()
{
    return QDir::temp().filePath(QString("nubo-art-test-%1").arg(QCoreApplication::applicationPid()));
}

// Builds a fresh copy with the same subfolders and returns its path. Each call starts from
// nothing, so damage done to an earlier copy is gone.
QString CopyOfCommittedSet()
{
    QString dir = ScratchArtFolder();
    // QFile::copy does not overwrite, so without this a file damaged in the last round would stay
    // as it was.
    QDir(dir).removeRecursively();
    QDirIterator files(COMMITTED, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QString from = files.next();
        // Cutting off the source folder leaves the rest of the path with its leading slash, ready
        // to be appended to the target folder.
        QString to = dir + from.mid(COMMITTED.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
    return dir;
}

// Reads the whole file, lets the caller edit the bytes and writes them back. Truncating matters
// for edits that shorten the file, since old bytes would otherwise remain at its end. A failed
// ASSERT leaves this helper alone; the calling test goes on, marked as failed.
void PatchFile(const QString &path, const std::function<void(QByteArray &)> &change)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void PatchPicture(const QString &path, const std::function<void(QImage &)> &change)
{
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    // With 32-bit pixels setPixel takes a colour. In a picture with a palette it would take an
    // index.
    image = image.convertToFormat(QImage::Format_RGB32);
    change(image);
    ASSERT_TRUE(image.save(path));
}

// Writes the lowest byte first, as wave headers need it: 8000 is 0x1F40 and becomes 40 1F 00 00.
// The array must already reach beyond the last byte written.
void PutWord(QByteArray &b, int at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++) b[at + i] = (char)((value >> (8 * i)) & 0xFF);
}

TEST(ArtResources, CommittedSetHasTheSizesFormatsAndMatchingSprites)
{
    EXPECT_EQ(CheckArtFolder(COMMITTED), 0);
}

TEST(ArtResources, TwoRunsOfTheGeneratorMakeIdenticalFilesThatPassTheChecks)
{
    EXPECT_EQ(CheckRegeneration(), 0);
}

// Each fault the game would suffer from is put into a copy of the set; the check must report it.
struct Damage {
    const char *what;
    std::function<void(const QString &dir)> apply;
};

TEST(ArtResources, TheCheckFindsEachKindOfFault)
{
    // The lambdas below keep references to these plans and run later in this same test, so the
    // plans have to outlive the loop.
    const SheetPlan &small = Plan(PLAN_SMALL), &large = Plan(PLAN_LARGE);
    const Damage damages[] = {
        {"a sheet one pixel narrow",
         [](const QString &d) { PatchPicture(d + "/sheet101.png", [](QImage &i) { i = i.copy(0, 0, 1229, 620); }); }},
        {"a sound at another rate", [](const QString &d) { PatchFile(d + "/sound502.wav", [](QByteArray &b) { PutWord(b, 24, 8000, 4); }); }},
        {"a sound in stereo", [](const QString &d) { PatchFile(d + "/sound503.wav", [](QByteArray &b) { PutWord(b, 22, 2, 2); }); }},
        {"a sound one sample short",
         [](const QString &d) {
             // One sample is one byte here. Both sizes are mended so that the length is the fault
             // under test, not a header that disagrees with the file.
             PatchFile(d + "/sound504.wav", [](QByteArray &b) {
                 // 39838 samples: no pad byte; drop the last sample and mend both sizes.
                 b.chop(1);
                 // The sizes are taken after the chop: the data size is the file without its 44
                 // header bytes, and the size at offset 4 leaves out the first 8.
                 PutWord(b, 40, b.size() - 44, 4);
                 PutWord(b, 4, b.size() - 8, 4);
             });
         }},
        {"a sound whose header claims more than it holds",
         [](const QString &d) { PatchFile(d + "/sound500.wav", [](QByteArray &b) { b.chop(20); }); }},
        {"a resource list without a sound",
         [](const QString &d) {
             PatchFile(d + "/resources.qrc", [](QByteArray &b) { b.replace("    <file>sound507.wav</file>\n", ""); });
         }},
        {"a cursor hot spot moved",
         [](const QString &d) { PatchFile(d + "/cursors.txt", [](QByteArray &b) { b.replace("61 7 7", "61 6 7"); }); }},
        {"a rack picture that differs under one cell",
         [&large](const QString &d) {
             PatchPicture(d + "/sheet104.png", [&large](QImage &i) {
                 // RackCell answers in board positions. Adding the distance from the rack's slot
                 // to its picture turns them into positions on the sheet.
                 QRect cell = RackCell(large, 2, 7).translated(large.rackSheet - large.rackSlot.topLeft());
                 i.setPixel(cell.center(), qRgb(255, 0, 255));
             });
         }},
        {"a plain strip that does not repeat at the row pitch",
         [&small](const QString &d) {
             PatchPicture(d + "/sheet100.png", [&small](QImage &i) { i.setPixel(40, small.stripY, qRgb(255, 0, 255)); });
         }},
        {"two hourglass frames alike",
         [&small](const QString &d) {
             PatchPicture(d + "/sheet102.png", [&small](QImage &i) {
                 // Takes frame 3 as an image of its own; the loops then paint it over frame 4, so
                 // that two neighbouring frames are the same.
                 QImage frame = i.copy(QRect(small.hourglass + QPoint(3 * HOURGLASS_STEP, 0), HourglassSize(small)));
                 for (int y = 0; y < frame.height(); y++)
                     for (int x = 0; x < frame.width(); x++)
                         i.setPixel(small.hourglass.x() + 4 * HOURGLASS_STEP + x, small.hourglass.y() + y, frame.pixel(x, y));
             });
         }},
    };
    // The untouched copy must pass first, otherwise a fault reported below could come from the
    // copying and not from the damage.
    EXPECT_EQ(CheckArtFolder(CopyOfCommittedSet()), 0) << "the undamaged copy";
    for (const Damage &damage : damages) {
        QString dir = CopyOfCommittedSet();
        damage.apply(dir);
        // Asks for more than zero and not for an exact number, since one damage may break several
        // rules.
        EXPECT_GT(CheckArtFolder(dir), 0) << damage.what;
    }
    QDir(ScratchArtFolder()).removeRecursively();
}

// QRect takes a width and a height, so the edges are subtracted: left 10 and right 40 give a width
// of 30.
QRect ToQRect(const Rect &r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The generator paints each sprite at its own idea of the sheet's arrangement; the game copies from
// its layout tables. Both must agree for every sprite and slot, in both layouts.
TEST(ArtResources, PaintedSpritesStandWhereTheLayoutTablesLookForThem)
{
    int savedLayout = LargeLayout, savedLandscape = Settings.Landscape;
    for (int large = 0; large <= 1; large++) {
        LargeLayout = large;
        Settings.Landscape = 1;
        // Fills the layout tables from the two settings above, so it has to come after them.
        LoadLayout();
        const SheetPlan &plan = Plan(large ? PLAN_LARGE : PLAN_SMALL);
        int painted = 0;
        for (int sprite = 0; sprite < SPRITE_COUNT; sprite++) {
            QPoint at;
            if (!SpriteAt(plan, sprite, &at)) continue;
            painted++;
            EXPECT_EQ(QPoint(SpriteOrigin[sprite].x, SpriteOrigin[sprite].y), at) << "sprite " << sprite << " large " << large;
        }
        // The sum is 140. It guards against SpriteAt turning down too many sprites, which the loop
        // would skip without comparing them.
        EXPECT_EQ(painted, 4 * 13 * 2 + 2 + 2 + 16 + 3 + 4 + 8 + 1) << "every sprite with a picture";
        for (int r = 0; r < TABLE_ROWS; r++)
            for (int c = 0; c < TABLE_COLUMNS; c++)
                EXPECT_EQ(ToQRect(CellRect[24 * r + c + 1]), TableCell(plan, r, c)) << "table cell " << 24 * r + c + 1;
        // A shelf has 20 places, so the first place of the second shelf is SHOWN_RACK + 20.
        for (int q = 0; q < RACK_SHELVES; q++)
            for (int j = 0; j < RACK_PLACES; j++)
                EXPECT_EQ(ToQRect(CellRect[SHOWN_RACK + 20 * q + j]), RackCell(plan, q, j)) << "rack cell";
        // The player icon and the hourglass share one planned rectangle, so two slots are compared
        // with the same place.
        const struct { int slot; QRect planned; } slotRects[] = {
            {SLOT_RACK, plan.rackSlot},           {SLOT_HOURGLASS, plan.hourglassSlot},
            {SLOT_PLAYER_ICON, plan.hourglassSlot}, {SLOT_DRAW, plan.drawSlot},
            {SLOT_PLAYED_BUTTON, plan.playedSlot}, {SLOT_CHECK_BUTTON, plan.checkSlot},
            {SLOT_SORT_NUMBER_BUTTON, plan.sortNumberSlot}, {SLOT_SORT_COLOUR_BUTTON, plan.sortColourSlot},
            {SLOT_BROOM, plan.broomSlot},         {SLOT_STATUS, plan.statusSlot},
            {SLOT_CLOCK, plan.clockSlot},
        };
        for (const auto &s : slotRects) EXPECT_EQ(ToQRect(CellRect[s.slot]), s.planned) << "slot " << s.slot;
        QPolygon outline = OutlinePolygon(plan.tileW, plan.tileH, large);
        for (int i = 0; i < OUTLINE_POINTS; i++)
            EXPECT_EQ(QPoint(TileOutline[i].x, TileOutline[i].y), outline[i]) << "outline point " << i;
    }
    // The loop ends with the large layout loaded. Restoring the settings is not enough; the tables
    // have to be loaded again for the tests that follow.
    LargeLayout = savedLayout;
    Settings.Landscape = savedLandscape;
    LoadLayout();
}

}  // namespace
