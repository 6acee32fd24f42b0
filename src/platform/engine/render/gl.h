#pragma once

#include "platform/engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <string_view>

/// What the renderer's own files share of OpenGL.
namespace engine::gl {

/// Counts the renderers that there have been. A handle is good only under the number it was made in.
int contextNumber();
void endContext();

bool supports(std::string_view extension);
/// Gives 0, and logs why, when the shaders do not build. The attributes are numbered in the order given.
/// Afterwards the compiler's memory goes back, unless it is kept.
GLuint buildProgram(const char* vertexShader, const char* fragmentShader,
                    std::initializer_list<const char*> attributes);
/// While kept, the compiler's memory stays after a build: giving it back takes milliseconds, which the first
/// frame cannot spare. Letting go gives it back if a build kept it.
void keepCompiler(bool keep);
/// The bytes of the bound framebuffer as they are, top row first.
Image readPixels(const Viewport& area);

} // namespace engine::gl
