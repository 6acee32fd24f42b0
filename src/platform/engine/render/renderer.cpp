#include "platform/engine/render/renderer.h"

#include "platform/engine/render/damage.h"
#include "platform/engine/render/painter.h"

namespace engine {
namespace {

/// Mesa's software renderer keeps some 64 KiB for each draw or clear until all that it was asked is drawn,
/// and frees it only as it starts on the calls after that: the roulette's wheel, redrawn in its rows with the
/// calls that lie in each, held 17 MiB through to the next frame. Waiting for it every so many calls holds
/// some 2 MiB at most.
constexpr int callsBetweenWaits = 32;

Renderer* currentRenderer = nullptr;
std::function<void()> starter;

} // namespace

struct Renderer::State {
    Painter painter;
    Viewport viewport;
    Damage damage;
    std::vector<Viewport> drawnAreas;
    bool keepsPicture = false;
    int drawCalls = 0;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    currentRenderer = this;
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

void Renderer::setKeepsPicture(bool keeps) {
    state_->keepsPicture = keeps;
    invalidate();
}

void Renderer::setDrawsInSoftware(bool software) {
    state_->painter.finishEvery(software ? callsBetweenWaits : 0);
}

bool Renderer::needsDraw(const Canvas& canvas) const {
    state_->damage.compare(canvas, state_->viewport);
    return !state_->damage.areas().empty();
}

void Renderer::invalidate() {
    state_->damage.forget();
}

void Renderer::draw(const Canvas& canvas) {
    State& state = *state_;
    state.damage.compare(canvas, state.viewport);
    const bool whole = !state.keepsPicture || state.damage.whole();
    state.drawnAreas = whole ? std::vector{state.viewport} : state.damage.areas();
    glClearColor(0, 0, 0, 1);
    if (whole) {
        glClear(GL_COLOR_BUFFER_BIT);
        state.drawCalls = state.painter.paint(canvas, state.viewport, true);
    } else {
        state.drawCalls = state.painter.paintAreas(canvas, state.viewport, state.drawnAreas);
    }
    state.damage.accept();
}

const std::vector<Viewport>& Renderer::drawnAreas() const {
    return state_->drawnAreas;
}

int Renderer::paint(const Canvas& canvas, const Viewport& viewport) {
    return state_->painter.paint(canvas, viewport, false);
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
