#pragma once

#include <cstdint>
#include <string>

class Preferences;

namespace game_model {

// How the player logged in
constexpr int loggedOut = -1;
constexpr int __USER__ = 0;
constexpr int __FACEBOOK__ = 1;
constexpr int __QUICK__ = 2;

/// Shown for a player whose picture is missing or still on its way.
constexpr const char* defaultAvatar = "images/scene/avatar_default.png";

/// What the client knows of its own player. Only the first four fields outlast the run.
struct UserCache {
    std::string account;
    /// Empty for quick and Facebook logins, and after a restart on a desktop without a keyring.
    std::string password;
    int login_type = loggedOut;
    std::string nick_name;

    std::string user_id;
    std::string phone;
    bool is_vip = false;
    std::int64_t money = 0;
    std::int64_t free_chip_money = 0;
    /// An avatar's number or a picture's address.
    std::string avatar;
    int vip_level = 1;
};

/// Never null. Main thread only.
extern UserCache* const __user_cache__;
/// The stores "usercache" and "login_view"; null until `load_user_cache`.
extern Preferences* __user_cache_pref__;
extern Preferences* __login_pref__;

/// Does not wait for the keyring: a remembered password follows as soon as that has answered.
void load_user_cache();
void save_user_cache();

} // namespace game_model
