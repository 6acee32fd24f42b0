#include "platform/engine/loop/driver_preload.h"

// Only the types and names: the library is opened here as SDL opens it, and never linked.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <thread>

namespace engine {
namespace {

constexpr const char* eglLibrary = "libEGL.so.1";

template <class Function>
Function find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

struct DriverPreload::Loading {
    void* library = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    std::thread thread;

    /// Without EGL, or a display of no window system, nothing is loaded ahead and the window loads it all.
    void load() {
        library = dlopen(eglLibrary, RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        const auto displayOf = find<PFNEGLGETPLATFORMDISPLAYPROC>(library, "eglGetPlatformDisplay");
        const auto initialize = find<PFNEGLINITIALIZEPROC>(library, "eglInitialize");
        if (!displayOf || !initialize)
            return;
        const EGLDisplay surfaceless = displayOf(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (surfaceless != EGL_NO_DISPLAY && initialize(surfaceless, nullptr, nullptr))
            display = surfaceless;
    }
};

DriverPreload::DriverPreload() : loading_(std::make_unique<Loading>()) {
    loading_->thread = std::thread([loading = loading_.get()] { loading->load(); });
}

DriverPreload::~DriverPreload() {
    loading_->thread.join();
    if (loading_->display != EGL_NO_DISPLAY) {
        if (const auto terminate = find<PFNEGLTERMINATEPROC>(loading_->library, "eglTerminate"))
            terminate(loading_->display);
    }
    if (loading_->library)
        dlclose(loading_->library);
}

} // namespace engine
