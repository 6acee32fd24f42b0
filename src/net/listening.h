#pragma once

#include "net/command_handlers.h"
#include "net/requests.h"

/// A controller that talks to the server for as long as it is in the tree. It fills `command_handlers` in
/// `init`, and overrides `listen` only for the messages that are no replies.
template <class Base>
class Listening : public Base {
public:
    void onLinked() override {
        Base::onLinked();
        net::attach(this);
    }

    void onRemove() override {
        net::detach(this);
        Base::onRemove();
    }

    void listen(Observer*, engine::Object* data) override { command_handlers.dispatch(data); }

protected:
    CommandHandlers command_handlers;
};
