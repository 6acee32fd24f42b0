#pragma once

#include "app/controller.h"
#include "net/connection_object.h"

#include <vector>

/// The server's announcements, one tab each. It stays hidden until the first arrives.
class DialogController : public Controller {
public:
    static DialogController* create();

    bool init() override;
    void onLinked() override;
    void onRemove() override;
    void listen(Observer* from, engine::Object* data) override;

    virtual void on_exit();

private:
    struct Tab {
        engine::Ptr<engine::Node> button;
        std::string content;
    };

    void appear();
    void addTab(const connection_object& announcement);
    void on_button_touch(std::size_t tab);

    std::vector<Tab> tabs_;
    std::size_t current_ = 0;
};
