#include "platform/engine/loop/window.h"

#include "platform/engine/core/log.h"
#include "platform/engine/loop/driver_preload.h"
#include "platform/engine/render/canvas.h"
#include "platform/engine/render/gl.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/system/lazy_library.h"

// Only the types and names: the functions are looked up through SDL, which loaded the library.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace engine {
namespace {

constexpr int minimumWidth = 640;
/// What one read of the drawn pixels brings back at most.
constexpr size_t bandBytes = 256 * 1024;
constexpr int minimumHeight = 360;
/// A software renderer shares each frame among this many threads at most.
constexpr unsigned softwareThreads = 4;

int whole(float length) {
    return static_cast<int>(std::lround(length));
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back to a driver that shows nothing, and the program would run unseen.
bool connectToDisplay() {
    if (isSet("SDL_VIDEODRIVER"))
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const auto tryDriver = [](const char* variable, const char* driver) {
        return isSet(variable) && SDL_SetHint(SDL_HINT_VIDEODRIVER, driver) &&
               SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    };
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return tryDriver("DISPLAY", "x11") || tryDriver("WAYLAND_DISPLAY", "wayland");
}

void requestGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Size measure(SDL_Window* surface, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(surface, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

bool onDriver(std::string_view name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && name == driver;
}

/// Asks that the pixels outlive each swap, so that a frame need only draw what changed. A surface without a
/// display has only the one buffer, which keeps them anyway.
bool keepPixelsAcrossSwaps() {
    if (onDriver("offscreen"))
        return true;
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto currentDisplay = reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(find("eglGetCurrentDisplay"));
    const auto currentSurface = reinterpret_cast<PFNEGLGETCURRENTSURFACEPROC>(find("eglGetCurrentSurface"));
    const auto setAttribute = reinterpret_cast<PFNEGLSURFACEATTRIBPROC>(find("eglSurfaceAttrib"));
    const auto query = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(find("eglQuerySurface"));
    if (!currentDisplay || !currentSurface || !setAttribute || !query)
        return false;
    const EGLDisplay display = currentDisplay();
    const EGLSurface surface = currentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return false;
    setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = 0;
    return query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

/// Whether OpenGL draws on the processor, into memory that each swap would send whole to the display.
bool drawsInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

bool readsInWindowOrder() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions &&
           std::string_view(extensions).find("GL_EXT_read_format_bgra") != std::string_view::npos;
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size points, std::function<void()> made) {
    // Without a driver GLX ends the process with a protocol error, where EGL reports the failure.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own pixels, where a picture drawn in software is copied, are the display's memory, not
    // another OpenGL surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Window::limitSoftwareThreads();
    // SDL's events first: they reach the desktop's message bus, whose library they load, which would wait
    // for the loading of the driver's.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    auto driverPreload = std::make_unique<DriverPreload>();
    const bool connected = connectToDisplay();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (!connected) {
        log::error("There is no display to open a window on: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(title, points, false));
    window->made_ = std::move(made);
    window->driverPreload_ = std::move(driverPreload);
    gl::keepCompiler(true);
    if (!window->startDrawing())
        return nullptr;
    postponeLibraryLoads();
    return window;
}

std::unique_ptr<Window> Window::openOffscreen(Size pixels) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("An offscreen window cannot be opened: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window({}, pixels, true));
}

Window::Window(std::string title, Size points, bool offscreen)
    : title_(std::move(title)), points_(points), pixels_(points), offscreen_(offscreen),
      presenting_(!offscreen), canvas_(std::make_unique<Canvas>()) {
    Renderer::setStarter([this] { startDrawing(); });
}

Window::~Window() {
    Renderer::setStarter(nullptr);
    finishStartUp();
    renderer_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (surface_)
        SDL_DestroyWindow(surface_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::createSurface() {
    requestGlAttributes();
    SDL_Window* surface = SDL_CreateWindow(
        title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(points_.width),
        whole(points_.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!surface)
        return false;
    if (context_)
        SDL_GL_MakeCurrent(surface, context_);
    if (SDL_Window* previous = std::exchange(surface_, surface))
        SDL_DestroyWindow(previous);
    return true;
}

bool Window::startDrawing() {
    if (renderer_)
        return true;
    const bool made = createSurface();
    if (made && made_)
        std::exchange(made_, nullptr)();
    context_ = made ? SDL_GL_CreateContext(surface_) : nullptr;
    if (!context_) {
        driverPreload_.reset();
        log::error("OpenGL ES 2 is not available: {}", SDL_GetError());
        return false;
    }
    if (!offscreen_) {
        SDL_SetWindowMinimumSize(surface_, minimumWidth, minimumHeight);
        SDL_GL_SetSwapInterval(1);
    }
    renderer_ = std::make_unique<Renderer>();
    // Not before the renderer has built its program: ending the early display sooner would have the compiler
    // set up its tables again for it.
    driverPreload_.reset();
    renderer_->setKeepsPicture(keepPixelsAcrossSwaps());
    renderer_->setDrawsInSoftware(drawsInSoftware());
    copiesChanges_ = !offscreen_ && onDriver("x11") && drawsInSoftware() && readsInWindowOrder();
    refresh();
    return true;
}

void Window::finishStartUp() {
    gl::keepCompiler(false);
}

void Window::resize(Size points) {
    points_ = pixels_ = points;
    if (!renderer_)
        return;
    // An offscreen surface keeps the size that it was made with.
    if (offscreen_)
        createSurface();
    else
        SDL_SetWindowSize(surface_, whole(points.width), whole(points.height));
    refresh();
}

void Window::refresh() {
    if (!renderer_)
        return;
    points_ = measure(surface_, SDL_GetWindowSize);
    pixels_ = measure(surface_, SDL_GL_GetDrawableSize);
    renderer_->setViewport({0, 0, whole(pixels_.width), whole(pixels_.height)});
    renderer_->invalidate();
}

void Window::fillCanvas(Node& scene, Size designSize) {
    Texture::beginFrame();
    canvas_->begin(designSize, pixels_.width / designSize.width);
    canvas_->drawTree(scene);
}

bool Window::present(Node& scene, Size designSize) {
    if (!presenting_ || !startDrawing()) {
        scene.layOutTree();
        return false;
    }
    fillCanvas(scene, designSize);
    if (!renderer_->needsDraw(*canvas_))
        return false;
    renderer_->draw(*canvas_);
    if (!copiesChanges_ || !copyChanges())
        SDL_GL_SwapWindow(surface_);
    if (++framesDrawn_ == 1)
        resumeLibraryLoads();
    return true;
}

// A swap would send the whole window to the display each frame, which costs a software renderer more than
// drawing the change did. The picture stays in the surface that is never swapped, and only the areas just
// drawn go to the window's pixels and on to the display.
bool Window::copyChanges() {
    SDL_Surface* target = SDL_GetWindowSurface(surface_);
    if (!target || target->format->format != SDL_PIXELFORMAT_RGB888 || target->w != whole(pixels_.width) ||
        target->h != whole(pixels_.height)) {
        copiesChanges_ = false;
        renderer_->invalidate();
        return false;
    }
    changedRects_.clear();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    for (const Viewport& area : renderer_->drawnAreas()) {
        if (area.width <= 0 || area.height <= 0)
            continue;
        const size_t rowBytes = static_cast<size_t>(area.width) * 4;
        // A band at a time, so that a whole window's change needs no second copy of the window.
        const int bandRows = std::clamp(static_cast<int>(bandBytes / rowBytes), 1, area.height);
        changedPixels_.resize(rowBytes * static_cast<size_t>(bandRows));
        for (int band = 0; band < area.height; band += bandRows) {
            const int rows = std::min(bandRows, area.height - band);
            glReadPixels(area.x, area.y + band, area.width, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                         changedPixels_.data());
            // OpenGL counts rows from the bottom, the window from the top.
            for (int row = 0; row < rows; ++row) {
                const int windowRow = target->h - 1 - (area.y + band + row);
                std::memcpy(pixels + static_cast<ptrdiff_t>(windowRow) * target->pitch +
                                ptrdiff_t{area.x} * 4,
                            changedPixels_.data() + rowBytes * static_cast<size_t>(row), rowBytes);
            }
        }
        changedRects_.push_back({area.x, target->h - area.y - area.height, area.width, area.height});
    }
    return SDL_UpdateWindowSurfaceRects(surface_, changedRects_.data(),
                                        static_cast<int>(changedRects_.size())) == 0;
}

Image Window::capture(Node& scene, Size designSize) {
    if (!startDrawing())
        return {};
    fillCanvas(scene, designSize);
    renderer_->invalidate();
    renderer_->draw(*canvas_);
    return renderer_->readPixels();
}

void Window::waitForEvent(double seconds) {
    const int milliseconds = static_cast<int>(std::ceil(seconds * 1000));
    // With no display to wait on, SDL would wake every millisecond to look for events that cannot come.
    if (onDriver("offscreen")) {
        std::unique_lock lock(wakeMutex_);
        wakeSignal_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return woken_; });
        woken_ = false;
    } else {
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
}

void Window::wake() {
    {
        const std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    wakeSignal_.notify_one();
    // One waiting wake is enough: a queue that nobody empties, as under a test's own loop, would keep one for
    // every function posted.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) > 0)
        return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void Window::startTextEntry(const Rect& area) {
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    if (std::exchange(textEntryArea_, area) == area)
        return;
    const SDL_Rect rect{whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
    SDL_SetTextInputRect(&rect);
}

void Window::stopTextEntry() {
    if (SDL_IsTextInputActive())
        SDL_StopTextInput();
}

// Mesa's software renderer starts a thread for each processor and hands each frame to them all. Most frames
// redraw a few small areas, which so many threads cannot share: waking them all costs more than the drawing.
// A player who asks for another count keeps it.
void Window::limitSoftwareThreads() {
    const unsigned processors = std::thread::hardware_concurrency();
    if (processors > softwareThreads)
        setenv("LP_NUM_THREADS", std::to_string(softwareThreads).c_str(), 0);
}

} // namespace engine
