#include "platform/engine/core/shutdown.h"
#include "support/base/sandbox.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

/// Prints "name: value unit". A benchmark gives its time per iteration under its own name; one that sets
/// counters gives those instead, and the last word of a counter's name is its unit.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool failed = false;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            report(run);
    }

private:
    void report(const Run& run) {
        if (run.error_occurred) {
            fmt::print(stderr, "{}: {}\n", run.run_name.function_name, run.error_message);
            failed = true;
        } else if (run.counters.empty()) {
            fmt::print("{}: {:.3f} {}\n", run.run_name.function_name, run.GetAdjustedRealTime(),
                       benchmark::GetTimeUnitString(run.time_unit));
        }
        for (const auto& [name, counter] : run.counters)
            fmt::print("{}: {:.3f} {}\n", name, counter.value, name.substr(name.rfind('_') + 1));
    }
};

} // namespace

int main(int argc, char** argv) {
    const test::Sandbox sandbox;
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    engine::shutDown();
    return reporter.failed ? 1 : 0;
}
