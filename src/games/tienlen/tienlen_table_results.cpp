/*
 * Shows how a match ended: new balances, pictures, sound, the cards left and a summary table.
 * settle walks through the results in the reply and calls back for each occupied seat, and the
 * callback presents the result and returns the words for its row. The special finish goes this way
 * and then lays the special hand out at the centre. Medals and captions follow the players'
 * widgets.
 */
#include "games/tienlen/tienlen_table.h"

#include "app/media_cache.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/text/utf8.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/result_table.h"
#include "ui/transitions.h"
#include "ui/view.h"

using namespace tldl_namespace;
using engine::Vec2;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr float summarySeconds = 6;
constexpr float cardsLeftTextSeconds = 5;
/// A widget further than this from the middle line is at the top or bottom, and steps aside for its cards.
constexpr float sideSeatHeight = 100;
constexpr float asideX = 200;
/// Above the special hand.
constexpr Vec2 specialBigPosition{0, 80};
constexpr float popSeconds = 0.2f;
// With the two steps of popSeconds a picture lives about 0.2 + 0.2 + 3 = 3.4 seconds, so it goes
// before the summary does.
constexpr float restingSeconds = 3;
constexpr float peakScale = 2;
constexpr float restingScale = 1.5f;
/// Beside a seat a medal rests at its own size, and leaves the widget in sight.
constexpr float medalFit = 1 / restingScale;
/// The room between the screen's edge and the summary; a longer amount is shown smaller.
constexpr float widestAmount = 200;
/// A longer result text goes on in a second row.
constexpr size_t longestRow = 28;

const ResultTableDesign summaryDesign{.layout = "xml/game/tienlen/tienlen_sumary.xml",
                                      .columns = {"label_1", "label_2", "label_3"},
                                      .closingCommands = {cmd::__NEW_MATCH__, cmd::__RESET_MATCH__}};

// The length is counted in characters, not bytes, so an accented letter is not split. A text of 28
// stays whole and one of 40 becomes rows of 28 and 12. There is one break at most, so the second
// row can be longer than the first.
std::string inTwoRows(const std::string& text) {
    namespace utf8 = engine::utf8;
    if (utf8::length(text) <= longestRow)
        return text;
    return utf8::substring(text, 0, longestRow) + "\n" + utf8::substring(text, longestRow);
}

// Grows to twice `fit`, then settles at one and a half times. The medal's fit of 1 / 1.5 gives a
// peak of about 1.33 and a rest at 1.
engine::Action popUp(float fit = 1) {
    return act::sequence({act::scaleTo(popSeconds, peakScale * fit),
                          act::scaleTo(popSeconds, restingScale * fit), ui::removeAfter(restingSeconds)});
}

} // namespace

void TienLenTable::settle(const Reply& reply, const std::function<SummaryLine(const SeatResult&)>& show) {
    ResultTable* summary = ResultTable::create(summaryDesign);
    summary->updateRoomId(getRoomId(), false);
    ui::attach(this, summary);
    summary->getView()->runAction(ui::removeAfter(summarySeconds));
    visibleAllButtonControl(false);
    hideBadges();
    stopTimers();

    int row = 0;
    for (const connection_object& entry : reply.getObjects(key::__GAME_RESULT__)) {
        const SeatResult result(entry);
        // The seat number is checked before the lookup. An entry for an invalid or empty seat is
        // passed over: no money, no pictures, no row.
        const auto slot = checkSeat(result.seat) ? get_player_info_at(result.seat) : nullptr;
        if (!slot)
            continue;
        setPlayerMoney(result.seat, result.total);
        const SummaryLine line = show(result);
        // The result has been shown and the balance set by now, so a record without a name misses
        // only its row. `row` counts the lines written, not the entries, and the table gets no
        // gaps.
        if (slot->record->containsKey(key::__NICK__)) {
            summary->setLine(
                row++,
                {*slot->record->getString(key::__NICK__), std::to_string(line.money), inTwoRows(line.text)},
                isOwnSeat(result.seat));
        }
    }
    ui::refresh();
}

// The own seat gets the sound and the big picture, the others their cards left, except after a
// special hand. The money and the medal are for both.
void TienLenTable::present(const SeatResult& result, const ResultLook& look) {
    const bool own = isOwnSeat(result.seat);
    const bool special = look.kind == ResultLook::Kind::SpecialHand;
    showDeltaMoney(result.seat, result.change);
    if (own && !look.sound.empty())
        media_cache::play(look.sound);
    if (own && !look.pictures.big.empty()) {
        const Vec2 position = special ? specialBigPosition : Vec2{};
        // The backing is asked for before the picture that belongs on it. Without a big picture
        // there is no backing either.
        showPicture(result.won() ? "light_back.png" : "dark_back.png", position);
        showPicture(look.pictures.big, position);
    }
    if (!own && !special)
        showCardsLeft(result, look.kind == ResultLook::Kind::CardsAndCount);
    showMedal(look.pictures.small, result.seat);
}

