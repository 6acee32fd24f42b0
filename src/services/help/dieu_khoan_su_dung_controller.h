#pragma once

#include "screens/core/listening_controller.h"

/// The terms of use, as the settings menu opens them.
class DieuKhoanSuDungController : public ListeningController {
public:
    bool init() override;

    void on_exit();
};
