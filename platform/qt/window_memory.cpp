// window_memory.cpp — what the desktop keeps for the game across runs: the window's size and
// maximised state, and the folder of the last game file opened or saved.
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

// Beside the preference file, in the desktop's own format; the preference file stays as it is.
QSettings Memory() { return QSettings("Nubo", "Nubo"); }

// "" when no folder is kept or the one kept is gone.
QString LastFolder()
{
    QString folder = Memory().value("files/folder").toString();
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

}  // namespace

void RememberedWindow(QSize *size, bool *maximised)
{
    QSettings memory = Memory();
    QSize kept = memory.value("window/size").toSize();
    *size = kept.isValid() && !kept.isEmpty() ? kept : QSize();
    *maximised = memory.value("window/maximised", true).toBool();
}

// The settings file is written only for a change: the window remembers itself after every start.
void RememberWindow(QSize size, bool maximised)
{
    QSettings memory = Memory();
    QSize keptSize;
    bool keptMaximised = true;
    RememberedWindow(&keptSize, &keptMaximised);
    if (size.isValid() && size != keptSize) memory.setValue("window/size", size);
    if (!size.isValid() && memory.contains("window/size")) memory.remove("window/size");
    if (maximised != keptMaximised || !memory.contains("window/maximised")) memory.setValue("window/maximised", maximised);
}

QString InLastFolder(const QString &proposed)
{
    QString folder = LastFolder();
    if (folder.isEmpty() || QFileInfo(proposed).isAbsolute()) return proposed;
    return QDir(folder).filePath(proposed);
}

void RememberFolderOf(const QString &file)
{
    if (file.isEmpty()) return;
    QString folder = QFileInfo(file).absolutePath();
    if (folder != LastFolder()) Memory().setValue("files/folder", folder);  // the settings file is written only for a change
}

void QtForgetWindowMemory() { Memory().clear(); }
