#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace test {

/// Seeded chance that throws the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    std::size_t below(std::size_t limit) { return generator_() % limit; }
    bool oneIn(std::size_t throws) { return below(throws) == 0; }
    /// The list must not be empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::mt19937 generator_;
};

} // namespace test
