// A listener is a component of its node, found by walking the scene: events are rare and listeners many.
#include "platform/engine/input/events.h"

#include "platform/engine/input/input.h"
#include "platform/engine/input/stacking.h"

namespace engine::events {
namespace {

struct NamedListener : Component {
    std::string event;
    std::function<void()> call;
};

struct KeyListener : Component {
    std::function<bool(const KeyEvent&)> call;
};

// Hands `deliver` the listeners of one kind until it returns true.
template <class Listener, class Deliver>
void forEachListener(Deliver deliver) {
    const auto hasComponents = [](Node& node) { return !node.components().empty(); };
    std::vector<Ptr<Listener>> listeners;
    for (Node* node : frontToBack(input().scene(), HiddenNodes::Include, hasComponents)) {
        for (Component* component : node->components()) {
            if (auto* listener = dynamic_cast<Listener*>(component))
                listeners.emplace_back(listener);
        }
    }
    for (Listener* listener : listeners) {
        if (listener->owner() && listener->owner()->inScene() && deliver(*listener))
            return;
    }
}

} // namespace

void listen(Node* node, std::string_view name, std::function<void()> listener) {
    const auto component = make<NamedListener>();
    component->event = name;
    component->call = std::move(listener);
    node->addComponent(component);
}

void dispatch(std::string_view name) {
    forEachListener<NamedListener>([&](NamedListener& listener) {
        if (listener.event == name)
            listener.call();
        return false;
    });
}

void listenForKeys(Node* node, std::function<bool(const KeyEvent&)> listener) {
    const auto component = make<KeyListener>();
    component->call = std::move(listener);
    node->addComponent(component);
}

void dispatch(const KeyEvent& event) {
    forEachListener<KeyListener>([&](KeyListener& listener) { return listener.call(event); });
}

} // namespace engine::events
