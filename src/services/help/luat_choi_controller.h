#pragma once

#include "app/updating.h"
#include "screens/core/listening_controller.h"
#include "services/help/rules_page.h"

/// The rules of each game, as the settings menu opens them.
class LuatChoiController : public Updating<ListeningController> {
public:
    bool init() override;
    void update(float dt) override;

    void on_exit();

    const RulesPage& rules() const { return rules_; }

private:
    RulesPage rules_;
};
