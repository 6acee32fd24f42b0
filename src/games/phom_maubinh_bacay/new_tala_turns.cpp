// The deal, the turns, and the show of melds.
#include "games/phom_maubinh_bacay/new_tala_controller.h"

#include "app/media_cache.h"
#include "app/navigation.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"

#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"
#include <utility>

using namespace tala_namespace;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

// Card i of a hand appears after i * 0.05 seconds and is given a flight of 0.05 + i * 0.01. For
// the tenth card, i = 9, that is a delay of 0.45 and a flight of 0.14.
constexpr float dealInterval = 0.05f;
constexpr float firstFlightSeconds = 0.05f;
constexpr float extraFlightSeconds = 0.01f;
constexpr float moveSeconds = 0.2f;
// Stands for a missing card in replies, in eatableCard and in sentPlay_.
constexpr int noCard = -1;

} // namespace

void New_TaLa_Controller::on_phom_deal_card(const Reply& reply) {
    effects->clearAllEffect();
    stopCountdown();
    for (const auto& slot : getTableData().players) {
        // A seat without a player has no record.
        if (slot->record)
            slot->record->putInt(tala_player_state, 1);
    }
    manageFakeCard();
    // Kept for the whole match: until the first turn arrives, mayPlay reads from it who starts.
    data_.match_timing = reply;
    data_.deck->setNumber(std::clamp(reply.intOr("number_card_remain", 0), 0, deckSize));
    const int starter = reply.intOr(key::__FIGHT_TURN__, common_game_card::noSeat);

    if (seated()) {
        showBottom(true, false);
        const Cards cards = readCards(reply, key::__CARDS__);
        if (cards.size() > handSize)
            engine::log::warning("A hand of {} cards is dealt; the first {} are taken", cards.size(),
                                 handSize);
        for (size_t i = 0; i < cards.size() && i < handSize; ++i) {
            const auto order = static_cast<float>(i);
            engine::Node* view = viewOf(cards[i]);
            // The card is put on the deck first only to give its flight a starting point. It then
            // gives up that place and stays hidden until its turn in the deal.
            move_card(cards[i], _center_bundle, _remain_card_key, atOnce);
            un_link_node(view);
            view->setVisible(false);
            link_node(view, _user_bundle, _user_cards_key, gliding,
                      act::sequence({act::delay(order * dealInterval), act::show()}),
                      firstFlightSeconds + order * extraFlightSeconds);
        }
        // Forgets the last turn of the match before. While this is empty, mayPlay goes by the
        // starter instead of a list of allowed cards.
        data_.turn_info = {};
        // The first player plays without drawing.
        enterPhase(isOwnSeat(starter) ? playCard : othersTurn, false);
    }
    // One timer covers both drawing and playing, so the two times are added.
    startTimer(starter, timing("draw_time") + timing("fight_time"));

    int fake = 0;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (!playerAt(seat))
            continue;
        if (isOwnSeat(seat))
            continue;
        // k starts again at each seat, so all seats are dealt to at the same time, while fake runs
        // on and no card is used for two seats. The deal stops early if the fake cards run out.
        for (int k = 0; k < othersHandSize && fake < data_.fake_cards.size(); ++k, ++fake) {
            engine::Node* view = data_.fake_cards.at(fake)->getView();
            const auto order = static_cast<float>(k);
            view->setVisible(false);
            link_node(view, _center_bundle, _remain_card_key, atOnce);
            // The card becomes visible and sounds after its delay, and hides again on arrival, as
            // it only pictures the deal.
            link_node(view, seat, _on_hand_card_key, gliding,
                      act::sequence({act::delay(order * dealInterval), act::show(),
                                     act::call([] { media_cache::play("CHIA_BAI"); })}),
                      firstFlightSeconds + order * extraFlightSeconds, [view] { view->setVisible(false); });
            un_link_node(view);
        }
    }
    movePlayersToPlay();
    data_.playing = true;
}

// Opens a turn. The reply is kept because drawing, eating and playing all look up in it what this
// turn allows.
void New_TaLa_Controller::on_fight_turn(const Reply& reply) {
    data_.turn_info = reply;
    media_cache::play("DEM_GIO");
    const int seat = reply.intOr(key::__FIGHT_TURN__, common_game_card::noSeat);
    const bool canEat = reply.intOr("can_eat", 0) == 1;
    const bool own = isOwnSeat(seat);
    if (own) {
        data_.deck->showArrow(true);
        // The phase is drawOrEat even when nothing can be eaten; canEat only decides whether the
        // eat button shows.
        enterPhase(drawOrEat, canEat);
    } else if (seated()) {
        enterPhase(othersTurn, false);
    }
    startTimer(seat, timing("draw_time") + timing("fight_time"));
    if (canEat && own) {
        // The arrows point out the hinted cards together with the played card they would be eaten
        // with.
        for (int card : readCards(reply, "card_hint"))
            cardWithId(card)->showArrow(true);
        if (const int eatable = eatableCard(); eatable != noCard)
            cardWithId(eatable)->showArrow(true);
    }
}

