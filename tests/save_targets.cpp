// save_targets.cpp — the places a save may be sent to, set up in a test's folders, and the check that
// a save changed nothing but what it should.
#include "save_targets.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace save_targets {

// Sets up the kinds of target a save can meet, records what lies in the folders, and judges a save
// by comparing two such records. A row of TARGET_CASES prepares its target and hands back a path,
// or an empty string when the machine cannot build it. Picture has to run after that preparation
// and again after the save, because Judge takes the first picture as the state to keep. Folders
// come from FreshFolder and go through RemoveFolder, which undoes the immutable flag that
// ReadOnlyFolder may set.
std::vector<unsigned char> Bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, the same result as an empty file.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

static void Write(const std::string &path, const std::vector<unsigned char> &bytes)
{
    // Replaces what the file held. The stream is a temporary, so it is flushed and closed at the
    // end of this statement and the bytes can be read back at once.
    std::ofstream(path, std::ios::binary).write((const char *)bytes.data(), (std::streamsize)bytes.size());
}

// Writes beyond `bytes` bytes into any file fail as on a full disk (the signal that would end the
// process is ignored); a negative value lifts the limit again.
void LimitFileSize(long long bytes)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard limit stays as it was, so an unprivileged process can
    // raise the soft one to it again.
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : (rlim_t)bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

int SetImmutable(const fs::path &dir, int on)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return 0;
    int flags = 0;
    int ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // The new flags replace the folder's whole set, so they are built from those just read. If
    // reading failed, nothing is written, since the set would then lack the folder's other flags.
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}

int CanCreateFileIn(const fs::path &dir)
{
    fs::path probe = dir / "probe";
    // Tries a real creation because permission bits do not tell what root may do. O_EXCL makes an
    // existing "probe" count as a failure, so the unlink below removes only a file made here.
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return 0;
    close(fd);
    unlink(probe.c_str());
    return 1;
}

fs::path FreshFolder(const std::string &name)
{
    // The process id keeps test processes running side by side apart. The same name within one
    // process gives the same path, hence the removal first.
    fs::path dir = fs::temp_directory_path() / ("nubo_" + name + "_" + std::to_string(getpid()));
    RemoveFolder(dir);
    fs::create_directories(dir);
    return dir;
}

void RemoveFolder(const fs::path &dir)
{
    std::error_code ignored;
    if (!fs::exists(dir, ignored)) return;
    // The order matters: an immutable folder refuses a change of permissions, and without write
    // permission its entries cannot be removed by an ordinary user.
    SetImmutable(dir, 0);
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
}

// ---- The targets -----------------------------------------------------------------------------------

static std::string NewName(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &)
{
    // Only the path is made, no file, so Judge finds no earlier entry and skips its inode check.
    return (dir / "nytt.nub").string();
}

static std::string OldGame(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &old)
{
    std::string target = (dir / "spel.nub").string();
    Write(target, old);
    return target;
}

// A link in the game's folder to `pointee`.
static std::string LinkTo(const fs::path &dir, const fs::path &pointee)
{
    std::string target = (dir / "spel.nub").string();
    // The pointee need not exist, which LinkToNothing and LinkLoop depend on.
    fs::create_symlink(pointee, target);
    return target;
}

static std::string LinkToAGameElsewhere(const fs::path &dir, const fs::path &elsewhere,
                                        const std::vector<unsigned char> &old)
{
    Write((elsewhere / "riktigt.nub").string(), old);
    // The target is the link's own path. After a save Judge wants a regular file there, while
    // riktigt.nub must keep its inode and old bytes.
    return LinkTo(dir, elsewhere / "riktigt.nub");
}

// A device node of the machine's own (the null device's numbers), never one of the system's.
static std::string LinkToADevice(const fs::path &dir, const fs::path &elsewhere, const std::vector<unsigned char> &)
{
    fs::path device = elsewhere / "enhet";
    // Making a character device takes privileges, so for an ordinary user this case is usually
    // passed over.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return "";
    return LinkTo(dir, device);
}

static std::string LinkToAFifo(const fs::path &dir, const fs::path &elsewhere, const std::vector<unsigned char> &)
{
    fs::path fifo = elsewhere / "fifo";
    if (mkfifo(fifo.c_str(), 0600) != 0) return "";
    return LinkTo(dir, fifo);
}

static std::string LinkToNothing(const fs::path &dir, const fs::path &elsewhere, const std::vector<unsigned char> &)
{
    return LinkTo(dir, elsewhere / "saknas.nub");
}

static std::string LinkLoop(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &)
{
    // andra.nub points to spel.nub before that exists; LinkTo then closes the circle by pointing
    // spel.nub back at andra.nub.
    fs::create_symlink(dir / "spel.nub", dir / "andra.nub");
    return LinkTo(dir, dir / "andra.nub");
}

static std::string AFolder(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &)
{
    fs::create_directory(dir / "spel.nub");
    return (dir / "spel.nub").string();
}

