// file_access.cpp — reading and replacing whole files with the C library, for both front ends.
//
// Files come from anywhere: a name may lead to a FIFO, a device, a folder or a link that loops, so a
// file is opened without waiting, read only when it is a regular file, and never past what was asked.
// A file is replaced through a temporary of its own in the same folder, created new (never an existing
// name or a link someone planted), written and synced with every step checked, and renamed over the
// target only when whole, so a failure at any point keeps the old file. The rename replaces the name
// itself: a link under it is replaced as a link is, never written through to what it points at.
#include "platform/file_access.h"

#include "platform/platform.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

// read() until `size` bytes came or the file ended; the count, or -1 on an error.
static long ReadUpTo(int fd, unsigned char *bytes, long size)
{
    long got = 0;
    while (got < size) {
        ssize_t n = read(fd, bytes + got, (size_t)(size - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += n;
    }
    return got;
}

int ReadRegularFile(const char *path, unsigned char *bytes, int size)
{
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENAMETOOLONG) return FILE_READ_PATH_TOO_LONG;
    if (fd < 0) return errno == ENOENT ? FILE_READ_MISSING : FILE_READ_FAILED;
    struct stat st;
    int result = FILE_READ_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (st.st_size > size) {
            result = FILE_READ_TOO_LONG;
        } else {
            // One byte more than asked for tells a file that grew since fstat from one that fits.
            unsigned char extra;
            long got = ReadUpTo(fd, bytes, size);
            if (got >= 0) result = got == size && ReadUpTo(fd, &extra, 1) != 0 ? FILE_READ_TOO_LONG : (int)got;
        }
    }
    close(fd);
    return result;
}

// ---- Replacing a file whole --------------------------------------------------------------------------

static int NamedTemporariesOnly;

void UseNamedTemporariesOnly(int on) { NamedTemporariesOnly = on; }

// write() until all of `bytes` went out; 0 at the first failure or a write that wrote nothing.
static int WriteAll(int fd, const unsigned char *bytes, int size)
{
    int done = 0;
    while (done < size) {
        ssize_t n = write(fd, bytes + done, (size_t)(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        done += (int)n;
    }
    return 1;
}

// The permissions a new file gets from the process's file-creation mask, as any newly created file.
static mode_t NewFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Whether the name may be replaced, and the permissions the new file gets: nothing there yet (a new
// file's), a regular file the process may write, or a link to one (its file's permissions). A link to
// anything else or to nothing, a folder, FIFO or device under the name: 0, the name left alone.
static int MayReplace(const char *path, mode_t *mode)
{
    struct stat st;
    if (lstat(path, &st) != 0) {
        *mode = NewFileMode();
        return errno == ENOENT;
    }
    if (S_ISLNK(st.st_mode) && stat(path, &st) != 0) return 0;
    if (!S_ISREG(st.st_mode) || faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0) return 0;
    *mode = st.st_mode & 0777;
    return 1;
}

// The folder part of `path` ("." for a bare name); 0 when it does not fit.
static int FolderOf(const char *path, char *folder, int size)
{
    const char *slash = strrchr(path, '/');
    if (!slash) return snprintf(folder, size, ".") < size;
    int length = slash == path ? 1 : (int)(slash - path);
    if (length >= size) return 0;
    memcpy(folder, path, length);
    folder[length] = 0;
    return 1;
}

// A file with no name in `folder`, where the file system offers one: nothing is left of it if the
// program dies before it is named. -1 otherwise.
static int AnonymousTemporary(const char *folder, mode_t mode)
{
    if (NamedTemporariesOnly) return -1;
    return open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

// Gives the anonymous file `fd` a new name of its own in `folder`, into `name`: linkat never replaces
// an existing name or follows a link there, so a name taken is tried again with other letters.
static int NameAnonymous(int fd, const char *folder, char *name, int size)
{
    char self[64];
    snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    for (int attempt = 0; attempt < 100; attempt++) {
        unsigned letters = 0;
        if (getrandom(&letters, sizeof letters, 0) != (ssize_t)sizeof letters) return 0;
        if (snprintf(name, size, "%s/.nubo-%08x", folder, letters) >= size) return 0;
        if (linkat(AT_FDCWD, self, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0) return 1;
        if (errno != EEXIST) return 0;
    }
    return 0;
}

// A new file under a new name in `folder`, into `name`: mkostemp creates it exclusively (O_EXCL), so
// an existing file or link under the name is never opened. -1 when none can be made.
static int NamedTemporary(const char *folder, char *name, int size)
{
    if (snprintf(name, size, "%s/.nubo-XXXXXX", folder) >= size) return -1;
    return mkostemp(name, O_CLOEXEC);
}

// The bytes into `fd` with the file's permissions, synced to the disk; 1 when every step worked.
static int WriteSynced(int fd, const unsigned char *bytes, int size, mode_t mode)
{
    return fchmod(fd, mode) == 0 && WriteAll(fd, bytes, size) && fsync(fd) == 0;
}

// The folder's new entry made lasting too; a folder that cannot be synced still holds the new file.
static void SyncFolder(const char *folder)
{
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The whole temporary `name` over `path`; the temporary is removed when that fails.
static int MoveIntoPlace(const char *name, const char *path, const char *folder)
{
    if (rename(name, path) != 0) {
        unlink(name);
        return 0;
    }
    SyncFolder(folder);
    return 1;
}

// Writes through an anonymous file named only once whole: 1 written, 0 failed, -1 when this file
// system offers no anonymous file (or no way to name one) and a named temporary is to be used.
static int ReplaceThroughAnonymous(const char *path, const char *folder, const unsigned char *bytes, int size,
                                   mode_t mode)
{
    int fd = AnonymousTemporary(folder, mode);
    if (fd < 0) return -1;
    char name[PATH_MAX];
    int written = WriteSynced(fd, bytes, size, mode);
    int named = written && NameAnonymous(fd, folder, name, sizeof name);
    if (close(fd) != 0) written = 0;
    if (!written) {
        if (named) unlink(name);
        return 0;
    }
    return named ? MoveIntoPlace(name, path, folder) : -1;
}

// Writes through a temporary under a new name of its own: 1 written, 0 failed.
static int ReplaceThroughNamed(const char *path, const char *folder, const unsigned char *bytes, int size,
                               mode_t mode)
{
    char name[PATH_MAX];
    int fd = NamedTemporary(folder, name, sizeof name);
    if (fd < 0) return 0;
    int written = WriteSynced(fd, bytes, size, mode);
    if (close(fd) != 0) written = 0;
    if (written) return MoveIntoPlace(name, path, folder);
    unlink(name);
    return 0;
}

int ReplaceFileWhole(const char *path, const unsigned char *bytes, int size)
{
    char folder[PATH_MAX];
    mode_t mode = 0;
    if (!path[0] || !MayReplace(path, &mode) || !FolderOf(path, folder, sizeof folder)) return 0;
    int done = ReplaceThroughAnonymous(path, folder, bytes, size, mode);
    return done >= 0 ? done : ReplaceThroughNamed(path, folder, bytes, size, mode);
}
