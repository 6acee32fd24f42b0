#include "ui/widgets/touch_widgets.h"

using engine::Touch;

CustomOneTouchImageView* CustomOneTouchImageView::create(std::string_view file) {
    auto* view = engine::createAndInit<CustomOneTouchImageView>();
    view->loadTexture(file);
    return view;
}

bool CustomOneTouchListView::init() {
    schedule("checkout", [this](float) { hideItemsOutside(); });
    return ListView::init();
}

void CustomOneTouchListView::handlePress(const Touch& touch) {
    if (scrollByTouch_)
        ListView::handlePress(touch);
}

void CustomOneTouchListView::handleMove(const Touch& touch) {
    if (scrollByTouch_)
        ListView::handleMove(touch);
}

void CustomOneTouchListView::handleRelease(const Touch& touch) {
    if (scrollByTouch_)
        ListView::handleRelease(touch);
}

void CustomOneTouchListView::hideItemsOutside() {
    const engine::Transform& toList = innerContainer()->toParentTransform();
    for (Node* item : children())
        item->setVisible(toList.bounds(item->boundsInParent()).overlaps(engine::Rect::of(contentSize())));
}

CustomOneTouchSprite* CustomOneTouchSprite::create(engine::SpriteFrame* frame) {
    return engine::createAndInit<CustomOneTouchSprite>(frame);
}

bool CustomOneTouchSprite::init(engine::SpriteFrame* frame) {
    sprite_->setFrame(frame);
    sprite_->setNinePatch(true);
    addChild(sprite_);
    setContentSize(sprite_->contentSize());
    return Layout::init();
}

void CustomOneTouchSprite::setContentSize(engine::Size size) {
    Layout::setContentSize(size);
    sprite_->setContentSize(size);
    sprite_->setPosition(size.center());
}

bool CustomSeparateTouchLayout::onTouchBegan(const Touch& touch) {
    if (trackedTouch_ != noTouch || !Layout::onTouchBegan(touch))
        return false;
    trackedTouch_ = touch.id;
    return true;
}

void CustomSeparateTouchLayout::onTouchMoved(const Touch& touch) {
    if (touch.id == trackedTouch_)
        Layout::onTouchMoved(touch);
}

void CustomSeparateTouchLayout::onTouchEnded(const Touch& touch) {
    if (stopTracking(touch))
        Layout::onTouchEnded(touch);
}

void CustomSeparateTouchLayout::onTouchCancelled(const Touch& touch) {
    if (stopTracking(touch))
        Layout::onTouchCancelled(touch);
}

void CustomSeparateTouchLayout::interceptTouchEvent(engine::TouchPhase phase, Widget* sender,
                                                    const Touch& touch) {
    Layout::interceptTouchEvent(phase, sender, touch);
    if (onIntercept_)
        onIntercept_(phase, sender, touch);
}

void CustomSeparateTouchLayout::onExit() {
    // Out of the scene it would never hear the touch end.
    trackedTouch_ = noTouch;
    Layout::onExit();
}

bool CustomSeparateTouchLayout::stopTracking(const Touch& touch) {
    if (touch.id != trackedTouch_)
        return false;
    trackedTouch_ = noTouch;
    return true;
}

CustomScale9Sprite* CustomScale9Sprite::create(std::string_view file) {
    auto* sprite = engine::create<CustomScale9Sprite>(file);
    sprite->setNinePatch(true);
    return sprite;
}
