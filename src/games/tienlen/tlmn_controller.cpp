/*
 * Follows a match in which seats finish one after another. A seat that gets out receives a label
 * with its place, also when the table is restored; the labels are kept in rankLabels_ and cleared
 * at the finish, a new match or a reset. At the finish, the rank in a seat's record picks the
 * text, pictures and sound through lookOf.
 */
#include "games/tienlen/tlmn_controller.h"

#include "app/game_type.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "ui/transitions.h"

using namespace tldl_namespace;
namespace key = extparamskey;

namespace {

constexpr float rankLingerSeconds = 0.2f;

// The numbers are those of the rank field in replies, so they must not be renumbered here. Places
// count up from 1, and the two losing results are negative.
enum Rank { shutOut = -2, last = -1, unranked = 0, first = 1, second = 2, third = 3 };

struct RankLook {
    std::string text;
    Pictures pictures;
    /// When the place brought no money.
    std::string lossSound;
};

// An unranked seat or an unknown number gets an empty text, no pictures and no sound.
RankLook lookOf(int rank) {
    switch (rank) {
    case first:
        return {text("NHAT"), {"first.png", "first_small.png"}, "BET"};
    case second:
        return {text("NHI"), {"second.png", "second_small.png"}, "BET"};
    case third:
        return {text("BA"), {"third.png", "third_small.png"}, "BET"};
    case last:
        return {text("BET"), {"lowest.png", "lowest_small.png"}, "MOM"};
    case shutOut:
        return {text("THUA_CONG"), shutOutPictures, "MOM"};
    default:
        return {};
    }
}

// The amount comes from the record's own field for the change in the table, not from
// `result.change`.
SummaryLine summaryLine(const SeatResult& result, const std::string& place) {
    return {place + result.unplayedTwosText() + result.unplayedSetsText(),
            result.record.getMoney(key::__MONEY_CHANGE_IN_TABLE__)};
}

} // namespace

TLMN_Controller::TLMN_Controller()
    : TienLenTable({.game = &game_model::GameType::__TIEN_LEN_MIEN_NAM__,
                    .screenName = "play_tien_len_mien_name_screen",
                    .layout = "xml/game/tien_len_mien_nam.xml",
                    .joinsAtOnce = true}) {}

TLMN_Controller* TLMN_Controller::create(long maxPlayer) {
    return engine::createAndInit<TLMN_Controller>(maxPlayer);
}

bool TLMN_Controller::init(long maxPlayer) {
    command_handlers.add(cmd::__FIGHT_ALL_CARD__, this, &TLMN_Controller::on_fight_all_card);
    return TienLenTable::init(maxPlayer);
}

void TLMN_Controller::on_fight_all_card(const Reply& reply) {
    showRankLabel(reply.getInt(key::__SEAT__), reply.getInt(key::__RANK__));
}

void TLMN_Controller::on_new_match(const Reply& reply) {
    clearRankLabels();
    TienLenTable::on_new_match(reply);
}

void TLMN_Controller::on_reset_match(const Reply& reply) {
    clearRankLabels();
    TienLenTable::on_reset_match(reply);
}

// A seat with a place has no cards to play, so the count that the base restored gives way to 0.
// With rank 2, the seat gets the second-place label and the method returns 0; with rank 0, the
// base's count stands.
int TLMN_Controller::restorePlayer(int seat, const connection_object& state) {
    const int cardCount = TienLenTable::restorePlayer(seat, state);
    const int rank = state.getInt(key::__RANK__);
    if (rank == unranked)
        return cardCount;
    showRankLabel(seat, rank);
    return 0;
}

void TLMN_Controller::showRankLabel(int seat, int rank) {
    // showCaption can give no node, and then there is nothing to keep for clearing.
    if (engine::Node* label = showCaption(seat, lookOf(rank).text, {.seconds = -1, .scale = 1}))
        rankLabels_.emplace_back(label);
}

void TLMN_Controller::clearRankLabels() {
    // The exchange empties the list before the removals start, so a second call soon after does
    // not schedule the same labels again. They stay for another 0.2 seconds.
    for (engine::Node* label : std::exchange(rankLabels_, {}))
        label->runAction(ui::removeAfter(rankLingerSeconds));
}

void TLMN_Controller::on_finish_match(const Reply& reply) {
    clearRankLabels();
    settle(reply, [this](const SeatResult& result) {
        const int rank = result.record.getInt(key::__RANK__);
        showResult(result, rank);
        SummaryLine line = summaryLine(result, lookOf(rank).text);
        line.text += result.noteText();
        return line;
    });
}

// The place picks the pictures, but winning picks the sound: a second place that won plays "NHAT",
// and one that did not plays "BET".
void TLMN_Controller::showResult(const SeatResult& result, int rank) {
    const RankLook look = lookOf(rank);
    present(result, {look.pictures, result.won() ? "NHAT" : look.lossSound, ResultLook::Kind::Cards});
}

void TLMN_Controller::showResultSpecial(const SeatResult& result, int finishType) {
    // No change of money counts as a draw here, with its own pictures and no sound name; other
    // results are left to the base.
    if (result.change == 0)
        present(result, {drawPictures, "", ResultLook::Kind::SpecialHand});
    else
        TienLenTable::showResultSpecial(result, finishType);
}

SummaryLine TLMN_Controller::specialSummaryLine(const SeatResult& result) const {
    // A special hand ends the match without a ranking, so the line reads as first for a winner and
    // as last for anybody else.
    return summaryLine(result, lookOf(result.won() ? first : last).text);
}
