#include "sim/world/world.h"

#include "sim/world/host_random.h"

#include <algorithm>
#include <limits>

#include "sim/text/text_lines.h"
#include "sim/world/gravity.h"
#include "sim/world/vessel.h"

namespace sim {

World::World() : classes_(root_), meshes_(root_, seam_, warnings_) {}

World& World::get() {
    static World world;
    return world;
}

World::~World() = default;

void World::set_root(std::string root) {
    root_ = std::move(root);
    std::string cfg, error;
    options_ = ReadTextFile(root_ + "/Orbiter.cfg", cfg, error) ? ParseHostOptions(cfg) : HostOptions{};
    // The bodies' configurations (their atmospheres) are read as the
    // solar system's session starts again.
    solar_ = SolarSystem{};
}

void World::reset() {
    fleet_.clear();
    classes_.clear();
    meshes_.clear();
    clock_ = Clock{};
    solar_ = SolarSystem{};
    sources_due_ = reference_due_ = 0;
    environment_ = Environment{};
    keyboard_.release_all();
    warnings_.clear();
    log_.clear();
}

SolarSystem& World::solar() {
    if (!solar_.started() || solar_.mjd0() != clock_.mjd0 || solar_.time_now() != clock_.simt) {
        solar_.start(clock_.mjd0);
        turns_.start(clock_.mjd0);
        for (const std::string& note : air_.start(root_, turns_)) warnings_.add(note);
        for (const std::string& note : fields_.start(root_, options_.nonspherical_gravity, turns_)) warnings_.add(note);
        if (clock_.simt != 0.0) {
            solar_.begin_frame(clock_.simt);
            solar_.end_frame();
        }
    }
    return solar_;
}

// A vessel feels the bodies the simulator would pick for it at its place; its
// first revision is a minute on, its reference body chosen again after the
// next frame, as the simulator does it for a vessel just placed.
void World::placed(Vessel& v) {
    SolarSystem& sys = solar();
    v.state->sources = ScanSources(sys, v.pos());
    v.reference_body = DominantBody(sys, v.pos());
    v.surface_body = NearestSurface(sys, v.pos());
    v.nearest_planet = NearestPlanet(sys, v.pos());
    moved(v);
    v.sources_due = clock_.simt + 60.0;
    v.reference_due = clock_.simt;
    sources_due_ = std::min(sources_due_, v.sources_due);
    reference_due_ = std::min(reference_due_, v.reference_due);
}

namespace {

// Calls act on each vessel whose due time (the member `due`) has come, and
// returns the earliest due time after that.
template <class Come, class Act>
double EachDue(Fleet& fleet, double Vessel::*due, Come come, Act act) {
    double next = std::numeric_limits<double>::infinity();
    for (StepState& s : fleet.states()) {
        Vessel& v = *s.record;
        if (come(v.*due)) act(s, v);
        next = std::min(next, v.*due);
    }
    return next;
}

}  // namespace

// The simulator draws from its rand() as it makes the solar system's 34
// bodies (one each) and each ship (four), then, in its first frame, for each
// ship in the order it updates them (the last made first, then the others
// in turn) the time of its first revision, within a minute, and one more.
// (Found by flying: ships near Jupiter's moons, whose sources change at
// their revisions, agree with these times and no others.)
void World::draw_first_revisions() {
    std::vector<StepState>& rows = fleet_.states();
    const int n = static_cast<int>(rows.size());
    if (n == 0) return;
    constexpr int kBodyDraws = 34, kShipDraws = 4;
    HostRandom r;
    r.skip(kBodyDraws + kShipDraws * n);
    for (int k = 0; k < n; ++k) {
        Vessel& v = *rows[static_cast<std::size_t>(k == 0 ? n - 1 : k - 1)].record;
        v.sources_due = clock_.simt + 60.0 * r.next() / HostRandom::kMax;
        v.source_cursor = -1;
        r.next();
        sources_due_ = std::min(sources_due_, v.sources_due);
    }
}

// When the frame's start has passed a vessel's revision time: a minute after
// the last revision's frame began.
void World::ReviseSourcesDue(double simt0) {
    if (!(simt0 > sources_due_)) return;
    SolarSystem& sys = solar();
    sources_due_ = EachDue(
        fleet_, &Vessel::sources_due, [simt0](double due) { return simt0 > due; },
        [&](StepState& s, Vessel& v) {
            ReviseSources(sys, s.pos, s.sources, v.source_cursor);
            v.sources_due = simt0 + 60.0;
        });
}

// When the frame's end has passed a vessel's time to choose again.
void World::ChooseReferencesDue(double simt1) {
    if (!(simt1 > reference_due_)) return;
    SolarSystem& sys = solar();
    reference_due_ = EachDue(
        fleet_, &Vessel::reference_due, [simt1](double due) { return simt1 > due; },
        [&](StepState& s, Vessel& v) {
            v.reference_body = DominantBody(sys, s.pos);
            v.surface_body = NearestSurface(sys, s.pos);
            v.nearest_planet = NearestPlanet(sys, s.pos);
            v.reference_due = simt1 + 100.0;
        });
}

void World::moved(Vessel& v) {
    v.air_stale = true;
    air_stale_ = true;
}

// Before a step: the air about each vessel placed, moved or turned since the
// last, where it is now (the simulator reckons it as it places a vessel).
void World::ReckonStaleAir() {
    if (!air_stale_) return;
    air_stale_ = false;
    const Instant now{clock_.simt, clock_.mjd};
    for (StepState& s : fleet_.states()) {
        Vessel& v = *s.record;
        if (!v.air_stale) continue;
        v.air_stale = false;
        ReckonAir(v, {s.pos, s.vel, s.q, s.angvel}, now, now);
    }
}

// The air about the vessel at a frame's end, as the simulator reckons it
// while the clock and the bodies still show the frame's start.
void World::ReckonAir(Vessel& v, const FrameEnd& end, Instant now, Instant at_end) {
    if (!air_.has_air(v.surface_body)) {
        if (v.air.in_atmosphere) v.air = SurfaceAir{};
        return;
    }
    SolarSystem& sys = solar_;
    const BodyState& body = at_end.simt == now.simt ? sys.now(v.surface_body) : sys.at_end(v.surface_body);
    v.air = air_.at(sys, v.surface_body, now, at_end, body, end.pos, end.vel, MatrixOf(end.q));
}

}  // namespace sim
