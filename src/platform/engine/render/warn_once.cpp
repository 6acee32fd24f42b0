/*
 * Keeps the text of each logged warning in a set, so that a repeat is dropped.
 */
#include "platform/engine/render/warn_once.h"

#include "platform/engine/core/log.h"

#include <mutex>
#include <unordered_set>

namespace engine {

void warnOnce(const std::string& message) {
    struct Said {
        std::mutex mutex;
        std::unordered_set<std::string> messages;
    };
    // Never freed, so it outlives static destructors that may still warn.
    static auto* said = new Said;
    {
        const std::lock_guard lock(said->mutex);
        if (!said->messages.insert(message).second)
            return;
    }
    log::write(log::Level::Warning, message);
}

} // namespace engine
