/*
 * Declares the Sâm table as a `TienLenTable` that overrides the hooks for hints, dealing, playing
 * and results, and adds handlers for the declaration. The room's replies drive it: the deal opens
 * the declaration, and a later reply closes it before play goes on.
 */
#pragma once

#include "games/tienlen/hand_searches.h"
#include "games/tienlen/tienlen_table.h"

class Sam_Clock_Controller;

/// Sâm: ten cards each, and after the deal anybody may declare that nobody will beat a single play of theirs.
class Sam_Controller : public TienLenTable, public tienlen::SamSearches<Sam_Controller> {
public:
    Sam_Controller();
    static Sam_Controller* create(long maxPlayer);
    using TienLenTable::init;
    // The using-declaration above keeps the base overloads of `init` visible, which this one would
    // otherwise hide.
    bool init(long maxPlayer) override;

private:
    Cards findAnswer(const Cards& table) const override;
    void suggetsSelectedCard(const Cards& selection, int touched) override;
    // Deliberately empty, so a call from the base class has no effect at this table.
    void showSuggest() override {}

    void on_deal_card(const Reply& reply) override;
    void on_bao_sam_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_huy_bao_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_sam(const Reply& reply);
    void on_finish_sam(const Reply& reply);
    void on_fight(const Reply& reply) override;
    void declare(bool sam);
    void showDeclarationButtons(bool declaring);
    void enableDeclarationButtons(bool enabled);
    void announce(int seat, const char* textKey, float seconds);

    void on_finish_match(const Reply& reply) override;
    void on_finish_match_special(const Reply& reply) override;
    void on_finish_by_penalty_sam(const Reply& reply);
    void showResult(const SeatResult& result, bool paysForAll);
    void showResultSam(const SeatResult& result);
    void showResultPenalty(const SeatResult& result);
    void showResultSpecial(const SeatResult& result, int finishType) override;
    int specialHandKey(int size) const override;

    // Null until `init` has run. The handlers use it without a check, so it must be set before
    // they receive a reply.
    Sam_Clock_Controller* clock_ = nullptr;
};
