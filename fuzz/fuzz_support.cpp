#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "module/vantrel.h"
#include "sim/mesh.h"
#include "sim/module_loader.h"

namespace fuzz {
namespace {

sim::Module& ClassModule() {
    static const std::unique_ptr<sim::Module> module = sim::Module::in_process(
        [](OBJHANDLE h, int flight_model) -> VESSEL* { return new Vantrel(h, flight_model); },
        [](VESSEL* v) { delete static_cast<Vantrel*>(v); });
    return *module;
}

}  // namespace

void FreshWorld() {
    sim::World& w = sim::World::get();
    w.reset();
    w.log.enable(false);
    sim::Mesh mesh;
    mesh.name = "Vantrel4";
    mesh.groups.resize(228);
    w.register_mesh(std::move(mesh));
}

sim::Vessel* NewVessel(const std::string& name) {
    sim::Vessel* v = sim::World::get().create_vessel(ClassModule(), name, "Vantrel");
    Require(v != nullptr, "the class makes a vessel");
    v->clbk()->clbkSetClassCaps(nullptr);
    return v;
}

std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back().push_back(static_cast<char>(data[i]));
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void Require(bool holds, const char* invariant) {
    if (holds) return;
    // On both streams: fuzzing runs with the target's stderr closed.
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::printf("invariant broken: %s\n", invariant);
    std::fflush(stdout);
    std::abort();
}

}  // namespace fuzz
