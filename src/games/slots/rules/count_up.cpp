#include "games/slots/rules/count_up.h"

namespace slots {

std::vector<std::int64_t> countUpValues(std::int64_t from, std::int64_t to, int count) {
    std::vector<std::int64_t> values;
    if (count < 1)
        return values;
    // In wide floating point, so amounts far apart cannot overflow on the way.
    const long double distance = static_cast<long double>(to) - static_cast<long double>(from);
    for (int i = 0; i < count - 1; ++i)
        values.push_back(from + static_cast<std::int64_t>(distance * i / count));
    values.push_back(to);
    return values;
}

} // namespace slots
