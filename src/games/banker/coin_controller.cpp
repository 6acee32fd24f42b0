#include "games/banker/coin_controller.h"

#include "platform/engine/core/log.h"
#include "platform/engine/scene/node.h"
#include "table/attribute_frames.h"

bool DealerCoinController::init() {
    active_ = false;
    face_ = 1;
    return GameRoomController::init();
}

void DealerCoinController::setIndex(int face) {
    if (face == face_)
        return;
    face_ = face;
    // The chip's picture names the atlas and each face's frame in its attributes.
    if (!showAttributeFrame(getView(), "coinImage", face))
        engine::log::warning("error change coin value");
}

void DealerCoinController::setCoinActive(bool active) {
    active_ = active;
    if (getView())
        getView()->setVisible(active);
}
