#pragma once

#include "platform/engine/render/blend.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/node.h"

#include <algorithm>

namespace engine {

/// A picture stretched over the node's content size, anchored at its centre. Without a frame it is empty.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    /// The whole picture of a file.
    explicit Sprite(std::string_view path) : Sprite(SpriteFrame::load(path)) {}

    SpriteFrame* frame() const { return frame_; }
    /// Also takes the frame's size as the content size.
    void setFrame(SpriteFrame* frame);

    /// A nine-patch stretches only its centre, and shrinks its borders when they do not fit.
    bool isNinePatch() const { return ninePatch_; }
    void setNinePatch(bool ninePatch) { ninePatch_ = ninePatch; }
    /// In design units from the frame's top left. All zero means the middle third.
    const Rect& patchCenter() const { return patchCenter_; }
    void setPatchCenter(const Rect& center) { patchCenter_ = center; }

    /// A round picture, such as a wheel or a coin, shows only within the ellipse that fits the node, and is
    /// drawn no further.
    bool isRound() const { return round_; }
    void setRound(bool round) { round_ = round; }
    /// A round picture with a hole is a ring: it leaves out the ellipse of this share of its size about its
    /// centre, give or take a hundredth of its radius, where a smaller picture may turn while the ring stays
    /// still. 0 for none.
    float hole() const { return hole_; }
    void setHole(float hole) { hole_ = std::clamp(hole, 0.0f, 0.95f); }
    /// An opaque picture hides what lies under it, all over or, when round, within its ellipse, and the
    /// renderer then leaves that out. A file without alpha is opaque anyway. Not for a nine-patch.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    /// A picture, or a nine-patch at any size, whose transparent pixels all lie near its edges hides what
    /// lies under it this far within them, and the renderer then leaves that out. None when zero; not for a
    /// round picture.
    Size opaqueInset() const { return opaqueInset_; }
    void setOpaqueInset(Size inset) { opaqueInset_ = inset; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    void coverOpaqueCenter(Canvas& canvas, const DrawState& state) const;
    void drawPatches(Canvas& canvas, const DrawState& state) const;

    Ptr<SpriteFrame> frame_;
    Rect patchCenter_;
    Blend blend_ = Blend::Premultiplied;
    bool ninePatch_ = false;
    bool round_ = false;
    float hole_ = 0;
    bool opaque_ = false;
    Size opaqueInset_;
};

} // namespace engine
