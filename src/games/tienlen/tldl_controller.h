#pragma once

#include "games/tienlen/hand_searches.h"
#include "games/tienlen/tienlen_table.h"

/// Tiến lên đếm lá: the first player out wins, and the others pay by the cards they have left.
class TLDL_Controller : public TienLenTable, public tienlen::TienLenSearches<TLDL_Controller> {
public:
    TLDL_Controller();
    static TLDL_Controller* create(long maxPlayer);

private:
    void on_finish_match(const Reply& reply) override;
    SummaryLine specialSummaryLine(const SeatResult& result) const override;
    void showResult(const SeatResult& result);
};
