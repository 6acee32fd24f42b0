// Deposits, the end of a match, and ù.
#include "games/phom_maubinh_bacay/new_tala_controller.h"

#include "app/media_cache.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/result_table.h"
#include "ui/transitions.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace tala_namespace;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr int effectTag = 0;
constexpr float popSeconds = 0.2f;
// popUp multiplies both scales by the fit; this one also limits the large picture of the own rank.
constexpr float peakScale = 2;
constexpr float restingScale = 1.5f;
constexpr float numberSeconds = 1;
constexpr float rankSeconds = 4;
constexpr float ownRankSeconds = 0.5f;
constexpr float moveSeconds = 0.2f;
// The width a rank picture may have beside a seat once it rests, with restingScale already
// counted.
constexpr float smallRankWidth = 104;
constexpr float ownRankWidth = 260;
// The two values of the reply's "type" that have a picture of their own; any other value shows
// u_small.png.
constexpr int uKhan = 1;
constexpr int uTron = 4;
/// The rank of a loser in an ù finish.
constexpr int lowestRank = 3;

// The four columns take the four strings of writeResultLine in the same order.
const ResultTableDesign resultDesign{.layout = "xml/game/tala/tala_sumary.xml",
                                     .columns = {"label_1", "label_2", "label_3", "label_4"},
                                     .closingCommands = {cmd::__NEW_MATCH__}};

// A negative amount brings its own sign, so only a gain needs one added: 500 gives "+500", -500
// gives "-500" and 0 gives "0".
std::string moneyText(std::int64_t amount) {
    return fmt::format("{}{}", amount > 0 ? "+" : "", amount);
}

engine::Action popUp(float fit) {
    return act::sequence(
        {act::scaleTo(popSeconds, peakScale * fit), act::scaleTo(popSeconds, restingScale * fit)});
}

// The cases are tested by precedence: an ù hides everything else, then paying for all, and only
// then the rank counts. Any rank outside 0 to 2 is treated as last, where having a phom decides
// the picture.
const char* rankFrame(int rank, bool hasPhom, bool isU, int uType, bool paysAll) {
    if (isU)
        return uType == uKhan ? "u_khan_small.png" : uType == uTron ? "u_tron_small.png" : "u_small.png";
    if (paysAll)
        return "den_lang_small.png";
    switch (rank) {
    case 0:
        return "first.png";
    case 1:
        return "second.png";
    case 2:
        return "third.png";
    default:
        return hasPhom ? "lowest.png" : "mom.png";
    }
}

} // namespace

void New_TaLa_Controller::showDeltaMoney(const int& seat, const std::int64_t& change) {
    PlayerController* player = checkSeat(seat) ? playerAt(seat) : nullptr;
    if (!player)
        return;
    engine::Node* number =
        effects->showNumber(change, player->getView()->position(), Align::Center, effectTag);
    number->runAction(popUp(1));
    const bool own = isOwnSeat(seat);
    // The own seat shows its number in _user_bundle, the others under their seat number. The
    // one-second wait before removal starts when the glide has ended, not now.
    link_node(number, own ? _user_bundle : seat, _numbers_key, gliding, {}, common_point::byDistance,
              [number] { number->runAction(ui::removeAfter(numberSeconds)); });
    // The link only serves to start the flight. The point is given up at once, since the number
    // removes itself and must not keep the place taken.
    un_link_node(number);
}

