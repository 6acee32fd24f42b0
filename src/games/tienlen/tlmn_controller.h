#pragma once

#include "games/tienlen/hand_searches.h"
#include "games/tienlen/tienlen_table.h"

/// Tiến lên miền Nam: play goes on until everybody has a place, in the order in which they got out.
class TLMN_Controller : public TienLenTable, public tienlen::TienLenSearches<TLMN_Controller> {
public:
    TLMN_Controller();
    static TLMN_Controller* create(long maxPlayer);
    using TienLenTable::init;
    bool init(long maxPlayer) override;

private:
    void on_fight_all_card(const Reply& reply);
    void on_new_match(const Reply& reply) override;
    void on_reset_match(const Reply& reply) override;
    void on_finish_match(const Reply& reply) override;
    int restorePlayer(int seat, const connection_object& state) override;
    void showResultSpecial(const SeatResult& result, int finishType) override;
    SummaryLine specialSummaryLine(const SeatResult& result) const override;

    void showResult(const SeatResult& result, int rank);
    void showRankLabel(int seat, int rank);
    void clearRankLabels();

    std::vector<engine::Ptr<engine::Node>> rankLabels_;
};
