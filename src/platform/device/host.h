#pragma once

#include <string>

/// Facts about the machine that the client runs on. For any thread.
namespace device::host {

enum class Network { Local, Mobile, None };

/// Loopback alone counts as a local network: the practice server needs no more.
Network network();

/// Sixteen random hexadecimal digits, drawn once and kept in the writable directory.
std::string deviceId();
std::string name();
std::string operatingSystem();
/// The two letters of the locale's country; empty when it names none.
std::string country();

} // namespace device::host
