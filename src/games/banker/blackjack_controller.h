#pragma once

#include "games/banker/dealer_table.h"
#include "table/card_stock.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CardController;
class DealerCoinController;
class TaLa_Button_Controller;

namespace engine {
class Label;
class Slider;
} // namespace engine

/// The blackjack table: up to three players at seats 0 to 2 against the house's dealer. They bet within the
/// table's limits, may insure against an ace up, then hit, stand, double or split in turn, and are settled
/// against the dealer's hand in chips. The server deals and decides every option and amount; the table sends
/// the player's choices and shows the cards, the hands' totals, the chips, the rings and the results.
class NewBlackJackController : public DealerTable {
public:
    using Cards = std::vector<int>;

    /// Keys of a seat's bundle; a second hand's are 20 above its first's (the dealer's bundle has 1, 4 and
    /// the hand's).
    enum Key {
        payKey = 1,
        chipsKey = 4,
        betKey = 5,
        insuranceKey = 6,
        winPaidKey = 7,
        insuranceWinKey = 8,
        cardsKey = 9,
        scoreKey = 10,
        resultKey = 11,
        blackjackKey = 12,
        firstBetLabelKey = 13,
        arrowKey = 17,
    };
    static constexpr int secondHandKeys = 20;
    static constexpr int betLabelCount = 8;
    /// The local player's step in the match.
    enum State {
        idle = 0,
        betting = 1,
        insuring = 2,
        choosing = 3,
        confirming = 5,
        finished = 6,
        choosingSplit = 7,
    };
    enum Option { hit = 0, stand = 1, doubleDown = 2, split = 3 };
    enum Panel { betPanel = 0, playPanel = 1, insurancePanel = 2 };

    static NewBlackJackController* create();
    bool init() override;

    int ownState() const { return ownState_; }
    std::int64_t selectedBet() const { return selectedBet_; }
    std::int64_t lastBet() const { return lastBet_; }
    int turnSeat() const { return turnSeat_; }
    /// A seat's hand (0 or 1), or the dealer's with `dealerId`, as far as it has been shown.
    const Cards& hand(int id, int index = 0) const;
    engine::Slider* slider() const { return slider_; }
    /// The text of a hand's badge, empty while it is hidden.
    std::string badge(int id, int index = 0) const;

    // Hands, badges and results (blackjack_hands.cpp)

    /// The badge of a hand shows its total, and a bust or a blackjack shows over it.
    void showScore(int id, int index, bool final);
    /// The result picture of a hand against the dealer's point.
    void showImgResult(int dealerPoint, int seat, int index, bool dealerBlackjack);

protected:
    bool maySit() const override { return ownState_ == idle; }
    void removeDataUserOnTable(int seat) override;

private:
    struct DealtHand {
        int seat;
        Cards cards;
    };
    struct Settlement {
        std::int64_t returned = 0;
        std::int64_t won = 0;
        std::int64_t insurance = 0;
    };

    void bindHandlers();
    void initCards();

