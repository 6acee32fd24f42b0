/*
 * Draws a picture through a sprite that is made on first use and kept as large as the view. Frames
 * go straight to the sprite, while the nine-patch switch and the caps are held here, so they can
 * be set before there is a sprite. Each change ends in fitSprite, which hands over all of them
 * again.
 */
#include "platform/engine/widgets/image_view.h"

#include "platform/engine/render/sprite.h"

namespace engine {

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

ImageView* ImageView::createBackground(Size size) {
    auto* view = create<ImageView>();
    view->setAnchor({});
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize(size);
    return view;
}

void ImageView::loadTexture(std::string_view path) {
    setFrame(SpriteFrame::load(path));
}

void ImageView::setFrame(SpriteFrame* frame) {
    sprite()->setFrame(frame);
    refreshSize();
    fitSprite();
}

SpriteFrame* ImageView::frame() const {
    return sprite_ ? sprite_->frame() : nullptr;
}

void ImageView::setNinePatch(bool enabled) {
    ninePatch_ = enabled;
    if (enabled && ignoresCustomSize()) {
        // Without a custom size the view takes its present one, so a view of 60 by 20 stays that
        // large once it stops following the picture.
        if (customSize() == Size{})
            setCustomSize(contentSize());
        ignoreContentAdaptWithSize(false);
    }
    fitSprite();
}

void ImageView::setCaps(const Rect& center) {
    caps_ = center;
    fitSprite();
}

Sprite* ImageView::sprite() {
    if (!sprite_)
        initRenderer();
    return sprite_;
}

Size ImageView::naturalSize() const {
    return frame() ? frame()->size() : customSize();
}

void ImageView::initRenderer() {
    if (!sprite_)
        setSprite(make<Sprite>());
}

// The new sprite gets the patch settings and the size, but not the frame of the one it replaces.
void ImageView::setSprite(Sprite* sprite) {
    if (sprite_)
        sprite_->removeFromParent();
    sprite_ = sprite;
    addPart(sprite);
    fitSprite();
}

void ImageView::onSizeChanged() {
    fitSprite();
}

void ImageView::fitSprite() {
    if (!sprite_)
        return;
    sprite_->setNinePatch(ninePatch_);
    sprite_->setPatchCenter(caps_);
    sprite_->setContentSize(contentSize());
    sprite_->setPosition(contentSize().center());
}

} // namespace engine
