#pragma once

#include <cstdint>
#include <vector>

/// A label counting from one amount to another in even steps.
namespace slots {

/// The amounts of `count` steps: the first `from`, each further one a `count`-th of the way on, the last
/// exactly `to`. Nothing for a count below 1.
std::vector<std::int64_t> countUpValues(std::int64_t from, std::int64_t to, int count);

} // namespace slots
