#include "platform/engine/render/painter.h"

#include "platform/engine/render/bounds.h"
#include "platform/engine/render/damage.h"
#include "platform/engine/render/ring_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// What a frame costs a renderer that draws on the processor, measured on one with the time that filling a
// pixel with a picture takes as the unit. A call takes as long as some 300 pixels, and each of its vertices,
// which are worked out again in every area that the call is drawn in, as long as 3. Clearing a pixel of an
// area and copying it on to the window take a quarter of a fill. Graphics cards fill far faster, and there
// areas apart cost too little to matter either way.
constexpr double callCost = 300;
constexpr double vertexCost = 3;
constexpr double clearAndCopyCost = 0.25;
/// A cover smaller than this, in pixels, saves less than its parting of the area costs.
constexpr int worthCovering = 64 * 64;
/// Covers within covers: each parts an area in up to five, or a round one in its rows.
constexpr int deepestCover = 2;
/// Round covers whose centres lie this near, in the canvas's units, are about the same point.
constexpr float sameCenter = 0.25f;

constexpr const char* vertexShader = R"(
uniform vec2 canvasSize;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(position / canvasSize * 2.0 - 1.0, 0.0, 1.0);
    place = uv;
    tint = color;
})";

// The bias leans to the finer of two mipmap levels; without it, pictures in a small window look soft.
constexpr const char* fragmentPrologue = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 place;
varying vec4 tint;
vec4 shade() { return texture2D(picture, place, -0.6) * tint; }
)";

constexpr const char* pictureShader = "void main() { gl_FragColor = shade(); }";

constexpr const char* maskShader = R"(
uniform float threshold;
void main() {
    if (shade().a <= threshold)
        discard;
    gl_FragColor = vec4(0.0);
})";

GLuint buildProgram(const char* fragmentMain) {
    const std::string fragmentShader = std::string(fragmentPrologue) + fragmentMain;
    return gl::buildProgram(vertexShader, fragmentShader.c_str(), {"position", "uv", "color"});
}

void useProgram(GLuint program, const Canvas& canvas) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "canvasSize"), canvas.size().width, canvas.size().height);
}

void setAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Canvas::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void setBlend(Blend blend) {
    switch (blend) {
    case Blend::Premultiplied:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::NonPremultiplied:
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive:
        return glBlendFunc(GL_ONE, GL_ONE);
    case Blend::Disabled:
        return glBlendFunc(GL_ONE, GL_ZERO);
    }
}

