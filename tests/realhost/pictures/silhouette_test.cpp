// The vessel's silhouette against either host's sky, and the overlap of two.
#include <gtest/gtest.h>

#include "silhouette.h"

namespace {

using realhost::Pixels;

// An 80 x 30 sky: vantrel-sim's dark blue, lighter at the top, or the
// simulator's black with a star.
Pixels Sky(bool graded) {
    Pixels p;
    p.width = 80;
    p.height = 30;
    p.rgb.resize(80 * 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            p.rgb[std::size_t(y) * 80 + x] = graded ? (0x10 << 16 | 0x18 << 8 | (0x60 - y)) : 0;
    if (!graded) p.rgb[5 * 80 + 70] = 0xC0C0C0;
    return p;
}

void Fill(Pixels& p, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) p.rgb[std::size_t(y) * p.width + x] = rgb;
}

int Count(const std::vector<bool>& mask) {
    int n = 0;
    for (bool b : mask) n += b ? 1 : 0;
    return n;
}

TEST(Silhouette, IsTheVesselAloneNotTheSkyTheStarsOrTheHud) {
    Pixels sim = Sky(true), real = Sky(false);
    for (Pixels* p : {&sim, &real}) {
        Fill(*p, 10, 10, 20, 16, 0x3050D0);  // cells
        Fill(*p, 20, 10, 24, 16, 0x202020);  // an unlit face, faint against black
    }
    Fill(sim, 2, 2, 8, 4, 0x66FF66);  // the HUD's text, and its smoothed edge
    Fill(sim, 2, 4, 8, 5, 0x3B8B61);
    EXPECT_EQ(Count(realhost::Silhouette(sim)), 14 * 6);
    EXPECT_EQ(Count(realhost::Silhouette(real)), 14 * 6);
    EXPECT_DOUBLE_EQ(realhost::Overlap(sim, real), 1.0);
}

TEST(Silhouette, OverlapForgivesAPixelAndNothingMore) {
    const auto with_box = [](int x0, int y0) {
        Pixels p = Sky(false);
        Fill(p, x0, y0, x0 + 24, y0 + 16, 0x808080);
        return p;
    };
    const Pixels at = with_box(2, 5);
    EXPECT_GT(realhost::Overlap(at, with_box(3, 5)), 0.9);  // edges rasterised a pixel apart
    EXPECT_LT(realhost::Overlap(at, with_box(5, 5)), 0.8);
    EXPECT_LT(realhost::Overlap(at, with_box(14, 12)), 0.4);  // seen from elsewhere
    EXPECT_DOUBLE_EQ(realhost::Overlap(Sky(true), Sky(false)), 1.0);  // nothing in either
    Pixels narrower = at;
    narrower.width = 40;
    EXPECT_EQ(realhost::Overlap(at, narrower), 0.0);
}

}  // namespace
