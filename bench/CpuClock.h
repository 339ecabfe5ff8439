#pragma once

#include <time.h>

// CPU time, in seconds: what a machine shared with other builds slows least, since time spent waiting for
// a processor does not count.
// The calling thread's alone (a frame's work runs on the engine thread).
inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Every thread of the process together, those that have ended included (the loading's workers).
inline double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
