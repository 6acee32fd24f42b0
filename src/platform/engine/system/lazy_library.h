#pragma once

#include <atomic>

namespace engine {

/// Loads the shared library if need be, and finds the function in it or in what it links. The program ends
/// when it is not there, as it would have at its start had it been linked.
void* findInLibrary(const char* library, const char* name);
/// Loads a module of the program's own from the program's folder, and finds the function in it. Null, after a
/// warning, when either is not there.
void* findInOwnModule(const char* file, const char* name);

/// Has other threads wait with loading libraries until `resumeLibraryLoads`, though never for long. The
/// loader serves one thread at a time, and OpenGL needs it until the first frame is drawn.
void postponeLibraryLoads();
void resumeLibraryLoads();

/// Stands for a function of a library that is loaded at the first call, from any thread. Some libraries bring
/// dozens of others along, and linking them would hold up the first frame by a third.
template <class Function>
class LazyFunction {
public:
    constexpr LazyFunction(const char* library, const char* name) : library_(library), name_(name) {}

    operator Function*() const {
        if (!address_)
            address_ = reinterpret_cast<Function*>(findInLibrary(library_, name_));
        return address_;
    }

private:
    const char* library_;
    const char* name_;
    mutable std::atomic<Function*> address_{nullptr};
};

} // namespace engine

/// Inside a namespace, hides the library's own declaration of `name` behind a `LazyFunction`.
#define KAVREL5_LAZY(library, name)                                                                          \
    inline constinit const engine::LazyFunction<decltype(::name)> name {                                     \
        library, #name                                                                                       \
    }
