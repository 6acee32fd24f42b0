#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Watches the log during every test. A warning that the test did not announce fails it, which is how
/// missing pictures, texts, sounds, glyphs and nodes are found.
namespace test {

/// At least one warning that contains `fragment` must be logged before the test ends.
void expectWarning(std::string fragment);

/// Warnings that contain `fragment` may be logged; the empty text allows all.
void allowWarning(std::string fragment);

/// The lines of any level logged so far in this test that contain `fragment`.
std::vector<std::string> loggedLines(std::string_view fragment = {});

inline bool logged(std::string_view fragment) {
    return !loggedLines(fragment).empty();
}

/// Starts watching; called once by the tests' `main`.
void installLogWatch();

} // namespace test
