#pragma once

#include "games/poker/betting_table.h"

/// Texas hold'em for nine: two cards in hand, five on the board, a dealer and two blinds.
class PokerController : public BettingTable {
public:
    static constexpr int MAX_USERS = 9;
    static constexpr float DELAY_DEALCARD = 0.5f;
    static constexpr float DISTANCE_BETWEEN_DEALCARD = 0.15f;
    static constexpr int communityCount = 5;

    static PokerController* create();
    PokerController();
    bool init() override;

    CardController* communityCard(int index) const { return community_.at(index); }
    int communityValue(int index) const { return communityValues_.at(index); }
    engine::Node* dealer() const { return dealer_; }

protected:
    void bindReplies() override;
    const char* betLabelTemplate(int place) const override;
    void restoreMatch(const Reply& match) override;
    void showRoundCards(const Reply& reply) override;
    void updateCardHint(float dt) override;
    void highlightWinner(const poker_namespace::Winner& winner) override;
    void endWinner(const poker_namespace::Winner& winner) override;
    void resetMatch() override;

private:
    void on_player_role(const Reply& reply);
    void on_open_card(const Reply& reply);
    void dealCard();
    void createDealer();
    void createSmallAndBigBlindCoin();
    void blind(int seat, int face, std::int64_t bet, std::int64_t stack, int action, const std::string& text);
    void createDownFlopCardWhenView();
    void createTurnCardWhenView();
    void createRiverCardWhenView();
    /// Keeps the values of the cards from `first` on.
    bool keepCommunity(const std::vector<int>& cards, int first, int count);
    void flipCommunity(int index, float delay, bool sounds);
    void showCommunity(int index);
    void turnUp(int index);
    /// Lights and marks the cards among the hand's highest.
    void light(const std::vector<CardController*>& cards, const poker_namespace::Winner& winner);

    std::vector<CardController*> community_;
    std::array<int, communityCount> communityValues_{-1, -1, -1, -1, -1};
    /// The board's cards keep the size that the layout gives them.
    float communityScale_ = 1;
    engine::Node* dealer_ = nullptr;
    int dealerSeat_ = common_game_card::noSeat;
    int smallBlindSeat_ = common_game_card::noSeat;
    int bigBlindSeat_ = common_game_card::noSeat;
    std::int64_t smallBlindStack_ = 0;
    std::int64_t bigBlindBet_ = 0;
    std::int64_t bigBlindStack_ = 0;
};
