#pragma once

#include "platform/engine/files/value.h"

#include <functional>
#include <string_view>

/// Calls to the phone's Java side: static methods found by class, name and signature. On a desktop the
/// methods of desktop_services.h answer them. Calls may come from any thread, and run on it.
namespace device::java {

struct Method {
    std::string_view className;
    std::string_view name;
    std::string_view signature;
};

using Implementation = std::function<engine::Value(const engine::ValueList& arguments)>;

/// A method that cannot be found does nothing, and its null result reads as false or as the empty text.
engine::Value call(const Method& method, const engine::ValueList& arguments = {});

/// Puts another implementation behind a method; an empty one takes the method away.
void define(const Method& method, Implementation implementation);

} // namespace device::java
