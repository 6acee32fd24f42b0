#pragma once

#include "app/updating.h"
#include "screens/core/listening_controller.h"
#include "services/help/rules_page.h"
#include "services/popup.h"

/// The help popup of the lobby and the room lists: the rules of each game, the terms of use and feedback,
/// on three tabs. It starts on the rules.
class HelpController : public Updating<ListeningController> {
public:
    bool init() override;
    void update(float dt) override;

    void on_exit();
    void on_comment();
    void showPage(int page);

    int currentPage() const { return tabs_.current(); }
    const RulesPage& rules() const { return rules_; }

private:
    services::Tabs tabs_;
    RulesPage rules_;
};
