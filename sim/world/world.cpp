#include "sim/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>

#include "sim/files/file_writer.h"
#include "sim/world/finite_state.h"
#include "sim/api/log_call.h"
#include "sim/files/mesh_file.h"
#include "sim/world/module_loader.h"
#include "sim/world/motion.h"
#include "sim/files/scenario_block.h"
#include "sim/files/scenario_file.h"
#include "sim/world/step_prefetch.h"
#include "sim/text/text_lines.h"

namespace sim {

ThrusterGroup* Vessel::group_of_type(THGROUP_TYPE type) const {
    for (const auto& g : groups)
        if (g->type == type) return g.get();
    return nullptr;
}

int Vessel::thruster_index(const Thruster* th) const {
    for (std::size_t i = 0; i < thrusters.size(); ++i)
        if (thrusters[i].get() == th) return static_cast<int>(i);
    return -1;
}

double Vessel::mass() const {
    double m = caps.empty_mass;
    for (const auto& t : tanks) m += t->mass;
    return m;
}

namespace {

// Once a vessel is made its record lists hardly grow: the room they keep for
// growth is given back (about 0.9 KiB of its 15 KiB).
void ReleaseSpareRoom(Vessel& v) {
    v.meshes.shrink_to_fit();
    v.tanks.shrink_to_fit();
    v.thrusters.shrink_to_fit();
    v.exhausts.shrink_to_fit();
    v.groups.shrink_to_fit();
    v.animations.shrink_to_fit();
    v.components.shrink_to_fit();
}

}  // namespace

World& World::get() {
    static World world;
    return world;
}

World::~World() = default;

void World::reset() {
    while (!vessels_.empty()) destroy_vessel(vessels_.back().get());
    focus_ = nullptr;
    modules_.clear();  // detaches each library, as the platform's loader would
    classes_.clear();
    meshes_.clear();
    simstep = 0.0;
    simt = 0.0;
    mjd0 = mjd = 60000.0;
    system = "Sol";
    description.clear();
    release_all_keys();
    base_draw_hud_result = true;
    warnings.clear();
    faults = Faults{};
    log.clear();
}

Vessel* World::create_vessel(Module& module, const std::string& name, const std::string& class_name,
                             int flight_model) {
    auto v = std::make_unique<Vessel>();
    v->name = name;
    v->class_name = class_name;
    v->module = &module;
    v->flight_model = flight_model;
    Vessel* raw = v.get();
    vessels_.push_back(std::move(v));
    try {
        raw->iface = module.ovcInit(raw, flight_model);
    } catch (...) {  // out of memory in the host's records: no record left half made
        vessels_.pop_back();
        throw;
    }
    if (raw->iface == nullptr) {
        vessels_.pop_back();
        return nullptr;
    }
    ++by_name_.try_emplace(name, Named{raw, 0}).first->second.count;  // an earlier vessel of the name stays first
    return raw;
}

void World::destroy_vessel(Vessel* v) {
    // Searched from the newest: a reset destroys the vessels newest first.
    auto rit = std::find_if(vessels_.rbegin(), vessels_.rend(), [v](const auto& p) { return p.get() == v; });
    if (rit == vessels_.rend()) return;
    auto it = std::prev(rit.base());
    if (focus_ == v) focus_ = nullptr;
    unindex(*v);
    destroy_visual(*v);
    // From here on the host no longer evaluates the vessel's animations: the
    // module may free the transforms they refer to.
    v->components.clear();
    v->animations.clear();
    v->module->ovcExit(v->iface);
    vessels_.erase(it);
}

void World::unindex(const Vessel& v) {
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

Vessel* World::find(const std::string& name) const {
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second.first;
}

Visual* World::ensure_visual(Vessel& v) {
    if (!v.visual) {
        v.visual = std::make_unique<Visual>(Visual{&v});
        v.clbk()->clbkVisualCreated(v.visual.get(), 1);
    }
    return v.visual.get();
}

void World::destroy_visual(Vessel& v) {
    if (!v.visual) return;
    v.clbk()->clbkVisualDestroyed(v.visual.get(), 0);
    v.visual.reset();
}

MESHHANDLE World::register_mesh(Mesh mesh) {
    std::string name = mesh.name;
    auto& slot = meshes_[name];
    slot = std::make_unique<Mesh>(std::move(mesh));
    return slot.get();
}

MESHHANDLE World::load_mesh_global(const std::string& name) {
    if (faults.mesh_load) {  // the store is left alone: vessels may hold its meshes
        warn("mesh \"" + name + "\" not loaded, the vessel goes on without it: " + root + "/Meshes/" + name +
             ".msh: cannot read file (fault injected)");
        return nullptr;
    }
    // A failed load is remembered too: one warning, however many vessels ask.
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<Mesh> mesh = LoadMeshFile(root + "/Meshes/" + name + ".msh", error);
    if (!mesh) {
        warn("mesh \"" + name + "\" not loaded, the vessel goes on without it: " + error);
        meshes_[name] = nullptr;
        return nullptr;
    }
    mesh->name = name;
    auto& slot = meshes_[name];
    slot = std::move(mesh);
    return slot.get();
}

void World::warn(const std::string& message) {
    warnings.push_back(message);
    std::fprintf(stderr, "warning: %s\n", Printable(message).c_str());  // no control bytes to the terminal
}

Module* World::module_for_class(const std::string& class_name, std::string& error) {
    if (const char* refusal = NameRefusal(class_name)) {
        error = "vessel class \"" + class_name + "\" refused: " + refusal;
        return nullptr;
    }
    auto known = classes_.find(class_name);
    if (known != classes_.end()) return modules_.at(known->second.module).get();

    const std::string cfg_path = root + "/Config/Vessels/" + class_name + ".cfg";
    std::string text;
    ClassConfig cfg;
    if (!ReadTextFile(cfg_path, text, error) || !ParseClassConfig(text, cfg_path, cfg, error)) {
        error = "vessel class \"" + class_name + "\": " + error;
        return nullptr;
    }
    cfg.class_name = class_name;
    auto loaded = modules_.find(cfg.module);
    if (loaded == modules_.end()) {
        std::unique_ptr<Module> module = Module::open(root + "/Modules/" + ModuleFileName(cfg.module), error);
        if (!module) {
            error = "vessel class \"" + class_name + "\": " + error;
            return nullptr;
        }
        loaded = modules_.emplace(cfg.module, std::move(module)).first;
    }
    classes_.emplace(class_name, std::move(cfg));
    return loaded->second.get();
}

const ClassConfig* World::class_config(const std::string& class_name) const {
    auto it = classes_.find(class_name);
    return it == classes_.end() ? nullptr : &it->second;
}

bool World::load_scenario(const ScenarioText& scenario, std::string& error) {
    system = scenario.system;
    mjd0 = mjd = scenario.mjd;
    simt = 0.0;
    description = scenario.description;
    std::set<std::string> names;
    for (const auto& v : vessels_) names.insert(v->name);
    const std::size_t first_new = vessels_.size();
    for (const ScenarioShip& ship : scenario.ships) {
        if (!names.insert(ship.name).second) {
            error = Where(scenario.file, ship.line, "a vessel named \"" + ship.name + "\" exists already");
            return false;
        }
        Module* module = module_for_class(ship.class_name, error);
        if (module == nullptr) {
            error = Where(scenario.file, ship.line, error);
            return false;
        }
        Vessel* v = create_vessel(*module, ship.name, ship.class_name);
        if (v == nullptr) {
            error = Where(scenario.file, ship.line, "the module of class \"" + ship.class_name + "\" made no vessel");
            return false;
        }
        v->clbk()->clbkSetClassCaps(const_cast<ClassConfig*>(class_config(ship.class_name)));
        // A scenario lists the tanks that hold propellant; the others are empty.
        for (const auto& tank : v->tanks) tank->mass = 0.0;
        ScenarioBlock block;
        block.lines = ship.lines;
        block.line_numbers = ship.line_numbers;
        block.file = scenario.file;
        LoadStatus status;
        status.block = &block;
        v->clbk()->clbkLoadStateEx(block.handle(), &status);
        if (!status.errors.empty()) {
            error = status.errors.front();
            return false;
        }
    }
    // Each vessel of this scenario once; vessels already there were created before.
    for (std::size_t i = first_new; i < vessels_.size(); ++i) {
        vessels_[i]->clbk()->clbkPostCreation();
        ReleaseSpareRoom(*vessels_[i]);
    }
    Vessel* wanted = scenario.focus.empty() ? (vessels_.empty() ? nullptr : vessels_.front().get())
                                            : find(scenario.focus);
    set_focus(wanted);
    return true;
}

bool World::load_scenario_file(const std::string& path, std::string& error) {
    std::string text;
    ScenarioText scenario;
    return ReadTextFile(path, text, error) && ParseScenario(text, path, scenario, error) &&
           load_scenario(scenario, error);
}

std::string World::scenario_text() const {
    std::string out;
    if (!description.empty()) {
        out += "BEGIN_DESC\n";
        for (const std::string& line : description) out += line + "\n";
        out += "END_DESC\n\n";
    }
    out += "BEGIN_ENVIRONMENT\n  System " + system + "\n  Date MJD " + FormatDate(mjd) + "\nEND_ENVIRONMENT\n\n";
    if (focus_ != nullptr) out += "BEGIN_FOCUS\n  Ship " + focus_->name + "\nEND_FOCUS\n\n";
    out += "BEGIN_SHIPS\n";
    for (const auto& v : vessels_) {
        ScenarioBlock block;
        v->clbk()->clbkSaveState(block.handle());
        out += v->name + ":" + v->class_name + "\n";
        for (const std::string& line : block.written) out += line + "\n";
        out += "END\n";
    }
    out += "END_SHIPS\n";
    return out;
}

bool World::save_scenario_file(const std::string& path, std::string& error) const {
    const std::string fault = NonFiniteState(*this);
    if (!fault.empty()) {
        error = path + ": not saved: " + fault;
        return false;
    }
    return WriteFileAtomically(path, scenario_text(), error);
}

void World::set_focus(Vessel* v) {
    if (v == focus_) return;
    Vessel* old = focus_;
    focus_ = v;
    if (old != nullptr) old->clbk()->clbkFocusChanged(false, v, old);
    if (v != nullptr) v->clbk()->clbkFocusChanged(true, v, old);
}

bool World::press_key(DWORD key, bool shift) {
    if (focus_ == nullptr) return false;
    std::array<char, 256> state = keys_held;
    if (shift) state[OAPI_KEY_LSHIFT] = char(0x80);
    state[key & 0xFF] = char(0x80);
    const int consumed = focus_->clbk()->clbkConsumeBufferedKey(key, true, state.data());
    state[key & 0xFF] = keys_held[key & 0xFF];
    focus_->clbk()->clbkConsumeBufferedKey(key, false, state.data());
    // A key the vessel leaves goes to the host, which has nothing bound to it.
    if (consumed == 0 && logging()) LogCall("HostKey", {double(key)});
    return consumed != 0;
}

bool World::step(double dt) {
    simstep = dt;
    if (focus_ != nullptr) {
        std::array<char, 256> state = keys_held;  // the vessel may write to its copy
        focus_->clbk()->clbkConsumeDirectKey(state.data());
    }
    const std::size_t n = vessels_.size();
    for (std::size_t i = 0; i < n; ++i) {
        FetchAhead<StepPass::PreStep>(vessels_, i);
        vessels_[i]->clbk()->clbkPreStep(simt, dt, mjd);
    }
    bool finite = true;
    for (std::size_t i = 0; i < n; ++i) {
        FetchAhead<StepPass::Motion>(vessels_, i);
        Integrate(*vessels_[i], dt);
        finite = StateIsFinite(*vessels_[i]) && finite;
    }
    simt += dt;
    mjd = mjd0 + simt / 86400.0;
    if (!finite || !std::isfinite(mjd)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        FetchAhead<StepPass::PostStep>(vessels_, i);
        vessels_[i]->clbk()->clbkPostStep(simt, dt, mjd);
    }
    return true;
}

}  // namespace sim
