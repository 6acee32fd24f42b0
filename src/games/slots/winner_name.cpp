/*
 * Shortens long nicks for display: the test counts bytes, the cut counts characters.
 */
#include "games/slots/winner_name.h"

#include "platform/engine/text/utf8.h"

namespace slots {

namespace {

constexpr size_t longestNick = 9;

} // namespace

std::string winnerName(std::string_view nick) {
    if (nick.size() <= longestNick)
        return std::string(nick);
    // Ten ASCII letters, "abcdefghij", become "abcdefghi**".
    return engine::utf8::substring(nick, 0, longestNick) + "**";
}

} // namespace slots
