/*
 * Connects three checkboxes to settings kept elsewhere. init gives each box its starting value
 * from the store, and addSwitch binds its touch to one of the on_ methods. That method flips the
 * stored value and then redraws the box from it, so the store, not the box, decides what is on.
 */
#include "services/settings/setting_controller.h"

#include "app/media_cache.h"
#include "app/settings.h"
#include "screens/core/check_box_controller.h"
#include "ui/view.h"

namespace {

// Dereferences the instance unchecked, so it must exist whenever this popup is built or touched.
GameNotificationCenter& notifications() {
    return *GameNotificationCenter::getInstance();
}

} // namespace

bool SettingController::init() {
    setView(ui::load("xml/setting.xml"));
    ui::onTap(this, "exit", &SettingController::on_exit);
    addSwitch("vibrate_checkbox", "vibrate", notifications().isVirate(), &SettingController::on_vibrate);
    addSwitch("media_checkbox", "media", media_cache::getSound(), &SettingController::on_media);
    addSwitch("notification_checkbox", "notification", notifications().isEnable(),
              &SettingController::on_notification);
    return true;
}

// `node` names the place that receives the box and `delegate` the element that takes the touch.
// `flip` is the method that the touch calls with this box.
CheckBoxController* SettingController::addSwitch(const char* node, const char* delegate, bool on,
                                                 void (SettingController::*flip)(CheckBoxController*)) {
    auto* box = CheckBoxController::addTo(this, ui::find(this, node), on);
    ui::onTap(this, delegate, [this, box, flip] { (this->*flip)(box); });
    return box;
}

void SettingController::on_exit() {
    ui::close(this);
}

// Each shows what its store holds afterwards, whatever the box made of the touch.

void SettingController::on_vibrate(CheckBoxController* box) {
    // The new value comes from the store: if vibration is on, false is written and the box then
    // shows off.
    notifications().enableVibrate(!notifications().isVirate());
    box->show(notifications().isVirate());
}

void SettingController::on_media(CheckBoxController* box) {
    media_cache::enableSound(!media_cache::getSound());
    // Read again after the change, not taken from the value passed in, so the box cannot drift
    // from the store.
    box->show(media_cache::getSound());
}

void SettingController::on_notification(CheckBoxController* box) {
    notifications().enable(!notifications().isEnable());
    box->show(notifications().isEnable());
}
