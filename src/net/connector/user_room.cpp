/*
 * Keeps at most one stay for each room id and compares stays by pointer, so removing an outdated
 * or null stay leaves a newer one alone.
 */
#include "net/connector/user_room.h"

void AppConnectorUserRoom::add(kit::Room room) {
    remove(find(room.id));
    stays_.push_back(std::make_shared<const kit::Room>(std::move(room)));
}

AppConnectorUserRoom::Stay AppConnectorUserRoom::find(int roomId) const {
    for (const Stay& stay : stays_) {
        if (stay->id == roomId)
            return stay;
    }
    return nullptr;
}

void AppConnectorUserRoom::remove(const Stay& stay) {
    std::erase(stays_, stay);
}
