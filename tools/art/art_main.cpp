// art_main.cpp — nubo-art: makes every picture and sound under resources/, checks them, composes boards.
#include "tools/art/art.h"
#include "tools/art/art_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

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
    for (const ArtFile &f : files)
        if (!f.name.startsWith("icons/")) qrc += "    <file>" + f.name.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

std::vector<ArtFile> MakeAllFiles()
{
    std::vector<ArtFile> files;
    for (int sheet = 100; sheet <= 105; sheet++)
        files.push_back({QString("sheet%1.png").arg(sheet), PngBytes(MakeSheet(sheet))});
    files.push_back({"thumbnails106.png", PngBytes(MakeThumbnails())});
    files.push_back({"about107.png", PngBytes(MakeAboutPicture())});
    QByteArray hotSpots = "# cursor id, hot spot x, hot spot y\n";
    for (int cursor = 61; cursor <= 64; cursor++) {
        QPoint hot;
        files.push_back({QString("cursor%1.png").arg(cursor), PngBytes(MakeCursor(cursor, &hot))});
        hotSpots += QString("%1 %2 %3\n").arg(cursor).arg(hot.x()).arg(hot.y()).toUtf8();
    }
    files.push_back({"cursors.txt", hotSpots});
    files.push_back({"icon301.png", PngBytes(MakeIcon(32))});
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files.push_back({QString("icons/nubo-%1.png").arg(size), PngBytes(MakeIcon(size))});
    for (int sound = 500; sound <= 507; sound++)
        files.push_back({QString("sound%1.wav").arg(sound), MakeSound(sound)});
    files.push_back({"resources.qrc", ResourceList(files)});
    return files;
}

static int WriteAll(const QString &dir)
{
    int faults = 0;
    for (const ArtFile &f : MakeAllFiles()) {
        QString path = dir + "/" + f.name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size()) {
            fprintf(stderr, "cannot write %s\n", qPrintable(path));
            faults++;
        }
    }
    return faults;
}

static int Usage()
{
    fprintf(stderr,
            "usage: nubo-art write DIR       make every picture and sound into DIR\n"
            "       nubo-art check DIR       check the set in DIR (sizes, wave headers, sprites that must match)\n"
            "       nubo-art regenerate      check that two runs give identical files\n"
            "       nubo-art compose DIR OUT paint both layouts and all landscapes from DIR's sheets into OUT\n");
    return 2;
}

int main(int argc, char **argv)
{
    // Painting text needs a GUI application; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && !strcmp(argv[1], "write")) return WriteAll(argv[2]) ? 1 : 0;
    if (argc == 3 && !strcmp(argv[1], "check")) return CheckArtFolder(argv[2]) ? 1 : 0;
    if (argc == 2 && !strcmp(argv[1], "regenerate")) return CheckRegeneration() ? 1 : 0;
    if (argc == 4 && !strcmp(argv[1], "compose")) return ComposeBoards(argv[2], argv[3]) ? 1 : 0;
    return Usage();
}
