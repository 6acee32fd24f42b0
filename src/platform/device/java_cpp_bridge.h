#pragma once

#include "platform/engine/files/value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Keeps the callbacks that wait for an answer from the Java side. Each is called at most once, on the main
/// thread, and then forgotten. Main thread only.
class JavaCppBridge {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using ListCallback = std::function<void(const std::vector<std::string>&)>;
    using MapCallback = std::function<void(const engine::ValueMap&)>;

    /// Returns the id under which the Java side must answer.
    static std::int64_t put(TextCallback callback);
    static std::int64_t put(ListCallback callback);
    static std::int64_t put(MapCallback callback);
};

// The three ways in which the Java side answers, from any thread.
void Java_com_game_lib_JavaCpp_voidCallback(std::int64_t id, std::string text);
void Java_com_game_lib_JavaCpp_voidVectorCallback(std::int64_t id, std::vector<std::string> items);
void Java_com_game_lib_JavaCpp_voidMapCallback(std::int64_t id, const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values);
