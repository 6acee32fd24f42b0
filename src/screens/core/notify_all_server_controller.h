#pragma once

#include "screens/core/listening_controller.h"

/// The banner that shows the latest server-wide notice for a while.
class NotifyAllServerController : public ListeningController {
public:
    bool init() override;

private:
    void on_notify_all_server(const connection_object& notice);
};