// Shows the rank beside the seat, and for the own seat a second, larger picture as well. Both are
// removed after rankSeconds.
void New_TaLa_Controller::showRank(const int& seat, const int& rank, const bool& has_phom, const bool& is_u,
                                   const int& u_type, const bool& pays_all) {
    PlayerController* player = checkSeat(seat) ? playerAt(seat) : nullptr;
    if (!player)
        return;
    const std::string frame = rankFrame(rank, has_phom, is_u, u_type, pays_all);
    engine::Node* image = effects->showTextImage("pack/effects.plist", frame, player->getView()->position(),
                                                 Align::Center, effectTag, act::delay(0));
    // Beside a seat every rank rests at the size of a small one, and leaves the widget in sight.
    const float fit = std::min(smallRankWidth / (image->width() * restingScale), 1.0f);
    // A picture 208 wide has a fit of 104 / 312, a third: it grows to about 139 and rests at 104.
    // A small picture keeps a fit of 1.
    image->runAction(popUp(fit));
    // The final scale is handed over because popUp has only just started, so the picture's present
    // scale is not the one it will rest at.
    seatMarks_.follow(image, player->getView(), seat_marks::Mark::Medal, restingScale * fit);
    image->runAction(ui::removeAfter(rankSeconds));
    if (isOwnSeat(seat)) {
        engine::Node* big =
            effects->showTextImage("pack/effects.plist", frame, {}, Align::Center, effectTag, act::delay(0));
        // A large picture grows less, and leaves the cards on the table in sight.
        const float grown = std::min(peakScale, ownRankWidth / big->width());
        // A picture 200 wide grows to 1.3, while one 100 wide would need 2.6 and stops at 2. The
        // easing overshoots a little before it settles.
        big->runAction(act::easeBackOut(act::scaleTo(ownRankSeconds, grown)));
        big->runAction(ui::removeAfter(rankSeconds));
    }
}

// The reply's seat gives the cards away, and each deposit's target owns the meld that receives
// them.
void New_TaLa_Controller::on_show_deposit(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    if (!checkPlayer(seat, "show_deposit"))
        return;
    media_cache::play("GUI_BAI");
    for (const connection_object& deposit : reply.getObjects("list_deposit")) {
        const int target = deposit.intOr("target", common_game_card::noSeat);
        // A bad target costs only its own deposit, whereas a bad giver above ends the whole reply.
        if (!checkPlayer(target, "target"))
            continue;
        for (int card : readCards(deposit, key::__CARDS__)) {
            // A raised card has to lose its offset and its place in the selection before it leaves
            // the hand, since unselect does not lower it.
            set_node_offset(viewOf(card), common_point::noOffset, atOnce);
            unselect(card);
            // Cards of another player first get a place at that player's hand, so the glide starts
            // there. Own cards start from where they lie.
            if (!isOwnSeat(seat))
                move_card(card, seat, _on_hand_card_key, atOnce);
            move_card(card, target, phomKey(deposit.intOr("phom_id", 0)), gliding, {}, moveSeconds);
        }
    }
}

ResultTable* New_TaLa_Controller::openResults() {
    ResultTable* results = ResultTable::create(resultDesign);
    // Bound to this table's room, so that no other room's "new_match" closes it.
    results->updateRoomId(getRoomId(), false);
    ui::attach(this, results);
    return results;
}

// Needs a seat that settle has accepted, because the player's record is read without a test. With
// a change of -300 and 100 eaten, the columns after the name show "+100", the outcome with "-300",
// and the sum "-200".
void New_TaLa_Controller::writeResultLine(ResultTable& results, int& line, const ResultEntry& entry,
                                          const std::string& outcome) {
    const bool own = isOwnSeat(entry.seat);
    const auto slot = get_player_info_at(entry.seat);
    // The counter belongs to the caller and moves only when a line is written, so a skipped entry
    // leaves no empty line.
    results.setLine(line++,
                    {slot->record->textOr(extparamskey::__NICK__, ""), moneyText(entry.eaten),
                     outcome + " : " + moneyText(entry.change), moneyText(entry.change + entry.eaten)},
                    own);
}

void New_TaLa_Controller::endOfMatch() {
    showBottom(false, false);
    stopTimers();
}

// A missing amount becomes 0 and a missing seat becomes noSeat, which is left for settle to judge.
New_TaLa_Controller::ResultEntry New_TaLa_Controller::readEntry(const connection_object& entry) {
    const auto amount = [&](const char* name) { return entry.moneyOr(name, 0); };
    return {entry.intOr(key::__SEAT__, common_game_card::noSeat), amount("money_change"), amount("eat_money"),
            amount("total_money")};
}

