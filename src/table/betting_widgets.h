#pragma once

#include "net/game_room_controller.h"
#include "platform/engine/input/touch.h"
#include "table/player_controller.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Widget;
}

// The small controllers that give a betting table's nodes their behaviour: the poker family's tables and Ba
// cây's drive the same five. None talks to the server; each is a sub-controller of its table only so that it
// lives and dies with it.

/// An action button, or a pre-select box. Its label is the style's "text"; a box also has the images
/// "checkon" and "checkoff".
class ButtonControllController : public GameRoomController {
public:
    static ButtonControllController* create();
    bool init() override;

    bool getChecked() const { return isChecked; }
    void setChecked(bool checked);
    /// True shows both marks, so that `setChecked` can pick one; false leaves them.
    void setCheckBox(bool box);
    void setText(const std::string& text);
    void setTouchEnable(bool enabled);

private:
    bool isChecked = false;
};

/// One chip. Its view is a copy of the table's "coin" template, whose "coinImage" names the frame of each
/// value in "frame_N".
class CoinController : public GameRoomController {
public:
    bool init() override;

    int getValue() const { return value; }
    void setValue(int value);

private:
    int value = 0;
};

/// A plate that sizes itself to its text, by the byte: a bet, the pot, a hint.
class LabelController : public GameRoomController {
public:
    static LabelController* create();
    bool init() override;

    void setText(const std::string& text);
    std::string getText() const { return text; }

private:
    std::string text;
};

/// A slider drawn from its view's children "bgSlider", "progress" and "knob". The table maps touches to a
/// percent itself.
class SliderController : public GameRoomController {
public:
    static SliderController* create();
    bool init() override;

    void initView();
    /// Whole percents, clamped to 0 to 100.
    void setPercent(int percent);
    int getPercent() const { return static_cast<int>(percent); }
    /// A touch that began or moved on `sender` moves the knob to it when it is near the slider; `shortBy`
    /// leaves the last units of the track out.
    void follow(const engine::Widget* sender, engine::TouchPhase phase, float shortBy = 0);

private:
    /// The percent of a touch in the scene at this slider, or -1 when it is too far from it. The band
    /// reaches `reach` beyond each end and `across` to either side.
    int percentAt(engine::Vec2 touch, float reach, float across, float shortBy) const;

    engine::Node* bgSlider = nullptr;
    engine::Node* progress = nullptr;
    engine::Node* knob = nullptr;
    float percent = 0;
};

/// An amount as the server reads it, a 32-bit number: clamped to 0 and the largest.
int wireAmount(std::int64_t money);

/// Where a touch that began or moved on the widget is, in the scene; nothing for the other phases.
std::optional<engine::Vec2> dragPoint(const engine::Widget* sender, engine::TouchPhase phase);

/// The board that unfolds to pick an amount between two limits with its slider: a raise at the betting
/// tables, a bet at Ba cây. Its nodes lie in the host's view: "raiseBoard", holding "sliderRaise" and the
/// texts "minRaise", "maxRaise" and "currentRaise". From the moment it opens it shows, and holds, the middle
/// of the limits, so that a quick second touch bets what is shown; once wholly open it follows the slider.
/// Amounts are kept whole, in 64 bits.
class RaiseBoard {
public:
    /// Folded. Its slider becomes a sub-controller of `host`.
    void init(Controller* host);
    void open(std::int64_t least, std::int64_t most);
    void fold();
    /// Each frame.
    void update();
    /// A touch on the board near the slider moves it.
    void drag(const engine::Widget* sender, engine::TouchPhase phase);

    std::int64_t amount() const { return amount_; }
    engine::Node* view() const { return board_; }
    SliderController* slider() const { return slider_; }

private:
    Controller* host_ = nullptr;
    engine::Node* board_ = nullptr;
    SliderController* slider_ = nullptr;
    std::int64_t least_ = 0;
    std::int64_t most_ = 0;
    std::int64_t amount_ = 0;
};

/// The seat of a betting table: a `PlayerController` with a play state, a last action whose word stands in
/// for the name, how long that word is to stay, and the length of the seat's turn.
class PlayerPokerController : public PlayerController {
public:
    static PlayerPokerController* create();
    bool init() override;
    void update(float dt) override;

    /// Any code but `__DEFAULT__` writes `text` in the place of the name.
    void setAction(int code, const std::string& text);
    int getAction() const { return action; }
    /// Not counted down: the code stays until a caller sets this to 0.
    void setTimeRenderAfterAction(float seconds) { actionTextTime = seconds; }
    float getTimeRenderAfterAction() const { return actionTextTime; }
    /// 0 or less stops the turn ring.
    void setDuration(float seconds);
    /// Only the value: a running ring goes on.
    void clearDuration() { turnDuration = 0; }
    float getDuration() const { return turnDuration; }

    /// `game_model::__PLAYING__` or `__VIEWING__`; the tables write it.
    int playState = 0;

private:
    float turnDuration = 0;
    float actionTextTime = 0;
    int action = 0;
};
