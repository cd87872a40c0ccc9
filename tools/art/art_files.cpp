// art_files.cpp — the whole set of generated files and writing it into a folder.
#include "tools/art/art.h"
#include "tools/art/art_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cstdio>

// Builds the art set in memory and writes it to a folder. MakeAllFiles runs the painters, turns
// pictures into bytes with PngBytes and collects names and bytes in one list, from which
// ResourceList makes the Qt resource file. WriteArtFolder then stores such a list, so two sets can
// be compared without touching the disk.
static QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

static QByteArray ResourceList(const std::vector<ArtFile> &files)
{
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // Names under icons/ are still written to the folder but stay out of the Qt resources.
    for (const ArtFile &f : files)
        if (!f.name.startsWith("icons/")) qrc += "    <file>" + f.name.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

std::vector<ArtFile> MakeAllFiles()
{
    std::vector<ArtFile> files;
    QImage sheets[6];
    for (int i = 0; i < 6; i++) {
        sheets[i] = MakeSheet(100 + i);
        files.push_back({QString("sheet%1.png").arg(100 + i), PngBytes(sheets[i])});
    }
    // Passes sheets 103 to 105, so the loop above must have filled them.
    files.push_back({"thumbnails106.png", PngBytes(MakeThumbnails(sheets + 3))});
    files.push_back({"about107.png", PngBytes(MakeAboutPicture())});
    QByteArray hotSpots = "# cursor id, hot spot x, hot spot y\n";
    for (int cursor = 61; cursor <= 64; cursor++) {
        QPoint hot;
        // MakeCursor also sets hot, so it must run before the next line reads it.
        files.push_back({QString("cursor%1.png").arg(cursor), PngBytes(MakeCursor(cursor, &hot))});
        hotSpots += QString("%1 %2 %3\n").arg(cursor).arg(hot.x()).arg(hot.y()).toUtf8();
    }
    files.push_back({"cursors.txt", hotSpots});
    files.push_back({"icon301.png", PngBytes(MakeIcon(32))});
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files.push_back({QString("icons/nubo-%1.png").arg(size), PngBytes(MakeIcon(size))});
    for (int sound = 500; sound <= 507; sound++)
        files.push_back({QString("sound%1.wav").arg(sound), MakeSound(sound)});
    // Added last, because it lists the files collected so far; it does not list itself.
    files.push_back({"resources.qrc", ResourceList(files)});
    return files;
}

int WriteArtFolder(const QString &dir, const std::vector<ArtFile> &files)
{
    int faults = 0;
    for (const ArtFile &f : files) {
        QString path = dir + "/" + f.name;
        // Made for each file, as icons/ is a folder of its own.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A short write counts as a fault too, and the remaining files are still tried.
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size()) {
            fprintf(stderr, "cannot write %s\n", qPrintable(path));
            faults++;
        }
    }
    return faults;
}

int WriteArtFolder(const QString &dir) { return WriteArtFolder(dir, MakeAllFiles()); }
