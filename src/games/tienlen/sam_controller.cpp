/*
 * Runs a Sâm table on top of `TienLenTable`, adding a declaration phase between the deal and play.
 * The deal starts the clock and swaps the turn buttons for the declaration buttons; a press only
 * sends the choice, and the captions follow from the room's replies. When the room closes the
 * phase, the clock stops, the turn is handed out and the turn buttons come back. At the end of a
 * match the handlers pass `settle` a callback that shows one seat's result and returns its summary
 * line.
 */
#include "games/tienlen/sam_controller.h"

#include "app/game_type.h"
#include "games/tienlen/rules/sam_rules.h"
#include "games/tienlen/sam_clock_controller.h"
#include "net/requests.h"
#include "ui/view.h"

using namespace tldl_namespace;
using tienlen::Cards;
using Kind = ResultLook::Kind;
namespace key = extparamskey;

namespace {

/// The "bg_control_N" that hold the buttons of the declaration.
constexpr int declineControl = 6;
// This is the highest control number, so `controlCount` must be at least 7 for
// `visibleAllButtonControl` to reach it.
constexpr int declareControl = 7;

constexpr float declarationSeconds = 3;
constexpr float lastCardSeconds = 2;

const Pictures samWonPictures{"thang_sam.png", "thang_sam_small.png"};
const Pictures samLostPictures{"thuasam.png", "thuasam_smallandroid.png"};
const Pictures samFinedPictures{"phat_sam.png", "phat_sam_small.png"};

// An unlisted type gives empty names, so no picture is shown. The numbering differs from that of
// `specialHandPictures`: 2 is a four of a kind here but 3 or 6 there.
Pictures samHandPictures(int finishType) {
    switch (finishType) {
    case 1:
        return {"sanhrong_big.png", "sanh_rong_small.png"};
    case 2:
        return {"tuquy_big.png", "tuquy_small.png"};
    case 3:
        return {"5doi.png", "5doi.png"};
    case 4:
        return {"3sam.png", "3sam.png"};
    case 5:
        return {"donghoa.png", "donghoa_smallandroid.png"};
    default:
        return {};
    }
}

/// `negligentSeat` let the player after it go out with a last card; `lastTwoSeat` kept a two for the end.
std::string lineText(const SeatResult& result, int negligentSeat, int lastTwoSeat) {
    // The first match decides, so the seat that kept a two gets this text whatever its change of
    // money.
    if (result.seat == lastTwoSeat)
        return text("THOI_2_CUOI");
    if (result.won())
        return text("THANG");
    // Zero change reads as a draw only when no seat was negligent. Otherwise such a seat falls
    // through to the count of its cards, followed by its unplayed twos and sets, if it has some.
    if (result.change == 0 && negligentSeat == common_game_card::noSeat)
        return text("HOA");
    return result.cardsLeftText() + result.unplayedTwosText() + result.unplayedSetsText();
}

} // namespace

Sam_Controller::Sam_Controller()
    : TienLenTable({.game = &game_model::GameType::__SAM__,
                    .screenName = "play_sam_screen",
                    .layout = "xml/game/sam/sam.xml",
                    .handSize = 10,
                    .controlCount = 7,
                    .joinsAtOnce = true}) {}

Sam_Controller* Sam_Controller::create(long maxPlayer) {
    return engine::createAndInit<Sam_Controller>(maxPlayer);
}

// The base call comes first because it loads the view in which the touch names and "game_center"
// are looked up. The clock is created here, before a reply can use it, and hides itself until a
// deal starts it.
bool Sam_Controller::init(long maxPlayer) {
    TienLenTable::init(maxPlayer);
    ui::onTouch(this, "bao_sam_touch", &Sam_Controller::on_bao_sam_touch);
    ui::onTouch(this, "huy_bao_touch", &Sam_Controller::on_huy_bao_touch);
    command_handlers.add(cmd::__SAM__, this, &Sam_Controller::on_sam);
    command_handlers.add(cmd::__FINISH_SAM__, this, &Sam_Controller::on_finish_sam);
    command_handlers.add(cmd::__FINISH_BY_PENALTY_SAM__, this, &Sam_Controller::on_finish_by_penalty_sam);
    clock_ = engine::createAndInit<Sam_Clock_Controller>();
    ui::attach(this, clock_, ui::find(this, "game_center"));
    return true;
}

Cards Sam_Controller::findAnswer(const Cards& table) const {
    return tienlen::sam::findAnswer(hand_, table);
}

void Sam_Controller::suggetsSelectedCard(const Cards& selection, int touched) {
    raiseCards(tienlen::sam::complete(hand_, tableCards_, selection, touched));
}

void Sam_Controller::on_deal_card(const Reply& reply) {
    // The wait arrives in milliseconds and the clock takes whole seconds: 15000 gives 15, and
    // 15900 also gives 15.
    clock_->startCountClock(reply.getInt(key::__TIME_WAIT_SAM__) / 1000);
    deal(reply);
    // A spectator sees the clock but gets no declaration buttons.
    if (seated()) {
        showDeclarationButtons(true);
        enableDeclarationButtons(true);
    }
}

// The two pairs of controls are exclusive: passing and playing are hidden while declaring, and the
// reverse. Both the buttons and their backgrounds are switched for the turn pair.
void Sam_Controller::showDeclarationButtons(bool declaring) {
    ui::setVisible(this, "button_boluot", !declaring);
    ui::setVisible(this, "button_danh", !declaring);
    setControlVisible(passControl, !declaring);
    setControlVisible(playControl, !declaring);
    setControlVisible(declineControl, declaring);
    setControlVisible(declareControl, declaring);
}

