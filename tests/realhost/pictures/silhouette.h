// A vessel's silhouette in a picture, against the sky behind it, and how well
// two pictures' silhouettes overlap: what tells whether two hosts showed the
// vessel from the same side, whatever each one's lighting, sky and HUD.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace realhost {

// A picture's pixels, rows from the top, 0xRRGGBB each.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
};

// Reads a PNG file; false with the reason in `error`.
bool ReadPng(const std::string& path, Pixels& out, std::string& error);

// The pixels that are the vessel: each differs from its row's sky (the row's
// median colour: a plain or graded sky, with the vessel covering less than
// half of any row) by more than a faint shade, is not the greens and yellows
// of the HUD's texts (nor the vessel's own yellow antennas, in either
// picture), and has at least two such neighbours (a star is a lone pixel).
std::vector<bool> Silhouette(const Pixels& picture);

// The two silhouettes' overlap: the pixels both cover over those either
// covers, each grown by a pixel all round first (the hosts rasterise a
// thin edge differently). 1 when neither shows anything.
double Overlap(const Pixels& a, const Pixels& b);

// The two silhouettes as one picture, for a look at where they part: white
// where both cover, red where only `a` does, cyan where only `b` does.
Pixels OverlapPicture(const Pixels& a, const Pixels& b);

// Writes a PNG file; false with the reason in `error`.
bool WritePng(const Pixels& p, const std::string& path, std::string& error);

}  // namespace realhost
