#pragma once

#include "app/controller.h"
#include "platform/engine/core/geometry.h"

#include <memory>

namespace game_model {

struct Card {
    /// The value of a card whose face the player may not see.
    static constexpr int hidden = 52;

    int value = 0;
};

} // namespace game_model

/// One card on a table. Its view is a copy of the table's "card" template, which names the picture of each
/// value; see "xml/style/card.xml".
class CardController : public Controller {
public:
    static CardController* create();
    void setView(engine::Node* view) override;

    /// The table may keep the model too.
    void setModel(std::shared_ptr<game_model::Card> model) { model_ = std::move(model); }
    int getValue() const { return model_ ? model_->value : game_model::Card::hidden; }
    void setValue(int value);

    /// Turning a card face down clears its mark.
    void setDownFlop(bool faceDown);
    void setSelected(bool selected);
    void setMark(bool marked);
    void showArrow(bool shown);
    /// False greys the card.
    void setHightlight(bool lit);
    /// From 0 to 1; beyond that the opacity wraps around.
    void setBrightness(float level);
    void moveFromTo(engine::Vec2 from, engine::Vec2 to, float startScale, float endScale, float startRotation,
                    float endRotation);

private:
    std::shared_ptr<game_model::Card> model_;
};

/// The pile from which cards are drawn: a "label" with their number, and an "arrow".
class PlayingCardsController : public Controller {
public:
    void setView(engine::Node* view) override;
    /// 0 hides the pile.
    void setNumber(int count);
    void showArrow(bool shown);
};
