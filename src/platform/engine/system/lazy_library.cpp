/*
 * Loads shared libraries on demand, behind a gate that one thread can close to the others for a
 * short while. Both find functions pass the gate before they call the loader; they differ in that
 * one ends the process on failure and the other returns null.
 */
#include "platform/engine/system/lazy_library.h"

#include "platform/engine/core/log.h"

#include <dlfcn.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr std::chrono::milliseconds longestPostponement{250};

// The mutex guards the other fields. A default thread id as keeper means that the gate is open.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    std::chrono::steady_clock::time_point closedUntil;
    std::thread::id keeper;
};

Gate& gate() {
    static auto* instance = new Gate;
    return *instance;
}

void waitAtGate() {
    std::unique_lock lock(gate().mutex);
    // Returns when the gate opens, when the caller is its keeper, or at the deadline, so a
    // forgotten resume costs at most the postponement.
    gate().opened.wait_until(lock, gate().closedUntil, [] {
        return gate().keeper == std::thread::id() || gate().keeper == std::this_thread::get_id();
    });
}

} // namespace

void postponeLibraryLoads() {
    const std::lock_guard lock(gate().mutex);
    // The keeper's own loads pass at once. A second call replaces the keeper and starts the time
    // anew.
    gate().keeper = std::this_thread::get_id();
    gate().closedUntil = std::chrono::steady_clock::now() + longestPostponement;
}

void resumeLibraryLoads() {
    const std::lock_guard lock(gate().mutex);
    gate().keeper = {};
    gate().opened.notify_all();
}

void* findInLibrary(const char* library, const char* name) {
    waitAtGate();
    // The handle is never closed, so the function's address stays valid for the rest of the run.
    void* handle = dlopen(library, RTLD_LAZY);
    if (void* function = handle ? dlsym(handle, name) : nullptr)
        return function;
    log::error("A library that the program needs cannot be loaded: {}", dlerror());
    // Ends at once, without running static destructors or exit handlers while other threads may
    // still be working.
    std::_Exit(EXIT_FAILURE);
}

void* findInOwnModule(const char* file, const char* name) {
    std::error_code ignored;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / file;
    waitAtGate();
    // Resolving all functions now makes a missing one fail here, where null can be returned,
    // rather than at some later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (void* function = handle ? dlsym(handle, name) : nullptr)
        return function;
    log::warning("The module {} cannot be loaded: {}", file, dlerror());
    return nullptr;
}

} // namespace engine
