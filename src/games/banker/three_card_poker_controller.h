#pragma once

#include "games/banker/dealer_table.h"
#include "table/card_stock.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CardController;
class CoinButtonController;
class CommonEffectController;
class DealerCoinController;
class TaLa_Button_Controller;

/// The table of three-card poker against the house: up to three players at seats 0 to 2 facing the dealer.
/// Each match every seated player puts an ante and, if they like, a pair plus in chips, gets three cards,
/// and then plays (a bet as large as the ante) or folds in turn; the dealer shows and the server's results
/// are paid in chips. The server decides every rule and amount: the table shows the bets, the cards, the
/// hand names, the pay tables and the money.
class NewThreeCardPokerController : public DealerTable {
public:
    using Cards = std::vector<int>;

    /// Keys of a seat's bundle (the dealer's has 1, 7 and 12; the deck's 0).
    enum Key {
        playKey = 1,
        pairPlusKey = 4,
        anteKey = 5,
        playBetKey = 6,
        cardsKey = 7,
        pairPlusWinKey = 8,
        anteWinKey = 9,
        playWinKey = 10,
        bonusKey = 11,
        rankKey = 12,
        firstBetLabelKey = 14,
        playChipsKey = 17,
    };
    /// What the local player may do now.
    enum ActionState { idle = 0, acting = 1, played = 2, asking = 3 };
    static constexpr int chipCount = faceCount;
    /// Each chip is worth the table's minimum bet times its face's units.
    static constexpr auto chipFactors = faceUnits;

    static NewThreeCardPokerController* create();
    bool init() override;

    int actionState() const { return actionState_; }
    int selectedCoin() const { return selectedCoin_; }
    std::int64_t betUnit() const { return betUnit_; }
    const Cards& tableCards() const { return tableCards_; }
    std::int64_t rebetAnte() const { return rebetAnte_; }
    std::int64_t rebetPairPlus() const { return rebetPairPlus_; }

    // The chips, the deal and the payouts (three_card_poker_chips.cpp)

    /// Rebuilds the stack of a seat's key for an amount, largest chips counted first and laid smallest first.
    void transformCoin(int seat, int key, std::int64_t amount);

protected:
    bool maySit() const override { return actionState_ == idle; }
    void removeDataUserOnTable(int seat) override;

private:
    struct DealtHand {
        int seat;
        Cards cards;
        int handType;
    };

    // The setup, the replies, the seats and labels (three_card_poker_controller.cpp)

    void bindHandlers();
    void initCards();
    std::string text(const std::string& key) const;
    void on_table_info(const Reply& reply);
    void showMatchUnderWay(const connection_object& match);
    void showPayTables(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_begin_bet_ante(const Reply& reply);
    void on_bet_ante(const Reply& reply);
    void on_deal_card(const Reply& reply);
    void on_bet_play_turn(const Reply& reply);
    void on_bet_play(const Reply& reply);
    void on_player_fold(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void on_new_match(const Reply& reply);
    void markPlay(int seat);
    void markFold(int seat);
    void showBetLabel(int seat, int which, std::int64_t amount, bool blackjackFormat = false);
    void showRank(int rank, const std::string& name);

    // The buttons and touches (three_card_poker_controls.cpp)

    void initButtons();
    void on_select_coin(int index, bool force, bool clear);
    void on_bt_bet_ante_touch();
    void on_bt_bet_pair_plus_touch();
    void on_bt_rebet_touch();
    void decide(bool play);
    std::int64_t chosenAmount() const;
    void sendBet(std::int64_t ante, std::int64_t pairPlus);
    void showPlayControls();

    // The rest of the chips, the deal and the payouts (three_card_poker_chips.cpp)

    void betArrived(int seat, const Reply& reply);
    void dealCards(const std::vector<DealtHand>& hands, int turn, float seconds);
    void dealOne(int seat, int card);
    /// The card flies face down from the deck to the hand of `id`, and turns there.
    void dealFromDeck(int id, int card);
    void showDealtTurn(const std::vector<DealtHand>& hands, int turn, float seconds);
    void showResults(const std::vector<connection_object>& results, int handType, bool qualify);
    void showMoneyWinUer(int seat, std::int64_t winAntePlay, std::int64_t winPairPlus, std::int64_t winBonus,
                         std::int64_t totalWin, std::int64_t money, bool qualify);
    /// For each chip of a seat's stack, one of its face flies from the dealer to the seat's `toKey`.
    void payChips(int seat, int fromKey, int toKey, std::vector<DealerCoinController*>& won);
    void clearTable();
    void sweepCard(int card, engine::Vec2 firstStop);

    std::int64_t betUnit_ = 0;
    int selectedCoin_ = -1;
    int lastCoin_ = 0;
    int actionState_ = idle;
    int playTime_ = 0;
    std::int64_t rebetAnte_ = 0;
    std::int64_t rebetPairPlus_ = 0;
    std::array<CoinButtonController*, chipCount> coinButtons_{};
    /// The 52 cards by their numbers.
    CardStock cards_;
    std::array<engine::Node*, 4> rankLabels_{};
    std::array<std::array<engine::Node*, 3>, seatCount> betLabels_{};
    Cards dealerCards_;
    Cards tableCards_;
    CommonEffectController* effect_ = nullptr;
};

// The room lists know it by this name.
using NewThreeCardPoker_Controller = NewThreeCardPokerController;
