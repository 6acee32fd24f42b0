#include "platform/device/protected_store.h"

#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"

namespace device {
namespace {

constexpr std::chrono::milliseconds closingGrace{300};

} // namespace

ProtectedStore::ProtectedStore(std::unique_ptr<Keyring> keyring)
    : keyring_(std::move(keyring)), loaded_(!keyring_) {
    if (keyring_) {
        thread_ = std::thread([this] {
            load();
            mirrorWrites();
        });
    }
}

ProtectedStore::~ProtectedStore() {
    close();
}

std::string ProtectedStore::read(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const auto entry = secrets_.find(name);
    return entry != secrets_.end() ? entry->second : std::string();
}

void ProtectedStore::write(const std::string& name, const std::string& secret) {
    const std::lock_guard lock(mutex_);
    // Writing may ask the player to unlock the keyring, which an unchanged entry is not worth.
    const bool unchanged = std::exchange(secrets_[name], secret) == secret && loaded_;
    if (keyring_ && !unchanged) {
        unwritten_.emplace_back(name, secret);
        changed_.notify_all();
    }
}

void ProtectedStore::whenLoaded(std::function<void()> callback) {
    std::unique_lock lock(mutex_);
    if (!loaded_) {
        waiting_.push_back(std::move(callback));
        return;
    }
    lock.unlock();
    callback();
}

void ProtectedStore::close() {
    if (!thread_.joinable())
        return;
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, closingGrace, [this] { return unwritten_.empty(); });
    closing_ = true;
    lock.unlock();
    changed_.notify_all();
    keyring_->cancel();
    thread_.join();
}

void ProtectedStore::load() {
    auto kept = keyring_->readAll();
    const std::lock_guard lock(mutex_);
    // What was written in the meantime is newer, and stays.
    secrets_.merge(kept);
    loaded_ = true;
    for (auto& callback : std::exchange(waiting_, {}))
        engine::postToMainThread(std::move(callback));
}

void ProtectedStore::mirrorWrites() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !unwritten_.empty(); });
        if (closing_)
            return;
        const auto [name, secret] = unwritten_.front();
        lock.unlock();
        keyring_->write(name, secret);
        lock.lock();
        unwritten_.pop_front();
        changed_.notify_all();
    }
}

ProtectedStore& protectedStore() {
    static auto* instance = [] {
        auto* store = new ProtectedStore(desktopKeyring());
        engine::atShutdown([store] { store->close(); });
        return store;
    }();
    return *instance;
}

} // namespace device
