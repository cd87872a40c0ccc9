// window_memory.cpp — what the desktop keeps for the game across runs: the window's size and
// maximised state, the folder of the last game file opened or saved, and the choice of language.
//
// They live in Nubo.conf beside the preference file, a few "key=value" lines under [section] heads,
// read and written with the same care as the preference file: only a regular file is read, without
// ever waiting on it; it is replaced whole; and without a configuration folder nothing is kept.
#include <QDir>
#include <QFileInfo>

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "platform/file_access.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

constexpr char MEMORY_FILE[] = "Nubo.conf";
enum { MEMORY_BYTES = 16384 };

struct WindowMemory {
    QSize size;           // invalid: the board's own size
    bool maximised = true;
    bool hasMaximised = false;  // the state was kept at all
    QByteArray folder;    // UTF-8, "" for none
    QByteArray language;  // the choice of language, "" for the desktop's
};

int MemoryPath(char *path) { return QtConfigPath(path, PATH_BYTES, MEMORY_FILE); }

// A kept folder's bytes: "\\" stands for a backslash and "\xNN" for the byte NN; a value written in
// quotes loses them.
QByteArray Unescaped(QByteArray value)
{
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
    QByteArray out;
    for (int i = 0; i < value.size(); i++) {
        if (value[i] != '\\' || i + 1 >= value.size()) {
            out += value[i];
        } else if (value[i + 1] == 'x' && i + 3 < value.size()) {
            bool ok = false;
            int byte = value.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) out += (char)byte;
            i += 3;
        } else {
            out += value[++i];
        }
    }
    return out;
}

// A folder's bytes for the file: backslashes, quotes and control bytes escaped, so a name is one line.
QByteArray Escaped(const QByteArray &value)
{
    QByteArray out;
    for (unsigned char c : value) {
        if (c == '\\' || c == '"') out += '\\';
        if (c < 0x20 || c == 0x7f) out += QByteArray("\\x") + QByteArray::number(c, 16).rightJustified(2, '0');
        else out += (char)c;
    }
    return out;
}

// "@Size(W H)", as the desktop's settings write a size.
QSize SizeValue(const QByteArray &value)
{
    int width = 0, height = 0;
    char end = 0;
    if (sscanf(value.constData(), "@Size(%d %d%c", &width, &height, &end) != 3 || end != ')') return QSize();
    return QSize(width, height);
}

void TakeLine(WindowMemory *memory, const QByteArray &section, const QByteArray &line)
{
    int equals = line.indexOf('=');
    if (equals <= 0) return;
    QByteArray key = section + "/" + line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
    if (key == "window/size") memory->size = SizeValue(value);
    if (key == "window/maximised" && (value == "true" || value == "false")) {
        memory->maximised = value == "true";
        memory->hasMaximised = true;
    }
    if (key == "files/folder") memory->folder = Unescaped(value);
    if (key == "language/choice") memory->language = Unescaped(value);
}

// What the file keeps; a file that is missing, unreadable or no regular file keeps nothing.
WindowMemory Recall()
{
    WindowMemory memory;
    char path[PATH_BYTES];
    static unsigned char bytes[MEMORY_BYTES];
    int length = MemoryPath(path) ? ReadRegularFile(path, bytes, sizeof bytes) : -1;
    if (length <= 0) return memory;
    QByteArray section;
    for (const QByteArray &raw : QByteArray((const char *)bytes, length).split('\n')) {
        QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) section = line.mid(1, line.size() - 2);
        else TakeLine(&memory, section, line);
    }
    return memory;
}

void Keep(const WindowMemory &memory)
{
    char path[PATH_BYTES];
    if (!MemoryPath(path)) return;
    QByteArray text;
    if (!memory.folder.isEmpty()) text += "[files]\nfolder=" + Escaped(memory.folder) + "\n\n";
    if (!memory.language.isEmpty()) text += "[language]\nchoice=" + Escaped(memory.language) + "\n\n";
    text += "[window]\n";
    if (memory.hasMaximised) text += QByteArray("maximised=") + (memory.maximised ? "true" : "false") + "\n";
    if (memory.size.isValid())
        text += "size=@Size(" + QByteArray::number(memory.size.width()) + " " + QByteArray::number(memory.size.height()) + ")\n";
    ReplaceFileWhole(path, (const unsigned char *)text.constData(), text.size());
}

// "" when no folder is kept or the one kept is gone.
QString LastFolder()
{
    QString folder = QString::fromUtf8(Recall().folder);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

}  // namespace

void RememberedWindow(QSize *size, bool *maximised)
{
    WindowMemory memory = Recall();
    *size = memory.size.isValid() && !memory.size.isEmpty() ? memory.size : QSize();
    *maximised = memory.maximised;
}

// The settings file is written only for a change: the window remembers itself after every start.
void RememberWindow(QSize size, bool maximised)
{
    WindowMemory memory = Recall();
    QSize keptSize = memory.size.isValid() && !memory.size.isEmpty() ? memory.size : QSize();
    if (size == keptSize && memory.hasMaximised && maximised == memory.maximised) return;
    memory.size = size;
    memory.maximised = maximised;
    memory.hasMaximised = true;
    Keep(memory);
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
    if (folder == LastFolder()) return;  // the settings file is written only for a change
    WindowMemory memory = Recall();
    memory.folder = folder.toUtf8();
    Keep(memory);
}

QString KeptLanguageChoice() { return QString::fromUtf8(Recall().language); }

void KeepLanguageChoice(const char *choice)
{
    WindowMemory memory = Recall();
    QByteArray kept(choice ? choice : "");
    if (kept == memory.language) return;  // the settings file is written only for a change
    memory.language = kept;
    Keep(memory);
}

void QtForgetWindowMemory()
{
    char path[PATH_BYTES];
    if (MemoryPath(path)) unlink(path);
}
