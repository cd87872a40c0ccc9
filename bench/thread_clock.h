// thread_clock.h — the benchmarks' clock of the CPU time the calling thread has used.
#pragma once

#include <time.h>

inline long long ThreadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}
