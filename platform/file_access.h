// file_access.h — reading and replacing whole files with the C library: both front ends read and
// write every file of the game with it.
#pragma once

// ReadWholeFile and WriteWholeFile of platform.h, done with the C library and fsync.
int ReadRegularFile(const char *path, unsigned char *bytes, int size);
int ReplaceFileWhole(const char *path, const unsigned char *bytes, int size);
// With `on`, ReplaceFileWhole writes through a named temporary even where the file system offers one
// without a name, so that the tests try both ways.
void UseNamedTemporariesOnly(int on);