    void on_table_info(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_begin_bet(const Reply& reply);
    void on_bet(const Reply& reply);
    void on_deal_card(const Reply& reply);
    void on_bet_option_turn(const Reply& reply);
    void on_hit_option(const Reply& reply);
    void on_stand_option(const Reply& reply);
    void on_double_option(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void on_begin_bet_insurance(const Reply& reply);
    void on_bet_insurance(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_split(const Reply& reply);
    void on_process_when_split(const Reply& reply);
    void on_stand_option_when_split(const Reply& reply);
    void on_hit_option_when_split(const Reply& reply);

    /// The turn's ring, and for the own seat the play panel.
    void showTurn(int seat);
    /// The arrow bounces over the hand of a split that plays.
    void showArrow(int seat, int handNumber);
    /// Every badge, bust, blackjack and result hidden, the badges' plates as at first.
    void clearHandNodes();
    void hideBetLabels();
    std::string text(const std::string& key) const;
    void readOptions(const Reply& reply);

    // The buttons, their panels, the slider and the touches (blackjack_controls.cpp)

    void initButtons();
    void initSlider();
    void on_bt_bet_min_touch();
    void on_bt_bet_max_touch();
    void on_bt_rebet_touch();
    void on_bt_bet_touch();
    void on_bt_stand_touch();
    void on_bt_hit_touch();
    void on_bt_doubledown_touch();
    void on_bt_split_touch();
    void on_bt_co_touch();
    void on_bt_khong_touch();
    /// A button takes a touch only while it shows enabled.
    bool pressable(const std::string& button) const;
    void sendBet(std::int64_t amount);
    /// While the bets are open and `button` takes a touch, bets `amount` at once and hides the panels.
    bool betAtOnce(const char* button, std::int64_t amount);
    void sendOption(const char* command, bool withHand);
    /// Stands or hits by `button`: `command` on the one hand, `commandWhenSplit` on the hand in play of a
    /// split.
    void playOption(const char* button, const char* command, const char* commandWhenSplit);
    void sliderEvent(int percent);
    void showSlider(bool shown);
    void control_buttons(int panel, bool visible, std::array<std::uint8_t, 4> opacities);
    void visibleAllButtons(bool visible);
    void openBetPanel();
    void showOption(const std::vector<int>& options);
    /// The own turn that came while the insurance was offered, once it has been answered.
    void showWaitingTurn();
    void setButtonText(const std::string& button, const std::string& words);

    // The deal, the chips and the settlement (blackjack_chips.cpp)

    /// The next card of the pool, or null when a match has dealt them all.
    CardController* takeCard(int card);
    void dealCards(const std::vector<DealtHand>& hands, int upCard);
    /// The card lands on (id, hand's key) of its hand, face up, and `arrived` runs.
    void dealTo(int id, int index, int card, std::function<void()> arrived);
    void endOfDeal();
    void hitCard(int seat, int index, int card, bool final, bool onSplit, bool ownSplitTurn);
    void moveSplitCard(int seat, std::int64_t stake);
    void showFinish(const Cards& dealerCards, int dealerPoint, bool dealerBlackjack,
                    const std::vector<connection_object>& results);
    void settle(const connection_object& result, int dealerPoint, bool dealerBlackjack);
    /// One hand's chips: its stake back or to the dealer, its win and the insurance paid; then, with `last`,
    /// the seat's win label for everything the record returns.
    void showMoneyWinUer(int seat, int index, const Settlement& hand, std::int64_t total, std::int64_t money);
    DealerCoinController* placeChip(int face, int seat, int key, int fromId, int fromKey, float seconds);
    void betCoin(std::int64_t amount, int seat, int key);
    void betCoinMin(int seat, int key);
    void payCoin(std::int64_t amount, int seat, int key);
    void clearTable();
    static int handKey(int key, int index) { return index == 0 ? key : key + secondHandKeys; }

    engine::Slider* slider_ = nullptr;
    std::array<engine::Label*, 3> sliderLabels_{};
    std::map<std::string, TaLa_Button_Controller*, std::less<>> buttons_;
    engine::Node* sliderBoard_ = nullptr;
    std::int64_t betMin_ = 0;
    std::int64_t betMax_ = 0;
    std::int64_t selectedBet_ = 0;
    std::int64_t lastBet_ = 0;
    std::int64_t insuranceBet_ = 0;
    /// The bet of each seat in this match, which a double adds again.
    std::array<std::int64_t, seatCount> seatBets_{};
    int ownState_ = idle;
    int optionTime_ = 0;
    int turnSeat_ = -1;
    int splitHand_ = 1;
    int upCard_ = -1;
    /// From the start of a deal until its last card has landed.
    bool dealing_ = false;
    std::vector<int> options_;
    int nextCard_ = 0;
    /// Dealt in turn, built as they are first dealt.
    CardStock cardPool_;
    std::array<std::array<Cards, 2>, seatCount> hands_{};
    Cards dealerHand_;
    std::array<std::array<std::vector<CardController*>, 2>, seatCount> handWidgets_{};
    std::vector<CardController*> dealerWidgets_;
    /// By seat (the dealer's is 3) and hand.
    std::array<std::array<engine::Node*, 2>, 4> scoreNodes_{};
    std::array<std::array<engine::Node*, 2>, 4> resultNodes_{};
    std::array<std::array<engine::Node*, 2>, 4> blackjackNodes_{};
    std::array<std::array<engine::Node*, betLabelCount>, seatCount> betLabels_{};
};

// The room lists know it by this name.
using NewBlackJack_Controller = NewBlackJackController;
