/*
 * Reads the whole property list on construction, serves reads and writes from `values_`, and
 * writes everything back in `flush`. The password takes a path of its own: a new one waits in
 * `newPassword_` until `flush` moves it to the protected store.
 */
#include "app/preferences.h"

#include "platform/device/protected_store.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"

namespace {

constexpr const char* passwordKey = "password";

} // namespace

Preferences* Preferences::create(const std::string& name, bool isAbsolutePath, bool autorelease) {
    const auto path = isAbsolutePath ? name : engine::files::writableDirectory() + name;
    return autorelease ? engine::create<Preferences>(name, path)
                       : engine::make<Preferences>(name, path).detach();
}

Preferences::Preferences(std::string name, std::string path)
    : name_(std::move(name)), path_(std::move(path)) {
    if (engine::files::exists(path_))
        values_ = engine::plist::read(path_);
    // A password that the file does hold is ignored, and is gone from the file after the next
    // `flush`.
    values_.erase(passwordKey);
}

bool Preferences::getBool(const std::string& key, bool defaultValue) {
    return get(key, defaultValue).asBool();
}

int Preferences::getInt(const std::string& key, int defaultValue) {
    return get(key, defaultValue).asInt();
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) {
    if (key != passwordKey)
        return get(key, defaultValue).asString();
    // A password put but not yet flushed wins over the stored one, even if it is empty. A stored
    // empty one counts as missing and gives the default.
    if (newPassword_)
        return *newPassword_;
    const auto password = device::protectedStore().read(passwordName());
    return password.empty() ? defaultValue : password;
}

void Preferences::putBool(const std::string& key, bool value) {
    values_[key] = value;
}

void Preferences::putInt(const std::string& key, int value) {
    values_[key] = value;
}

void Preferences::putString(const std::string& key, const std::string& value) {
    if (key == passwordKey)
        newPassword_ = value;
    else
        values_[key] = value;
}

void Preferences::flush() {
    // The exchange empties `newPassword_`, so a later `flush` leaves the protected store alone
    // unless another password has been put.
    if (const auto password = std::exchange(newPassword_, std::nullopt))
        device::protectedStore().write(passwordName(), *password);
    if (!engine::plist::write(path_, values_))
        engine::log::warning("Cannot write {}", path_);
}

const engine::Value& Preferences::get(const std::string& key, engine::Value defaultValue) {
    // The first default sticks: after `getInt("x", 1)` on a missing key, `getInt("x", 2)` gives 1
    // too, and the next `flush` writes that 1 to the file.
    return values_.try_emplace(key, std::move(defaultValue)).first->second;
}

std::string Preferences::passwordName() const {
    return name_ + '/' + passwordKey;
}