Viewport intersected(const Viewport& a, const Viewport& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

/// Limits drawing to the pixels that `bounds` of the canvas touches, within `area` if there is one.
void scissorTo(const Rect& bounds, Size canvas, const Viewport& viewport, const Viewport* area) {
    const float scaleX = viewport.width / canvas.width, scaleY = viewport.height / canvas.height;
    const int left = static_cast<int>(bounds.x * scaleX), bottom = static_cast<int>(bounds.y * scaleY);
    Viewport pixels{viewport.x + left, viewport.y + bottom,
                    static_cast<int>(bounds.maxX() * scaleX) + 1 - left,
                    static_cast<int>(bounds.maxY() * scaleY) + 1 - bottom};
    if (area)
        pixels = intersected(pixels, *area);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

bool touches(const Viewport& a, const Viewport& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

double pixelsIn(const Viewport& area) {
    return static_cast<double>(area.width) * area.height;
}

/// Whether the call's pixels may replace what lies under them: unmasked, and drawn over or instead of what
/// is there.
bool mayHideWhatIsUnder(const Batches::Batch& batch) {
    return batch.mask == Canvas::noMask && batch.blend != Blend::Additive;
}

/// Whether two triangles of a call together fill a rectangle upright on the screen, unfaded and with an
/// opaque part of the picture, that holds the whole of `area`: each of their six corners is one of the
/// rectangle's, and the two cover as much as it does.
bool fillsAround(const Batches::Batch& batch, std::span<const Canvas::Vertex> pair, Size canvas,
                 const Viewport& viewport, const Viewport& area, float leastShown) {
    float left = pair[0].point.position.x, right = left, bottom = pair[0].point.position.y, top = bottom;
    Vec2 least = pair[0].point.uv, most = least;
    for (const Canvas::Vertex& vertex : pair) {
        if (vertex.color[3] != opaque)
            return false;
        left = std::min(left, vertex.point.position.x);
        right = std::max(right, vertex.point.position.x);
        bottom = std::min(bottom, vertex.point.position.y);
        top = std::max(top, vertex.point.position.y);
        least = {std::min(least.x, vertex.point.uv.x), std::min(least.y, vertex.point.uv.y)};
        most = {std::max(most.x, vertex.point.uv.x), std::max(most.y, vertex.point.uv.y)};
    }
    double covered = 0;
    for (size_t first = 0; first < pair.size(); first += 3) {
        const Vec2 a = pair[first].point.position, b = pair[first + 1].point.position,
                   c = pair[first + 2].point.position;
        covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    const auto atCorner = [&](const Canvas::Vertex& vertex) {
        const Vec2 at = vertex.point.position;
        return (at.x == left || at.x == right) && (at.y == bottom || at.y == top);
    };
    const double rectangle = static_cast<double>(right - left) * (top - bottom);
    const float scaleX = viewport.width / canvas.width, scaleY = viewport.height / canvas.height;
    // Only the pixels whose middles lie inside it, and one more to spare at each side.
    const int x0 = viewport.x + static_cast<int>(std::floor(left * scaleX)) + 1;
    const int y0 = viewport.y + static_cast<int>(std::floor(bottom * scaleY)) + 1;
    const int x1 = viewport.x + static_cast<int>(std::ceil(right * scaleX)) - 1;
    const int y1 = viewport.y + static_cast<int>(std::ceil(top * scaleY)) - 1;
    // The picture's pixels are looked at last, for the few rectangles that hold the area.
    return x0 <= area.x && y0 <= area.y && area.x + area.width <= x1 && area.y + area.height <= y1 &&
           std::ranges::all_of(pair, atCorner) && rectangle > 0 &&
           std::abs(covered - rectangle) <= 1e-3 * rectangle &&
           batch.texture->hidesUnder({least.x, least.y, most.x - least.x, most.y - least.y},
                                     {(right - left) * scaleX, (top - bottom) * scaleY}, leastShown);
}

/// The pixels wholly inside `bounds` of a canvas.
Viewport pixelsWithin(const Rect& bounds, Size canvas, const Viewport& viewport) {
    const float scaleX = viewport.width / canvas.width, scaleY = viewport.height / canvas.height;
    const int left = static_cast<int>(std::ceil(bounds.x * scaleX));
    const int bottom = static_cast<int>(std::ceil(bounds.y * scaleY));
    const int right = static_cast<int>(std::floor(bounds.maxX() * scaleX));
    const int top = static_cast<int>(std::floor(bounds.maxY() * scaleY));
    return {viewport.x + left, viewport.y + bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

/// The ring that a call's round cover makes with those of earlier calls about the same centre that meet it
/// in turn, and the earliest of those calls: from it on, they hide all that lies under the ring. So a still
/// rim hides, with the wheel turning inside it, what neither would hide alone.
std::pair<Canvas::RoundCover, size_t> unitedRing(const std::vector<Batches::Batch>& calls, size_t covering,
                                                 size_t first) {
    Canvas::RoundCover ring = calls[covering].roundCover;
    size_t from = covering;
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = first; i < covering; ++i) {
            const Canvas::RoundCover& other = calls[i].roundCover;
            const bool meets = other.outer > 0 && mayHideWhatIsUnder(calls[i]) &&
                               (other.center - ring.center).length() <= sameCenter &&
                               other.inner <= ring.outer && other.outer >= ring.inner;
            if (!meets || (i >= from && other.inner >= ring.inner && other.outer <= ring.outer))
                continue;
            ring.inner = std::min(ring.inner, other.inner);
            ring.outer = std::max(ring.outer, other.outer);
            from = std::min(from, i);
            grew = true;
        }
    }
    return {ring, from};
}

PixelRing pixelsOf(const Canvas::RoundCover& ring, Size canvas, const Viewport& viewport) {
    const double scaleX = viewport.width / canvas.width, scaleY = viewport.height / canvas.height;
    return {viewport.x + ring.center.x * scaleX,
            viewport.y + ring.center.y * scaleY,
            ring.outer * scaleX,
            ring.outer * scaleY,
            ring.inner * scaleX,
            ring.inner * scaleY};
}

/// What of a call is drawn within `area`, if there is one: the vertices from its first item there to its
/// last, and how small those items show its picture, which counts only if the call as a whole would blend
/// levels at all.
Painter::Drawn drawnWithin(const Batches& batches, const Batches::Batch& batch, Size canvas,
                           const Viewport& viewport, const Viewport* area) {
    Painter::Drawn whole{batch.leastShown, batch.firstVertex, batch.vertexCount};
    if (!area || batch.partCount < 2)
        return whole;
    // The area in the canvas's units, with room for the pixels that an item's edges touch.
    const float scaleX = viewport.width / canvas.width, scaleY = viewport.height / canvas.height;
    constexpr float spare = 2;
    const Rect within{(static_cast<float>(area->x - viewport.x) - spare) / scaleX,
                      (static_cast<float>(area->y - viewport.y) - spare) / scaleY,
                      (static_cast<float>(area->width) + 2 * spare) / scaleX,
                      (static_cast<float>(area->height) + 2 * spare) / scaleY};
    const bool blends = batch.texture->blendsLevelsAt(batch.leastShown);
    float least = std::numeric_limits<float>::max();
    size_t first = std::numeric_limits<size_t>::max(), end = 0;
    for (const Batches::Part& part : batches.partsOf(batch)) {
        if (!shareArea(part.bounds, within))
            continue;
        least = std::min(least, part.leastShown);
        first = std::min(first, part.firstVertex);
        end = std::max(end, part.firstVertex + part.vertexCount);
    }
    if (first >= end)
        return whole;
    return {blends ? least : batch.leastShown, first, end - first};
}

} // namespace

Painter::Painter() : pictureProgram_(buildProgram(pictureShader)) {
    glGenBuffers(1, &vertexBuffer_);
}

Painter::~Painter() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(pictureProgram_);
    glDeleteProgram(maskProgram_.value_or(0));
}

void Painter::stopMasking(const Viewport* area) {
    glDisable(GL_STENCIL_TEST);
    if (!area)
        return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x, area->y, area->width, area->height);
}

void Painter::prepare(const Canvas& canvas, const Viewport& viewport, bool ontoOpaque) {
    batches_.arrange(canvas, ontoOpaque);
    // New pictures are decoded side by side.
    for (const auto& batch : batches_.calls())
        batch.texture->prepare();
    uploadVertices();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_BLEND);
    useProgram(pictureProgram_, canvas);
    drawCalls_ = 0;
    unfinished_ = 0;
}

