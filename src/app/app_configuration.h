#pragma once

#include "app/deployment.h"

#include <string>
#include <vector>

namespace game_model {
class GameType;
}

/// The process-wide settings. They come in layers, each over the one before: the values here and those of the
/// deployment, the optional "setup.json", and what the server says later. Nothing is saved back.
///
/// They belong to the main thread, except for host, port and zone, which the connector lock guards.
namespace app_configuration {

/// Called once at start-up, after the search paths are set. Ends with `loadLocal`.
void setup();
/// Applies "setup.json" when there is one.
void loadLocal();

constexpr int __APP_TYPE_WEB__ = 0;
constexpr int __APP_TYPE_JAVA__ = 1;
constexpr int __APP_TYPE_ANDROID__ = 2;
constexpr int __APP_TYPE_IOS__ = 3;
constexpr int __APP_TYPE_WINDOWSPHONE__ = 4;

// The game server
inline std::string __HOST__;
inline int __SOCKET_PORT_TCP__ = Deployment::defaultPort;
inline std::string __ZONE_GAME__;
inline std::string __LOBBY_ROOM__ = "The Lobby";
inline std::string __TAI_XIU_ROOM__ = "Room Tai Xiu";
inline std::string __MINI_TAI_XIU_ROOM__ = "Room Minigame Tai Xiu";

// What the client says about itself
inline std::string __TITLE__;
inline int __PARTNER_ID__ = 0;
inline std::string __REF_CODE__ = "0";
inline std::string __VERSION_CODE__;
inline std::string __VERSION_NAME__;
inline std::string __PACKAGE_NAME__;
inline int __APP_TYPE__ = __APP_TYPE_ANDROID__;

// The documents fetched at start
inline bool __GET_CONFIG_HTTP__ = true;
inline bool __CONFIG_LOADED__ = false;
inline std::string __CONFIG_URL__;
inline std::string __RULE_URL__;
inline std::string __REGULATION_URL__;
inline std::string __REGULATION_EXCHANGE__;

// Payment; an "open" feature is offered when its value is 1
inline bool __USE_PAYMENT__ = false;
inline bool __PAYMENT_PERMISSION__ = false;
inline int __OPEN_IAP__ = 0;
inline int __OPEN_RECHARGE__ = 0;
inline int __OPEN_EXCHANGE__ = 0;
inline bool __USE_PAYMENT_WEBVIEW__ = true;
inline std::string __URL_CARD_RECHARGE__;
inline int __NAP_CARD_CHOICE__ = 0;

// Keys: of the card-recharge page's sign, of the desktop purchases' receipts, of the avatar upload's, and of
// enciphered layout files
inline std::string __PAYMENT_CLIENT_KEY__;
inline std::string __PURCHASE_KEY__;
inline std::string __SECRET_KEY__;
inline std::string __LAYOUT_KEY__ = Deployment::defaultLayoutKey;

// Pictures and pages
inline std::string __UPLOAD_URI__;
/// Named in the avatar upload's form and signed with it.
inline std::string __UPLOAD_GAME__;
/// Where the desktop's picture chooser looks; empty for the desktop's pictures folder.
inline std::string __PICTURES_FOLDER__;
inline std::string __IMAGE_LOCAL_PATH__ = "loadimage/";
inline std::string __PRIVACY_POLICY_LINK__;
inline std::string __GAME_LINK_EVENT__;
inline std::string __GAME_LINK_VIP__;
inline std::string __GAME_LINK_CONTROL_PAYMENT__;
inline std::string __FAN_PAGE__;
inline std::string __LINK_DOWNLOAD_VERSION_PAYMENT__;

// Game ids: those that this client supports, those in the lobby, and those in the mini-game launcher
inline std::vector<int> __LIST_ACTIVE_ID_GAME_CLIENT__;
inline std::vector<int> __LIST_ACTIVE_GAME_VIEW__;
inline std::vector<int> __LIST_ACTIVE_MINI_GAME__;

// Switches of single games
inline bool __AUTO_BET_BACAY__ = false;
inline bool __PLAY_MINI_TAI_XIU__ = true;
inline bool __MINI_TAI_XIU_ACTIVATED__ = false;
inline bool __AUTO_BET_MINI_TAI_XIU__ = false;

/// A game whose room chooser opens after login in place of the lobby.
inline const game_model::GameType* _force_game_type = nullptr;

} // namespace app_configuration
