// file_access.cpp — reading and replacing whole files with the C library, for both front ends.
//
// Files come from anywhere: a name may lead to a FIFO, a device, a folder or a link that loops, so a
// file is opened without waiting, read only when it is a regular file, and never past what was asked.
// A file is replaced through a temporary of its own beside it, created new (never an existing name or
// a link someone planted), synced and renamed, so a failure at any point keeps the old file.
#include "platform/file_access.h"

#include "platform/platform.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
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

int ReplaceFileWhole(const char *path, const unsigned char *bytes, int size)
{
    char temporary[PATH_MAX];
    if (snprintf(temporary, sizeof temporary, "%s.XXXXXX", path) >= (int)sizeof temporary) return 0;
    // mkostemp creates the name new (O_EXCL): an existing file or link under it is never opened.
    int fd = mkostemp(temporary, O_CLOEXEC);
    if (fd < 0) return 0;
    int written = fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, bytes, size) && fsync(fd) == 0;
    if (close(fd) != 0) written = 0;
    if (written && rename(temporary, path) == 0) return 1;
    unlink(temporary);
    return 0;
}
