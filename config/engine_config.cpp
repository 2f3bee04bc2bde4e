#include "config/engine_config.h"

#include "module/vantrel.h"

void Vantrel::ApplyEngineConfig() {
    engine_config_applied = true;
    if (thg_main != nullptr) {
        DelThrusterGroup(thg_main, false);  // keeps the engines themselves
        thg_main = nullptr;
    }
    if (IsEngineConfig(eng_conf)) thg_main = CreateThrusterGroup(th_main, EnginesSelected(eng_conf), THGROUP_MAIN);
}

// A vessel whose block had no line (or that had no block) has not built its
// main group while loading: it gets the group of its code (four engines) once
// the host has created it. A vessel that loaded lines already has its group,
// and the host sees no call here.

void vantrel::SelectNextEngines(Vantrel& v) {
    v.eng_conf = NextEngineConfig(v.eng_conf);
    v.ApplyEngineConfig();
}
