#pragma once

#include "app/updating.h"
#include "net/cmd.h"
#include "net/listening.h"
#include "platform/engine/core/geometry.h"
#include "table/common_point_controller.h"
#include "table/floating_board.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ClockWaitingController;
class CommonEffectController;
class DiceController;
class IconController;

/// The Tài xỉu board: three dice under a bowl, two doors, Tài (a total over 10) and Xỉu (10 or less), a stake
/// built with chips or typed, the strip of the last results. The server runs the matches, takes the stakes
/// and pays; the board shows what its room says. The room's own screen and the floating board are one board
/// with a `Variant` of what differs, and hooks where the floating one does more.
class TaiXiuBoard : public Listening<Updating<CommonPointController>> {
public:
    using Reply = connection_object;

    enum Phase { waiting = 0, betting = 1, result = 2 };
    enum Door { noDoor = -1, xiu = 0, tai = 1 };

    static constexpr int historyLength = 20;
    static constexpr float revealSeconds = 4;
    /// How long after the shake of a snapshot's result the reveal may still be waited for.
    static constexpr float lateRevealSeconds = 4;
    static constexpr float toastSeconds = 2;
    static constexpr std::array<std::int64_t, 8> chipValues{5,      1'000,   5'000,   10'000,
                                                            50'000, 100'000, 500'000, 1'000'000};

    bool init() override;
    void update(float dt) override;

    int phase() const { return phase_; }
    int matchNumber() const { return matchNumber_; }
    std::int64_t money() const { return money_; }
    std::int64_t composed() const { return composed_; }
    int stakedDoor() const { return stakedDoor_; }
    bool revealed() const { return revealed_; }
    /// The strip, oldest first: each result's match number, and whether it was Tài.
    std::vector<std::pair<int, bool>> history() const;

    // The presentation (tai_xiu_board_effects.cpp)

    void bowlAction();
    void showResult();
    void hideResult();
    void addNewHistory(int match, bool isTai);
    void updateHistory();
    void effectReturnMoney(bool isTai, std::int64_t money);
    void effectWinLoseMoney();

protected:
    struct Variant {
        const char* screenName;
        const char* layout;
        const char* infoLayout;
        /// The group word of the room's requests.
        const char* group;
        /// Put before each command word of the room's replies and requests.
        const char* prefix;
        /// Where the bowl rests, and shakes around.
        engine::Vec2 bowlHome;
        /// Whether hiding the result also forgets the last match's amounts.
        bool hideClearsAmounts;
    };

    explicit TaiXiuBoard(const Variant& variant) : variant_(variant) {}

    std::string command(std::string_view word) const { return variant_.prefix + std::string(word); }
    void send(std::string_view word, const connection_object& params = {});
    /// Whether the reply has every key, and its dice lie between 1 and 6; warns when not.
    bool complete(const Reply& reply, std::initializer_list<const char*> keys, bool dice = false) const;

    void setMoney(std::int64_t money);
    void showMoney(std::int64_t money);
    void showCounts(const Reply& reply);
    void readDice(const Reply& reply);
    /// The own stake of a door.
    void showOwnStake(bool isTai, std::int64_t amount);
    void hideStakeInput();
    /// Sends the stake being composed, if any, and closes the input.
    void on_ok();
    /// A reveal that is still pending goes into the strip at once, under its own match.
    void filePendingResult();
    /// The shake of a match's end: the final counts and totals, the dice, the reveal in four seconds.
    void startShake(const Reply& reply);
    /// The player's part of a match's end: the refund flies home, and the money is settled.
    void settle(const Reply& reply, const char* doorKey);
    /// Whether this match's result has been shown, so that its money shows at once.
    bool pastReveal() const { return revealed_ && revealedMatch_ == matchNumber_; }

    // What the floating board does more.
    virtual void onSnapshot(const Reply&) {}
    /// Each money that a reply gives.
    virtual void onMoney(std::int64_t) {}
    virtual void onAcceptedStake() {}
    virtual void onNewMatch() {}
    virtual void leaveAnswered() = 0;
    virtual bool revealDue() const { return phase_ == result; }
    /// The back button's: asks to leave, and the answer takes the player out; a touch after the answer has
    /// been awaited a while does so at once.
    void sendLeave();

    const Variant& variant_;
    int phase_ = waiting;
    std::array<int, 3> dice_{1, 1, 1};
    std::int64_t won_ = 0;
    std::int64_t refunded_ = 0;
    std::int64_t lost_ = 0;
    float revealDelay_ = 0;
    bool revealed_ = false;
    /// The match whose result was last revealed or filed.
    int revealedMatch_ = 0;
    int matchNumber_ = 0;
    int stakedDoor_ = noDoor;
    std::int64_t money_ = 0;
    std::int64_t composed_ = 0;
    bool taiSelected_ = true;
    bool typing_ = false;
    std::vector<IconController*> icons_;
    std::vector<DiceController*> diceViews_;
    ClockWaitingController* clock_ = nullptr;
    CommonEffectController* effects_ = nullptr;
    engine::Vec2 stripHome_;
    LeaveOnce leave_{[this] { send(cmd::__LEAVE_ROOM__); }};

private:
    void bindHandlers();
    void bindTouches();
    void addDice();

    void on_get_table_info(const Reply& reply);
    void on_update_match(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_bet(const Reply& reply);
    void on_tai_xiu_leave_room(const Reply& reply);

    void on_door(bool isTai);
    void on_chip(std::int64_t value);
    void on_number_different();
    void on_cancel();
    void on_info(bool log);
    void editBoxTextChange(bool isTai, const std::string& text);
    void changeNumberCuaDat();
    void visibleButtonBet(bool show);
    void showPlaceholders();
    /// Where a node of the board stands in the effect layer.
    engine::Vec2 effectPoint(std::string_view key) const;
};
