#pragma once

#include "platform/engine/files/value.h"

#include <string>
#include <string_view>

/// The string tables, and the words that the connector and the login share with the client kit.
namespace app_string {

/// A whole table, such as "config/login.plist". It stays for the life of the process.
const engine::ValueMap& getValueMap(std::string_view file);

/// One text of a table. A missing key gives a warning and the empty text.
std::string text(std::string_view file, std::string_view key);

inline const std::string __CONNECTED__ = "connected";
inline const std::string __LOST__ = "lost";
inline const std::string __SUCCESS__ = "success";
inline const std::string __FAIL__ = "fail";
inline const std::string __ERROR_MESSAGE_KEY__ = "errorMessage";
inline const std::string __CMD_KEY__ = "cmd";
inline const std::string __PARAMS_KEY__ = "params";
inline const std::string __MESSAGE__ = "message";
inline const std::string __DATA__ = "data";
inline const std::string __SEND_NAME__ = "send_name";

} // namespace app_string
