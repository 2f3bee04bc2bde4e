/*
 * Builds the line piece by piece, escaping the text so that its closing quote stays unambiguous.
 */
#include "sim/text/hud_text.h"

#include "sim/text/number_text.h"

namespace sim {

std::string FormatHudText(int x, int y, unsigned long colour, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line = "text " + FormatInt(x) + ' ' + FormatInt(y) + " 0x";
    // Six digits, highest first, from bits 23 to 0; higher bits are dropped.
    for (int shift = 20; shift >= 0; shift -= 4) line += kHex[(colour >> shift) & 0xFu];
    line += " \"";
    for (char c : text) {
        if (c == '"' || c == '\\') line += '\\';
        line += c;
    }
    return line + '"';
}

}  // namespace sim
