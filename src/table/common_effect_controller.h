#pragma once

#include "net/game_room_controller.h"
#include "platform/engine/actions/action.h"
#include "table/text_number.h"
#include "ui/alignment.h"

#include <cstdint>

/// The layer over a table for what shows only a while: captions, pictures and amounts. It owns them, in
/// groups by tag, so that a table can clear one kind at a time. Each is placed with its point `align` at
/// `position`.
class CommonEffectController : public GameRoomController {
public:
    bool init() override;

    engine::Node* showTextImage(const std::string& atlas, const std::string& frame, engine::Vec2 position,
                                Align align, int tag, const engine::Action& action = {});
    /// White on a dark box. A `width` other than 0 wraps a longer text.
    engine::Node* showText(const std::string& text, engine::Vec2 position, Align align, int tag, float width);
    /// Stays until it is cleared, unless `seconds` is positive.
    engine::Node* showText(const std::string& text, engine::Vec2 position, Align align,
                           engine::Color boxColor, engine::Color textColor, int tag, float width,
                           float seconds);
    TextNumber* showNumber(int tag, engine::Vec2 position, Align align, TextNumber::NumberType type,
                           const std::string& text, const engine::Action& action = {});
    /// A change of money with its sign: gains yellow, losses dark.
    TextNumber* showNumber(std::int64_t amount, engine::Vec2 position, Align align, int tag,
                           const engine::Action& action = {});

    void clearAllEffect();
    void clearAllEffect(int tag);

private:
    void place(engine::Node* effect, engine::Vec2 position, Align align, int tag,
               const engine::Action& action);
};
