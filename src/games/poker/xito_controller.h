#pragma once

#include "games/poker/betting_table.h"

/// Xì tố for five: two cards dealt face down, of which each player shows one; then three more, face up,
/// the last hidden from the others; an ante instead of blinds, and no board.
class XitoController : public BettingTable {
public:
    static constexpr int XITO_MAX_USERS = 5;
    static constexpr int cardsInHand = 5;

    static XitoController* create();
    XitoController();
    bool init() override;

    int dealtCards() const { return dealtCards_; }
    int cardValue(int seat, int index) const { return cardValues_.at(seat).at(index); }
    bool chooseBoardShown() const;
    CardController* choosable(int index) const { return choose_.at(index); }

protected:
    void bindReplies() override;
    void restoreMatch(const Reply& match) override;
    void restoreSeat(int seat, const Reply& state) override;
    void on_deal_card(const Reply& reply) override;
    void on_card_hint(const Reply& reply) override;
    float revealSeconds() const override;
    void revealHands() override;
    void highlightWinner(const poker_namespace::Winner& winner) override;
    void endWinner(const poker_namespace::Winner& winner) override;
    void resetMatch() override;
    void standup() override;

private:
    void initChooseCardBoard();
    void forgetCards();
    void dealCard();
    void on_initial_bet(const Reply& reply);
    void on_show_one_card(const Reply& reply);
    void on_new_card_open(const Reply& reply);
    void on_finish_by_fold_here(const Reply& reply);
    void on_new_match_here(const Reply& reply);
    void showChooseCardBoard(bool shown);
    void chooseOpenCard(int index);
    /// Places a card at once at the deck and then at its seat.
    void placeCard(int seat, int index);
    bool ownHand(int seat) const { return isOwnSeat(seat) && seatedAndPlaying_; }

    std::array<std::array<int, cardsInHand>, XITO_MAX_USERS> cardValues_{};
    int dealtCards_ = 2;
    engine::Node* chooseBoard_ = nullptr;
    engine::Vec2 chooseBoardPlace_;
    std::array<CardController*, 2> choose_{};
};
