// The vessel that gets the keyboard and the pilot's view.
#pragma once

#include "host/api_export.h"

namespace sim {

struct Vessel;

class OAPIFUNC Focus {
public:
    Vessel* vessel() const { return vessel_; }
    // Moves the focus; the old and the new focus vessel are told, in that order.
    void set(Vessel* v);
    // A vessel that is going away loses the focus without being told.
    void forget(const Vessel* v) {
        if (vessel_ == v) vessel_ = nullptr;
    }

private:
    Vessel* vessel_ = nullptr;
};

}  // namespace sim
