/*
 * Passes a touch along a chain of delegates, which must end in null, as a ring would never stop.
 */
#include "ui/touch_delegate.h"

CustomUITouchDelegate* CustomUITouchDelegate::create(std::string_view name) {
    return engine::create<CustomUITouchDelegate>(name);
}

void CustomUITouchDelegate::fire(engine::Widget* sender, engine::TouchPhase phase) {
    // The owning pointer keeps the delegate alive until `forward_` is read, even if its handler
    // lets go of it.
    for (engine::Ptr<CustomUITouchDelegate> delegate = this; delegate; delegate = delegate->forward_) {
        // A copy, because the handler may bind another in its place.
        if (const Callback callback = delegate->callback_)
            callback(sender, phase);
    }
}

CustomUITouchDelegateComponent* CustomUITouchDelegateComponent::create(std::string name) {
    return engine::create<CustomUITouchDelegateComponent>(std::move(name));
}
