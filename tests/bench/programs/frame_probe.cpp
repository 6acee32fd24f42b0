// Preloaded into a program, this prints "shown" when its first frame with something to see has been
// rasterised and shown: one not black in the middle, as a fade begins. So the client is timed just as it is
// shipped, and by the same rule as the bare window.
//
// With KAVREL5_PROBE_FRAMES set it also prints "frame" for every frame shown, takes "tap X Y" lines (in the
// window's points, from the top left) on its standard input as clicks and "wheel X Y NOTCHES" as turns of the
// mouse wheel, and, given KAVREL5_PROBE_PIXEL as
// "X Y R G B" (in pixels, from the bottom left), prints "ready" at the first frame with that colour there.
// Given KAVREL5_TEST_AREAS as the start of a file's name, it writes to that name followed by "." and the
// process's number a line for every frame shown: the milliseconds of the system's steady clock, and the
// rectangles copied to the window ("x y w h" each, from the top left), or "whole".
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr int colourTolerance = 3;
/// Darker than this in every channel is the black of a fade's start.
constexpr int nearlyBlack = 24;

struct Watch {
    int x = 0;
    int y = 0;
    std::array<int, 3> colour{};
    bool waiting = false;
};

Watch readWatch() {
    Watch watch;
    const char* wanted = std::getenv("KAVREL5_PROBE_PIXEL");
    watch.waiting = wanted && std::sscanf(wanted, "%d %d %d %d %d", &watch.x, &watch.y, &watch.colour[0],
                                          &watch.colour[1], &watch.colour[2]) == 5;
    return watch;
}

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

void click(SDL_Window* window, int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

void turnWheel(SDL_Window* window, int x, int y, float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(window);
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    SDL_PushEvent(&event);
}

void takeTaps(SDL_Window* window) {
    std::thread([window] {
        for (std::string word; std::cin >> word;) {
            int x = 0, y = 0;
            float notches = 0;
            if (word == "tap" && std::cin >> x >> y)
                click(window, x, y);
            else if (word == "wheel" && std::cin >> x >> y >> notches)
                turnWheel(window, x, y, notches);
        }
    }).detach();
}

std::array<unsigned char, 4> pixelAt(int x, int y) {
    std::array<unsigned char, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

bool showsSomething(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    const auto pixel = pixelAt(width / 2, height / 2);
    return std::max({pixel[0], pixel[1], pixel[2]}) > nearlyBlack;
}

bool showsWatchedColour(const Watch& watch) {
    const auto pixel = pixelAt(watch.x, watch.y);
    for (size_t i = 0; i < watch.colour.size(); ++i) {
        if (std::abs(pixel[i] - watch.colour[i]) > colourTolerance)
            return false;
    }
    return true;
}

/// A line of the areas' file, when one is asked for.
void noteAreas(const SDL_Rect* rects, int count) {
    static FILE* file = [] {
        const char* name = std::getenv("KAVREL5_TEST_AREAS");
        return name && *name ? std::fopen((std::string(name) + "." + std::to_string(getpid())).c_str(), "w")
                             : nullptr;
    }();
    if (!file)
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(file, "%.1f", std::chrono::duration<double, std::milli>(now).count());
    if (!rects)
        std::fputs(" whole", file);
    for (int i = 0; i < count; ++i)
        std::fprintf(file, " %d %d %d %d", rects[i].x, rects[i].y, rects[i].w, rects[i].h);
    std::fputc('\n', file);
    std::fflush(file);
}

/// Around each way in which the client shows a frame: a swap, or a copy of the changed areas.
template <class Show>
void watchFrame(SDL_Window* window, Show show) {
    static const bool everyFrame = std::getenv("KAVREL5_PROBE_FRAMES") != nullptr;
    static Watch watch = readWatch();
    static bool first = true;
    static bool shown = false;
    // The picture is read before it is shown, which may leave nothing behind.
    const bool ready = everyFrame && watch.waiting && showsWatchedColour(watch);
    const bool showing = !shown && showsSomething(window);
    show();
    if (std::exchange(first, false) && everyFrame)
        takeTaps(window);
    if (showing) {
        shown = true;
        glFinish();
        say("shown");
    }
    if (everyFrame)
        say("frame");
    if (ready) {
        watch.waiting = false;
        say("ready");
    }
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, __func__));
    noteAreas(nullptr, 0);
    watchFrame(window, [&] { swap(window); });
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto update =
        reinterpret_cast<decltype(&SDL_UpdateWindowSurfaceRects)>(dlsym(RTLD_NEXT, __func__));
    int result = 0;
    noteAreas(rects, count);
    watchFrame(window, [&] { result = update(window, rects, count); });
    return result;
}
