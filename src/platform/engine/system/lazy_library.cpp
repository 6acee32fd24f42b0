#include "platform/engine/system/lazy_library.h"

#include "platform/engine/core/log.h"

#include <dlfcn.h>

#include <cstdlib>

namespace engine {

void* findInLibrary(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY);
    if (void* function = handle ? dlsym(handle, name) : nullptr)
        return function;
    log::error("A library that the program needs cannot be loaded: {}", dlerror());
    std::_Exit(EXIT_FAILURE);
}

} // namespace engine
