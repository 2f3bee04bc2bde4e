// Long runs leave the process's memory where it was: a million engine
// selections on one vessel, and ten thousand vessels created and destroyed.
// The figure is the heap in use (what the allocator has handed out and not
// taken back), measured after a warm-up so that containers that grow once to
// their working size do not count. These runs are too long for valgrind; the
// CI's memcheck pass leaves them out, and the sanitizer suite runs them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "sim/world/visual.h"
#include "support/vessel_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define VT_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_HEAP_FROM_ASAN 1
#endif
#endif

#if defined(VT_HEAP_FROM_ASAN)
// The sanitizer runtime's own count; g++ ships the runtime without its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#elif defined(_WIN32)
#include <malloc.h>
#endif

namespace {

// Bytes of heap in use; false where this platform does not tell.
bool HeapInUse(long long& bytes) {
#if defined(VT_HEAP_FROM_ASAN)
    bytes = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
    return true;
#elif defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    bytes = static_cast<long long>(m.uordblks + m.hblkhd);
    return true;
#elif defined(_WIN32)
    // The C runtime's heap, which every module's malloc and new share.
    _HEAPINFO entry{};
    bytes = 0;
    int status;
    while ((status = _heapwalk(&entry)) == _HEAPOK)
        if (entry._useflag == _USEDENTRY) bytes += static_cast<long long>(entry._size);
    return status == _HEAPEND;
#else
    bytes = 0;
    return false;
#endif
}

// Far above what the runs need once warm (nothing), far below what one byte
// lost per iteration would add.
constexpr long long kAllowedGrowth = 256 * 1024;

class Soak : public vt::VesselTest {
protected:
    void SetUp() override {
        long long bytes = 0;
        if (!HeapInUse(bytes)) GTEST_SKIP() << "no heap figure on this platform";
        VesselTest::SetUp();
    }
    // Runs warmup iterations, then the rest; reports and checks the growth in between.
    template <class Body>
    void ExpectFlat(const char* what, int iterations, Body body) {
        long long before = 0, after = 0;
        const int warmup = iterations / 10;
        for (int i = 0; i < warmup; ++i) body(i);
        HeapInUse(before);
        for (int i = warmup; i < iterations; ++i) body(i);
        HeapInUse(after);
        std::cout << what << ": heap in use " << before << " bytes after " << warmup << ", " << after << " bytes after "
                  << iterations << " (growth " << after - before << " bytes)\n";
        RecordProperty("heap_growth_bytes", std::to_string(after - before));
        EXPECT_LE(after - before, kAllowedGrowth) << what;
    }
};

TEST_F(Soak, AMillionEngineSelectionsKeepTheHeapFlat) {
    sim::Vessel* rec = Create();
    const Vantrel& v = Of(rec);
    ExpectFlat("1000000 engine selections", 1000000, [&](int) {
        vt::Press(rec, OAPI_KEY_5);
        vt::Release(rec, OAPI_KEY_5);
    });
    EXPECT_EQ(v.eng_conf, 0) << "a million presses is a whole number of cycles";
    ASSERT_NE(v.thg_main, nullptr);
    EXPECT_EQ(rec->groups.size(), 13u) << "twelve attitude groups and one main group";
}

TEST_F(Soak, TenThousandVesselsComeAndGoWithoutATrace) {
    constexpr int kAlive = 10;  // vessels in the world at once
    const std::vector<std::string> block = {"Magnet 3 0.5", "SOLP 0 0.25 1 0.7", "PANELEXT 1 1.0", "eng_conf 1 ",
                                            "RPOS 1.496e11 0 0"};
    ExpectFlat("10000 vessels created and destroyed", 10000 / kAlive, [&](int round) {
        std::vector<sim::Vessel*> alive;
        for (int k = 0; k < kAlive; ++k) {
            sim::Vessel* rec = Loaded(block, "Probe-" + std::to_string(round * kAlive + k));
            sim::EnsureVisual(*rec);
            world().clock().simstep = 0.1;
            rec->clbk()->clbkPostStep(0.0, 0.1, world().clock().mjd);
            alive.push_back(rec);
        }
        for (sim::Vessel* rec : alive) world().fleet().destroy(rec);
    });
    EXPECT_TRUE(world().fleet().vessels().empty());
}

}  // namespace
