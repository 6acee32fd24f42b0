/*
 * Copies layout parameters, either into a new object of the same class or between two kinds.
 * Cloning makes an empty object and fills it through copyProperties.
 */
#include "platform/engine/widgets/layout_parameter.h"

namespace engine {
namespace {

// The class of the copy is the static type of the argument, so each subclass has to override
// createCloneInstance to call this with its own type.
template <class Parameter>
LayoutParameter* copyOf(const Parameter& original) {
    auto* copy = create<Parameter>();
    copy->copyProperties(original);
    return copy;
}

} // namespace

LayoutParameter* LayoutParameter::createCloneInstance() const {
    return copyOf(*this);
}

void LayoutParameter::copyProperties(const LayoutParameter& other) {
    margin = other.margin;
}

LayoutParameter* LinearLayoutParameter::createCloneInstance() const {
    return copyOf(*this);
}

void LinearLayoutParameter::copyProperties(const LayoutParameter& other) {
    LayoutParameter::copyProperties(other);
    // From a relative parameter only the margin is taken, and gravity keeps its value.
    if (const auto* linear = dynamic_cast<const LinearLayoutParameter*>(&other))
        gravity = linear->gravity;
}

LayoutParameter* RelativeLayoutParameter::createCloneInstance() const {
    return copyOf(*this);
}

void RelativeLayoutParameter::copyProperties(const LayoutParameter& other) {
    LayoutParameter::copyProperties(other);
    if (const auto* relative = dynamic_cast<const RelativeLayoutParameter*>(&other)) {
        align = relative->align;
        name = relative->name;
        relativeTo = relative->relativeTo;
    }
}

} // namespace engine
