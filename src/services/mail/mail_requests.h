#pragma once

#include "app/user_cache.h"
#include "net/requests.h"

/// Asks for the player's mail: the hall's letters, and those addressed to the player's nick. Every mail
/// button counts the unread ones of the answers.
inline void requestMail(Controller* screen) {
    net::sendToZone(screen, cmd::__LOBBY__, cmd::__GET_ADMIN_MESSAGE__);
    net::sendToZone(screen, cmd::__LOBBY__, cmd::__GET_USER_MESSAGE__,
                    {{extparamskey::__USER_NAME__, game_model::__user_cache__->nick_name}});
}
