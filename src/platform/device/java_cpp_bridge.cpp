/*
 * Parks callbacks under numbers until an answer with the same number arrives. There is one
 * registry for each kind of answer, and one counter serves all three, so no two callbacks share an
 * id. Answers from any thread are posted to the main thread, where `put` must run as well. That is
 * why the registries need no lock.
 */
#include "platform/device/java_cpp_bridge.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/scheduler.h"

#include <algorithm>
#include <map>

namespace {

template <class Answer>
using Registry = std::map<std::int64_t, std::function<void(const Answer&)>>;

struct Registries {
    std::int64_t lastId = 0;
    Registry<std::string> _funcs;
    Registry<std::vector<std::string>> _vectorFuncs;
    Registry<engine::ValueMap> _mapFuncs;
};

Registries& registries() {
    // Never destroyed, so the registry reference held by a posted task stays valid however late
    // the task runs.
    static auto* instance = new Registries;
    return *instance;
}

template <class Answer>
std::int64_t keep(Registry<Answer>& registry, std::function<void(const Answer&)> callback) {
    // The counter rises before use, so the first id is 1.
    registry[++registries().lastId] = std::move(callback);
    return registries().lastId;
}

template <class Answer>
void deliver(Registry<Answer>& registry, std::int64_t id, Answer answer) {
    engine::postToMainThread([&registry, id, answer = std::move(answer)] {
        // The entry leaves the registry before its callback runs. A second answer with the same
        // id, or one with an unknown id, finds nothing and is ignored.
        const auto waiting = registry.extract(id);
        // A callback that throws, or an empty one, ends in the log instead of breaking out into
        // the main thread's scheduler.
        try {
            if (waiting)
                waiting.mapped()(answer);
        } catch (...) {
            engine::log::warning("The callback for the device's answer {} failed", id);
        }
    });
}

} // namespace

std::int64_t JavaCppBridge::put(TextCallback callback) {
    return keep(registries()._funcs, std::move(callback));
}

std::int64_t JavaCppBridge::put(ListCallback callback) {
    return keep(registries()._vectorFuncs, std::move(callback));
}

std::int64_t JavaCppBridge::put(MapCallback callback) {
    return keep(registries()._mapFuncs, std::move(callback));
}

void Java_com_game_lib_JavaCpp_voidCallback(std::int64_t id, std::string text) {
    deliver(registries()._funcs, id, std::move(text));
}

void Java_com_game_lib_JavaCpp_voidVectorCallback(std::int64_t id, std::vector<std::string> items) {
    deliver(registries()._vectorFuncs, id, std::move(items));
}

void Java_com_game_lib_JavaCpp_voidMapCallback(std::int64_t id, const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values) {
    engine::ValueMap answer;
    // Keys without a matching value are ignored, and a repeated key keeps its last value.
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
        answer[keys[i]] = values[i];
    deliver(registries()._mapFuncs, id, std::move(answer));
}
