/*
 * Keeps one table from a method's full name to its implementation, filled from `desktopServices`
 * at first use. Calls look an entry up and run it, and `define` replaces entries under the same
 * lock.
 */
#include "platform/device/java.h"

#include "platform/device/desktop_services.h"

#include <fmt/core.h>

#include <map>
#include <mutex>

namespace device::java {
namespace {

// For example "com/game/lib/DeviceInfoBridge.isWifi()Z"; the signature keeps overloads apart.
std::string fullName(const Method& method) {
    return fmt::format("{}.{}{}", method.className, method.name, method.signature);
}

struct Methods {
    Methods() {
        for (auto& [method, implementation] : desktopServices())
            byName[fullName(method)] = std::move(implementation);
    }

    std::mutex mutex;
    std::map<std::string, Implementation> byName;
};

Methods& methods() {
    static auto* instance = new Methods;
    return *instance;
}

// Returns a copy, so the implementation runs after the lock is released and may itself use `call`
// or `define` without a deadlock.
Implementation find(const Method& method) {
    const std::lock_guard lock(methods().mutex);
    const auto entry = methods().byName.find(fullName(method));
    return entry != methods().byName.end() ? entry->second : nullptr;
}

} // namespace

engine::Value call(const Method& method, const engine::ValueList& arguments) {
    const auto implementation = find(method);
    return implementation ? implementation(arguments) : engine::Value();
}

void define(const Method& method, Implementation implementation) {
    const std::lock_guard lock(methods().mutex);
    methods().byName[fullName(method)] = std::move(implementation);
}

} // namespace device::java
