#include "bench/support/measures.h"
#include "bench/support/program.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int starts = 21;

double millisecondsToFirstFrame(const std::string& name) {
    const bench::Stopwatch stopwatch;
    const bench::WindowProgram program(name);
    return stopwatch.milliseconds();
}

/// From the start of the process. The two take turns, so that a busy machine slows both alike.
void firstFrame(benchmark::State& state) {
    const bench::ServerProgram server;
    std::vector<double> bare, client;
    for ([[maybe_unused]] auto iteration : state) {
        bare.push_back(millisecondsToFirstFrame("bare_window"));
        client.push_back(millisecondsToFirstFrame("kavrel5"));
    }
    state.counters["bare_first_frame_ms"] = bench::median(bare);
    state.counters["first_frame_ms"] = bench::median(client);
    state.counters["first_frame_ratio"] = bench::median(client) / bench::median(bare);
}
BENCHMARK(firstFrame)->Iterations(starts);

} // namespace
