#pragma once

#include "games/tienlen/hand_searches.h"
#include "games/tienlen/tienlen_table.h"

/// Tiến lên Hồng Kông: five-card plays rank as in poker, and the player may sort the hand or drag it into any
/// order.
class TLHK_Controller : public TienLenTable, public tienlen::HongKongSearches<TLHK_Controller> {
public:
    TLHK_Controller();
    static TLHK_Controller* create(long maxPlayer);
    using TienLenTable::init;
    bool init(long maxPlayer) override;

    /// "Át cơ", "2 rô".
    static std::string getCardName(int card);

private:
    Cards sortListCard(const Cards& cards) const override;
    Cards findAnswer(const Cards& table) const override;
    Cards arrangePlay(const Cards& play) const override;
    void suggetsSelectedCard(const Cards& selection, int touched) override;
    void dealCards(const Cards& cards) override;
    void dimBeatenCards() override;
    void showRefusal(const Reply& reply) override;

    void on_card_touch(engine::Widget* sender, engine::TouchPhase phase) override;
    void on_xep_bai_touch(engine::Widget* sender, engine::TouchPhase phase);
    void dragCard(int card, engine::Vec2 finger);
    /// The place in the hand whose point lies nearest to `x`.
    size_t placeUnder(float x);
    void passNeighbour(size_t place, size_t neighbourPlace);

    void on_reshuffle(const Reply& reply);
    void on_finish_match(const Reply& reply) override;
    void on_finish_match_special(const Reply& reply) override;
    void showResult(const SeatResult& result, int payingSeat);

    /// From the deal until the match is over.
    bool dealt_ = false;
    bool nextSortBySuit_ = false;
};