// Sets the state and all five buttons together. Other handlers write the state directly and name
// only the buttons they change.
void New_TaLa_Controller::enterPhase(int state, bool canEat) {
    data_.state = state;
    setButtons({{"bocbai_button", state == drawOrEat},
                {"anbai_button", state == drawOrEat && canEat},
                {"haphom_button", false},
                {"xepbai_button", true},
                {"danhbai_button", state == playCard}});
}

// Reads the last accepted play, since on_fight stores nothing when a play is refused. Before any
// play there is no card to return.
int New_TaLa_Controller::eatableCard() const {
    const Cards cards = readCards(data_.last_fight, key::__CARDS__);
    return cards.empty() ? noCard : cards.front();
}

// Draws without waiting for the answer: the turn's reply may already name the card, so it can fly
// to the hand at once.
void New_TaLa_Controller::on_bocbai_touch(engine::Widget*, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || data_.state != drawOrEat || !seated())
        return;
    if (const Cards drawn = checkedCards({data_.turn_info.intOr("card_draw", noCard)}, "card_draw");
        !drawn.empty()) {
        move_card(drawn[0], _center_bundle, _remain_card_key, atOnce);
        move_card(drawn[0], _user_bundle, _user_cards_key, gliding, {}, moveSeconds);
    }
    // Leaves drawOrEat before the answer comes, so a second touch can neither draw again nor eat.
    data_.state = drawOrEatSent;
    net::sendToRoom(this, cmd::__GAME__, "draw", {{key::__SEAT__, ownSeat()}});
    hideAllArrows();
}

// Confirms a draw. The own seat moves on to playing; for another seat a card flies to the hand
// without being shown.
void New_TaLa_Controller::on_draw(const Reply& reply) {
    data_.deck->setNumber(std::clamp(reply.intOr("number_card_remain", 0), 0, deckSize));
    media_cache::play("BOC_BAI");
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    if (isOwnSeat(seat)) {
        // A card that on_bocbai_touch has already brought to the hand is visible and is not flown
        // a second time. This flight is for a draw whose card was not known before.
        if (const Cards drawn =
                reply.containsKey("card") ? checkedCards({reply.getInt("card")}, "card") : Cards{};
            !drawn.empty() && !viewOf(drawn[0])->visible()) {
            move_card(drawn[0], _center_bundle, _remain_card_key, atOnce);
            move_card(drawn[0], _user_bundle, _user_cards_key, gliding, {}, moveSeconds);
        }
        data_.state = playCard;
        setButtons({{"bocbai_button", false}, {"anbai_button", false}, {"danhbai_button", true}});
    } else if (checkPlayer(seat, "draw")) {
        // One view serves the draws of all the other players: it is shown at the deck, flies to
        // the seat and hides on arrival.
        engine::Node* view = data_.draw_card->getView();
        view->setVisible(true);
        link_node(view, _center_bundle, _remain_card_key, atOnce);
        link_node(view, seat, _on_hand_card_key, gliding, {}, common_point::byDistance,
                  [view] { view->setVisible(false); });
        un_link_node(view);
    }
    hideAllArrows();
}

// Reached from the eat button and from a tap on the card itself, so the conditions are tested here
// rather than by the callers.
void New_TaLa_Controller::eat_card() {
    if (data_.state != drawOrEat || data_.turn_info.intOr("can_eat", 0) != 1)
        return;
    const int card = eatableCard();
    if (card == noCard)
        return;
    move_card(card, _user_bundle, _user_cards_key, gliding, {}, moveSeconds);
    cardWithId(card)->setMark(true);
    hideAllArrows();
    // The play button already shows, but on_danhbai_touch waits for playCard, which on_player_eat
    // sets when the answer arrives.
    data_.state = drawOrEatSent;
    setButtons({{"bocbai_button", false}, {"anbai_button", false}, {"danhbai_button", true}});
    // Has to follow the move, because arrange works on the cards in the hand. The card joins
    // eaten_cards only in on_player_eat, which arranges once more.
    arrange();
    net::sendToRoom(this, cmd::__GAME__, "eat", {{key::__SEAT__, ownSeat()}});
}

