#pragma once

#include "net/connection_object.h"
#include "screens/core/listening_controller.h"

#include <optional>

/// The richest players, by coins and by free chips, in a popup of two tabs. It asks for both rankings once it
/// has opened; the coin tab shows as soon as its ranking arrives, and the free-chip tab when touched after
/// its own. A tab is drawn again from the latest ranking every time it is touched.
class TopDaiGiaController : public ListeningController {
public:
    enum Tab { richTab, freeChipTab };

    static TopDaiGiaController* create();
    bool init() override;

    void on_exit();
    void on_rich();
    void on_xu();

    void on_top_rich(const connection_object& reply);
    void on_top_free_chip(const connection_object& reply);

    /// -1 until a tab has shown.
    int currentTab() const { return currentTab_; }

private:
    void showTab(Tab tab);

    std::optional<connection_object> topRich_;
    std::optional<connection_object> topFreeChip_;
    int currentTab_ = -1;
};
