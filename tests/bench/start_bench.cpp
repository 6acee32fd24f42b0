#include "bench/support/measures.h"
#include "bench/support/program.h"
#include "bench/support/shipped_client.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

constexpr int starts = 21;

double millisecondsToFirstFrame(const bench::Display& display, const std::string& name) {
    const bench::Stopwatch stopwatch;
    const bench::WindowProgram program(name, display.launch());
    return stopwatch.milliseconds();
}

/// From the start of the process, in the same kind of window as the client's other figures. The two take
/// turns, so that a busy machine slows both alike.
void firstFrame(benchmark::State& state) {
    const bench::ServerProgram server;
    const bench::Display display;
    fmt::print("first_frame_window: {}\n", display.kind());
    std::vector<double> bare, client;
    for ([[maybe_unused]] auto iteration : state) {
        bare.push_back(millisecondsToFirstFrame(display, "bare_window"));
        client.push_back(millisecondsToFirstFrame(display, "kavrel5"));
    }
    state.counters["bare_first_frame_ms"] = bench::median(bare);
    state.counters["first_frame_ms"] = bench::median(client);
    state.counters["first_frame_ratio"] = bench::median(client) / bench::median(bare);
}
BENCHMARK(firstFrame)->Iterations(starts);

} // namespace
