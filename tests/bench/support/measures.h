#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace bench {

/// Real time since it was made.
class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

double residentKilobytes(pid_t process);
/// The processor time of all this process's threads so far.
double processorMilliseconds();
double median(std::vector<double> samples);

} // namespace bench
