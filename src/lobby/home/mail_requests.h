#pragma once

#include "app/user_cache.h"
#include "net/requests.h"

/// Asks for the player's mail, so that the bottom bar's mail button can count what is unread.
inline void requestMail(Controller* screen) {
    net::sendToZone(screen, cmd::__LOBBY__, cmd::__GET_ADMIN_MESSAGE__);
    net::sendToZone(screen, cmd::__LOBBY__, cmd::__GET_USER_MESSAGE__,
                    {{extparamskey::__USER_NAME__, game_model::__user_cache__->nick_name}});
}
