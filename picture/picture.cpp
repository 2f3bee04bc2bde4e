/*
 * Renders a vessel to pixels and turns pixels into a PNG file. DrawPicture builds the scene,
 * frames a camera on its box, renders with OpenGL, then has cairo scale the result onto a surface
 * of the requested size, paint the HUD over it and copy the pixels out. WritePng goes the other
 * way, from stored pixels through a cairo surface to encoded bytes. The two share no state but the
 * Picture the caller passes between them.
 */
#include "picture/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "picture/camera.h"
#include "picture/gl_render.h"
#include "picture/hud_sketchpad.h"
#include "picture/scene.h"
#include "sim/math/rotation.h"
#include "sim/formats/file_writer.h"

namespace picture {
namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A cairo surface in RGB24 with the picture's pixels, or the error of making one.
Surface SurfaceOf(int width, int height, std::string& error) {
    // Cairo reports failure through the surface's status rather than a null pointer, so the status
    // decides; callers get null and the error text.
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot make a picture surface (cairo): ") +
            cairo_status_to_string(cairo_surface_status(s.get()));
        return nullptr;
    }
    return s;
}

// Cairo may deliver the PNG in several pieces, so each is appended to the string behind closure.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool Built() { return true; }

bool DrawPicture(const sim::Vessel& v, const sim::CameraView& view, int width, int height, const HudPainter& hud,
                 Picture& out, std::string& error) {
    // The product is taken in 64 bits so it cannot overflow int. 1920 x 1080 is 2073600 pixels,
    // within 4194304, so it is rendered at 3840 x 2160; 4096 x 2160 is over and keeps k = 1.
    const int k = static_cast<long long>(width) * height <= kSmoothedPixels ? 2 : 1;  // drawn k times the size
    const Scene scene = BuildScene(v);
    const sim::CameraView seen = sim::FromNose(view, scene.sun_dir);
    const Camera camera = FrameCamera(seen, scene.lo, scene.hi, width * k, height * k);
    std::vector<std::uint32_t> drawn;
    if (!RenderScene(scene, camera, drawn, error)) return false;

    Surface picture = SurfaceOf(width, height, error);
    if (!picture) return false;
    // This surface wraps drawn's memory without copying it, so drawn must outlive it and keep its
    // size; rows are packed, four bytes a pixel.
    Surface large(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(drawn.data()),
                                                      CAIRO_FORMAT_ARGB32, camera.width, camera.height,
                                                      camera.width * 4));
    Context cr(cairo_create(picture.get()));
    cairo_scale(cr.get(), 1.0 / k, 1.0 / k);
    cairo_set_source_surface(cr.get(), large.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    // Back to one unit per final pixel: the HUD is laid out for height, not for the enlarged
    // render, and OVER blends its text edges into the picture.
    cairo_identity_matrix(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    if (hud) {
        HudSketchpad skp(cr.get(), height);
        hud(skp);
    }
    // A cairo context keeps its first error, so this one check covers the scaling and the HUD; out
    // is still untouched here.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot draw the picture (cairo): ") + cairo_status_to_string(cairo_status(cr.get()));
        return false;
    }
    cairo_surface_flush(picture.get());

    out.width = width;
    out.height = height;
    out.pixels.resize(std::size_t(width) * std::size_t(height));
    const unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < height; ++y) {
        // Copied row by row because cairo's stride may exceed width * 4.
        std::memcpy(&out.pixels[std::size_t(y) * width], data + std::size_t(y) * stride, std::size_t(width) * 4);
        for (int x = 0; x < width; ++x) out.pixels[std::size_t(y) * width + x] &= 0x00FFFFFFu;  // RGB24: no alpha
    }
    return true;
}

bool WritePng(const Picture& p, const std::string& path, std::string& error) {
    Surface s = SurfaceOf(p.width, p.height, error);
    if (!s) {
        error = path + ": " + error;
        return false;
    }
    // Direct writes to the surface's memory must sit between this flush and the mark_dirty below,
    // or cairo may miss them.
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < p.height; ++y)
        std::memcpy(data + std::size_t(y) * stride, &p.pixels[std::size_t(y) * p.width], std::size_t(p.width) * 4);
    cairo_surface_mark_dirty(s.get());
    // Encoding goes to memory first, so a failed encode never reaches the file.
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(s.get(), AppendBytes, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": cannot encode the picture (cairo): " + cairo_status_to_string(status);
        return false;
    }
    return sim::WriteFileAtomically(path, png, error);
}

}  // namespace picture
