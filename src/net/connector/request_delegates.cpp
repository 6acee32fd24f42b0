/*
 * Performs each request by a call on the shared client. Server settings are copied under the
 * connector lock and used after it is released. Room requests and chat instead hold the lock from
 * the room lookup through the send, so the event pump cannot change the cache in between. A
 * delegate takes the lock itself and must be called without it.
 */
#include "net/connector/request_delegates.h"

#include "app/app_configuration.h"
#include "net/cmd.h"
#include "net/connector/conversion.h"
#include "net/connector/server_connector.h"
#include "net/extparamskey.h"
#include "platform/kit/client.h"

namespace {

constexpr const char* chatOrigin = "incomming-msg";

/// A floating game or a machine leaves its room by "GROUP.GROUP_leave_room", after which nothing more may go
/// there. A table's "game.leave_room" may leave the player watching, so the table's panel drops its room when
/// the player is out.
bool leavesItsRoom(const std::string& command) {
    // In "slot.slot_leave_room" the point is at 4, and the rest equals "slot" + "_" +
    // "leave_room". In "game.leave_room" the rest lacks the "game_" prefix, so the answer is
    // false, as it is for a command without a point.
    const auto point = command.find('.');
    return point != std::string::npos &&
           command.compare(point + 1, std::string::npos,
                           command.substr(0, point) + "_" + cmd::__LEAVE_ROOM__) == 0;
}

} // namespace

void ConnectionInputDelegate::process(const connect_input&) {
    auto guard = connector_.lock();
    // `readServer` may rewrite these settings on another thread, so they are copied under the
    // lock. Releasing it before `connect` lets the event pump go on meanwhile.
    const std::string host = app_configuration::__HOST__;
    const int port = app_configuration::__SOCKET_PORT_TCP__;
    guard.unlock();
    client().connect(host, port);
}

void LoginInputDelegate::process(const login_input& request) {
    auto guard = connector_.lock();
    const std::string zone = app_configuration::__ZONE_GAME__;
    guard.unlock();
    client().login(zone, request.userName, request.password,
                   {{extparamskey::__PASSWORD__, request.password},
                    {extparamskey::__TYPE__, request.loginType},
                    {extparamskey::__PARTNER_ID__, request.partnerId},
                    {extparamskey::__REF_CODE__, request.refCode},
                    {extparamskey::__VERSION_CODE__, request.versionCode},
                    {extparamskey::__IMEI__, request.deviceId}});
}

void LogoutInputDelegate::process(const log_out_input&) {
    client().logout();
}

void JoinRoomInputDelegate::process(const join_room_input& request) {
    // `mode` is a plain int, and a value outside the enum sends no join at all.
    if (request.mode == join_room_input::leaveLastRoom)
        client().joinRoom(request.roomName, request.password);
    else if (request.mode == join_room_input::leaveGivenRoom)
        client().joinRoom(request.roomName, request.password, request.roomIdToLeave);
    else if (request.mode == join_room_input::leaveNoRoom)
        client().joinRoom(request.roomName, request.password, kit::noRoom);
}

void DisconnectInputDelegate::process(const disconnect_input&) {
    const auto guard = connector_.lock();
    // The holder lets go first, while the connector's own pointer still keeps the client alive for
    // `dropClient` to disconnect. After this, `client()` must not be called on a delegate that
    // shares the holder.
    holder_->client.reset();
    connector_.dropClient();
}

void ExtensionInputDelegate::process(const extension_data& request) {
    // The parameters are converted before the lock is taken, which keeps the locked part short.
    kit::Object params = toKitObject(request.params);
    if (!request.inRoom)
        return client().sendExtension(request.command, std::move(params));

    const auto guard = connector_.lock();
    // A request for a room that is not joined is dropped here without a report.
    const auto room = connector_.rooms().find(request.roomId);
    if (!room)
        return;
    client().sendExtension(request.command, std::move(params), room->id);
    // The stay is removed after the send, which still needs its id, and under the same lock, so no
    // other request slips in between.
    if (leavesItsRoom(request.command))
        connector_.rooms().remove(room);
}

void PublicMessageInputDelegate::process(const public_message_input& request) {
    const auto guard = connector_.lock();
    // Chat for a room that is not joined is dropped as well.
    if (const auto room = connector_.rooms().find(request.roomId)) {
        client().sendPublicMessage(
            room->id, request.message,
            {{extparamskey::__SEND_NAME__, request.senderName}, {extparamskey::__SEND_FROM__, chatOrigin}});
    }
}
