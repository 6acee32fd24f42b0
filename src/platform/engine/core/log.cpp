/*
 * Hands each line to the sink, or to standard error without one, under a single mutex that also
 * guards the settings.
 */
#include "platform/engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
    bool verbose = false;
};

// Never deleted, so that destructors of static objects can still log at exit.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

} // namespace

void setSink(Sink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void setVerbose(bool verbose) {
    const std::lock_guard lock(output().mutex);
    output().verbose = verbose;
}

void write(Level level, std::string_view line) {
    constexpr std::array names{"debug", "info", "warning", "error"};
    const std::lock_guard lock(output().mutex);
    // The sink runs with the mutex held, so it must not log itself: the mutex is not recursive.
    if (output().sink)
        output().sink(level, line);
    else if (level != Level::Debug || output().verbose)
        std::fputs(fmt::format("{}: {}\n", names[static_cast<size_t>(level)], line).c_str(), stderr);
}

} // namespace engine::log
