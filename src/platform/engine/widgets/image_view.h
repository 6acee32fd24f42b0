#pragma once

#include "platform/engine/widgets/widget.h"

namespace engine {

class Sprite;
class SpriteFrame;

/// A widget that shows one picture, stretched over its box.
class ImageView : public Widget {
public:
    ImageView();
    ~ImageView() override;

    /// A pool-owned view that keeps its size and has its anchor at the bottom left, to lie behind a widget.
    static ImageView* createBackground(Size size);

    /// A file that cannot be read is warned of and leaves the view empty.
    void loadTexture(std::string_view path);
    /// Null shows nothing.
    void setFrame(SpriteFrame* frame);
    SpriteFrame* frame() const;

    /// Stretches only the picture's centre part. Switching it on makes the view keep the size it is given.
    void setNinePatch(bool enabled);
    bool ninePatch() const { return ninePatch_; }
    /// The centre part, from the picture's top left; the middle third when it is all zero.
    void setCaps(const Rect& center);
    const Rect& caps() const { return caps_; }

    /// The part that draws the picture, for its blend mode.
    Sprite* sprite();
    /// The picture's size; the custom size without one.
    Size naturalSize() const override;

protected:
    void initRenderer() override;
    /// For an `initRenderer` that makes a sprite of its own kind.
    void setSprite(Sprite* sprite);
    void onSizeChanged() override;

private:
    void fitSprite();

    Ptr<Sprite> sprite_;
    Rect caps_;
    bool ninePatch_ = false;
};

} // namespace engine
