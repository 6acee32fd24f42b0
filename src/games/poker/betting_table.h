#pragma once

#include "app/updating.h"
#include "games/poker/poker_namespace.h"
#include "games/poker/rules/controls.h"
#include "table/betting_widgets.h"
#include "table/common_game_card_controller.h"

#include <array>
#include <optional>
#include <string>

class ButtonControllController;
class PlayerPokerController;
class SliderController;

namespace game_model {
class GameType;
}

/// The table of the games that are bet round by round: poker, Liêng and Xì tố. The server deals, takes the
/// bets and names the winners; the table shows it as cards and chips, and offers the controls that the
/// server's "bet_option" allows. Money is kept whole, in 64 bits; a seat's money is its stack at this table,
/// which never enters the user cache. Every view is made once and serves all matches.
class BettingTable : public Updating<CommonGameCardController> {
public:
    using Reply = connection_object;
    using Button = poker_rules::Button;
    using Box = poker_rules::Box;

    /// How the first frame of a win by fold gathers the seats' chips into the pot.
    enum class FoldGathering {
        /// They fly to the pot, which is laid for the winnings a moment later.
        flying,
        /// They stop where they are and fly; the pot is laid at once when any chip was out, and its label
        /// names the money won.
        stoppedAndFlying,
        /// They vanish, and the pot is laid at once when any chip was out.
        vanishing,
    };

    /// What tells one game's table from another's.
    struct Variant {
        const game_model::GameType* game;
        const char* screenName;
        const char* layout;
        const char* strings;
        int seats = 9;
        int handSize = 2;
        /// How long a bet's chips fly to its stack, and when the stack is laid again for the round's total.
        float betChipSeconds = 0.2f;
        float relaySeconds = 0;
        /// The buy-in and exchange boards: 0.35 s with a bounce, or a plain 0.2 s.
        bool bouncingBoards = true;
        /// The exchange slider reaches 100 this far before its end.
        float exchangeShortBy = 50;
        /// Every turn sounds, or only one's own.
        bool everyTurnSounds = true;
        /// The boxes come back as soon as the player has bet, or only with the server's answer.
        bool boxesAfterOwnBet = true;
        /// "game.player_seat" starts with "auto_seat" false.
        bool sendsAutoSeat = false;
        /// Moving the bets to the pot cancels a stack's pending re-lay.
        bool potCancelsRelays = true;
        /// A bet label is made again, on the side of its seat, when the seats turn.
        bool rebuildsLabels = true;
        FoldGathering foldGathering = FoldGathering::flying;
        /// How long the chips of a win by fold fly from the pot to the winner.
        float foldPayoutSeconds = 0.25f;
        /// A leaver's cards all go back to the deck at once, each hiding itself there; otherwise the first
        /// goes at once, the others glide, and the first to arrive hides them all.
        bool leaverCardsHideEach = false;
        /// At the showdown a hand is shown only when its result says "show_card", and a winner is one whose
        /// result won money; otherwise every hand is shown, and a winner is one paid from the pot.
        bool showsByChoice = true;
    };

    static constexpr int MAX_NUMBER_COIN = poker_rules::MAX_NUMBER_COIN;
    static constexpr int NUMBER_VALUE_COIN = poker_rules::NUMBER_VALUE_COIN;
    static constexpr float DELAY_WHEN_NEW_ROUND = 1.2f;
    static constexpr float MAX_HEIGHT_BUTTON_CONTROL = -1000;
    /// An own card that has not come yet.
    static constexpr int missingCard = 53;

    bool init() override;
    void update(float dt) override;

    std::string getString(const std::string& key) const;
    const poker_rules::ChipCounts& convertMoneyToCoin(std::int64_t units);
    void rearrage();

    // For the tests, which look at what the table shows.
    int seatCount() const { return variant_.seats; }
    int centre() const { return variant_.seats; }
    bool seatedAndPlaying() const { return seatedAndPlaying_; }
    std::int64_t potTotal() const { return potTotal_; }
    std::int64_t chipUnit() const { return chipUnit_; }
    const poker_namespace::poker_data& data() const { return data_; }
    ButtonControllController* button(Button which) const { return buttons_[static_cast<int>(which)]; }
    ButtonControllController* box(Box which) const { return boxes_[static_cast<int>(which)]; }
    PlayerPokerController* seatWidget(int seat) const;
    /// Whether a control stands in the row, rather than off the screen.
    bool onScreen(const ButtonControllController* control) const;
    bool raiseBoardOpen() const { return raiseBoardShown_; }
    std::int64_t raiseAmount() const { return raiseBoard_.amount(); }
    std::int64_t joinAmount() const { return joinAmount_; }
    std::int64_t exchangeAmount() const { return exchangeAmount_; }

protected:
    explicit BettingTable(const Variant& variant) : variant_(variant) {}

