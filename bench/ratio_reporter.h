// The console report, followed by a summary of the figures that matter: each
// callback's time as a ratio to its floor, the cost per vessel-step as the
// number of vessels grows, memory per vessel and the headless flight speed.
// With repetitions the console shows only their aggregates, while the summary
// also holds every run: the fleet's target must hold in each of them.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        bool failed = false;
        std::string error;
        double cpu_ns = 0;  // per iteration
        std::map<std::string, double> counters;
        bool from_median = false;
        std::vector<double> per_vessel_step_runs;  // [s], one a repetition, in order
    };
    std::vector<std::string> order_;  // names in the order they first ran
    std::map<std::string, Figure> figures_;
};

}  // namespace bench
