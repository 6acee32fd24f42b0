#include "platform/engine/render/renderer.h"

#include "platform/engine/render/painter.h"

#include <malloc.h>

namespace engine {
namespace {

constexpr int returnedBlockBytes = 128 * 1024;

Renderer* currentRenderer = nullptr;
std::function<void()> starter;

template <class Plain>
void append(std::string& bytes, const Plain* values, size_t count = 1) {
    bytes.append(reinterpret_cast<const char*>(values), sizeof(Plain) * count);
}

template <class... Plain>
void appendEach(std::string& bytes, const Plain&... values) {
    (append(bytes, &values), ...);
}

void appendItems(std::string& bytes, const std::vector<Canvas::Item>& items) {
    for (const auto& item : items) {
        appendEach(bytes, item.texture ? item.texture->revision() : 0, item.blend, item.globalZ, item.mask,
                   item.firstVertex, item.vertexCount);
    }
}

/// Writes down everything that decides how a canvas looks, without holding on to its textures.
void describe(const Canvas& canvas, std::string& bytes) {
    bytes.clear();
    appendEach(bytes, canvas.size(), canvas.vertices().size(), canvas.items().size());
    append(bytes, canvas.vertices().data(), canvas.vertices().size());
    appendItems(bytes, canvas.items());
    for (const auto& mask : canvas.masks()) {
        appendEach(bytes, mask.parent, mask.alphaThreshold, mask.shape.size());
        appendItems(bytes, mask.shape);
    }
}

} // namespace

struct Renderer::State {
    Painter painter;
    Viewport viewport;
    std::string drawn;
    std::string offered;
    int drawCalls = 0;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    currentRenderer = this;
    // Left alone, the allocator learns from the first freed picture to keep blocks that large for good.
    mallopt(M_MMAP_THRESHOLD, returnedBlockBytes);
}

Renderer::~Renderer() {
    currentRenderer = nullptr;
    gl::endContext();
}

Renderer* Renderer::current() {
    if (!currentRenderer && starter)
        starter();
    return currentRenderer;
}

void Renderer::setStarter(std::function<void()> start) {
    starter = std::move(start);
}

void Renderer::setViewport(const Viewport& viewport) {
    if (std::exchange(state_->viewport, viewport) != viewport)
        invalidate();
}

bool Renderer::needsDraw(const Canvas& canvas) const {
    describe(canvas, state_->offered);
    return state_->offered != state_->drawn;
}

void Renderer::invalidate() {
    state_->drawn.clear();
}

void Renderer::draw(const Canvas& canvas) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    state_->drawCalls = paint(canvas, state_->viewport);
    describe(canvas, state_->drawn);
}

int Renderer::paint(const Canvas& canvas, const Viewport& viewport) {
    return state_->painter.paint(canvas, viewport);
}

Image Renderer::readPixels() const {
    Image image = gl::readPixels(state_->viewport);
    for (size_t alpha = Image::channels - 1; alpha < image.pixels.size(); alpha += Image::channels)
        image.pixels[alpha] = opaque;
    return image;
}

int Renderer::drawCalls() const {
    return state_->drawCalls;
}

} // namespace engine
