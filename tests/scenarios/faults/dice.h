#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

namespace test {

/// Seeded chance that throws the same with every standard library.
class Dice {
public:
    /// Tests that share a seed get different throws by their names.
    Dice(std::uint32_t seed, std::string_view name) {
        std::vector<std::uint32_t> words(name.begin(), name.end());
        words.push_back(seed);
        std::seed_seq sequence(words.begin(), words.end());
        generator_.seed(sequence);
    }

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
