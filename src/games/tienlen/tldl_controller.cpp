/*
 * Settles a match where a loser's summary line lists what was left unplayed. A finish reply goes
 * through settle, whose callback shows the seat's pictures and returns its line; special hands get
 * their line from specialSummaryLine, built by the same helper but without the three of spades or
 * the note.
 */
#include "games/tienlen/tldl_controller.h"

#include "app/game_type.h"
#include "net/extparamskey.h"

using namespace tldl_namespace;

namespace {

// A winner gets the bare outcome; otherwise the unplayed twos, the three of spades and the sets
// follow it, in that order.
std::string lineText(const SeatResult& result, bool heldThreeOfSpades) {
    if (result.won())
        return result.outcomeText();
    return result.outcomeText() + result.unplayedTwosText() + (heldThreeOfSpades ? text("THOI_3B") : "") +
           result.unplayedSetsText();
}

} // namespace

TLDL_Controller::TLDL_Controller()
    : TienLenTable({.game = &game_model::GameType::__TIEN_LEN_DEM_LA__,
                    .screenName = "play_tien_len_dem_la_screen",
                    .layout = "xml/game/tldl.xml"}) {}

TLDL_Controller* TLDL_Controller::create(long maxPlayer) {
    return engine::createAndInit<TLDL_Controller>(maxPlayer);
}

void TLDL_Controller::on_finish_match(const Reply& reply) {
    settle(reply, [this](const SeatResult& result) {
        showResult(result);
        const bool heldThreeOfSpades = result.record.getBool(extparamskey::__REMAIN_THREE_CUB__);
        return SummaryLine{lineText(result, heldThreeOfSpades) + result.noteText(), result.change};
    });
}

SummaryLine TLDL_Controller::specialSummaryLine(const SeatResult& result) const {
    return {lineText(result, false), result.change};
}

void TLDL_Controller::showResult(const SeatResult& result) {
    // As many cards left as were dealt means that the seat has not played one.
    const bool shutOut = tienlen::count(result.cardsLeft) == variant_.handSize;
    present(result,
            shutOut ? countedLook(result, shutOutPictures, "MOM") : countedLook(result, lossPictures, "BET"));
}
