#pragma once

#include "screens/core/listening_controller.h"

/// What the account chooser and its two forms share: the version line, the privacy link, and a "connecting"
/// cover that lifts when the connection or the login fails.
class AccountScreen : public ListeningController {
public:
    void listen(Observer* from, engine::Object* data) override;
    void setConnecting(bool connecting);

protected:
    void load(const std::string& layout);
    /// `load`, for a form whose board pops up and can be cancelled.
    void loadForm(const std::string& layout);
    /// Without a network the login fails at once, so there is nothing to wait for.
    void showConnecting();
    static void popUp(engine::Node* board);

private:
    void on_privacy();
    void on_cancel();
};
