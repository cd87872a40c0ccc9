// save_targets.h — the places a save may be sent to, for the tests of both front ends' writer: what
// each holds before the save, whether the save may go there, and a picture of the folders to show
// that nothing but the target's name changed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace save_targets {

namespace fs = std::filesystem;

// One kind of target. `prepare` sets it up in `dir` (the game's folder; `elsewhere` is another) with
// `old` as an existing game where the kind has one, and returns the target's path; "" when this
// machine cannot set it up (the case is then passed over).
struct TargetCase {
    const char *what;
    std::string (*prepare)(const fs::path &dir, const fs::path &elsewhere, const std::vector<unsigned char> &old);
    bool saves;  // the new game goes under the name; otherwise the save is refused
};
extern const TargetCase TARGET_CASES[];
extern const int TARGET_CASE_COUNT;

// Every entry under the folders, never following a link: its kind, inode, and its bytes or where it
// points. Two pictures are equal when nothing in the folders changed.
struct Entry {
    std::string path;
    mode_t type;
    ino_t inode;
    std::string content;
    bool operator==(const Entry &o) const
    {
        return path == o.path && type == o.type && inode == o.inode && content == o.content;
    }
};
std::vector<Entry> Picture(const std::vector<fs::path> &folders);

// What the save must have done: the picture after it is the one before, except, for a target that
// saves, the target's name now holds `written` in a regular file of its own (a new inode). "" when
// so, else what differs.
std::string Judge(const TargetCase &c, const std::string &target, const std::vector<Entry> &before,
                  const std::vector<Entry> &after, const std::vector<unsigned char> &written);

std::vector<unsigned char> Bytes(const fs::path &path);
// Writes beyond `bytes` bytes into any file fail as on a full disk (the signal that would end the
// process is ignored); a negative value lifts the limit again.
void LimitFileSize(long long bytes);
// Sets or clears the immutable flag of a folder: nothing can be created in it, not even by root.
int SetImmutable(const fs::path &dir, int on);
int CanCreateFileIn(const fs::path &dir);
// A fresh empty folder for the test now running, under the system's temporary folder.
fs::path FreshFolder(const std::string &name);
// Removes a folder made by FreshFolder, whatever the test left read-only in it.
void RemoveFolder(const fs::path &dir);

}  // namespace save_targets
