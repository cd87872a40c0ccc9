// probe_report.h — what the start-up probes tell the benchmark: when the window first showed its
// picture, then the CPU time spent and the peak memory while the program sat idle.
#pragma once

#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

inline long long MonotonicNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline long long CpuUs()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000LL + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

// The peak resident set of this process in kilobytes.
inline long PeakKb()
{
    FILE *status = fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0) sscanf(line + 6, "%ld", &kb);
    fclose(status);
    return kb;
}

inline void ReportPainted()
{
    printf("painted %lld\n", MonotonicNs());
    fflush(stdout);
}

inline void ReportIdle(long long cpuUs, long long wallNs)
{
    printf("idle %lld %lld %ld\n", cpuUs, wallNs / 1000, PeakKb());
    fflush(stdout);
}
