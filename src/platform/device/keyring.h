#pragma once

#include <map>
#include <memory>
#include <string>

namespace device {

/// Where secrets outlast the run. Its calls may block for as long as the player takes to unlock it.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// All of the client's secrets, by name.
    virtual std::map<std::string, std::string> readAll() = 0;
    /// The empty secret removes the entry.
    virtual void write(const std::string& name, const std::string& secret) = 0;
    /// Makes the running call, and all later ones, give up. For any thread.
    virtual void cancel() = 0;
};

/// The keyring of the player's desktop; null when there is no message bus to reach one over.
std::unique_ptr<Keyring> desktopKeyring();

} // namespace device
