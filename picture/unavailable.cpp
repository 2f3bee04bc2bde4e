// A build without OSMesa and cairo: no pictures.
#include "picture/picture.h"

namespace picture {
namespace {
constexpr const char* kUnavailable = "this program was built without pictures (it needs OSMesa and cairo)";
}  // namespace

bool Built() { return false; }

bool DrawPicture(const sim::Vessel&, const sim::CameraView&, int, int, const HudPainter&, Picture&,
                 std::string& error) {
    error = kUnavailable;
    return false;
}

bool WritePng(const Picture&, const std::string& path, std::string& error) {
    error = path + ": " + kUnavailable;
    return false;
}

}  // namespace picture
