// Main-engine selection: the code picks how many of the leading main engines
// form the host's main thruster group (Vantrel::ApplyEngineConfig).
#pragma once

#include "module/codes.h"

class Vantrel;

namespace vantrel {

// The engine cycle 0 -> 1 -> 2 -> 3 -> 0; a code outside it stays.
constexpr int NextEngineConfig(int code) {
    return !IsEngineConfig(code) ? code : code == ENG_ONE ? ENG_FOUR : code + 1;
}

// The next code of the cycle, applied: the main group is rebuilt even for a
// code the cycle leaves alone.
void SelectNextEngines(Vantrel& v);

}  // namespace vantrel
