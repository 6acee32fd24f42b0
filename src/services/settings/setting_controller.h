#pragma once

#include "services/popup.h"

class CheckBoxController;

/// The switches of vibration, sound effects and notifications. Their values live in their stores, which
/// write each change at once; this popup keeps none of them.
class SettingController : public services::Popup {
public:
    bool init() override;

    void on_exit();
    void on_vibrate(CheckBoxController* box);
    void on_media(CheckBoxController* box);
    void on_notification(CheckBoxController* box);

private:
    CheckBoxController* addSwitch(const char* node, const char* delegate, bool on,
                                  void (SettingController::*flip)(CheckBoxController*));
};
