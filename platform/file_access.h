// file_access.h — reading and replacing whole files with the C library: both front ends read with it,
// the headless one also writes with it (the Qt front end writes through Qt's own save file).
#pragma once

// ReadWholeFile and WriteWholeFile of platform.h, done with the C library and fsync.
int ReadRegularFile(const char *path, unsigned char *bytes, int size);
int ReplaceFileWhole(const char *path, const unsigned char *bytes, int size);
