#pragma once

#include "platform/device/keyring.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace device {

/// Passwords by name. They are held in memory and mirrored to a keyring by a thread of the store's own, so no
/// call waits for the keyring; without one they last for the run. They never reach a file.
class ProtectedStore {
public:
    /// `keyring` may be null.
    explicit ProtectedStore(std::unique_ptr<Keyring> keyring);
    ~ProtectedStore();

    /// Empty when there is none, or when the keyring has not answered yet.
    std::string read(const std::string& name) const;
    /// The empty secret clears the entry.
    void write(const std::string& name, const std::string& secret);

    /// Runs `callback` on the main thread once the secrets of earlier runs have arrived, or are known not to
    /// come: at once when that is so already.
    void whenLoaded(std::function<void()> callback);

    /// Gives the writes that are under way a moment to finish, and ends the thread.
    void close();

private:
    void load();
    void mirrorWrites();

    const std::unique_ptr<Keyring> keyring_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::string> secrets_;
    std::deque<std::pair<std::string, std::string>> unwritten_;
    std::vector<std::function<void()>> waiting_;
    bool loaded_ = false;
    bool closing_ = false;
};

/// The process's store, on the desktop's keyring.
ProtectedStore& protectedStore();

} // namespace device
