#include "games/banker/coin_controller.h"

#include "app/atlas_cache.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

#include <fmt/core.h>

bool DealerCoinController::init() {
    active_ = false;
    face_ = 1;
    return GameRoomController::init();
}

void DealerCoinController::setIndex(int face) {
    if (face == face_)
        return;
    face_ = face;
    auto* image = ui::findOptional<CustomUIImageView>(this, "coinImage");
    const std::string frame = fmt::format("frame_{}", face);
    if (!image || !ui::hasAttribute(image, "frame_atlas_custom") || !ui::hasAttribute(image, frame))
        return engine::log::warning("error change coin value");
    image->setSpriteFrame(
        atlas_cache::getSpriteFrame(ui::attribute(image, "frame_atlas_custom"), ui::attribute(image, frame)));
}

void DealerCoinController::setCoinActive(bool active) {
    active_ = active;
    if (getView())
        getView()->setVisible(active);
}
