#include "bench/ratio_reporter.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace bench {
namespace {

const char kFloorSuffix[] = "/floor";

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Fixed(double v, int digits) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(digits) << v;
    return out.str();
}

// A time in the unit that reads best.
std::string Time(double ns) {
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
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate;
        if (median && run.aggregate_name != "median") continue;
        const std::string name = run.run_name.str();
        auto found = figures_.find(name);
        if (found == figures_.end()) order_.push_back(name);
        Figure& f = figures_[name];
        if (f.from_median && !median) continue;
        f.from_median = median;
        f.failed = run.error_occurred;
        f.error = run.error_message;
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
        if (name == "clbkPostStep/worst") worst_post_step = ratio;
        out << Time(floor_it->second.cpu_ns) << " | " << Fixed(ratio, 2) << " |\n";
    }

    double one_vessel = 0, most_vessels = 0, most_heap = 0;
    bool scale_header = false;
    for (const std::string& name : order_) {
        if (name.rfind("World/step/", 0) != 0) continue;
        const Figure& f = figures_[name];
        if (f.failed) continue;
        if (!scale_header) {
            out << "\n| vessels | per vessel-step | ratio to one vessel | heap per vessel |\n"
                   "|---:|---:|---:|---:|\n";
            scale_header = true;
        }
        const double n = f.counters.count("vessels") ? f.counters.at("vessels") : 0;
        const double per = f.counters.count("per_vessel_step") ? f.counters.at("per_vessel_step") * 1e9 : 0;
        const double heap = f.counters.count("heap_per_vessel") ? f.counters.at("heap_per_vessel") : 0;
        if (n == 1) one_vessel = per;
        if (n >= 10000) most_vessels = per;
        if (n > 1 && heap > most_heap) most_heap = heap;
        out << "| " << Fixed(n, 0) << " | " << Time(per) << " | " << (one_vessel > 0 ? Fixed(per / one_vessel, 2) : "")
            << " | " << (n > 1 ? Bytes(heap) : "") << " |\n";
    }

    double speed = 0;
    auto hour = figures_.find("World/headless_hour");
    if (hour != figures_.end() && !hour->second.failed && hour->second.counters.count("sim_s_per_wall_s"))
        speed = hour->second.counters.at("sim_s_per_wall_s");
    if (speed > 0) out << "\nOne vessel flown for a simulated hour at 50 Hz: " << Fixed(speed, 0)
                       << " simulated seconds per wall second.\n";

    out << "\nTargets:\n";
    if (worst_post_step > 0)
        out << "- worst post-step within 1.5 times its floor: " << Fixed(worst_post_step, 2) << ", "
            << Verdict(worst_post_step <= 1.5) << "\n";
    if (one_vessel > 0 && most_vessels > 0)
        out << "- per vessel-step at 10,000 vessels within 1.2 times one vessel's: "
            << Fixed(most_vessels / one_vessel, 2) << ", " << Verdict(most_vessels <= 1.2 * one_vessel) << "\n";
    if (most_heap > 0)
        out << "- at most 32 KiB per vessel beyond the shared mesh: " << Bytes(most_heap) << ", "
            << Verdict(most_heap <= 32 * 1024) << "\n";
    if (speed > 0)
        out << "- headless flight at least 10,000 times real time: " << Fixed(speed, 0) << ", "
            << Verdict(speed >= 10000) << "\n";
}

}  // namespace bench
