#pragma once

class Controller;

namespace engine {
class Node;
}

/// The panel that offers to log out or to quit. A screen embeds "xml/lobby/back_panel.xml" as "back_panel",
/// and keeps one of these as a member. Nothing in it reacts while it fades.
class BackPanel {
public:
    /// Takes over the panel's buttons, once `host` has its view.
    void bind(Controller* host);
    void toggle();

private:
    engine::Node* buttonBar() const;
    bool isFading() const;
    void on_close();
    void on_log_out();
    void on_exit();

    Controller* host_ = nullptr;
    bool back_panel_open = false;
};
