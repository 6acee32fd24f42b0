// The yardstick for start-up time and memory: a window of the client's size that shows one textured quad.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The client's usual size, unless given as two numbers.
constexpr int usualWidth = 883;
constexpr int usualHeight = 497;
constexpr int textureSide = 256;

// Spreads corners from 0..1 over the whole window: (1, 0) lands at (1, -1), the bottom right, and
// the texture is read at (1, 0) there.
constexpr const char* vertexShader = R"(
attribute vec2 corner;
varying vec2 place;
void main() {
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    place = corner;
})";

constexpr const char* fragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 place;
void main() { gl_FragColor = texture2D(picture, place); })";

// Null when video, the window or its context fails; the context is made only once there is a
// window.
SDL_Window* openWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return nullptr;
    // These attributes count only for windows and contexts made after them, so they must stay
    // ahead of SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void drawQuad() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // A location bound by name takes effect at the next link, so this comes before glLinkProgram;
    // drawQuad() then feeds attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);

    const std::vector<GLuint> pixels(textureSide * textureSide, 0xFF336699);
    // Only level 0 is uploaded. The default filter expects mipmaps, and without them the texture
    // would be incomplete and sampled as black, which the frame probe does not count as shown.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    // Static because GL is given a pointer into this array, not a copy, and reads it at the draw.
    static constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace

int main(int argc, char** argv) {
    const bool sized = argc == 3;
    SDL_Window* window =
        openWindow(sized ? std::atoi(argv[1]) : usualWidth, sized ? std::atoi(argv[2]) : usualHeight);
    if (!window) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    drawQuad();
    SDL_GL_SwapWindow(window);
    // Keeps the process and its window alive, so that its memory can be read, until it is told to
    // quit or waiting fails.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}
