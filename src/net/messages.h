#pragma once

#include "net/connection_object.h"
#include "platform/engine/core/object.h"

#include <string>

/// The room id of a message or a controller that belongs to no room.
inline constexpr int noRoom = -1;

/// Base of what passes between controllers and the connector: an `_input` goes to it, an `_output` comes
/// from it. A request is read on another thread, so leave it alone once it is sent.
struct network_data : engine::Object {
    /// The `id` of the message's class.
    const int typeId;

protected:
    explicit network_data(int typeId) : typeId(typeId) {}
};

struct connect_input : network_data {
    static constexpr int id = 0;

    connect_input() : network_data(id) {}
};

struct connect_output : network_data {
    static constexpr int id = 1;

    explicit connect_output(std::string status = {}) : network_data(id), status(std::move(status)) {}

    /// `app_string::__CONNECTED__` or `app_string::__LOST__`.
    std::string status;
};

struct login_input : network_data {
    static constexpr int id = 2;

    explicit login_input(std::string userName = {}, std::string password = {}, int loginType = 0,
                         int partnerId = 0, std::string refCode = {}, std::string deviceId = {},
                         std::string versionCode = {})
        : network_data(id), userName(std::move(userName)), password(std::move(password)),
          loginType(loginType), partnerId(partnerId), refCode(std::move(refCode)),
          deviceId(std::move(deviceId)), versionCode(std::move(versionCode)) {}

    std::string userName;
    std::string password;
    /// 0 account, 1 Facebook, 2 quick play.
    int loginType;
    int partnerId;
    std::string refCode;
    std::string deviceId;
    std::string versionCode;
};

struct login_output : network_data {
    static constexpr int id = 3;

    explicit login_output(std::string status = {}, std::string errorMessage = {},
                          std::string newLoginName = {})
        : network_data(id), status(std::move(status)), errorMessage(std::move(errorMessage)),
          newLoginName(std::move(newLoginName)) {}

    /// `app_string::__SUCCESS__` or `app_string::__FAIL__`.
    std::string status;
    std::string errorMessage;
    /// Empty unless the server gave the user another name to log in with.
    std::string newLoginName;
};

struct log_out_input : network_data {
    static constexpr int id = 4;

    log_out_input() : network_data(id) {}
};

struct log_out_output : network_data {
    static constexpr int id = 5;

    log_out_output() : network_data(id) {}
};

struct join_room_input : network_data {
    static constexpr int id = 6;
    enum Mode { leaveLastRoom, leaveGivenRoom, leaveNoRoom };

    explicit join_room_input(std::string roomName = {}, std::string password = {}, int mode = leaveLastRoom,
                             int roomIdToLeave = noRoom)
        : network_data(id), roomName(std::move(roomName)), password(std::move(password)), mode(mode),
          roomIdToLeave(roomIdToLeave) {}

    std::string roomName;
    std::string password;
    int mode;
    int roomIdToLeave;
};

struct join_room_output : network_data {
    static constexpr int id = 7;

    explicit join_room_output(std::string roomName = {}, int roomId = noRoom, bool success = false)
        : network_data(id), roomName(std::move(roomName)), roomId(roomId), success(success) {}

    std::string roomName;
    int roomId;
    bool success;
};

struct disconnect_input : network_data {
    static constexpr int id = 13;

    disconnect_input() : network_data(id) {}
};

/// A named request to the hall, or its reply or event.
struct extension_data : network_data {
    static constexpr int id = 14;

    explicit extension_data(std::string command = {}, const connection_object& params = {},
                            bool inRoom = false, int roomId = noRoom)
        : network_data(id), command(std::move(command)), params(params), inRoom(inRoom), roomId(roomId) {}

    /// "group.command" in a request, the bare command word in a reply.
    std::string command;
    connection_object params;
    /// Whether it goes to, or comes from, the room `roomId` rather than the zone.
    bool inRoom;
    int roomId;
};

struct public_message_input : network_data {
    static constexpr int id = 15;

    explicit public_message_input(std::string senderName = {}, std::string message = {}, int roomId = noRoom)
        : network_data(id), senderName(std::move(senderName)), message(std::move(message)), roomId(roomId) {}

    std::string senderName;
    std::string message;
    int roomId;
};

struct public_message_output : network_data {
    static constexpr int id = 16;

    explicit public_message_output(std::string senderName = {}, std::string message = {})
        : network_data(id), senderName(std::move(senderName)), message(std::move(message)) {}

    std::string senderName;
    std::string message;
};
