#pragma once

#include "table/common_game_card_controller.h"

namespace engine {
class Node;
}

/// What celebrates the bigger mini poker hands: a light and the hand's name rising over the reels with a
/// comet for a straight, a flush, a full house or a straight flush, and the jackpot animation with a burst
/// of coins for a royal flush.
class MinipokerEffects : public CommonGameCardController {
public:
    bool init() override;
    /// Puts the layer into the machine's board, and its light into the reel area.
    void setupView(engine::Node* machineView);
    /// Plays the effect of a hand type; any other type does nothing.
    void showEffect(int type, float duration = 0);
    void stopEffects();

private:
    /// The effect of the four five-card hands, with the hand's name.
    void showEffectFiveCards(const char* picture);
    void showEffectJackpot();

    engine::Node* light_ = nullptr;
};