int Painter::paint(const Canvas& canvas, const Viewport& viewport, bool ontoOpaque) {
    prepare(canvas, viewport, ontoOpaque);
    paintWithin(canvas, viewport, nullptr);
    return drawCalls_;
}

int Painter::paintAreas(const Canvas& canvas, const Viewport& viewport, std::vector<Viewport>& areas) {
    prepare(canvas, viewport, true);
    Damage::uniteWhileCheaper(areas, [&](const Viewport& area) { return costOf(canvas, viewport, area); });
    for (const Viewport& area : areas)
        paintUncovered(canvas, viewport, area);
    glDisable(GL_SCISSOR_TEST);
    return drawCalls_;
}

double Painter::costOf(const Canvas& canvas, const Viewport& viewport, const Viewport& area) const {
    double cost = clearAndCopyCost * pixelsIn(area);
    for (const auto& batch : batches_.calls()) {
        const Viewport covered = intersected(Damage::pixelsOf(batch.bounds, canvas.size(), viewport), area);
        if (covered.width > 0 && covered.height > 0)
            cost += callCost + vertexCost * static_cast<double>(batch.vertexCount) + pixelsIn(covered);
    }
    return cost;
}

std::optional<size_t> Painter::topmostHiding(const Canvas& canvas, const Viewport& viewport,
                                             const Viewport& area) const {
    const auto& calls = batches_.calls();
    const std::span vertices(batches_.vertices());
    for (size_t index = calls.size(); index-- > 0;) {
        const Batches::Batch& batch = calls[index];
        if (!mayHideWhatIsUnder(batch) ||
            !touches(Damage::pixelsOf(batch.bounds, canvas.size(), viewport), area))
            continue;
        // Once a call, not once a quad: a call of the whole screen's text has an item for each glyph.
        const float leastShown = drawnWithin(batches_, batch, canvas.size(), viewport, &area).leastShown;
        constexpr size_t quad = 6;
        for (size_t first = 0; first + quad <= batch.vertexCount; first += 3) {
            if (fillsAround(batch, vertices.subspan(batch.firstVertex + first, quad), canvas.size(), viewport,
                            area, leastShown))
                return index;
        }
    }
    return std::nullopt;
}

