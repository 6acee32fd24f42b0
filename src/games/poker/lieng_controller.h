#pragma once

#include "games/poker/betting_table.h"

/// Liêng for nine: three cards in hand, an ante instead of blinds, no board, and a hint that names the own
/// hand's kind or points when the cards have come.
class LiengController : public BettingTable {
public:
    static constexpr int MAX_USERS = 9;
    /// The kinds of "card_type".
    static constexpr int _SAP = 1;
    static constexpr int _LIENG = 2;
    static constexpr int _ANH = 3;
    static constexpr int _POINT = 4;

    static LiengController* create();
    LiengController();

    /// The words for a kind of hand, with its points for `_POINT`; empty for a kind that the table does not
    /// know.
    std::string handText(int cardType, int points) const;

protected:
    void bindReplies() override;
    void on_deal_card(const Reply& reply) override;
    void on_finish_match(const Reply& reply) override;
    void readWinningHand(poker_namespace::Winner& winner, const Reply& result) const override;
    std::int64_t bettorMoney(const Reply& reply) const override;
    float revealSeconds() const override;
    void revealHands() override;
    std::string winnerBanner(const poker_namespace::Winner& winner) const override;
    std::string winnerHand(const poker_namespace::Winner& winner) const override;
    void endWinner(const poker_namespace::Winner& winner) override;
    void updateCardHint(float dt) override;
    void resetMatch() override;

private:
    void dealCard();
    void turnOwnCards(int seat);

    int cardType_ = 0;
    int points_ = 0;
    int winnerSeat_ = common_game_card::noSeat;
};
