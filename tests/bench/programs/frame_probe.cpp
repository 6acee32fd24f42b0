// Preloaded into a program, this prints a line when its first frame has been rasterised and shown. So the
// client is timed just as it is shipped, and by the same rule as the bare window.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <utility>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, __func__));
    static bool first = true;
    swap(window);
    if (std::exchange(first, false)) {
        glFinish();
        std::puts("shown");
        std::fflush(stdout);
    }
}
