// The vessels of the world in step order (the order they were made), the
// array of what every step reads of them, the name index and the focus.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/api_export.h"
#include "sim/world/focus.h"
#include "sim/world/step_state.h"
#include "sim/world/vessel.h"

namespace sim {

class Module;

class OAPIFUNC Fleet {
public:
    Fleet() = default;
    Fleet(const Fleet&) = delete;
    Fleet& operator=(const Fleet&) = delete;
    ~Fleet();

    // Creates a vessel through the module's ovcInit; null if the module made none.
    Vessel* create(Module& module, const std::string& name, const std::string& class_name, int flight_model = 1);
    // Takes its focus, destroys its visual, hands it to the module's ovcExit, then forgets it.
    void destroy(Vessel* v);
    // Every vessel destroyed, the newest first.
    void clear();

    const std::vector<std::unique_ptr<Vessel>>& vessels() const { return vessels_; }
    // Row i is vessel i's.
    std::vector<StepState>& states() { return states_; }
    // The first vessel of that name, looked up in the name index.
    Vessel* find(const std::string& name) const;

    Focus& focus() { return focus_; }
    const Focus& focus() const { return focus_; }

private:
    // Each record's row again, from row `from` on, after the array moved or shifted.
    void point_records_at_rows(std::size_t from);
    void unindex(const Vessel& v);

    std::vector<std::unique_ptr<Vessel>> vessels_;
    std::vector<StepState> states_;
    // The name index, so that a lookup does not grow with the fleet: the first
    // vessel of each name in vessels_, and how many bear it.
    struct Named {
        Vessel* first;
        std::size_t count;
    };
    std::unordered_map<std::string, Named> by_name_;
    Focus focus_;
};

}  // namespace sim