/// Within the latest cover that is worth it, the calls from the covering one on; around it, all of them,
/// covered in turn by earlier covers. A round cover is held in rows, each the columns within its circle or
/// ring. An area that a call covers whole needs no clearing under it.
void Painter::paintUncovered(const Canvas& canvas, const Viewport& viewport, const Viewport& area,
                             size_t first, int depth) {
    const auto& calls = batches_.calls();
    const auto coreOf = [&](size_t call) {
        return intersected(pixelsWithin(calls[call].cover, canvas.size(), viewport), area);
    };
    // A round cover with those that meet it, and where it starts, if it holds enough of the area.
    std::optional<std::pair<PixelRing, size_t>> round;
    const auto roundIsWorthIt = [&](size_t call) {
        if (!(calls[call].roundCover.outer > 0))
            return false;
        const auto [ring, from] = unitedRing(calls, call, first);
        const PixelRing pixels = pixelsOf(ring, canvas.size(), viewport);
        double held = 0;
        partAcrossRing(pixels, area,
                       [&](const Viewport& part, bool holds) { held += holds ? pixelsIn(part) : 0; });
        if (held < worthCovering)
            return false;
        round = std::pair(pixels, from);
        return true;
    };
    size_t covering = calls.size();
    for (size_t i = calls.size(); depth < deepestCover && i-- > first;) {
        if (roundIsWorthIt(i) || (areaOf(calls[i].cover) > 0 && pixelsIn(coreOf(i)) >= worthCovering)) {
            covering = i;
            break;
        }
    }
    if (round) {
        // Where the ring holds a part whole, from its earliest call on, with nothing cleared; around it, all.
        return partAcrossRing(round->first, area, [&](const Viewport& part, bool held) {
            if (!held)
                return paintUncovered(canvas, viewport, part, first, depth + 1);
            stopMasking(&part);
            paintWithin(canvas, viewport, &part, round->second);
        });
    }
    if (covering == calls.size()) {
        // What lies under a picture that hides the whole area cannot show, nor what was there before.
        const std::optional<size_t> hiding = topmostHiding(canvas, viewport, area);
        const size_t start = std::max(first, hiding.value_or(0));
        const bool hidden = (hiding && *hiding == start) ||
                            (start < calls.size() && areaOf(calls[start].cover) > 0 && coreOf(start) == area);
        stopMasking(&area);
        if (!hidden)
            clear(GL_COLOR_BUFFER_BIT);
        return paintWithin(canvas, viewport, &area, start);
    }
    const Viewport core = coreOf(covering);
    const int right = core.x + core.width, top = core.y + core.height;
    const Viewport around[] = {{area.x, area.y, area.width, core.y - area.y},
                               {area.x, top, area.width, area.y + area.height - top},
                               {area.x, core.y, core.x - area.x, core.height},
                               {right, core.y, area.x + area.width - right, core.height}};
    for (const Viewport& band : around) {
        if (band.width > 0 && band.height > 0)
            paintUncovered(canvas, viewport, band, first, depth + 1);
    }
    paintUncovered(canvas, viewport, core, covering, deepestCover);
}

