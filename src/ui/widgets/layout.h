#pragma once

#include "platform/engine/render/blend.h"
#include "ui/custom_ui_data.h"
#include "ui/touch_delegate.h"
#include "ui/widgets/one_touch.h"

#include <array>

namespace engine {
class SpriteFrame;
}
class CustomUIImageView;

/// The container of the "layout" tag, and every button: it has a stretched background, reports its touches to
/// a delegate, and can clip its children to a picture.
class CustomUILayout : public CustomOneTouchLayout, public CustomUIData, public CustomUIInterface {
public:
    using TouchAction = std::function<void(engine::Node* layout)>;

    CustomUILayout();
    ~CustomUILayout() override;
    static CustomUILayout* create();
    bool init() override;

    void addChild(engine::Node* child) override;
    using Node::addChild;
    void attach_node(engine::Node* node) override { addChild(node); }
    /// Gives the widget a padded parameter of the kind that this layout reads, keeping margin and padding.
    void customSupplyTheLayoutParameterLackToChild(engine::Widget* child) const;

    /// Runs the actions of the phase, then the delegate and those that it forwards to.
    void onTouch(engine::Widget* sender, engine::TouchPhase phase);
    void addTouchAction(engine::TouchPhase phase, TouchAction action);
    CustomUITouchDelegate* getOnTouchDelegate() const { return touchDelegate_; }
    void setOnTouchDelegate(CustomUITouchDelegate* delegate) { touchDelegate_ = delegate; }
    virtual void setNeedSwallow(bool swallow);
    void setTouchEnabled(bool enabled) override;

    /// The background, made on first use.
    CustomUIImageView* requireBackground();
    void setCustomBackground(std::string_view file);
    void setCustomBackground(engine::SpriteFrame* frame);
    void setCustomBackgroundScale9(bool enabled);
    void setCustomBackgroundCap(const engine::Rect& center);
    void setCustomBackgroundBlend(engine::Blend blend);

    /// While clipping is on, the children show only where this centred shape is more opaque than the
    /// threshold.
    void setSpriteClipping(engine::Node* shape);
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    /// Changes nothing that is drawn: the engine keeps tree order for nodes that are turned in space too.
    void setRenderAs3D(bool as3D) { renderAs3D_ = as3D; }
    bool isRenderAs3D() const { return renderAs3D_; }

protected:
    void onSizeChanged() override;
    void drawContents(engine::Canvas& canvas, const engine::DrawState& state) override;
    virtual void spriteClippingVisit(engine::Canvas& canvas, const engine::DrawState& state);

private:
    void fitToSize();

    std::array<std::vector<TouchAction>, 4> touchActions_;
    engine::Ptr<CustomUITouchDelegate> touchDelegate_;
    engine::Ptr<CustomUIImageView> background_;
    engine::Ptr<engine::Node> clippingShape_;
    float alphaThreshold_ = 0;
    bool needSwallow_ = true;
    bool renderAs3D_ = false;
};
