#pragma once

#include "screens/core/listening_controller.h"

/// The player's feedback, as the settings menu opens it. It stays open after sending.
class GopYController : public ListeningController {
public:
    bool init() override;

    void on_exit();
    void on_comment();
};