void Painter::paintWithin(const Canvas& canvas, const Viewport& viewport, const Viewport* area,
                          size_t first) {
    int mask = Canvas::noMask;
    for (const auto& batch : std::span(batches_.calls()).subspan(first)) {
        if (area && !touches(Damage::pixelsOf(batch.bounds, canvas.size(), viewport), *area))
            continue;
        if (std::exchange(mask, batch.mask) != batch.mask)
            selectMask(canvas, mask, viewport, area);
        setBlend(batch.blend);
        draw(batch, drawnWithin(batches_, batch, canvas.size(), viewport, area));
    }
    stopMasking(area);
}

void Painter::uploadVertices() {
    const std::span vertices(batches_.vertices());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    setAttribute(0, 2, GL_FLOAT, offsetof(Canvas::Vertex, point.position));
    setAttribute(1, 2, GL_FLOAT, offsetof(Canvas::Vertex, point.uv));
    setAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Canvas::Vertex, color));
}

/// The stencil is made anew for each mask, so that masked items can come in any order.
void Painter::selectMask(const Canvas& canvas, int mask, const Viewport& viewport, const Viewport* area) {
    if (mask == Canvas::noMask)
        return stopMasking(area);
    if (!maskProgram_)
        maskProgram_ = buildProgram(maskShader);

    scissorTo(canvas.masks()[mask].bounds, canvas.size(), viewport, area);
    glEnable(GL_STENCIL_TEST);
    clear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    useProgram(*maskProgram_, canvas);
    const int depth = stampMask(canvas, mask);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, depth, ~0u);
    glUseProgram(pictureProgram_);
}

/// Counts up the stencil for the mask and each one around it. Gives the count of the pixels inside them all.
int Painter::stampMask(const Canvas& canvas, int mask) {
    if (mask == Canvas::noMask)
        return 0;
    const Canvas::Mask& own = canvas.masks()[mask];
    const int outerDepth = stampMask(canvas, own.parent);
    glStencilFunc(GL_EQUAL, outerDepth, ~0u);
    glUniform1f(glGetUniformLocation(*maskProgram_, "threshold"),
                own.alphaThreshold < 1 ? own.alphaThreshold : -1);
    for (const auto& batch : batches_.shapeOf(mask))
        draw(batch, {batch.leastShown, batch.firstVertex, batch.vertexCount});
    return outerDepth + 1;
}

void Painter::draw(const Batches::Batch& batch, const Drawn& drawn) {
    batch.texture->bind();
    batch.texture->sampleAt(drawn.leastShown);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(drawn.firstVertex),
                 static_cast<GLsizei>(drawn.vertexCount));
    ++drawCalls_;
    asked();
}

void Painter::clear(GLbitfield buffers) {
    glClear(buffers);
    asked();
}

void Painter::finishEvery(int calls) {
    finishEvery_ = calls;
}

void Painter::asked() {
    if (finishEvery_ > 0 && ++unfinished_ >= finishEvery_) {
        glFinish();
        unfinished_ = 0;
    }
}

} // namespace engine
