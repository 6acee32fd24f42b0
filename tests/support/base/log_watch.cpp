/*
 * Records what is logged during a test and fails the test over warnings that don't fit its
 * announcements. The log's sink fills one shared record, the test's calls add expected and allowed
 * fragments, and a listener judges and empties the record when the test ends.
 */
#include "support/base/log_watch.h"

#include "platform/engine/core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace test {
namespace {

struct Record {
    std::vector<std::string> lines;
    // A set, so a warning repeated with the same text is reported once.
    std::set<std::string> warnings;
    std::vector<std::string> expected;
    std::vector<std::string> allowed;
};

// Guards `record`, since lines can be logged from other threads while a test reads them.
std::mutex recordMutex;
Record record;

bool contains(std::string_view line, std::string_view fragment) {
    return line.find(fragment) != std::string_view::npos;
}

void keep(engine::log::Level level, std::string_view line) {
    static const bool echo = std::getenv("KAVREL5_TEST_LOG") != nullptr;
    const std::lock_guard lock(recordMutex);
    if (echo)
        fmt::print(stderr, "{}\n", line);
    record.lines.emplace_back(line);
    // Levels above Warning are judged as warnings too.
    if (level >= engine::log::Level::Warning)
        record.warnings.emplace(line);
}

class Judge : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const std::lock_guard lock(recordMutex);
        // Takes the record and leaves an empty one, so neither lines nor allowances reach the next
        // test.
        const Record seen = std::exchange(record, {});
        for (const std::string& warning : seen.warnings) {
            if (std::ranges::none_of(seen.allowed, [&](const auto& part) { return contains(warning, part); }))
                ADD_FAILURE() << "Unexpected warning: " << warning;
        }
        for (const std::string& part : seen.expected) {
            if (std::ranges::none_of(seen.warnings, [&](const auto& line) { return contains(line, part); }))
                ADD_FAILURE() << "No warning mentioned: " << part;
        }
    }
};

} // namespace

void expectWarning(std::string fragment) {
    const std::lock_guard lock(recordMutex);
    // An expected warning must be allowed as well, or it would fail the test as unexpected. The
    // copy has to come before the move.
    record.expected.push_back(fragment);
    record.allowed.push_back(std::move(fragment));
}

void allowWarning(std::string fragment) {
    const std::lock_guard lock(recordMutex);
    record.allowed.push_back(std::move(fragment));
}

std::vector<std::string> loggedLines(std::string_view fragment) {
    const std::lock_guard lock(recordMutex);
    std::vector<std::string> found;
    std::ranges::copy_if(record.lines, std::back_inserter(found),
                         [&](const std::string& line) { return contains(line, fragment); });
    return found;
}

void installLogWatch() {
    engine::log::setSink(keep);
    // The list of listeners takes ownership of the Judge.
    testing::UnitTest::GetInstance()->listeners().Append(new Judge);
}

} // namespace test
