#pragma once

#include <cstdint>

namespace engine {
class Node;
}

/// Counting labels of the machines.
namespace slots {

/// How each amount of a count is written.
enum class LabelFormat {
    /// 1.234.567
    dots = 0,
    /// 1,234,567
    commas = 1,
    /// Nothing but the sign, where there is one.
    none = 2,
};

struct LabelCount {
    std::int64_t from = 0;
    std::int64_t to = 0;
    /// Seconds before each step.
    float step = 0.1f;
    int count = 1;
    /// Seconds added before the first step.
    float firstDelay = 0;
    /// Writes "+" in front.
    bool plus = false;
    LabelFormat format = LabelFormat::dots;
};

/// Stops whatever the label does and counts it up (or down) in `count` even steps, the last exactly `to`.
/// The label is a text, or a style whose label is its child "text"; anything else is left alone.
void scheduleLabel(engine::Node* label, const LabelCount& count);

} // namespace slots