    // Building (betting_table.cpp)

    virtual void bindReplies();
    void initPlayerInfo();
    void initSeats();
    void initValue();
    void initObject();
    void initButtons();
    void initLabels();
    void initJoinBoard();
    void initRaiseBoard();
    void initExchangeBoard();
    /// For the label shown at that place round the table.
    virtual const char* betLabelTemplate(int place) const;
    int view(int seat) const;

    // Replies (betting_table_replies.cpp)

    void on_table_info(const Reply& reply);
    /// The part of "table_info" that describes a match under way.
    virtual void restoreMatch(const Reply& match);
    virtual void restoreSeat(int seat, const Reply& state);
    virtual void on_deal_card(const Reply& reply);
    void on_choose_seat(const Reply& reply) override;
    bool seatMoneyIsBalance() const override { return false; }
    void on_bet_turn(const Reply& reply);
    virtual void on_card_hint(const Reply& reply);
    /// A hand hint names the own hand; one who only watches has none, and the hint is dropped with a warning.
    bool hintForWatcher() const;
    void on_new_round(const Reply& reply);
    virtual void showRoundCards(const Reply& reply);
    void on_player_bet(const Reply& reply);
    virtual std::int64_t bettorMoney(const Reply& reply) const;
    void on_finish_by_fold(const Reply& reply);
    virtual void on_finish_match(const Reply& reply);
    /// When the showdown turns the hands up.
    virtual float revealSeconds() const { return 3; }
    /// Takes in one entry of "game_result"; `winners` counts those found so far.
    void readResult(int index, const Reply& result, int& winners);
    /// What a winner's result says of the hand: its type, its significant and highest cards.
    virtual void readWinningHand(poker_namespace::Winner& winner, const Reply& result) const;
    void on_new_match(const Reply& reply);
    void on_reset_match(const Reply& reply);
    void on_request_exchange_money(const Reply& reply);
    void on_update_state(const Reply& reply);
    void on_new_player(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void rebuildBetLabel(int seat);
    bool anotherSeated() const;

    // The turn and the controls (betting_table_controls.cpp)

    void updateWhenBetTurn(float dt);
    void processBetTurn();
    void layOutButtons();
    void playPreselected(const poker_rules::AutoAction& action);
    void sendBet(int choice, std::int64_t money);
    void afterOwnBet(bool boxes);
    void foldClick(engine::Widget* sender, engine::TouchPhase phase);
    void callClick(engine::Widget* sender, engine::TouchPhase phase);
    void checkClick(engine::Widget* sender, engine::TouchPhase phase);
    void raiseClick(engine::Widget* sender, engine::TouchPhase phase);
    void raiseminClick(engine::Widget* sender, engine::TouchPhase phase);
    void allinCLick(engine::Widget* sender, engine::TouchPhase phase);
    void toggleBox(Box box);
    void raiseTouch(engine::Widget* sender, engine::TouchPhase phase);
    void showRaiseBoard(bool shown);
    void updateRaiseBoard();
    void showButtonControl(bool raise);
    void setDisableControlButton();
    void setDisableControlButtonAuto();
    void showButtonControlAuto();
    void setDarkButtonControl();
    void setVisibleControlButton(bool visible);
    void removeTimeBarAllUser();
    void place(ButtonControllController* control, poker_rules::Spot spot);
    void dim(ButtonControllController* control, bool enabled);
    void hideBothControls();

    virtual void updateCardHint(float dt);
    std::string checkDisplayCardHint(int type) const;

    void showJoinBoard();
    void updateJoinBoard();
    void joinTouch(engine::Widget* sender, engine::TouchPhase phase);
    void okJoin();
    void cancelJoin();
    void exchangeTouch();
    void updateExchangeBoard();
    void exchangeDrag(engine::Widget* sender, engine::TouchPhase phase);
    void okExchange();
    void cancelExchange();
    void openBoard(engine::Node* board);
    void closeBoard(engine::Node* board);
    virtual void standup();

    // Cards, chips and the ends of a match (betting_table_chips.cpp)

    /// A card number as shown: anything outside 0 to 52 shows the back.
    static int shownCard(int card);
    CardController* handCard(int seat, int index) const;
    /// A seat's hand card, face down and lit, put on the deck's point at once, from where the deal sends it.
    CardController* cardOnDeck(int seat, int index);
    /// Keeps a dealt card out of sight for `seconds`, as if still in the deck.
    static engine::Action shownAfter(float seconds);
    CoinController* chip(int stack, int index) const;
    LabelController* label(int index) const { return data_.labels.at(index); }
    void layStack(int stack, std::int64_t money, int at);
    void hideStack(int stack);
    void showLabel(int index, std::int64_t money);
    void flyChips(int stack, std::int64_t money, int fromId, int fromKey, int toId, int toKey, float seconds);
    void flyBet(int seat, std::int64_t bet, std::int64_t total);
    void ante(const Reply& reply);
    void moveBetMoneyToPot();
    void updateWhenNewRound(float dt);
    void clearActions(bool turnsToo);
    void clearAction(int seat);
    void processFinishMatch(float dt);
    virtual void revealHands();
    void payWinner(poker_namespace::Winner& winner);
    virtual std::string winnerBanner(const poker_namespace::Winner& winner) const;
    /// The name of a winner's hand.
    virtual std::string winnerHand(const poker_namespace::Winner& winner) const;
    virtual void highlightWinner(const poker_namespace::Winner& winner);
    virtual void endWinner(const poker_namespace::Winner& winner);
    void processFinishByFold(float dt);
    void gatherFoldChips(const poker_namespace::FoldFinish& fold);
    void showWinEffect(int seat, std::int64_t money, const char* format, int spins);
    void sendCardsToDeck(int seat, bool own);
    virtual void resetMatch();
    engine::Node* gameCenter() const { return gameCenter_; }
    engine::Node* banner() const;

    const Variant variant_;
    poker_namespace::poker_data data_;
    poker_rules::ChipCounts coinCounts_{};

    // The table's state; money in 64 bits.
    bool isPlaying_ = false;
    std::int64_t chipUnit_ = 1;
    std::int64_t moneyForCall_ = 0;
    int betRound_ = 0;
    std::int64_t potTotal_ = 0;
    int turnTime_ = 20000;
    int turnSeat_ = common_game_card::noSeat;
    int lastBettor_ = common_game_card::noSeat;
    std::int64_t lastBet_ = 0;
    int betOption_ = -1;
    std::int64_t raiseMin_ = 0;
    std::int64_t raiseMax_ = 0;
    int betChoice_ = 0;
    bool turnPending_ = false;
    /// The turn of `turnSeat_` has been played, so a new round does not give it again.
    bool turnAnswered_ = false;
    bool turnDelayUsed_ = false;
    float secondNewRoundDelay_ = 0;
    bool newRoundPending_ = false;
    bool potMovePending_ = false;
    float newRoundTimer_ = 0;
    std::array<bool, poker_rules::boxCount> preselected_{};
    bool raiseBoardShown_ = false;

    bool hintPending_ = false;
    float hintDelay_ = 0;
    int handType_ = -1;
    std::array<int, 5> highestCards_{-1, -1, -1, -1, -1};
    int significantCards_ = 0;

    bool seatedAndPlaying_ = false;
    /// The seat that "choose_seat" granted, to be sent with the buy-in.
    int chosenSeat_ = common_game_card::noSeat;
    std::vector<int> ownCards_;

    std::int64_t joinTotal_ = 0;
    std::int64_t joinMin_ = 0;
    std::int64_t joinMax_ = 0;
    std::int64_t joinAmount_ = 0;
    std::int64_t exchangeTotal_ = 0;
    std::int64_t exchangeMin_ = 0;
    std::int64_t exchangeMax_ = 0;
    std::int64_t exchangeAmount_ = 0;

    bool clearingPending_ = false;
    bool potStepPending_ = false;
    float potStepTimer_ = 0;
    bool revealPending_ = false;
    float revealTimer_ = 0;
    std::vector<poker_namespace::ShownHand> shownHands_;
    std::vector<poker_namespace::Winner> winners_;
    poker_namespace::FoldFinish foldFinish_;

    LabelController* hintLabel_ = nullptr;
    LabelController* resultLabel_ = nullptr;

private:
    engine::Node* gameCenter_ = nullptr;
    std::array<ButtonControllController*, poker_rules::buttonCount> buttons_{};
    std::array<ButtonControllController*, poker_rules::boxCount> boxes_{};
    /// Where the layout puts the fold, call, check, raise and all-in buttons, and the row's height.
    std::array<float, 6> spotX_{};
    float rowY_ = 0;
    engine::Node* exchange_ = nullptr;
    /// Dims the table behind the buy-in board, where the layout has one.
    engine::Node* marquee_ = nullptr;
    engine::Node* joinBoard_ = nullptr;
    SliderController* joinSlider_ = nullptr;
    RaiseBoard raiseBoard_;
    engine::Node* exchangeBoard_ = nullptr;
    SliderController* exchangeSlider_ = nullptr;
};
