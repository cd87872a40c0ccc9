// art_files.h — the generator's files: making the whole set, checking a set, composing boards.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct ArtFile {
    QString name;  // relative to resources/
    QByteArray bytes;
};

// Every file of resources/, made anew.
std::vector<ArtFile> MakeAllFiles();
// Writes the files into folder `dir` (made when missing); returns the number that failed.
int WriteArtFolder(const QString &dir, const std::vector<ArtFile> &files);
int WriteArtFolder(const QString &dir);
// Checks the set in folder `dir`; prints each fault and returns the number found.
int CheckArtFolder(const QString &dir);
// Checks that two runs of the generator give identical files; returns the number of differences.
int CheckRegeneration();
// Paints the board of both layouts and all six landscapes from the sheets in `dir` as the game draws
// it, into PNG files in `outDir`; returns the number of faults found on the way.
int ComposeBoards(const QString &dir, const QString &outDir);