// The seat must be occupied, since the player is used without a check.
void TienLenTable::showCardsLeft(const SeatResult& result, bool withCount) {
    engine::Node* widget = playerAt(result.seat)->getView();
    if (std::abs(widget->position().y) > sideSeatHeight)
        widget->setPositionX(asideX);
    for (int card : result.cardsLeft)
        move_card(card, result.seat, _show_card_finish_key_, common_point::atOnce);
    // The cards are laid out by now; only the count beside the widget depends on `withCount`, and
    // a count of zero is not shown.
    if (!withCount || result.cardsLeft.empty())
        return;
    engine::Node* box = effects_->showText(std::to_string(result.cardsLeft.size()) + text("LA"), {},
                                           Align::Center, engine::white, engine::black, effectTag, 0, 0);
    seatMarks_.follow(box, widget, seat_marks::Mark::Tag, box->scaleX());
    box->runAction(ui::removeAfter(cardsLeftTextSeconds));
}

void TienLenTable::showPicture(const std::string& frame, Vec2 position) {
    if (!frame.empty())
        effects_->showTextImage("pack/effects.plist", frame, position, Align::Center, effectTag, popUp());
}

void TienLenTable::showMedal(const std::string& frame, int seat) {
    if (frame.empty())
        return;
    engine::Node* medal =
        effects_->showTextImage("pack/effects.plist", frame, {}, Align::Center, effectTag, popUp(medalFit));
    // Gives the scale at rest, 1.5 * 1 / 1.5 = 1, because the popup is still changing the medal's
    // own scale.
    seatMarks_.follow(medal, playerAt(seat)->getView(), seat_marks::Mark::Medal, restingScale * medalFit);
}

void TienLenTable::showDeltaMoney(int seat, std::int64_t amount) {
    if (!playerAt(seat) || amount == 0)
        return;
    engine::Node* number = effects_->showNumber(amount, {}, Align::Center, effectTag);
    if (isOwnSeat(seat))
        placeEffect(number, _center_bundle_, ownDeltaMoneyKey);
    else
        placeEffect(number, seat, _show_delta_money_);
    // Fits the number at its resting scale and never enlarges it. A width of 400 gives 200 / 600,
    // a third, and rests 200 wide; a width of 100 would give 1.33, is capped at 1 and rests 150
    // wide.
    number->runAction(popUp(std::min(widestAmount / (number->width() * restingScale), 1.0f)));
}

void TienLenTable::placeEffect(engine::Node* effect, int id, int key) {
    link_node(effect, id, key, common_point::atOnce);
    un_link_node(effect);
}

void TienLenTable::on_finish_match_special(const Reply& reply) {
    const int finishType = reply.getInt(key::__FINIS_TYPE__);
    // settle calls the function before it returns, so capturing finishType by reference is enough.
    settle(reply, [&](const SeatResult& result) {
        showResultSpecial(result, finishType);
        return specialSummaryLine(result);
    });
    showSpecialCard(reply, key::__SET_SPECIAL__);
}

void TienLenTable::showResultSpecial(const SeatResult& result, int finishType) {
    present(result, specialLook(result, specialHandPictures(finishType)));
}

SummaryLine TienLenTable::specialSummaryLine(const SeatResult& result) const {
    return {result.outcomeText(), result.change};
}

// Hands of 4, 6 and 10 cards have a row of their own, and 12 or more share one. Any other size,
// such as 5, goes to the plain centre point.
int TienLenTable::specialHandKey(int size) const {
    switch (size) {
    case 4:
        return fourCardsKey;
    case 6:
        return sixCardsKey;
    case 10:
        return tenCardsKey;
    default:
        return size >= 12 ? twelveCardsKey : _center_key_;
    }
}

void TienLenTable::showSpecialCard(const Reply& reply, const std::string& key, float lift) {
    const Cards cards = readCards(reply, key, variant_.handSize);
    // The centre views are reused by index. Without clearing them first, a hand of six after one
    // of ten would leave the last four old cards in sight.
    takeAwayCenterCards();
    for (size_t index = 0; index < cards.size(); ++index) {
        CardController* card = data_.center_cards.at(static_cast<int>(index));
        card->getView()->setVisible(true);
        card->setValue(cards[index]);
        set_node_offset(card->getView(), {.y = lift, .scale = 0}, common_point::gliding);
        link_node(card->getView(), _center_bundle_, specialHandKey(tienlen::count(cards)),
                  common_point::gliding);
    }
}
