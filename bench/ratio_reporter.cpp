/*
 * Collects one figure per benchmark name while the runs are reported, then prints tables of ratios
 * and a list of targets. The benchmark library calls ReportRuns as results arrive, which fills
 * figures_ and order_, and Finalize after the last of them, which walks order_ so that rows appear
 * in the order the benchmarks ran. The names carry the structure: a floor is found by its suffix,
 * and the world benchmarks by their prefix.
 */
#include "bench/ratio_reporter.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace bench {
namespace {

// Has to equal the suffix that RegisterPair appends, or floors would be listed as callbacks
// without a floor.
const char kFloorSuffix[] = "/floor";

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length is tested first because the subtraction is unsigned: for a name shorter than the
    // tail it would wrap round and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Fixed(double v, int digits) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << v;
    return out.str();
}

// A time in the unit that reads best.
std::string Time(double ns) {
    // 1500 ns reads as 1.50 us, 12.34 ns as 12.3 ns and 5 ns as 5.00 ns.
    if (ns >= 1e6) return Fixed(ns / 1e6, 2) + " ms";
    if (ns >= 1e3) return Fixed(ns / 1e3, 2) + " us";
    return Fixed(ns, ns < 10 ? 2 : 1) + " ns";
}

std::string Bytes(double b) {
    if (b >= 1024) return Fixed(b / 1024, 1) + " KiB";
    return Fixed(b, 0) + " B";
}

std::string Verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    // With repetitions the console shows only the aggregates; the loop below still goes through
    // the single runs, whose values the fleet ratios need.
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate;
        // The flag is true for any aggregate up to here; this drops the mean, the deviation and
        // the like, so from now on it does mean the median.
        if (median && run.aggregate_name != "median") continue;
        const std::string name = run.run_name.str();
        auto found = figures_.find(name);
        // Looked up before the operator[] below, which would insert the name and hide that it is
        // new.
        if (found == figures_.end()) order_.push_back(name);
        Figure& f = figures_[name];
        const auto per = run.counters.find("per_vessel_step");
        // Kept for single runs only and in their order, so that Finalize can set run k of one
        // benchmark against run k of another; a median here would count as one more run.
        if (!median && !run.error_occurred && per != run.counters.end())
            f.per_vessel_step_runs.push_back(per->second.value);
        // A median replaces a single run stored earlier and is not replaced by a later one.
        // Without a median, the last run stands.
        if (f.from_median && !median) continue;
        f.from_median = median;
        f.failed = run.error_occurred;
        f.error = run.error_message;
        // The adjusted time is per iteration in the run's own unit, so it goes back to seconds
        // first: 2.5 us is 2.5 / 1e6 * 1e9 = 2500 ns.
        f.cpu_ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        for (const auto& c : run.counters) f.counters[c.first] = c.second.value;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\n| callback | vessel | floor | ratio |\n|---|---:|---:|---:|\n";
    double worst_post_step = 0;
    for (const std::string& name : order_) {
        if (EndsWith(name, kFloorSuffix) || name.rfind("World/", 0) == 0) continue;
        const Figure& v = figures_[name];
        auto floor_it = figures_.find(name + kFloorSuffix);
        out << "| " << name << " | ";
        if (v.failed) {
            out << "failed: " << v.error << " | | |\n";
            continue;
        }
        out << Time(v.cpu_ns) << " | ";
        if (floor_it == figures_.end() || floor_it->second.failed) {
            out << (floor_it == figures_.end() ? "none" : "failed: " + floor_it->second.error) << " | |\n";
            continue;
        }
        const double ratio = v.cpu_ns / floor_it->second.cpu_ns;
        // Stays 0 when this benchmark was filtered out or failed, and its target is then left out.
        if (name == "clbkPostStep/worst") worst_post_step = ratio;
        out << Time(floor_it->second.cpu_ns) << " | " << Fixed(ratio, 2) << " |\n";
    }

    // The fleet's cost per vessel-step against 100 vessels', whose records fit the caches.
    const Figure* hundred = nullptr;
    const Figure* most = nullptr;
    double most_heap = 0;
    bool scale_header = false;
    for (const std::string& name : order_) {
        if (name.rfind("World/step/", 0) != 0) continue;
        const Figure& f = figures_[name];
        if (f.failed) continue;
        if (!scale_header) {
            out << "\n| vessels | per vessel-step | ratio to 100 vessels | heap per vessel |\n"
                   "|---:|---:|---:|---:|\n";
            scale_header = true;
        }
        // A missing counter reads as 0.
        const double n = f.counters.count("vessels") ? f.counters.at("vessels") : 0;
        const double per = f.counters.count("per_vessel_step") ? f.counters.at("per_vessel_step") * 1e9 : 0;
        const double heap = f.counters.count("heap_per_vessel") ? f.counters.at("heap_per_vessel") : 0;
        if (n == 100) hundred = &f;
        if (n >= 10000) most = &f;
        if (n > 1 && heap > most_heap) most_heap = heap;
        // The row for 100 vessels has to come before the larger fleets: a row printed earlier has
        // no base yet and its ratio stays blank.
        const double base = hundred != nullptr ? hundred->counters.at("per_vessel_step") * 1e9 : 0;
        out << "| " << Fixed(n, 0) << " | " << Time(per) << " | " << (base > 0 ? Fixed(per / base, 2) : "") << " | "
            << (n > 1 ? Bytes(heap) : "") << " |\n";
    }
    // Run k of the fleet against run k of 100 vessels.
    std::vector<double> fleet_ratios;
    // Stops at the shorter list, so a run without a partner is ignored.
    if (hundred != nullptr && most != nullptr)
        for (std::size_t k = 0; k < hundred->per_vessel_step_runs.size() && k < most->per_vessel_step_runs.size(); ++k)
            fleet_ratios.push_back(most->per_vessel_step_runs[k] / hundred->per_vessel_step_runs[k]);

    double speed = 0;
    auto hour = figures_.find("World/headless_hour");
    if (hour != figures_.end() && !hour->second.failed && hour->second.counters.count("sim_s_per_wall_s"))
        speed = hour->second.counters.at("sim_s_per_wall_s");
    if (speed > 0)
        out << "\nOne vessel flown for a simulated hour at 50 Hz: " << Fixed(speed, 0)
            << " simulated seconds per wall second.\n";

    // Each target below is printed only if its figure was measured, so a filtered run shows fewer
    // targets instead of failed ones.
    out << "\nTargets:\n";
    if (worst_post_step > 0)
        out << "- worst post-step within 1.5 times its floor: " << Fixed(worst_post_step, 2) << ", "
            << Verdict(worst_post_step <= 1.5) << "\n";
    if (!fleet_ratios.empty()) {
        out << "- per vessel-step at 10,000 vessels within 1.2 times 100 vessels' in every run:";
        bool met = true;
        for (std::size_t k = 0; k < fleet_ratios.size(); ++k) {
            out << (k == 0 ? " " : ", ") << Fixed(fleet_ratios[k], 2);
            // One run over the limit fails the target. The unrounded ratio decides: 1.203 is
            // printed as 1.20 and still not met.
            met = met && fleet_ratios[k] <= 1.2;
        }
        out << ", " << Verdict(met) << "\n";
    }
    if (most_heap > 0)
        out << "- at most 32 KiB per vessel beyond the shared mesh: " << Bytes(most_heap) << ", "
            << Verdict(most_heap <= 32 * 1024) << "\n";
    if (speed > 0)
        out << "- headless flight at least 10,000 times real time: " << Fixed(speed, 0) << ", "
            << Verdict(speed >= 10000) << "\n";
}

}  // namespace bench
