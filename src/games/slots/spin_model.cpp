/*
 * Sets the mini poker's reel values and derives square cells and heights from them; initialize()
 * reads box and items, so those come first.
 */
#include "games/slots/spin_model.h"

#include <cmath>

void SpinModel::setupForMinipoker(Size area) {
    box = area;
    items = 5;
    endDelay = 0.4f;
    itemScale = 0.7f;
    listItemSize = 1;
    delay = 0.05f;
    spinTime = 3;
    spinVelocity = 1;
    spinAcceleration = -1500;
    lerpRatio = 0.2f;
}

void SpinModel::initialize() {
    // A box 503 wide with 5 items gives cells of 100.
    const float side = items > 0 ? std::trunc(box.width / static_cast<float>(items)) : 0;
    item = {side, side};
    originY = box.height * 0.5f;
    minY = -box.height * 0.5f;
    maxY = box.height * 0.75f;
}