void New_TaLa_Controller::on_anbai_touch(engine::Widget*, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Ended)
        eat_card();
}

void New_TaLa_Controller::on_player_eat(const Reply& reply) {
    const Cards card = checkedCards({reply.intOr("card", noCard)}, "card");
    const int eater = reply.intOr(key::__FIGHT_TURN__, common_game_card::noSeat);
    if (card.empty() || !checkPlayer(eater, "player_eat"))
        return;
    cardWithId(card[0])->showArrow(false);
    media_cache::play("AN_BAI_RAC");
    if (isOwnSeat(eater)) {
        // A repeated reply must not list the same card twice, as arrange takes this list into
        // account.
        if (!contains(data_.eaten_cards, card[0]))
            data_.eaten_cards.push_back(card[0]);
        // After eat_card the card already lies in the hand and stays there. It is moved only if it
        // is hidden, has no place, or lies in another bundle.
        if (!viewOf(card[0])->visible() || !placeOf(viewOf(card[0])) ||
            placeOf(viewOf(card[0]))->bundle != _user_bundle)
            move_card(card[0], _user_bundle, _user_cards_key, gliding, {}, moveSeconds);
        cardWithId(card[0])->setMark(true);
        setButtons({{"bocbai_button", false}, {"anbai_button", false}, {"danhbai_button", true}});
        data_.state = playCard;
        arrange();
    } else {
        move_card(card[0], eater, _eat_card_key, gliding, {}, moveSeconds);
    }
    if (!data_.selected_cards.empty() && data_.selected_cards.front() == card[0])
        clearSelection();
}

// During a turn only the drawn card or one on the turn's list may be played. Before the first turn
// the starter may play any card, and nobody else may play.
bool New_TaLa_Controller::mayPlay(int card) const {
    if (!data_.turn_info.entries().empty()) {
        return data_.turn_info.intOr("card_draw", noCard) == card ||
               contains(readCards(data_.turn_info, "list_card_can_fight"), card);
    }
    return !data_.match_timing.entries().empty() &&
           isOwnSeat(data_.match_timing.intOr(key::__FIGHT_TURN__, common_game_card::noSeat));
}

// Plays the last selected card and moves it to the table before the answer; on_fight either
// confirms it or takes it back.
void New_TaLa_Controller::on_danhbai_touch(engine::Widget*, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || data_.state != playCard || data_.selected_cards.empty())
        return;
    if (data_.turn_info.entries().empty() && data_.match_timing.entries().empty())
        return;
    const int card = data_.selected_cards.back();
    // A card that is not allowed only clears the selection; nothing is sent.
    if (!mayPlay(card))
        return clearSelection();
    data_.card_held = false;
    set_node_offset(viewOf(card), common_point::noOffset, gliding);
    move_card(card, ownSeat(), _fight_card_key, gliding, {}, moveSeconds);
    net::sendToRoom(this, cmd::__GAME__, cmd::__FIGHT__,
                    {{key::__SEAT__, ownSeat()}, {key::__CARDS__, Cards{card}}});
    // Remembered so that a refusal can return this very card to the hand.
    sentPlay_ = card;
    data_.state = cardPlayed;
    // Comes after the move: the played card is out of the hand by now, so only other selected
    // cards are lowered.
    clearSelection();
}

// Handles both answers to a play. A refusal is dealt with first, before the seat and the number of
// cards are looked at.
void New_TaLa_Controller::on_fight(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    const Cards cards = readCards(reply, key::__CARDS__);
    if (reply.intOr(key::__CAN_FIGHT__, 0) != 1) {
        // The refused card goes back to the hand, and the player chooses again; what may be eaten is still
        // what was played before.
        if (data_.state == cardPlayed && sentPlay_ != noCard && seated()) {
            // The exchange forgets the card as it is returned, so a second refusal finds nothing
            // to move.
            move_card(std::exchange(sentPlay_, noCard), _user_bundle, _user_cards_key, gliding, {},
                      moveSeconds);
            data_.state = playCard;
            setButtons({{"danhbai_button", true}});
        }
        return;
    }
    if (cards.size() != 1) {
        engine::log::warning("A play of {} cards from seat {} is skipped", cards.size(), seat);
        return;
    }
    if (!checkPlayer(seat, "fight"))
        return;
    // Stored only once the play has passed every test, because eatableCard takes the card to eat
    // from here.
    data_.last_fight = reply;
    media_cache::play("DANH_BAI");
    if (isOwnSeat(seat))
        sentPlay_ = noCard;
    const int card = cards.front();
    if (PlayerController* player = playerAt(seat))
        player->stopPlayTimeAnimation();
    engine::Node* view = viewOf(card);
    set_node_offset(view, common_point::noOffset, gliding);
    if (isOwnSeat(seat)) {
        // An own card is usually on its way since the touch. If its view still runs an action, the
        // rest of the flight is timed by distance, otherwise it takes moveSeconds.
        const bool underWay = view->runningActionCount() > 0;
        move_card(card, seat, _fight_card_key, gliding, {},
                  underWay ? common_point::byDistance : moveSeconds);
        data_.state = cardPlayed;
    } else {
        // Another player's card first takes a place at that hand, so it is seen coming from there.
        move_card(card, seat, _on_hand_card_key, atOnce);
        move_card(card, seat, _fight_card_key, gliding, {}, moveSeconds);
    }
    // Only this card leaves the selection; whatever else the player has picked meanwhile stays.
    unselect(card);
    setButtons({{"danhbai_button", false}});
}

