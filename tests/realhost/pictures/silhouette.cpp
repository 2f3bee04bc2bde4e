/*
 * Turns two pictures into masks of what stands out from the sky and measures how far the masks
 * agree. ReadPng fills a Pixels with packed 0xRRGGBB values, row by row without padding, and the
 * other functions index it as y * width + x. Silhouette estimates the sky of each row, marks the
 * pixels that differ from it and drops specks. Overlap compares two such masks after widening
 * them, while OverlapPicture colours the masks as they are, for WritePng to save.
 */
#include "silhouette.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>

namespace realhost {
namespace {

// A shade brighter or darker than the sky than this, in any channel, is drawn [0..255].
constexpr int kShade = 10;

// k counts from the top byte: 0 is red, 1 green, 2 blue. For 0x102030 and k = 1 the shift is 8,
// giving 0x20 = 32. The int result lets callers subtract channels and get negative differences.
int Channel(std::uint32_t rgb, int k) { return static_cast<int>((rgb >> (16 - 8 * k)) & 0xFF); }

// The HUD's light green and light yellow, and the antennas' yellow, however
// faintly smoothed into the sky: more green than blue. The vessel's cells are
// blue, its body grey, the sky black or a dark blue.
bool Yellowish(std::uint32_t rgb) { return Channel(rgb, 1) - Channel(rgb, 2) > 16; }

// Takes the median of each channel over the row, so drawn pixels don't shift it much while sky
// fills more than half the row. Values 0, 0, 0, 90, 200 give 0, where a mean would give 58. The
// channels are taken separately, so the result need not be the colour of a real pixel.
std::array<int, 3> RowSky(const Pixels& p, int y) {
    std::array<int, 3> sky{};
    std::vector<int> values(static_cast<std::size_t>(p.width));
    for (int k = 0; k < 3; ++k) {
        for (int x = 0; x < p.width; ++x) values[std::size_t(x)] = Channel(p.rgb[std::size_t(y) * p.width + x], k);
        std::nth_element(values.begin(), values.begin() + p.width / 2, values.end());
        sky[std::size_t(k)] = values[std::size_t(p.width / 2)];
    }
    return sky;
}

// Each pixel set that is set itself or has a set neighbour.
std::vector<bool> Grown(const std::vector<bool>& mask, int width, int height) {
    // Written apart from the mask: growing in place would let new pixels spread further along the
    // scan.
    std::vector<bool> out(mask.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool any = false;
            for (int dy = -1; dy <= 1 && !any; ++dy)
                for (int dx = -1; dx <= 1 && !any; ++dx) {
                    const int u = x + dx, v = y + dy;
                    any = u >= 0 && v >= 0 && u < width && v < height && mask[std::size_t(v) * width + u];
                }
            out[std::size_t(y) * width + x] = any;
        }
    return out;
}

}  // namespace

bool ReadPng(const std::string& path, Pixels& out, std::string& error) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    // Cairo reports a failed read through the surface's status, not a null pointer. out is written
    // only after both checks, so a failure leaves it untouched.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(cairo_surface_status(s.get()));
        return false;
    }
    const cairo_format_t format = cairo_image_surface_get_format(s.get());
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) {
        error = path + ": not an RGB picture";
        return false;
    }
    out.width = cairo_image_surface_get_width(s.get());
    out.height = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    out.rgb.resize(std::size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        // The top byte is alpha or unused, depending on the format; clearing it leaves just the
        // colour.
        for (int x = 0; x < out.width; ++x) out.rgb[std::size_t(y) * out.width + x] = row[x] & 0xFFFFFF;
    }
    return true;
}

std::vector<bool> Silhouette(const Pixels& p) {
    std::vector<bool> drawn(p.rgb.size());
    for (int y = 0; y < p.height; ++y) {
        const std::array<int, 3> sky = RowSky(p, y);
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t c = p.rgb[std::size_t(y) * p.width + x];
            int most = 0;
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(Channel(c, k) - sky[std::size_t(k)]));
            // A difference of exactly kShade still counts as sky.
            drawn[std::size_t(y) * p.width + x] = most > kShade && !Yellowish(c);
        }
    }
    std::vector<bool> out(drawn.size());
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!drawn[std::size_t(y) * p.width + x]) continue;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if ((dx != 0 || dy != 0) && u >= 0 && v >= 0 && u < p.width && v < p.height)
                        neighbours += drawn[std::size_t(v) * p.width + u] ? 1 : 0;
                }
            // Neighbours are counted in drawn, not out, so the scan order doesn't matter. A lone
            // pixel or a pair goes; a 2 by 2 block stays, each pixel having three neighbours.
            out[std::size_t(y) * p.width + x] = neighbours >= 2;
        }
    return out;
}

double Overlap(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return 0;
    // Growing forgives small shifts: one-pixel vertical lines in adjacent columns share nothing,
    // but grown to three columns each they share 2 of 4, or 0.5.
    const std::vector<bool> sa = Grown(Silhouette(a), a.width, a.height);
    const std::vector<bool> sb = Grown(Silhouette(b), b.width, b.height);
    long both = 0, either = 0;
    for (std::size_t i = 0; i < sa.size(); ++i) {
        both += sa[i] && sb[i] ? 1 : 0;
        either += sa[i] || sb[i] ? 1 : 0;
    }
    // Two empty silhouettes count as full agreement, which also avoids dividing by zero.
    return either == 0 ? 1.0 : double(both) / double(either);
}

Pixels OverlapPicture(const Pixels& a, const Pixels& b) {
    Pixels out;
    if (a.width != b.width || a.height != b.height) return out;
    // Not grown, so an edge shifted by one pixel shows in red or cyan even where Overlap counts it
    // as shared.
    const std::vector<bool> sa = Silhouette(a), sb = Silhouette(b);
    out.width = a.width;
    out.height = a.height;
    out.rgb.resize(sa.size());
    for (std::size_t i = 0; i < sa.size(); ++i)
        out.rgb[i] = sa[i] && sb[i] ? 0xFFFFFF : sa[i] ? 0xFF0000 : sb[i] ? 0x00FFFF : 0;
    return out;
}

bool WritePng(const Pixels& p, const std::string& path, std::string& error) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height), cairo_surface_destroy);
    cairo_surface_flush(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    // A surface that could not be created has null data; the loop is then skipped and the write
    // below returns the error.
    for (int y = 0; y < p.height && data != nullptr; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < p.width; ++x) row[x] = p.rgb[std::size_t(y) * p.width + x];
    }
    // Cairo must be told that the pixels were changed directly, before it uses the surface again.
    cairo_surface_mark_dirty(s.get());
    const cairo_status_t status = cairo_surface_write_to_png(s.get(), path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = path + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace realhost
