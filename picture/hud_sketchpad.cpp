#include "picture/hud_sketchpad.h"

#include <string>

#include "picture/hud_font.h"

namespace picture {
namespace {

// The HUD's text is in the host's 8-bit code page; cairo takes UTF-8. Bytes
// above 0x7F read as Latin-1.
std::string Utf8(const char* str, int len) {
    std::string out;
    for (int i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (c == 0) break;
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

HudSketchpad::HudSketchpad(cairo_t* cr, int surface_height) : cr_(cr) {
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr_, HudFontPixels(surface_height));
    // Grey-level edges in the text's own colour, the same on every screen.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    ascent_ = extents.ascent;
}

DWORD HudSketchpad::SetTextColor(DWORD col) {
    const DWORD previous = colour_;
    colour_ = col;
    return previous;
}

bool HudSketchpad::Text(int x, int y, const char* str, int len) {
    if (str == nullptr || len <= 0) return true;
    cairo_set_source_rgb(cr_, (colour_ & 0xFF) / 255.0, ((colour_ >> 8) & 0xFF) / 255.0,
                         ((colour_ >> 16) & 0xFF) / 255.0);
    cairo_move_to(cr_, x, y + ascent_);  // cairo places text by its baseline
    cairo_show_text(cr_, Utf8(str, len).c_str());
    return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

}  // namespace picture
