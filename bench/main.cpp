// vantrel_bench: what the vessel costs the host, beside its floor, and how the
// host scales with the number of vessels. Google Benchmark's own flags apply
// (--benchmark_filter=..., --benchmark_repetitions=..., --benchmark_out=...).
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "bench/registry.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RegisterStepCallbacks();
    bench::RegisterCrewCallbacks();
    bench::RegisterScenarioCallbacks();
    bench::RegisterLifecycle();
    bench::RegisterScale();
    bench::RegisterRegimes();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
