#include "platform/engine/loop/driver_preload.h"

// Only the types and names: the library is opened here as SDL opens it, and never linked.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr const char* eglLibrary = "libEGL.so.1";

constexpr const char* vertexShader = "attribute vec4 corner; void main() { gl_Position = corner; }";
constexpr const char* fragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, vec2(0.5)); })";

template <class Function>
Function find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

struct DriverPreload::Loading {
    void* library = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    bool built = false;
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
        if (surfaceless == EGL_NO_DISPLAY || !initialize(surfaceless, nullptr, nullptr))
            return;
        display = surfaceless;
        buildProgram();
    }

    /// The first program that a process builds sets up the compiler's own tables, which take longer than the
    /// program: built here, in a context of this display, they are there by the time that the window's
    /// programs are built, and stay for as long as the display.
    void buildProgram() {
        const auto bindApi = find<PFNEGLBINDAPIPROC>(library, "eglBindAPI");
        const auto chooseConfig = find<PFNEGLCHOOSECONFIGPROC>(library, "eglChooseConfig");
        const auto createContext = find<PFNEGLCREATECONTEXTPROC>(library, "eglCreateContext");
        const auto makeCurrent = find<PFNEGLMAKECURRENTPROC>(library, "eglMakeCurrent");
        const auto destroyContext = find<PFNEGLDESTROYCONTEXTPROC>(library, "eglDestroyContext");
        const auto releaseThread = find<PFNEGLRELEASETHREADPROC>(library, "eglReleaseThread");
        if (!bindApi || !chooseConfig || !createContext || !makeCurrent || !destroyContext ||
            !releaseThread || !bindApi(EGL_OPENGL_ES_API))
            return;
        // Of any kind of surface: unasked, EGL offers only those for windows, of which this display has none,
        // and the context draws on no surface.
        static constexpr EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0,
                                            EGL_NONE};
        static constexpr EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        if (!chooseConfig(display, wanted, &config, 1, &configs) || configs == 0)
            return;
        const EGLContext context = createContext(display, config, EGL_NO_CONTEXT, version);
        if (context == EGL_NO_CONTEXT)
            return;
        if (makeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            const GLuint program = glCreateProgram();
            for (const auto& [kind, source] :
                 {std::pair{GL_VERTEX_SHADER, vertexShader}, std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
                const GLuint shader = glCreateShader(kind);
                glShaderSource(shader, 1, &source, nullptr);
                glCompileShader(shader);
                glAttachShader(program, shader);
                glDeleteShader(shader);
            }
            glLinkProgram(program);
            GLint linked = GL_FALSE;
            glGetProgramiv(program, GL_LINK_STATUS, &linked);
            built = linked == GL_TRUE;
            glDeleteProgram(program);
            makeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        destroyContext(display, context);
        releaseThread();
    }
};

DriverPreload::DriverPreload() : loading_(std::make_unique<Loading>()) {
    loading_->thread = std::thread([loading = loading_.get()] { loading->load(); });
}

bool DriverPreload::builtProgram() {
    if (loading_->thread.joinable())
        loading_->thread.join();
    return loading_->built;
}

DriverPreload::~DriverPreload() {
    if (loading_->thread.joinable())
        loading_->thread.join();
    if (loading_->display != EGL_NO_DISPLAY) {
        if (const auto terminate = find<PFNEGLTERMINATEPROC>(loading_->library, "eglTerminate"))
            terminate(loading_->display);
    }
    if (loading_->library)
        dlclose(loading_->library);
}

} // namespace engine
