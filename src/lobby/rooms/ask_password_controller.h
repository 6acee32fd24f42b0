#pragma once

#include "screens/core/listening_controller.h"

#include <functional>
#include <string>

/// Asks for the password of a locked table. It stays open for another try until the player closes it or its
/// room list leaves.
class AskPasswordController : public ListeningController {
public:
    using PasswordCallback = std::function<void(const std::string& password)>;

    bool init() override;
    void listen(Observer* from, engine::Object* data) override;

    void setPasswordCallback(PasswordCallback callback) { onPassword_ = std::move(callback); }
    void setPassword(const std::string& text);

private:
    void on_ok_touch();
    void on_exit_touch();

    PasswordCallback onPassword_;
};
