// fuzz_program.h — what both fuzz targets share: the headless program ready for input, a scratch
// file, and the stop that libFuzzer reports as a finding.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The program on the headless platform as start-up leaves it (menu, window, fonts, layout), without
// the title animation or a deal; called before every input.
void StartFuzzProgram();
// A file of this process's own, for the bytes a target writes.
const char *FuzzFilePath();
// Writes `size` bytes to FuzzFilePath(); 0 when it could not.
int WriteFuzzFile(const uint8_t *data, size_t size);
// Reports what went wrong with the input on stderr and aborts, which libFuzzer keeps as a crash.
[[noreturn]] void FuzzFinding(const char *what, int detail);
