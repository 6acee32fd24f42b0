#pragma once

#include "screens/core/listening_controller.h"

#include <string>
#include <vector>

/// The server's announcements, one tab each. It stays hidden until the first arrives.
class DialogController : public ListeningController {
public:
    static DialogController* create();

    bool init() override;
    virtual void on_exit();

private:
    struct Tab {
        /// Owned by the view.
        engine::Node* button;
        std::string content;
    };

    void on_dialog(const connection_object& announcement);
    void appear();
    void on_button_touch(size_t tab);

    std::vector<Tab> tabs_;
    size_t current_ = 0;
};
