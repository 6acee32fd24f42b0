/*
 * Draws all numbers from one shared Mersenne Twister, seeded by the system's random device at
 * start-up, with a mutex held around each draw and each reseeding.
 */
#include "platform/engine/core/random.h"

#include <mutex>
#include <random>

namespace engine::random {
namespace {

std::mutex generatorMutex;
std::mt19937 generator{std::random_device{}()};

} // namespace

void seed(std::uint32_t value) {
    const std::lock_guard lock(generatorMutex);
    generator.seed(value);
}

int integer(int low, int high) {
    const std::lock_guard lock(generatorMutex);
    // Equal or reversed bounds give `low`, since the distribution requires ordered ones.
    return high > low ? std::uniform_int_distribution(low, high)(generator) : low;
}

float real(float low, float high) {
    const std::lock_guard lock(generatorMutex);
    return high > low ? std::uniform_real_distribution(low, high)(generator) : low;
}

} // namespace engine::random
