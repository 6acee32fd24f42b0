#pragma once

#include "app/updating.h"
#include "games/phom_maubinh_bacay/maubinh/maubinh_card_helper.h"
#include "games/phom_maubinh_bacay/maubinh/maubinh_namespace.h"
#include "table/card_stock.h"
#include "table/common_game_card_controller.h"
#include "table/in_game_panel_delegate.h"
#include "ui/alignment.h"

#include <functional>
#include <memory>

class ClockController;
class ClockWaitingController;
class CommonEffectController;
class SchedulerController;

namespace maubinh {
class DataFinishMatch;
class FinishMatchModel;
} // namespace maubinh

/// The table of Mậu binh: every seated player arranges his 13 cards against a clock into two branches of
/// five and one of three, each not stronger than the one before; the server compares the branches of every
/// pair and settles the money. The table shows the arrangement with its captions, the suggestions of the
/// hand analysis, the special hands and the comparison.
class New_MauBinh_Controller : public Updating<CommonGameCardController>, public InGamePanelDelegate {
public:
    using Reply = connection_object;

    static New_MauBinh_Controller* create(const long& max_player);
    using CommonGameCardController::init;
    virtual bool init(const long& max_player);
    void update(float dt) override;

    void on_stand_clicked() override {}
    void on_leave_clicked() override {}
    void on_close_clicked() override {}
    void on_back_clicked(bool flag) override;

    const maubinh::maubinh_data& data() const { return table_data; }
    int sortState() const { return sort_state; }

    // Seats, players and the resets (new_maubinh_controller.cpp)

    void on_table_info(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_new_player(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_update_host(const Reply& reply);
    void on_update_state(const Reply& reply);
    void on_new_level(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_reset_match(const Reply& reply);
    void on_show_cards(const Reply& reply);
    void on_sort_again(const Reply& reply);
    void on_show_bao(const Reply& reply);

    // The sorting (new_maubinh_sorting.cpp)

    void on_deal_card(const Reply& reply);
    void on_card_touch(engine::Widget* sender);
    void on_doichi_touch();
    void on_tudong_touch();
    void on_xong_touch();
    void on_bao_touch();
    void on_sortagain_touch();
    void onTimeUp();

    // The end of a match (new_maubinh_finish.cpp)

    void on_finish_match(const Reply& reply);
    void on_finish_match_remain_one(const Reply& reply);

private:
    void bindHandlers();
    void initPlayerInfo();
    void initCards();
    void initSeats();
    void initButtons();
    /// Puts the view where the stand-in is, or last under the cards' holder without one.
    CardController* addCard(engine::Node* standIn = nullptr);

    void updateHost(int seat);
    void placeHands();
    /// Moves the seated players' widgets back to their seats with their names and money.
    void restorePlayers();
    void stopCountdown();
    void setStatus(int seat, const char* key);
    /// The framework's record of the local player.
    std::shared_ptr<connection_object> ownRecord() const;
    void rotateToOwnSeat();
    void matchReset();
    void finishReset();
    void takeAwayAllCards();
    /// Stopped, plain, untouchable and hidden.
    void settle(CardController* card);
    void dealBacks(int seat, float start);

    /// Ends the sorting as the done and declare buttons do; `declared` for a special hand.
    void submit(bool declared);
    /// The own cards still on their way from the deal stop where they are.
    void endDeal();
    void clearSelected();
    void setCardsTouchable(bool touchable);
    void layBranches(int firstKey, float seconds);
    void showHintBranchType(bool sorting);
    void showControlButton(bool show);
    void sendArrangement(const char* request, int isBao);

    engine::Vec2 pointOf(int id, int key);
    Align alignOf(int id, int key);

    // The finish display, planned at once on the scheduler (new_maubinh_finish.cpp).
    using Result = std::shared_ptr<const maubinh::FinishMatchModel>;
    void doFinishMatch(const Result& model);
    /// The player's widget to a place, with his name and without his hand.
    void returnPlayer(int seat, int place);
    void moveOtherPlayerToComparePosition();
    void moveMainPlayerToComparePosition();
    void moveMainPlayerToViewPosition(float at);
    /// Another player's card flies out of his hand, an own card moves from where it is.
    void flyFromHand(int card, int seat, int place);
    void showHands(const Result& model, float at,
                   const std::function<bool(const maubinh::DataFinishMatch&)>& which);
    void showAllCards(const Result& model, float at, bool all);
    void showAllCardsSpecialOnly(const Result& model, float at);
    void showBranch(const Result& model, int branch, float at);
    void clearCardShowing(const Result& model, int branch, float at);
    void showMoneyChange(int seat, int branch, const maubinh::DataFinishMatch& entry, float shown);
    void showAceCards(const Result& model, float from, float to);
    void showSpecialText(const Result& model, float at);
    void showSumaryMatch(const Result& model, float from, float to);
    void showMoneyChangeSumary(const Result& model, int seat, const maubinh::DataFinishMatch& entry,
                               float shown);
    void showSeatResult(int seat, const maubinh::DataFinishMatch& entry, float shown);
    /// The players who left during the match, stamped on their seats; no step of the display asks for it.
    void showSuphamPlayerLeave(const Result& model, float from, float to);

    ClockWaitingController* wait_clock = nullptr;
    ClockController* sort_clock = nullptr;
    SchedulerController* scheduler = nullptr;
    CommonEffectController* effects = nullptr;
    std::unique_ptr<maubinh::MauBinhCardHelper> card_helper;
    maubinh::maubinh_data table_data;
    /// The 52 cards by their numbers.
    CardStock cards_;
    bool cardsTakenAway_ = false;
    int sort_state = maubinh::sortIdle;
};
