#pragma once

#include "games/dice/tai_xiu_board.h"
#include "table/floating_board.h"
#include "table/floating_game.h"

/// The Tài xỉu room, in the lobby's place. Leaving it brings the lobby back.
class TaiXiu_Controller : public TaiXiuBoard {
public:
    TaiXiu_Controller() : TaiXiuBoard(variant) {}
    static TaiXiu_Controller* create();
    bool init() override;

private:
    static const Variant variant;

    void on_finish_match(const Reply& reply);
    void leaveAnswered() override;
};

/// The Tài xỉu that floats over any screen, in a room of its own. Its match ends in two replies, the dice
/// and then the settlement, and its money is the user cache's.
class MiniTaiXiu_TaiXiu_Controller : public TaiXiuBoard, public FloatingGame {
public:
    MiniTaiXiu_TaiXiu_Controller() : TaiXiuBoard(variant) {}
    static MiniTaiXiu_TaiXiu_Controller* create();
    bool init() override;
    void update(float dt) override;
    void onLinked() override;
    void onRemove() override;
    int gameId() const override;

    bool leaveSent() const { return leave_.sent(); }

private:
    static const Variant variant;
    static constexpr float autoStakeSeconds = 3;

    void on_result_match(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void onSnapshot(const Reply& reply) override;
    void onMoney(std::int64_t money) override;
    void onAcceptedStake() override;
    void onNewMatch() override;
    /// A stake by itself on the door that won more often in the strip, while its switch is on.
    void autoStake(float dt);
    void leaveAnswered() override;
    bool revealDue() const override { return revealDelay_ > 0; }

    float autoStakeTimer_ = autoStakeSeconds;
    bool autoStakeArmed_ = true;
};
