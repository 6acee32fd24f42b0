/*
 * Draws a frame as a plain quad, a round picture or a nine-patch, which takes precedence over
 * round. Before drawing, it tells the canvas which area the picture covers opaquely, if any. A
 * nine-patch is cut into three strips along each axis, and their crossings give the nine parts.
 */
#include "platform/engine/render/sprite.h"

#include "platform/engine/render/canvas.h"

namespace engine {
namespace {

/// A centre is squeezed at most this much and cropped beyond that: a sliver would be sampled from a mipmap
/// level that is too coarse, and show as a seam.
constexpr float maxSqueeze = 2;

/// One of the three strips of a nine-patch along one axis, in the frame and as shown.
struct Strip {
    float source;
    float sourceLength;
    float shown;
    float shownLength;
};

// With a frame of 30 and a centre of 10 from 10, a length of 24 keeps both borders at 10 and
// leaves a middle of 4, which shows 8 of the centre, from 11 on. A length of 10 halves the borders
// to 5 each and leaves no middle.
std::array<Strip, 3> stripsOf(float frameLength, float centerStart, float centerLength, float length) {
    const float head = std::clamp(centerStart, 0.0f, frameLength);
    const float center = std::clamp(centerLength, 0.0f, frameLength - head);
    const float tail = frameLength - head - center;
    const float shrink = head + tail > length ? length / (head + tail) : 1;
    const float middle = std::max(length - head - tail, 0.0f);
    const float used = std::min(center, middle * maxSqueeze);
    return {{{0, head, 0, head * shrink},
             {head + (center - used) / 2, used, head * shrink, middle},
             {head + center, tail, head * shrink + middle, tail * shrink}}};
}

} // namespace

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor(centerAnchor);
    setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // This replaces any size set before, so a size of one's own must be set after the frame. Null
    // leaves a size of zero.
    setContentSize(frame ? frame->size() : Size{});
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    const Rect area = Rect::of(contentSize());
    if (!frame_ || area.width <= 0 || area.height <= 0)
        return;
    if ((opaque_ || frame_->texture()->isOpaque()) && !ninePatch_)
        canvas.coverNext(state, area, round_, round_ ? hole_ : 0);
    else if (!ninePatch_ && !round_)
        coverOpaqueCenter(canvas, state);
    if (round_ && !ninePatch_)
        canvas.drawRound(state, area, *frame_->texture(), frame_->rect(), blend_, hole_);
    else if (!ninePatch_)
        canvas.drawQuad(state, area, *frame_->texture(), frame_->rect(), blend_);
    else if (canvas.mayShow(state, area))
        drawPatches(canvas, state);
}

void Sprite::coverOpaqueCenter(Canvas& canvas, const DrawState& state) const {
    const Rect center{opaqueInset_.width, opaqueInset_.height, width() - 2 * opaqueInset_.width,
                      height() - 2 * opaqueInset_.height};
    // An inset of half the size or more leaves nothing to cover: a width of 40 with an inset of 20
    // gives 0.
    if (opaqueInset_ != Size{} && center.width > 0 && center.height > 0)
        canvas.coverNext(state, center, false);
}

void Sprite::drawPatches(Canvas& canvas, const DrawState& state) const {
    coverOpaqueCenter(canvas, state);
    const Rect& frame = frame_->rect();
    const Size third = frame.size() * (1.0f / 3);
    const Rect center =
        patchCenter_ == Rect{} ? Rect{third.width, third.height, third.width, third.height} : patchCenter_;
    const auto columns = stripsOf(frame.width, center.x, center.width, width());
    for (const Strip& row : stripsOf(frame.height, center.y, center.height, height())) {
        for (const Strip& column : columns) {
            // Strips are counted from the top but the node's y runs upwards, so rows are flipped:
            // at a height of 100, a top row 10 high starts at y = 90.
            const Rect shown{column.shown, height() - row.shown - row.shownLength, column.shownLength,
                             row.shownLength};
            const Rect source{frame.x + column.source, frame.y + row.source, column.sourceLength,
                              row.sourceLength};
            canvas.drawPatch(state, shown, *frame_->texture(), source, blend_);
        }
    }
}

} // namespace engine
