/*
 * Copies the lasting fields between `record` and the "usercache" store. Loading fills in all but
 * the password at once, and `recallPassword` adds that when the protected store is ready.
 */
#include "app/user_cache.h"

#include "app/preferences.h"
#include "platform/device/protected_store.h"

namespace game_model {
namespace {

UserCache record;

void reopen(Preferences*& store, const char* name) {
    // The store was created without autorelease, so this pointer owns a reference that has to be
    // given up here.
    if (store)
        store->release();
    store = Preferences::create(name, false, false);
}

// The accounts are compared so that a password stored for one account is never joined to another.
void recallPassword() {
    // The player may have logged in anew while the keyring was being unlocked.
    if (record.password.empty() && record.account == __user_cache_pref__->getString("account", ""))
        record.password = __user_cache_pref__->getString("password", "");
}

} // namespace

UserCache* const __user_cache__ = &record;
Preferences* __user_cache_pref__ = nullptr;
Preferences* __login_pref__ = nullptr;

void load_user_cache() {
    reopen(__user_cache_pref__, "usercache");
    // Clears the fields that are not stored too, so nothing of the previous player remains.
    record = {};
    record.nick_name = __user_cache_pref__->getString("name", "");
    record.account = __user_cache_pref__->getString("account", "");
    record.login_type = __user_cache_pref__->getInt("type", loggedOut);
    // Asked for after the account has been read, because `recallPassword` compares it with the
    // stored one.
    device::protectedStore().whenLoaded(recallPassword);
    reopen(__login_pref__, "login_view");
}

void save_user_cache() {
    __user_cache_pref__->putString("name", record.nick_name);
    __user_cache_pref__->putString("account", record.account);
    __user_cache_pref__->putString("password", record.password);
    __user_cache_pref__->putInt("type", record.login_type);
    __user_cache_pref__->flush();
}

} // namespace game_model
