/*
 * Figures shared by the benchmarks: memory as the kernel reports it, processor time, and the
 * middle of several samples.
 */
#include "bench/support/measures.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

double residentKilobytes(pid_t process) {
    // Unlike "status", this file is exact.
    std::ifstream file("/proc/" + std::to_string(process) + "/smaps_rollup");
    double kilobytes = 0;
    for (std::string word; file >> word;) {
        if (word == "Rss:" && file >> kilobytes)
            return kilobytes;
    }
    throw std::runtime_error("Cannot read a process's memory");
}

double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Sorts its own copy. An even count gives the upper middle, so four samples give the third; none
// at all throws.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

} // namespace bench