static std::string AFifo(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &)
{
    std::string target = (dir / "spel.nub").string();
    return mkfifo(target.c_str(), 0600) == 0 ? target : "";
}

static std::string NotUtf8Name(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &old)
{
    // The bytes ff and fe occur in no UTF-8 text, yet Linux file names may generally hold them.
    std::string target = (dir / "bad\xff\xfe.nub").string();
    Write(target, old);
    return target;
}

static std::string LongestName(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &old)
{
    // With NAME_MAX at 255 this is 251 letters and the four of ".nub". A temporary name made by
    // adding even one character to it would be too long.
    std::string target = (dir / (std::string(NAME_MAX - 4, 'n') + ".nub")).string();
    Write(target, old);
    return target;
}

static std::string ReadOnlyFolder(const fs::path &dir, const fs::path &, const std::vector<unsigned char> &old)
{
    // The old game has to be written before the folder is closed to new files.
    std::string target = OldGame(dir, dir, old);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (CanCreateFileIn(dir)) SetImmutable(dir, 1);  // permissions do not stop root
    // Probes again because the immutable flag may also have failed to take hold; a folder that
    // still accepts files is no test of this case.
    return CanCreateFileIn(dir) ? "" : target;
}

const TargetCase TARGET_CASES[] = {
    {"a new name", NewName, true},
    {"an old game", OldGame, true},
    {"a link to a game elsewhere", LinkToAGameElsewhere, true},
    {"a link to a device", LinkToADevice, false},
    {"a link to a FIFO", LinkToAFifo, false},
    {"a link to nothing", LinkToNothing, false},
    {"a link that loops", LinkLoop, false},
    {"a folder", AFolder, false},
    {"a FIFO", AFifo, false},
    {"a name not in UTF-8", NotUtf8Name, true},
    {"a name of the longest length", LongestName, true},
    {"a read-only folder", ReadOnlyFolder, false},
};
const int TARGET_CASE_COUNT = sizeof TARGET_CASES / sizeof TARGET_CASES[0];

// ---- Pictures of the folders ----------------------------------------------------------------------------

static Entry EntryOf(const fs::path &path)
{
    struct stat st = {};
    // Looks at a link itself, not its pointee. Were the call to fail, the zeroed struct would give
    // type 0 and inode 0.
    lstat(path.c_str(), &st);
    // Only the type bits of the mode are kept, so a change of permissions alone does not show in a
    // picture.
    Entry e = {path.string(), st.st_mode & S_IFMT, st.st_ino, ""};
    // Devices and FIFOs keep an empty content and are not opened: reading a FIFO without a writer
    // would block the test.
    if (S_ISREG(st.st_mode)) {
        std::vector<unsigned char> bytes = Bytes(path);
        e.content.assign(bytes.begin(), bytes.end());
    } else if (S_ISLNK(st.st_mode)) {
        e.content = fs::read_symlink(path).string();
    }
    return e;
}

std::vector<Entry> Picture(const std::vector<fs::path> &folders)
{
    std::vector<Entry> entries;
    for (const fs::path &folder : folders)
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(folder)) entries.push_back(EntryOf(e.path()));
    // Directory iteration has no fixed order, and Judge compares two pictures index by index.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
    return entries;
}

static const Entry *Find(const std::vector<Entry> &entries, const std::string &path)
{
    for (const Entry &e : entries)
        if (e.path == path) return &e;
    return nullptr;
}

std::string Judge(const TargetCase &c, const std::string &target, const std::vector<Entry> &before,
                  const std::vector<Entry> &after, const std::vector<unsigned char> &written)
{
    // Starts from the old picture and, for a case that saves, swaps in the target's new entry once
    // that has passed its own checks. Everything else must then match exactly.
    std::vector<Entry> expected = before;
    if (c.saves) {
        const Entry *old = Find(before, target);
        const Entry *now = Find(after, target);
        if (!now || now->type != S_IFREG) return "the target holds no regular file";
        if (now->content != std::string(written.begin(), written.end())) return "the target holds other bytes";
        // A new file renamed over the old one exists beside it for a moment, so the two cannot
        // share an inode.
        if (old && now->inode == old->inode) return "the target kept its inode: it was written over in place";
        // Removes nothing when the target is a new name; the push below then makes the expected
        // picture one entry longer.
        expected.erase(std::remove_if(expected.begin(), expected.end(), [&](const Entry &e) { return e.path == target; }),
                       expected.end());
        expected.push_back(*now);
        std::sort(expected.begin(), expected.end(), [](const Entry &a, const Entry &b) { return a.path < b.path; });
    }
    // Catches a leftover temporary file, for instance, and keeps the indexing below within both
    // vectors.
    if (after.size() != expected.size()) return "entries were made or removed";
    for (size_t i = 0; i < after.size(); i++)
        if (!(after[i] == expected[i])) return "changed: " + after[i].path;
    return "";
}

}  // namespace save_targets
