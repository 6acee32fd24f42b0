#pragma once

#include "app/controller.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/widgets/widget.h"

#include <functional>
#include <string>
#include <string_view>

class UIParserCallback;

/// The steps that every controller takes with its view:
///
///     setView(ui::load("xml/profile.xml"));
///     avatar_ = ui::find<CustomUIImageView>(this, "avatar");
///     ui::setText(this, "name", user.name);
///     ui::onTap(this, "close", [this] { ui::close(this); });
///
/// A key, delegate, template or attribute that the layout lacks is warned of, and the call does no harm. The
/// widget classes are in "ui/widgets.h".
namespace ui {

/// Where to look: the root of a layout, a row or an embedded style, or a controller for its view.
struct View {
    View(engine::Node* root) : node(root) {}
    View(const Controller* controller) : node(controller ? controller->getView() : nullptr) {}
    template <class T>
    View(const engine::Ptr<T>& held) : View(held.get()) {}

    engine::Node* node;
};

/// The pool-owned root of a layout file; never null.
engine::Node* load(const std::string& file, UIParserCallback* callback = nullptr);
/// A pool-owned copy of the template with that "clonekey", whose touches go to the view's delegates.
engine::Node* buildRow(View view, std::string_view templateKey);
/// Like `buildRow`, but the copy has touch delegates of its own.
engine::Node* buildCopy(View view, std::string_view templateKey);
bool hasDelegate(View view, std::string_view delegate);
/// Applies the layout constraints now, so that new or changed views are not drawn unmeasured.
void refresh(int passes = 2);

namespace detail {
engine::Node* lookUp(View view, std::string_view key);
void warnOfMissingNode(View view, std::string_view key);
} // namespace detail

// Nodes by "hashkey". The key "a/b" is "b" inside the embedded style "a".

/// Null, silently, when the layout has no such node.
template <class T = engine::Node>
T* findOptional(View view, std::string_view key) {
    return dynamic_cast<T*>(detail::lookUp(view, key));
}

/// Never null: in place of a missing node comes a spare that is in no scene.
template <class T = engine::Node>
T* find(View view, std::string_view key) {
    if (T* found = findOptional<T>(view, key))
        return found;
    detail::warnOfMissingNode(view, key);
    static T* const spare = [] {
        T* made = engine::make<T>().detach();
        if constexpr (requires { made->init(); })
            made->init();
        return made;
    }();
    return spare;
}

void setVisible(View view, std::string_view key, bool visible);
/// Writes a label's first text. The key may also name a style whose label has the key "text".
void setText(View view, std::string_view key, std::string_view text);
/// Writes a label, and scales it down if it is then wider than its "fit_width".
void setFittedText(View view, std::string_view key, std::string_view text);
/// What a label, such a style or an edit box says.
std::string text(View view, std::string_view key);

// Custom attributes of a node. Only the forms without a fallback warn.

bool hasAttribute(View node, std::string_view name);
std::string attribute(View node, std::string_view name);
std::string attribute(View node, std::string_view name, std::string_view fallback);
float number(View node, std::string_view name);
float number(View node, std::string_view name, float fallback);

// Handlers. They do not hold `owner`, and stop running when it is destroyed. A handler may be a member
// function of the owner. Binding a delegate again replaces its handler.

namespace detail {
using TouchHandler = std::function<void(engine::Widget*, engine::TouchPhase)>;
void bindTouch(const engine::Object* owner, View view, std::string_view delegate, TouchHandler handler);

template <class Owner, class Handler, class... Args>
void call(Owner* owner, const Handler& handler, Args... args) {
    if constexpr (std::is_invocable_v<Handler, Args...>)
        handler(args...);
    else if constexpr (std::is_invocable_v<Handler>)
        handler();
    else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>)
        std::invoke(handler, owner, args...);
    else
        std::invoke(handler, owner);
}
} // namespace detail

/// For every phase of a touch: `handler(engine::Widget* sender, engine::TouchPhase phase)`.
template <class Owner, class Handler>
void onTouch(Owner* owner, View view, std::string_view delegate, Handler handler) {
    detail::bindTouch(owner, view, delegate, [=](engine::Widget* sender, engine::TouchPhase phase) {
        detail::call(owner, handler, sender, phase);
    });
}

/// For the end of a touch: `handler()` or `handler(engine::Widget* sender)`.
template <class Owner, class Handler>
void onTap(Owner* owner, View view, std::string_view delegate, Handler handler) {
    detail::bindTouch(owner, view, delegate, [=](engine::Widget* sender, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended)
            detail::call(owner, handler, sender);
    });
}

/// The same two, for a delegate of the owner's own view.
template <class Owner, class Handler>
void onTouch(Owner* owner, std::string_view delegate, Handler handler) {
    onTouch(owner, owner, delegate, std::move(handler));
}

template <class Owner, class Handler>
void onTap(Owner* owner, std::string_view delegate, Handler handler) {
    onTap(owner, owner, delegate, std::move(handler));
}

/// For the edit box with that key in the owner's view.
void onReturn(Controller* owner, std::string_view key, std::function<void()> handler);
void onTextChanged(Controller* owner, std::string_view key, std::function<void(const std::string&)> handler);

// Controllers with their views. Each does nothing when given a null controller.

/// Makes `child` a sub-controller of `parent`, and its view a child of `container` or else of the parent's
/// view.
void attach(Controller* parent, Controller* child, engine::Node* container = nullptr);
/// Makes a sub-controller of `host` to drive `node`, which is in the host's view already and stays there.
template <class T>
T* drive(Controller* host, engine::Node* node) {
    T* driver = engine::createAndInit<T>();
    driver->setView(node);
    host->addSubController(driver);
    return driver;
}
/// `attach`, then `refresh`.
void openPopup(Controller* host, Controller* popup);
/// Stops and empties the controller's view, takes it out of the scene and lets go of it.
void closeView(Controller* controller);
/// `closeView`, then takes the controller with its sub-controllers out of the tree.
void close(Controller* controller);
/// As `close`, for a whole screen that another takes the place of: at once it leaves the scene and the tree,
/// and its widgets stop, but their emptying and freeing wait for a spare moment after the next frame, so that
/// the new screen's first frame does not carry them.
void closeScreen(Controller* screen);
/// Opens `next` under the parent of `current`, and closes `current` by `closeScreen`.
void swapScreen(Controller* current, Controller* next);

} // namespace ui
