// Main-engine selection: the code picks how many of the leading main engines
// form the host's main thruster group.
#include "module/vantrel.h"

void Vantrel::ApplyEngineConfig() {
    if (thg_main != nullptr) {
        DelThrusterGroup(thg_main, false);  // keeps the engines themselves
        thg_main = nullptr;
    }
    if (eng_conf >= 0 && eng_conf <= 3) thg_main = CreateThrusterGroup(th_main, 4 - eng_conf, THGROUP_MAIN);
}
