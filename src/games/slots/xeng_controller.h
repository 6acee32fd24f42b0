#pragma once

#include "app/updating.h"
#include "games/slots/rules/xeng_rules.h"
#include "platform/engine/render/sprite.h"
#include "table/common_game_card_controller.h"
#include "table/floating_board.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

class ButtonController;
class DotEffect;
class InfoBetController;
class ItemXengButton;
class XengItemController;

/// The floating Xèng fruit machine: a ring of 24 lamps, eight symbols to bet on, a run of light that stops on
/// a lamp of the symbol that the server drew, and a double-up on the small or the big half of a range. It
/// plays for coins or free chips; the server decides every outcome and balance.
class XengController : public Updating<CommonGameCardController> {
public:
    enum STATEXENG {
        betting = 1,
        spinning = 2,
        doubleChoice = 3,
        doubleWait = 4,
        result = 5,
        doubleResult = 6,
    };
    enum TypeMoney { freeChips = 0, coins = 1 };

    static constexpr int coinCount = 40;

    bool init() override;
    void update(float dt) override;
    void onRemove() override;

    void changeState(int state);
    void changeTypeMoney(int type);
    void setBet(int amount);
    void initBoardAnimation();
    /// One unit more on a slot, as its button gives.
    void addUnit(int slot);

    int state() const { return state_; }
    int moneyType() const { return type_; }
    std::int64_t balance() const { return balance_; }
    std::int64_t totalBet() const { return totalBet_; }
    int stake() const { return stake_; }
    const std::array<int, slots::xeng::slotCount>& bets() const { return bets_; }
    bool autoOn() const { return auto_; }
    bool leaveSent() const { return leave_.sent(); }
    const slots::xeng::LightRun& light() const { return run_; }
    int resultSymbol() const { return resultId_; }
    const std::vector<XengItemController*>& lamps() const { return lamps_; }
    XengItemController* resultWindow() const { return resultItem_; }

private:
    // The setup, the table, the labels and the states (xeng_controller.cpp)

    void bindTouches();
    void bindHandlers();
    void wrapButtons();
    /// Whether a reply has every key; warns when not.
    static bool complete(const connection_object& reply, std::initializer_list<const char*> keys,
                         const char* what);
    void on_get_table_info(const connection_object& reply);
    void on_leave_room(const connection_object& reply);
    const std::vector<int>& levels() const;
    void highlightRows(int index);
    void showTotal();
    void showBalance(std::int64_t amount);
    void showSettledBalance();
    void setLabel(std::string_view key, std::int64_t amount);
    void enterBetting();

    // The spin, its light and result, and the double-up (xeng_play.cpp)

    void enterSpinning();
    void on_bet(const connection_object& reply);
    void refuse(const std::string& message);
    int lampOf(int symbol) const;
    void runLight(float dt);
    void enterResult();
    void showBigWin(int turns, bool afterSpin);
    void afterResult();
    void burstCoins();
    void enterDoubleChoice();
    void enterDoubleWait();
    void flashNumber(float dt);
    void on_double_up(const connection_object& reply);
    void enterDoubleResult();

    // The touches (xeng_controls.cpp)

    void touch_choiceBet(engine::Widget* row);
    void touch_changeType();
    void bet_item(engine::Widget* sender, engine::TouchPhase phase);
    void add_all_bet(engine::TouchPhase phase);
    void clear_bet(engine::TouchPhase phase);
    void touch_play(engine::TouchPhase phase);
    void touch_auto();
    void touch_exit(engine::TouchPhase phase);
    void bet_side(bool small, engine::TouchPhase phase);

    int state_ = 0;
    int type_ = freeChips;
    bool ready_ = false;
    std::vector<XengItemController*> lamps_;
    XengItemController* resultItem_ = nullptr;
    std::array<ItemXengButton*, slots::xeng::slotCount> buttons_{};
    std::array<InfoBetController*, slots::xeng::slotCount> counters_{};
    std::array<int, slots::xeng::slotCount> bets_{};
    std::array<engine::Node*, slots::xeng::slotCount> payouts_{};
    std::vector<int> coinLevels_;
    std::vector<int> freeLevels_;
    std::vector<engine::Node*> rows_;
    int chosenLevel_ = 0;
    int stake_ = 0;
    std::int64_t coinBalance_ = 0;
    std::int64_t freeBalance_ = 0;
    std::int64_t balance_ = 0;
    std::int64_t totalBet_ = 0;

    slots::xeng::LightRun run_;
    int resultId_ = -1;
    double soundTimer_ = 0;
    std::int64_t won_ = 0;
    bool doubleOffered_ = false;
    bool auto_ = false;

    int lowest_ = 0;
    int highest_ = 0;
    int chosenSide_ = 0;
    bool drawnBig_ = false;
    int drawnNumber_ = -1;
    std::int64_t doubleWon_ = 0;
    double timer_ = 0;
    double duration_ = 0;
    double flashTimer_ = 0;

    std::vector<engine::Ptr<engine::Sprite>> coinPool_;
    ButtonController* play_ = nullptr;
    ButtonController* autoButton_ = nullptr;
    ButtonController* small_ = nullptr;
    ButtonController* big_ = nullptr;
    ButtonController* changeType_ = nullptr;
    ButtonController* exit_ = nullptr;
    ButtonController* clear_ = nullptr;
    ButtonController* addAll_ = nullptr;
    DotEffect* dot_ = nullptr;
    LeaveOnce leave_{[this] { net::sendToRoom(this, cmd::__XENG__, cmd::__XENG_LEAVE_ROOM__); }};
};
