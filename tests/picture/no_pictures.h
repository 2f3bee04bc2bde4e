// Why the tests that draw are skipped in a build without pictures.
#pragma once

namespace pictest {

inline constexpr const char* kNoPictures =
    "built without pictures: OSMesa (libosmesa6-dev) or cairo (libcairo2-dev) was not found when the build was "
    "configured, or VANTREL_PICTURES is OFF";

}  // namespace pictest