// The first call also registers both buttons with the base class; until then `isPressed` answers
// false for them.
void Sam_Controller::enableDeclarationButtons(bool enabled) {
    enableButton("button_huy_bao", enabled);
    enableButton("button_bao_sam", enabled);
}

void Sam_Controller::on_bao_sam_touch(engine::Widget*, engine::TouchPhase phase) {
    if (isPressed("button_bao_sam", phase))
        declare(true);
}

void Sam_Controller::on_huy_bao_touch(engine::Widget*, engine::TouchPhase phase) {
    if (isPressed("button_huy_bao", phase))
        declare(false);
}

// Nothing changes on screen here. The caption and the disabled buttons wait for the room's reply,
// which `on_sam` reads from the same key, with 1 for a declaration and 0 for a refusal.
void Sam_Controller::declare(bool sam) {
    net::sendToRoom(this, cmd::__GAME__, cmd::__SAM__, {{key::__NOTIFY__, sam ? 1 : 0}});
}

void Sam_Controller::announce(int seat, const char* textKey, float seconds) {
    showCaption(seat, text(textKey), {.seconds = seconds, .scale = 0.8f});
}

void Sam_Controller::on_sam(const Reply& reply) {
    const int seat = reply.getInt(key::__SEAT__);
    const bool declared = reply.getInt(key::__NOTIFY__) != 0;
    // Only the local player's own refusal disables the buttons; another seat's refusal must leave
    // the local choice open.
    if (!declared && isOwnSeat(seat))
        enableDeclarationButtons(false);
    announce(seat, declared ? "BAO_SAM" : "HUY_SAM", declarationSeconds);
}

// Ends the declaration phase for everybody at the table, spectators included. The turn buttons
// return only for a seated player who holds cards, so one who sat down without a hand keeps the
// buttons as they were.
void Sam_Controller::on_finish_sam(const Reply& reply) {
    clock_->stopCounting();
    giveTurn(reply.getInt(key::__FIGHT_TURN__));
    if (seated() && !hand_.empty())
        showDeclarationButtons(false);
    announce(reply.getInt(key::__PLAYER_SAM_ID__), "BAO_SAM", declarationSeconds);
}

void Sam_Controller::on_fight(const Reply& reply) {
    // The warning of a last card is shown only for a play that the room accepted. A reply without
    // the notify field counts as no warning.
    if (reply.getInt(key::__CAN_FIGHT__) == 1 && reply.boolOr(key::__NOTIFY_ONE_CARD__, false))
        announce(reply.getInt(key::__PLAYER_FIGHT__), "BAO_1", lastCardSeconds);
    // The base class still handles every reply, accepted or not.
    TienLenTable::on_fight(reply);
}

void Sam_Controller::on_finish_match(const Reply& reply) {
    const bool declared = reply.getInt(key::__MATCH_TYPE__) != 0;
    const int negligentSeat = reply.getInt(key::__PENALTY_NOTIFY_ONE__);
    const int lastTwoSeat = reply.getInt(key::__PENALTY_FIGHT_TWO__);
    // The callback captures by reference the locals read above, so it must be run before this
    // method returns and not be stored.
    settle(reply, [&](const SeatResult& result) {
        if (declared)
            showResultSam(result);
        else
            showResult(result, result.seat == negligentSeat || result.seat == lastTwoSeat);
        return SummaryLine{lineText(result, negligentSeat, lastTwoSeat), result.change};
    });
}

void Sam_Controller::on_finish_match_special(const Reply& reply) {
    TienLenTable::on_finish_match_special(reply);
    clock_->stopCounting();
}

void Sam_Controller::on_finish_by_penalty_sam(const Reply& reply) {
    // The sign of the change of money alone tells the two sides apart: above zero is the winner,
    // while zero or less is shown as fined.
    settle(reply, [this](const SeatResult& result) {
        showResultPenalty(result);
        return SummaryLine{text(result.won() ? "THANG_SAM" : "PHAT_SAM"), result.change};
    });
    clock_->stopCounting();
}

// The order matters. A seat that still holds all ten cards gets the shut-out look even when it
// also pays for all, because that test comes first. With three cards left, `paysForAll` chooses
// between the two loss pictures, and the sound stays the same.
void Sam_Controller::showResult(const SeatResult& result, bool paysForAll) {
    if (result.won())
        present(result, {winPictures, "NHAT", Kind::CardsAndCount});
    else if (tienlen::count(result.cardsLeft) == variant_.handSize)
        present(result, {shutOutPictures, "MOM", Kind::CardsAndCount});
    else
        present(result, {paysForAll ? paysForAllPictures : lossPictures, "BET", Kind::CardsAndCount});
}

void Sam_Controller::showResultSam(const SeatResult& result) {
    present(result, result.won() ? ResultLook{samWonPictures, "NHAT", Kind::CardsAndCount}
                                 : ResultLook{samLostPictures, "MOM", Kind::CardsAndCount});
}

void Sam_Controller::showResultPenalty(const SeatResult& result) {
    present(result, result.won() ? ResultLook{samWonPictures, "U", Kind::Cards}
                                 : ResultLook{samFinedPictures, "BET", Kind::Cards});
}

// Only the winner's look uses the hand's pictures; `specialLook` gives the others a fixed one.
void Sam_Controller::showResultSpecial(const SeatResult& result, int finishType) {
    present(result, specialLook(result, samHandPictures(finishType)));
}

int Sam_Controller::specialHandKey(int size) const {
    // Just the base class's centre key is replaced, and its other answers pass through unchanged.
    const int key = TienLenTable::specialHandKey(size);
    return key == _center_key_ ? tenCardsKey : key;
}
