#include "picture/drawing_memory.h"

#include <cstdio>
#include <cstdlib>

#if !defined(_WIN32)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace picture {

#if defined(_WIN32)
// The Windows builds draw no pictures.
void DrawOnOneThread() {}
bool RoomToDraw(int, int) { return true; }
#else
namespace {

// The renderer's own needs on one thread (its context, its shader caches),
// measured at 20 to 30 MB, with room to spare [bytes].
constexpr double kRendererBytes = 64.0 * 1024 * 1024;
// The picture's own buffers a pixel: colour and depth, the copy the HUD is
// drawn on, and the PNG's rows [bytes].
constexpr double kBytesPerPixel = 16;

// The process's address space in use [bytes], from /proc; -1 where unknown.
double AddressSpaceInUse() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1;
    unsigned long pages = 0;
    const bool read = std::fscanf(f, "%lu", &pages) == 1;
    std::fclose(f);
    return read ? double(pages) * double(sysconf(_SC_PAGESIZE)) : -1;
}

}  // namespace

void DrawOnOneThread() { setenv("LP_NUM_THREADS", "0", 0); }

bool RoomToDraw(int width, int height) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    const double used = AddressSpaceInUse();
    if (used < 0) return true;
    const double needed = kRendererBytes + kBytesPerPixel * double(width) * double(height);
    return double(limit.rlim_cur) - used >= needed;
}

#endif

}  // namespace picture