// Asks a seat to show its melds. The timers stop for everyone, but only the own seat changes its
// phase or buttons.
void New_TaLa_Controller::on_request_show_phom(const Reply& reply) {
    data_.show_phom_request = reply;
    stopTimers();
    if (!isOwnSeat(reply.intOr(key::__SEAT__, common_game_card::noSeat)))
        return;
    // Either the flag or a list with cards in it is enough.
    const bool hasMelds = reply.boolOr("is_have_phom", false) || !readCards(reply, "list_phom").empty();
    if (hasMelds) {
        // This state also lets touchBegan collect several cards, and on_haphom_touch answers only
        // while it lasts.
        data_.state = showPhase;
        startTimer(ownSeat(), timing("show_phom_time"));
        setButtons({{"haphom_button", true}});
    } else if (reply.intOr("is_more_fight_turn", 0) == 0) {
        // With no melds and no further turn there is nothing to press. If another turn follows,
        // the buttons stay as they are.
        setButtons({{"haphom_button", false}});
    }
}

void New_TaLa_Controller::on_haphom_touch(engine::Widget*, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || data_.state != showPhase)
        return;
    Cards shown;
    // Three or more selected cards are sent as chosen. With none, the best arrangement is used;
    // one or two cannot form a meld, so the player is told to choose.
    if (data_.selected_cards.size() >= 3) {
        shown = data_.selected_cards;
    } else if (data_.selected_cards.empty()) {
        // Refreshes best_arrangement, which may date from before the latest change to the hand.
        arrange();
        shown = data_.best_arrangement.phom_1;
        shown.insert(shown.end(), data_.best_arrangement.phom_2.begin(), data_.best_arrangement.phom_2.end());
    } else {
        return navigation::toast(text("CHUA_CHON_PHOM"));
    }
    // The state stays showPhase, so the player can choose and send again if the show is not
    // accepted.
    net::sendToRoom(this, cmd::__GAME__, "show_phom",
                    {{"phom", shown}, {key::__SEAT__, ownSeat()}, {"not_show_eat", 0}});
}

void New_TaLa_Controller::on_show_phom(const Reply& reply) {
    stopTimers();
    if (reply.intOr("can_show_phom", 0) != 1)
        return;
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    if (!checkPlayer(seat, "show_phom") || !reply.containsKey("phom"))
        return;
    media_cache::play("HA_PHOM");
    setButtons({{"haphom_button", false}});
    const Cards eaten = readCards(reply, "list_eat_cards");
    // Melds shown earlier keep their places. With one shown before, two new melds at index 0 and 1
    // go to phomKey(1) and phomKey(2). A negative number counts as 0.
    const int shownBefore = std::max(reply.intOr("number_phom_shown", 0), 0);
    const std::vector<Cards> melds = readMelds(reply, "phom");
    for (size_t index = 0; index < melds.size(); ++index) {
        for (int card : melds[index]) {
            set_node_offset(viewOf(card), common_point::noOffset, gliding);
            // Eaten cards already lie open beside the player and glide from there; the other cards
            // of that hand need a starting place first.
            if (!isOwnSeat(seat) && !contains(eaten, card))
                move_card(card, seat, _on_hand_card_key, atOnce);
            move_card(card, seat, phomKey(static_cast<int>(index) + shownBefore), gliding, {}, moveSeconds);
            unselect(card);
        }
    }
}

void New_TaLa_Controller::on_finish_show_phom(const Reply& reply) {
    // The own seat is done showing, and any other seat's end puts this player back to waiting. For
    // someone who only watches, just the timers stop.
    if (seated())
        data_.state = isOwnSeat(reply.intOr(key::__SEAT__, common_game_card::noSeat)) ? showOver : othersTurn;
    stopTimers();
}