// Shows the change and sets the player's money to the total sent, rather than adding the change to
// the old amount. On false the callers skip the entry, its rank and its line.
bool New_TaLa_Controller::settle(const ResultEntry& entry) {
    if (!checkPlayer(entry.seat, "game_result"))
        return false;
    showDeltaMoney(entry.seat, entry.change);
    setPlayerMoney(entry.seat, entry.total);
    return true;
}

// Ends a match that was played out: every accepted entry gets its money, rank and result line, and
// the others' remaining cards are turned up.
void New_TaLa_Controller::on_finish_match(const Reply& reply) {
    clearSelection();
    ResultTable* results = openResults();
    // The cast relies on each slot of this table being a tala_player_info.
    for (const auto& slot : getTableData().players)
        static_cast<tala_player_info&>(*slot).hand_card->getView()->setVisible(false);

    int line = 0;
    for (const connection_object& record : reply.getObjects("game_result")) {
        const ResultEntry entry = readEntry(record);
        // An entry without a rank counts as last.
        const int rank = record.intOr("finish_rank", lowestRank);
        const bool hasPhom = record.intOr("is_have_phom", 0) == 1;
        if (!settle(entry))
            continue;
        showRank(entry.seat, rank, hasPhom, false, 0, false);
        // Follows the same rule as rankFrame, so the word in the table agrees with the picture:
        // only in last place does it matter whether there is a phom.
        const char* word = rank == 0   ? "NHAT"
                           : rank == 1 ? "NHI"
                           : rank == 2 ? "BA"
                           : hasPhom   ? "BET"
                                       : "MOM";
        const bool own = isOwnSeat(entry.seat);
        // Second place sounds as third does.
        if (own)
            media_cache::play(rank == 0 ? "NHAT" : rank <= 2 ? "BA" : hasPhom ? "BET" : "MOM");
        writeResultLine(*results, line, entry, text(word));
        if (!own) {
            // Only the others' cards need showing. Each is placed at its owner's hand first, so
            // that it glides out from there.
            for (int card : readCards(record, "card_remain")) {
                move_card(card, entry.seat, _on_hand_card_key, atOnce);
                move_card(card, entry.seat, _ngua_bai_key, gliding);
            }
        }
    }
    endOfMatch();
}

void New_TaLa_Controller::on_finish_by_u(const Reply& reply) {
    ResultTable* results = openResults();
    const int winner = reply.intOr("player_u", common_game_card::noSeat);
    // Unless one player pays for all, this stays noSeat and the losers get the ordinary picture of
    // the last rank.
    const int payer = reply.boolOr("is_pay_for_all", false)
                          ? reply.intOr("last_player_fight", common_game_card::noSeat)
                          : common_game_card::noSeat;
    // Shown outside the loop because the type of the ù is in the reply itself and not in the
    // entries; the loop therefore leaves the winner's rank out.
    showRank(winner, 0, true, true, reply.intOr("type", 0), false);
    int line = 0;
    for (const connection_object& record : reply.getObjects("game_result")) {
        const ResultEntry entry = readEntry(record);
        if (!settle(entry))
            continue;
        const bool won = entry.seat == winner;
        // A phom is passed as present, so a loser gets lowest.png and never mom.png. The payer's
        // picture comes before either.
        if (!won)
            showRank(entry.seat, lowestRank, true, false, 0, entry.seat == payer);
        if (isOwnSeat(entry.seat))
            media_cache::play(won ? "U" : "BET");
        writeResultLine(*results, line, entry, text(won ? "U" : "BET"));
    }
    // Tested again here, because the loop settles only the seats that are listed in the results.
    if (checkPlayer(winner, "player_u")) {
        const std::vector<Cards> melds = readMelds(reply, "list_phom");
        for (size_t index = 0; index < melds.size(); ++index) {
            for (int card : melds[index]) {
                // A card not yet in sight starts at the winner's hand; a visible one glides from
                // where it is.
                if (!viewOf(card)->visible())
                    move_card(card, winner, _on_hand_card_key, atOnce);
                move_card(card, winner, phomKey(static_cast<int>(index)), gliding, {}, moveSeconds);
            }
        }
    }
    // The own melds lie beside the hand, where the results would cover them.
    if (isOwnSeat(winner))
        results->comeInAtTop();
    endOfMatch();
}
