#include "sim/world/fleet.h"

#include <algorithm>
#include <iterator>

#include "sim/world/module_loader.h"
#include "sim/world/visual.h"

namespace sim {

Fleet::~Fleet() = default;

Vessel* Fleet::create(Module& module, const std::string& name, const std::string& class_name, int flight_model) {
    auto v = std::make_unique<Vessel>();
    v->name = name;
    v->class_name = class_name;
    v->module = &module;
    v->flight_model = flight_model;
    Vessel* raw = v.get();
    const StepState* rows = states_.data();
    vessels_.push_back(std::move(v));
    try {
        states_.emplace_back();
    } catch (...) {  // out of memory in the host's records: no record left half made
        vessels_.pop_back();
        throw;
    }
    states_.back().record = raw;
    // A row the array moved to is pointed at again; otherwise only the new one.
    point_records_at_rows(states_.data() == rows ? states_.size() - 1 : 0);
    try {
        raw->iface = module.ovcInit(raw, flight_model);
    } catch (...) {
        vessels_.pop_back();
        states_.pop_back();
        throw;
    }
    if (raw->iface == nullptr) {
        vessels_.pop_back();
        states_.pop_back();
        return nullptr;
    }
    states_.back().clbk = raw->clbk();
    ++by_name_.try_emplace(name, Named{raw, 0}).first->second.count;  // an earlier vessel of the name stays first
    return raw;
}

void Fleet::destroy(Vessel* v) {
    // Searched from the newest: a reset destroys the vessels newest first.
    auto rit = std::find_if(vessels_.rbegin(), vessels_.rend(), [v](const auto& p) { return p.get() == v; });
    if (rit == vessels_.rend()) return;
    auto it = std::prev(rit.base());
    focus_.forget(v);
    unindex(*v);
    DestroyVisual(*v);
    // From here on the host no longer evaluates the vessel's animations: the
    // module may free the transforms they refer to.
    v->components.clear();
    v->animations.clear();
    v->module->ovcExit(v->iface);
    const auto row = static_cast<std::size_t>(it - vessels_.begin());
    vessels_.erase(it);
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(row));
    point_records_at_rows(row);
}

void Fleet::clear() {
    while (!vessels_.empty()) destroy(vessels_.back().get());
}

void Fleet::point_records_at_rows(std::size_t from) {
    for (std::size_t i = from; i < states_.size(); ++i) vessels_[i]->state = &states_[i];
}

void Fleet::unindex(const Vessel& v) {
    const auto named = by_name_.find(v.name);
    if (--named->second.count == 0) {
        by_name_.erase(named);
        return;
    }
    if (named->second.first != &v) return;
    // The name passes to the next vessel that bears it.
    for (const auto& other : vessels_)
        if (other.get() != &v && other->name == v.name) {
            named->second.first = other.get();
            return;
        }
}

Vessel* Fleet::find(const std::string& name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second.first;
}

}  // namespace sim
