/*
 * Draws node trees into a texture through a framebuffer of its own and reads the pixels back as an
 * `Image`. Construction, drawing and reading each bind that framebuffer through a
 * `FramebufferScope`, which then restores the one bound before. A zero `framebuffer_` marks a
 * picture made without a renderer, for which the other methods touch no OpenGL.
 */
#include "platform/engine/render/render_texture.h"

#include "platform/engine/core/log.h"
#include "platform/engine/render/canvas.h"
#include "platform/engine/render/gl.h"
#include "platform/engine/render/pixels.h"

namespace engine {
namespace {

constexpr float maxSide = 4096;

// Cuts fractions off and holds the result between 1 and `maxSide`.
int toPixels(float units, float pixelsPerUnit) {
    return static_cast<int>(std::min(maxSide, std::max(1.0f, units * pixelsPerUnit)));
}

/// Binds a framebuffer for as long as it lives.
class FramebufferScope {
public:
    explicit FramebufferScope(GLuint framebuffer) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    ~FramebufferScope() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_)); }

private:
    GLint previous_ = 0;
};

} // namespace

RenderTexture::RenderTexture(Size size, float pixelsPerUnit)
    : pixelsPerUnit_(pixelsPerUnit), width_(toPixels(size.width, pixelsPerUnit)),
      height_(toPixels(size.height, pixelsPerUnit)) {
    if (!Renderer::current())
        return;
    glGenTextures(1, &colors_);
    glBindTexture(GL_TEXTURE_2D, colors_);
    // The default filter expects mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);

    glGenFramebuffers(1, &framebuffer_);
    const FramebufferScope scope(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::warning("OpenGL cannot draw offscreen at {} x {}", width_, height_);
    // Storage allocated from a null pointer has undefined contents, so it is cleared to
    // transparent here.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

RenderTexture::~RenderTexture() {
    if (!framebuffer_)
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &colors_);
}

void RenderTexture::draw(Node& root) {
    if (!framebuffer_)
        return;
    Canvas canvas;
    // The size comes from the whole pixels, which keeps the scale exact: 10.3 units at 2 pixels
    // each make 20 pixels, so the canvas is 10 units wide.
    canvas.begin({width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}, pixelsPerUnit_);
    canvas.drawTree(root);
    const FramebufferScope scope(framebuffer_);
    // Nothing is cleared first, so repeated calls draw over one another.
    Renderer::current()->paint(canvas, {0, 0, width_, height_});
}

Image RenderTexture::toImage() const {
    if (!framebuffer_)
        return Image::blank(width_, height_);
    const FramebufferScope scope(framebuffer_);
    Image image = gl::readPixels({0, 0, width_, height_});
    // The framebuffer holds premultiplied colours; the caller gets straight ones.
    pixels::unpremultiply(image);
    return image;
}

} // namespace engine
