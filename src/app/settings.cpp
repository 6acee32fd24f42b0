/*
 * Two singletons, each over a `Preferences` store of its own, whose setters all go through
 * `storeNow`. Getters touch memory alone.
 */
#include "app/settings.h"

namespace {

constexpr const char* vibrateKey = "vibrate";
constexpr const char* enableKey = "enable";
constexpr const char* tutorialKey = "minipoker_tutorial";

void storeNow(Preferences* store, const char* key, bool value) {
    store->putBool(key, value);
    // Writes the whole store, so defaults that earlier reads left in memory reach the file as
    // well.
    store->flush();
}

} // namespace

GameNotificationCenter* GameNotificationCenter::getInstance() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* instance = new GameNotificationCenter;
    return instance;
}

bool GameNotificationCenter::isVirate() const {
    return store_->getBool(vibrateKey, true);
}

void GameNotificationCenter::enableVibrate(bool enabled) {
    storeNow(store_, vibrateKey, enabled);
}

bool GameNotificationCenter::isEnable() const {
    return store_->getBool(enableKey, true);
}

void GameNotificationCenter::enable(bool enabled) {
    storeNow(store_, enableKey, enabled);
}

Settings* Settings::getInstance() {
    static auto* instance = new Settings;
    return instance;
}

bool Settings::isFirsTimeMinipoker() const {
    // True until `setFirstTimeMinipoker(false)` has been stored.
    return store_->getBool(tutorialKey, true);
}

void Settings::setFirstTimeMinipoker(bool firstTime) {
    storeNow(store_, tutorialKey, firstTime);
}
