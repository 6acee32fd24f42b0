#pragma once

#include "screens/core/listening_controller.h"

/// The coin ranking as a strip of a room list's layout: it asks for the ranking when it joins the tree and
/// shows every one that arrives. It wraps a node of its owner's view, and goes with its owner.
class TopRichController : public ListeningController {
public:
    /// Wraps `view`, which has "rich_list_view", "rich_container" and the template "rich_person".
    static TopRichController* createWithView(engine::Node* view);
    /// A ranking popup of its own, which closes on "exit". The strip never runs this.
    bool init() override;

    void onLinked() override;
    void listen(Observer* sender, engine::Object* data) override;

    void on_exit();
};
