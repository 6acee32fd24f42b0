#pragma once

#include "platform/engine/input/touch.h"
#include "platform/engine/scene/component.h"
#include "ui/registry.h"

#include <functional>

namespace engine {
class Widget;
}

/// A named place for a touch handler: the layout file says which widgets report to it, the controller what
/// happens then. Bind one with `ui::onTap` or `ui::onTouch`.
class CustomUITouchDelegate : public engine::Object {
public:
    using Callback = std::function<void(engine::Widget* sender, engine::TouchPhase phase)>;

    explicit CustomUITouchDelegate(std::string_view name) : name_(name) {}
    static CustomUITouchDelegate* create(std::string_view name);

    const std::string& getName() const { return name_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// The delegate that hears each touch after this one; may be null.
    CustomUITouchDelegate* getForward() const { return forward_; }
    void setForward(CustomUITouchDelegate* delegate) { forward_ = delegate; }

    /// Calls this delegate's callback and those of all that it forwards to.
    void fire(engine::Widget* sender, engine::TouchPhase phase);

private:
    std::string name_;
    engine::Ptr<CustomUITouchDelegate> forward_;
    Callback callback_;
};

/// Puts a layout's delegates on its root, where the file that embeds it finds them for "bindtouch".
class CustomUITouchDelegateComponent : public engine::Component {
public:
    static constexpr const char* readerName = "touchDelegates";

    using Component::Component;
    static CustomUITouchDelegateComponent* create(std::string name);

    ui::Registry<CustomUITouchDelegate> delegates;
};
