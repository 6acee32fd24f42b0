/*
 * Builds shader programs, reads the framebuffer back and numbers the OpenGL contexts. A build made
 * while the compiler is kept leaves a note in shared flags, and `keepCompiler(false)` later acts
 * on that note. The flags and the counter are plain globals without a lock.
 */
#include "platform/engine/render/gl.h"

#include "platform/engine/core/log.h"
#include "platform/engine/render/pixels.h"

#include <array>
#include <utility>

namespace engine::gl {
namespace {

int currentContext = 1;
bool compilerKept = false;
/// Whether a program was built while the compiler was kept.
bool compilerInUse = false;

// Deleting only marks the shader while it is attached, so it goes with the program. A failed
// compilation is not looked at here: it surfaces as a failed link in `buildProgram`.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

int contextNumber() {
    return currentContext;
}

void endContext() {
    ++currentContext;
}

bool supports(std::string_view extension) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(extension) != std::string_view::npos;
}

void keepCompiler(bool keep) {
    compilerKept = keep;
    // The exchange clears the note, so letting go twice releases only once.
    if (!keep && std::exchange(compilerInUse, false))
        glReleaseShaderCompiler();
}

GLuint buildProgram(const char* vertexShader, const char* fragmentShader,
                    std::initializer_list<const char*> attributes) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    GLuint location = 0;
    // Locations take effect at the next link, so they must be bound before it.
    for (const char* name : attributes)
        glBindAttribLocation(program, location++, name);
    glLinkProgram(program);
    // A program built later has the compiler's memory come again.
    if (compilerKept)
        compilerInUse = true;
    else
        glReleaseShaderCompiler();

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::error("The shaders do not build: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

Image readPixels(const Viewport& area) {
    Image image = Image::blank(area.width, area.height);
    if (!image.empty()) {
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // OpenGL hands over the bottom row first.
        pixels::flipRows(image);
    }
    return image;
}

} // namespace engine::gl
