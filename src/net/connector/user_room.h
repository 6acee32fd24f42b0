#pragma once

#include "platform/engine/core/object.h"
#include "platform/kit/events.h"

#include <memory>
#include <vector>

/// The joined rooms, to which room requests and chat may be sent. Guarded by the connector lock.
class AppConnectorUserRoom : public engine::Object {
public:
    /// One stay in a room: joining it again makes another.
    using Stay = std::shared_ptr<const kit::Room>;

    /// Replaces an earlier stay in the same room.
    void add(kit::Room room);
    /// Null for a room that is not joined.
    Stay find(int roomId) const;
    void remove(const Stay& stay);

private:
    std::vector<Stay> stays_;
};
