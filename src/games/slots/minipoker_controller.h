#pragma once

#include "app/updating.h"
#include "games/slots/minipoker_model.h"
#include "games/slots/spin_controller.h"
#include "table/common_game_card_controller.h"
#include "table/floating_board.h"
#include "table/floating_game.h"

#include <cstdint>
#include <memory>
#include <string>

class MinipokerEffects;

namespace engine {
class Label;
}

/// Where the mini poker machine stands between spins.
enum class MiniPokerState { waiting = 0, betSent = 1, begin = 2, spin = 3 };

/// The floating mini poker slot: five card reels, a lever, three bet levels in coins or free chips, a coin
/// jackpot per level, auto spin and three panels. The server deals every hand and pays every win; the
/// machine lands the reels on the cards and shows the hand, the win and the cards that made it.
class MinipokerController : public Updating<CommonGameCardController>, public FloatingGame {
public:
    static constexpr float easing = 0.2f;
    static constexpr int levelButtons = 3;

    /// Builds the machine at once.
    MinipokerController();
    static MinipokerController* create(const std::string& roomName);

    bool init() override;
    void onLinked() override;
    void onRemove() override;
    void update(float dt) override;
    int gameId() const override;

    void updateRoomName(const std::string& name) { roomName_ = name; }
    const std::string& roomName() const { return roomName_; }

    MiniPokerState state() const { return state_; }
    bool ready() const { return ready_; }
    bool betLocked() const { return betLock_; }
    bool leaveSent() const { return leave_.sent(); }
    const MiniPokerModel& model() const { return model_; }
    const SpinController& reels() const { return *reels_; }
    std::int64_t moneyShown() const { return moneyShown_; }
    std::int64_t jackpotShown() const { return jackpotShown_; }

    // What the touches do

    void setSelectedBetIndex(int index, bool force);
    void setGameMode(int mode, bool withToast);
    void onClickToggleAuto();
    /// The lever's pull, then the spin.
    void pullLever();
    void doSpin();

private:
    void bindTouches();
    void bindHandlers();
    void createGestureHandle();
    void checkFirstTime();
    void openPanel(Controller* panel);

    void onResponseJoinedRoom(const connection_object& reply);
    void onResponseBetMoney(const connection_object& reply);
    void onResponseUpdateJackpot(const connection_object& reply);
    void onResponseLeaveRoom(const connection_object& reply);
    /// Undoes what the spin request did: the lock, the balance, the reels and the light.
    void undoSpin(const std::string& message);
    void onSpinDone(int handType, std::int64_t won);

    void showResult(int type, std::int64_t won, float seconds);
    void showEffectMoneyWin(std::int64_t amount, float duration, bool show);
    void showEffectSetType(int type, float seconds, bool show);
    void showEffectBoard(bool show);
    void autoResetState(int type);
    void doCheckAutoSpin();
    void stopAutoSpin();
    /// The auto switch's three nodes, from the model's flag.
    void showAutoSpin();
    void doActionSpin();
    void after(float seconds, std::function<void()> step);
    engine::Node* getActionNode();

    /// The balance of the current mode, as the user cache has it.
    std::int64_t cachedMoney() const;
    void setUserMoney(std::int64_t amount, bool now);
    void setJackpotMoney(std::int64_t amount, bool now);
    void requestLeaveRoom();
    void send(const char* command, const connection_object& params = {});

    MiniPokerModel model_;
    std::unique_ptr<SpinController> reels_;
    MinipokerEffects* effects_ = nullptr;
    MiniPokerState state_ = MiniPokerState::begin;
    engine::Node* lever_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Ptr<engine::Label> winLabel_;
    engine::Vec2 winLabelHome_;
    std::string roomName_;
    bool ready_ = false;
    std::int64_t moneyShown_ = 0;
    std::int64_t jackpotTarget_ = 0;
    std::int64_t jackpotShown_ = 0;
    bool betLock_ = false;
    /// What the spin request took, to give back if the server refuses it.
    std::int64_t staked_ = 0;
    std::vector<engine::Ptr<engine::Node>> timers_;
    float leverMinY_ = 0;
    float leverMaxY_ = 0;
    float leverLastY_ = 0;
    MiniPokerTestCases tests_;
    LeaveOnce leave_{[this] { send(cmd::__MINIPOKER_LEAVE_ROOM__); }};
};
