#pragma once

#include "platform/engine/core/clock.h"
#include "support/line/line.h"

#include <gtest/gtest.h>

namespace test {

/// The fixture of tests that need a practice server but no screens.
class Served : public testing::Test {
protected:
    Served() { engine::clock::set(engine::clock::TimePoint(std::chrono::hours(480'000))); }

    /// Lets time pass at both ends, a second at a time.
    void wait(int seconds) {
        line.settle();
        for (int second = 0; second < seconds; ++second) {
            engine::clock::advance(1);
            server.poll(1);
            line.settle();
        }
    }

    practice::Session& sessionOf(const std::string& name) {
        return *server.sessionOf(server.accounts().add(name));
    }

    practice::Server server;
    Line line{server};
};

} // namespace test
