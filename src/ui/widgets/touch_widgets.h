#pragma once

#include "platform/engine/render/sprite.h"
#include "platform/engine/widgets/image_view.h"
#include "platform/engine/widgets/page_view.h"
#include "ui/widgets/one_touch.h"

// Widgets for views that are put together in code. No tag of a layout file makes them.

class CustomOneTouchImageView : public ui::OneTouch<engine::ImageView> {
public:
    static CustomOneTouchImageView* create(std::string_view file);
    /// Does nothing: textures are counted, and go when nothing shows them.
    void setAutoReleaseTexture(bool) {}
};

class CustomOneTouchPageView : public ui::OneTouch<engine::PageView> {};

/// Also hides the items that are scrolled out of sight, and hands its items' touches on to its parent.
class CustomOneTouchListView : public ui::OneTouch<engine::ListView> {
public:
    bool init() override;
    void setScrollByTouch(bool scrolls) { scrollByTouch_ = scrolls; }

protected:
    void handlePress(const engine::Touch& touch) override;
    void handleMove(const engine::Touch& touch) override;
    void handleRelease(const engine::Touch& touch) override;

private:
    void hideItemsOutside();

    bool scrollByTouch_ = true;
};

/// A layout that is filled by one picture.
class CustomOneTouchSprite : public CustomOneTouchLayout {
public:
    static CustomOneTouchSprite* create(engine::SpriteFrame* frame);
    virtual bool init(engine::SpriteFrame* frame);
    using CustomOneTouchLayout::init;

    void setContentSize(engine::Size size) override;
    engine::Sprite* getSprite() const { return sprite_; }
    void setScale9Enable(bool enabled) { sprite_->setNinePatch(enabled); }
    void setCap(const engine::Rect& center) { sprite_->setPatchCenter(center); }

private:
    engine::Ptr<engine::Sprite> sprite_ = engine::make<engine::Sprite>();
};

/// Follows whichever finger comes first, and no other until that one is lifted.
class CustomSeparateTouchLayout : public engine::Layout {
public:
    using InterceptCallback = std::function<void(engine::TouchPhase, Widget* sender, const engine::Touch&)>;

    /// Sees the touches of the widgets below.
    void setInterceptCallback(InterceptCallback callback) { onIntercept_ = std::move(callback); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void interceptTouchEvent(engine::TouchPhase phase, Widget* sender, const engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    static constexpr int noTouch = -1;

    bool stopTracking(const engine::Touch& touch);

    int trackedTouch_ = noTouch;
    InterceptCallback onIntercept_;
};

class CustomScale9Sprite : public engine::Sprite {
public:
    using Sprite::Sprite;
    static CustomScale9Sprite* create(std::string_view file);
};

/// The engine draws everything in tree order without a depth test, so a node turned in space needs no more.
class Node3D : public engine::Node {};
