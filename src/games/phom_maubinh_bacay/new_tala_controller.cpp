// Building the table, its seats and players, and the resets between matches.
#include "games/phom_maubinh_bacay/new_tala_controller.h"

#include "app/analytics.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/widgets/widget.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <algorithm>

using namespace tala_namespace;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

// Sets up the card table and answers the server's commands about seats, players and the start or
// reset of a match. init() loads the view, moves the layout points to the real bottom of the
// screen, then makes slots, cards and seat holders that rest on those points. Afterwards replies
// drive everything: on_table_info fills the seats and may rebuild a running match, while
// on_new_match and on_reset_match both go through clearMatch. The handlers share data_, whose
// playing flag holds back the turning of seats, and the player records, whose tala_player_state
// tells who takes part.
constexpr int countdownMilliseconds = 15000;
// The text stands fully visible for 2 seconds, then fades for 0.25, so it is gone 2.25 seconds
// after restoreMatch starts it.
constexpr float waitTextSeconds = 2;
constexpr float waitTextFadeSeconds = 0.25f;
/// 37 = 9 for each of three other players.
constexpr int fakeCardCount = 37;
/// The bottom bar slides at this many points a second.
constexpr float barSpeed = 150;

// Each row pairs a node of the layout with the key of its caption. The node name is also the key
// in data_.buttons, so a name changed here must change in each setButtons call too: an unknown
// name is skipped there without a word.
constexpr const char* buttonNames[][2]{{"bocbai_button", "BOC_BAI"},
                                       {"anbai_button", "AN_BAI"},
                                       {"haphom_button", "HA_PHOM"},
                                       {"xepbai_button", "XEP_BAI"},
                                       {"danhbai_button", "DANH_BAI"}};

} // namespace

New_TaLa_Controller* New_TaLa_Controller::create(const long& maxPlayer) {
    return engine::createAndInit<New_TaLa_Controller>(maxPlayer);
}

// The steps depend on each other. The view must be loaded before anything is looked up in it,
// placeAtTheBottom must run before initSeats links the seat holders to their points at once, and
// bottomBar_ must be set before showBottom uses it.
bool New_TaLa_Controller::init(const long& maxPlayer) {
    __log_game_screen("play_tala_screen");
    CommonGameCardController::init();
    data_.max_player = maxPlayer;
    bindHandlers();
    // Nobody has sat down yet, so the table starts unturned, with seat 0 as the first. rearrage()
    // turns it later, once the own seat is known.
    rotateSeats(0, seatCount, {_center_bundle, _user_bundle});
    setView(ui::load("xml/game/tala/card_table_tl.xml", this));
    using Self = New_TaLa_Controller;
    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    ui::onTouch(this, "logic_touch", &Self::on_logic_touch);
    ui::onTouch(this, "danhbai_touch", &Self::on_danhbai_touch);
    ui::onTouch(this, "bocbai_touch", &Self::on_bocbai_touch);
    ui::onTouch(this, "haphom_touch", &Self::on_haphom_touch);
    ui::onTouch(this, "anbai_touch", &Self::on_anbai_touch);
    ui::onTouch(this, "xepbai_touch", &Self::on_xepbai_touch);

    placeAtTheBottom();
    initButtons();
    initPlayerInfo();
    initCards();
    initSeats();
    bottomBar_ = ui::find(this, "bottom_bar");
    // Put below the screen at once, so that no slide is seen when the table opens.
    showBottom(false, true);

    effects = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effects, ui::find(this, "game_center"));
    seatMarks_.start(effects->getView());
    wait_clock = engine::createAndInit<ClockWaitingController>();
    ui::attach(this, wait_clock, ui::find(this, "game_center"));
    setUpdateMoneyWithCache(true);
    return true;
}

float New_TaLa_Controller::visibleBottom() const {
    // The table is shown whole: on a screen taller than it, the bottom edge lies further down.
    const engine::Node* stage = ui::find(this, "game_center")->parent();
    const engine::Size screen = engine::mainLoop().visibleSize();
    // The smaller ratio fits the whole stage on the screen. With a stage of 1280 x 720 and a
    // screen of 1024 x 768 the scale is min(0.8, 1.07) = 0.8, so the screen is 768 / 0.8 = 960
    // stage units high and the bottom lies at -480. On a screen wider than the stage the height
    // decides, and the result is -360.
    const float scale = std::min(screen.width / stage->width(), screen.height / stage->height());
    return -std::max(screen.height / scale, stage->height()) / 2;
}

// Sets the hand's points to one height and moves what belongs to them by the same distance, which
// keeps their spacing. With the bottom at -480, an offset of 100 and the first hand point at -260,
// the hand goes to -380 and the rest moves by -120.
void New_TaLa_Controller::placeAtTheBottom() {
    const float bottom = visibleBottom();
    const float handY = bottom + ui::number(getView(), "offset_user_cards");
    // Must be taken before the loop below overwrites the first point, or the shift would be 0. The
    // list of hand points may not be empty.
    const float shift = handY - get_map_points(_user_bundle, _user_cards_key)->front().y;
    for (auto& point : *get_map_points(_user_bundle, _user_cards_key))
        point.y = handY;
    // The own widget and floating money go with the hand, and so does all that the bottom seat shows but its
    // plays, which lie towards the middle.
    const auto shiftAll = [shift](common_point::map_points& points) {
        for (auto& point : points)
            point.y += shift;
    };
    for (int key : {_user_play_key, _numbers_key})
        shiftAll(*get_map_points(_user_bundle, key));
    for (int key : {common_game_card::_player_view_key, common_game_card::_player_play_key,
                    common_game_card::_seat_key, _on_hand_card_key, _eat_card_key, _ha_phom_1_key,
                    _ha_phom_2_key, _ha_phom_3_key, _ngua_bai_key, _numbers_key})
        shiftAll(*get_map_points(0, key));
}

void New_TaLa_Controller::bindHandlers() {
    using Self = New_TaLa_Controller;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {"table_info", &Self::on_table_info},
        {"player_seat", &Self::on_player_seat},
        {"new_player", &Self::on_new_player},
        {"player_leave", &Self::on_player_leave},
        {"update_host", &Self::on_update_host},
        {"new_level", &Self::on_new_level},
        {"update_state", &Self::on_update_state},
        {"update_money", &Self::on_update_money},
        {"new_match", &Self::on_new_match},
        {"reset_match", &Self::on_reset_match},
        {"deal_card", &Self::on_phom_deal_card},
        {"fight_turn", &Self::on_fight_turn},
        {"draw", &Self::on_draw},
        {"player_eat", &Self::on_player_eat},
        {"fight", &Self::on_fight},
        {"move_fight_card", &Self::on_move_fight_card},
        {"request_show_phom", &Self::on_request_show_phom},
        {"show_phom", &Self::on_show_phom},
        {"finish_show_phom", &Self::on_finish_show_phom},
        {"show_deposit", &Self::on_show_deposit},
        {"finish_by_u", &Self::on_finish_by_u},
        {"finish_match", &Self::on_finish_match},
    };
    // The command names are the keys by which replies find their handler, so they have to match
    // what the server sends, letter for letter.
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // Heard, and nothing to show.
    for (const char* command : {"ask_vip", "request_deposit", "request_leave", "network_slow"})
        command_handlers.add(command, [](const Reply&) {});
}

void New_TaLa_Controller::initButtons() {
    for (const auto& [node, caption] : buttonNames) {
        auto* button = ui::drive<TaLa_Button_Controller>(this, ui::find(this, node));
        button->setText(text(caption));
        data_.buttons.try_emplace(node, button);
    }
    // No button can be used until a phase of a turn enables it.
    setButtons({{"bocbai_button", false},
                {"anbai_button", false},
                {"haphom_button", false},
                {"xepbai_button", false},
                {"danhbai_button", false}});
}

// Makes one slot for each player widget that the layout has; a missing number is passed over, so a
// smaller layout gives fewer slots. The slots are made as tala_player_info, which the casts in
// manageFakeCard and on_player_leave rely on.
void New_TaLa_Controller::initPlayerInfo() {
    for (int number = 1; number <= seatCount; ++number) {
        engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", number));
        if (!widget)
            continue;
        auto slot = std::make_shared<tala_player_info>();
        slot->controller = ui::drive<PlayerController>(this, widget);
        slot->hand_card = addCard(true);
        addPlayerInfo(std::move(slot));
    }
}

// Builds a hidden card at the origin with a model of its own, so that setting one card's value
// leaves the others alone. Whoever uses the card must link it to a point and show it.
CardController* New_TaLa_Controller::addCard(bool faceDown, engine::Node* standIn) {
    engine::Node* view = ui::buildCopy(this, "card");
    view->setPosition({});
    view->setVisible(false);
    // The hand's touch area under the cards takes their touches.
    if (auto* widget = dynamic_cast<engine::Widget*>(view))
        widget->setTouchEnabled(false);
    if (standIn)
        view->takePlaceOf(standIn);
    else
        ui::find(this, "game_center")->addChild(view);
    auto* card = ui::drive<CardController>(this, view);
    card->setModel(std::make_shared<game_model::Card>());
    card->setDownFlop(faceDown);
    return card;
}

void New_TaLa_Controller::initCards() {
    data_.deck = ui::drive<PlayingCardsController>(this, ui::find(this, "playingcards"));
    data_.deck->setNumber(0);
    engine::Node* center = ui::find(this, "game_center");
    for (int number = 0; number < deckSize; ++number) {
        // The number is captured by value because the function may run after the loop has moved
        // on. It serves as both the card's value and its id, so ids run from 0 to deckSize - 1.
        data_.cards.keepPlace(center, [this, number](engine::Node* standIn) {
            CardController* card = addCard(false, standIn);
            card->setValue(number);
            addCardController(number, card);
            return card;
        });
    }
    addCardsFrom(&data_.cards);
    data_.draw_card = addCard(true);
    for (int i = 0; i < fakeCardCount; ++i)
        data_.fake_cards.keepPlace(center, [this](engine::Node* standIn) { return addCard(true, standIn); });
}

void New_TaLa_Controller::initSeats() {
    // Any size other than the full one is treated as a table for two: seats 0 and 2 stay, that is
    // the nodes seat_1 and seat_3. The odd seats are hidden and are neither linked to a point nor
    // registered through addSeatNodes.
    const bool forFour = data_.max_player == seatCount;
    for (int seat = 0; seat < seatCount; ++seat) {
        auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", seat + 1));
        if (!holder)
            continue;
        // A table for two seats its players face to face.
        if (!forFour && seat % 2 == 1) {
            holder->setVisible(false);
            continue;
        }
        link_node(holder, seat, common_game_card::_seat_key, atOnce);
        addSeatNodes(holder);
    }
}

// Needs the id of a card in the deck, as the controller found is used without a test for null.
engine::Node* New_TaLa_Controller::viewOf(int card) const {
    return cardWithId(card)->getView();
}

// The points themselves are the record of the hand, so a card unlinked from them is out of the
// hand at once. Empty points and nodes that are not known cards are skipped, and the order of the
// points is kept. The result is a copy, which callers may walk through while they take cards away.
Cards New_TaLa_Controller::hand() {
    Cards cards;
    for (const auto& point : *get_map_points(_user_bundle, _user_cards_key)) {
        if (point.node)
            if (const auto found = getTableData().cards_by_view.find(point.node);
                found != getTableData().cards_by_view.end())
                cards.push_back(found->second->getValue());
    }
    return cards;
}

// Empty melds are left out, so an index in the result tells neither the seat nor the meld's
// number: if only seat 2 shows a meld, and it lies on its second place, it is still entry 0.
std::vector<Cards> New_TaLa_Controller::shownMelds() {
    std::vector<Cards> melds;
    for (int seat = 0; seat < seatCount; ++seat) {
        if (isOwnSeat(seat))
            continue;
        for (int meldKey : {_ha_phom_1_key, _ha_phom_2_key, _ha_phom_3_key}) {
            Cards meld;
            for (const auto& point : *get_map_points(seat, meldKey)) {
                if (const auto found = getTableData().cards_by_view.find(point.node);
                    point.node && found != getTableData().cards_by_view.end())
                    meld.push_back(found->second->getValue());
            }
            if (!meld.empty())
                melds.push_back(std::move(meld));
        }
    }
    return melds;
}

// Changes just the buttons listed; the others keep their state. A caller that wants a definite set
// has to name all five, as initButtons does.
void New_TaLa_Controller::setButtons(std::initializer_list<std::pair<const char*, bool>> states) {
    for (const auto& [name, enabled] : states) {
        if (const auto button = data_.buttons.find(name); button != data_.buttons.end())
            button->second->setEnable(enabled);
    }
}

void New_TaLa_Controller::showBottom(bool show, bool immediately) {
    // Without this, a slide still under way would go on pulling the bar towards its old target.
    bottomBar_->stopAllActions();
    // Its margin is from the bottom edge of the screen; hidden, it waits below it.
    const float margin = show ? ui::number(bottomBar_, "define_margin_bottom") : -bottomBar_->height();
    // The position is the bar's centre. With the bottom at -360, a height of 80 and a margin of
    // 10, the shown bar is at -360 + 10 + 40 = -310 and the hidden one at -360 - 80 + 40 = -400,
    // its top just at the screen's edge.
    const float target = visibleBottom() + margin + bottomBar_->height() / 2;
    const engine::Vec2 to{bottomBar_->position().x, target};
    if (immediately)
        return bottomBar_->setPosition(to);
    // The time follows from the distance left, so the speed is the same after an interrupted
    // slide: 90 points take 0.6 seconds.
    const float seconds = std::abs(bottomBar_->position().y - target) / barSpeed;
    bottomBar_->runAction(act::moveTo(seconds, to));
}

// Turns the table to the own seat, but not during a match, when cards already lie at the seats. A
// player who sits down while one is running gets the turn from on_new_match. One who only watches
// keeps the present view.
void New_TaLa_Controller::rearrage() {
    if (!data_.playing && seated())
        rotateSeats(ownSeat(), seatCount, {_center_bundle, _user_bundle});
}

void New_TaLa_Controller::hideAllArrows() {
    data_.deck->showArrow(false);
    data_.cards.forEachMade([](CardController* card) { card->showArrow(false); });
}

// False for an empty seat, for a slot without a record and for a record without the state, which
// counts as 0. The state becomes 1 in movePlayersToView and restoreMatch.
bool New_TaLa_Controller::seatTakesPart(int seat) const {
    const auto slot = get_player_info_at(seat);
    return slot && slot->record && slot->record->intOr(tala_player_state, 0) == 1;
}

// Shows a face-down card beside each other player who takes part. It walks through the slots
// rather than the seats, so the card of a slot whose player has gone is hidden as well. The own
// seat gets none, since its real cards are seen. Call it after the states have changed.
void New_TaLa_Controller::manageFakeCard() {
    for (const auto& slot : getTableData().players) {
        CardController* card = static_cast<tala_player_info&>(*slot).hand_card;
        const int seat = slot->seat();
        if (slot->record && slot->record->intOr(tala_player_state, 0) == 1 && !isOwnSeat(seat)) {
            card->getView()->setVisible(true);
            link_node(card->getView(), seat, _on_hand_card_key, atOnce);
        } else {
            card->getView()->setVisible(false);
            un_link_node(card->getView());
        }
    }
}

void New_TaLa_Controller::stopTimers() {
    for (const auto& slot : getTableData().players)
        slot->controller->stopPlayTimeAnimation();
}

// A missing time counts as 0, with which startTimer shows no timer. Negative values become 0, and
// 900000 is cut to 600000, ten minutes.
int New_TaLa_Controller::timing(const char* name) const {
    // A turn's times are added up; a damaged one must not carry the sum past what an int holds.
    constexpr int longestTiming = 10 * 60 * 1000;
    return std::clamp(data_.match_timing.intOr(name, 0), 0, longestTiming);
}

// The old timers stop first, so at most one seat counts at a time. With a bad seat, an empty one
// or a time of 0 or less, the call does nothing but stop them. 15000 milliseconds run as 15
// seconds.
void New_TaLa_Controller::startTimer(int seat, int milliseconds) {
    stopTimers();
    if (PlayerController* player = checkSeat(seat) ? playerAt(seat) : nullptr; player && milliseconds > 0)
        player->playTimeAnimation(100, static_cast<float>(milliseconds) / 1000);
}

// The own widget goes to a point of the user's bundle, beside the hand, while the others go to the
// playing point of their seat. movePlayersToView sends them all back to their seats.
void New_TaLa_Controller::movePlayersToPlay() {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (const PlayerController* player = playerAt(seat)) {
            if (isOwnSeat(seat))
                link_node(player->getView(), _user_bundle, _user_play_key, gliding);
            else
                link_node(player->getView(), seat, common_game_card::_player_play_key, gliding);
        }
    }
}

void New_TaLa_Controller::movePlayersToView() {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (const auto slot = get_player_info_at(seat)) {
            link_node(slot->controller->getView(), seat, common_game_card::_player_view_key, gliding);
            // Whoever sits here when a match is reset counts as taking part in the next one.
            slot->record->putInt(tala_player_state, 1);
        }
    }
}

void New_TaLa_Controller::on_table_info(const Reply& reply) {
    data_.table_params = reply;
    const auto players = reply.getObjects(key::__LIST_PLAYERS__);
    // The players come first, because the host mark and restoreMatch look them up by seat.
    setPlayerDatas(players);
    // With four seats, three players bring the invitation to sit down and four the notice that the
    // table is full.
    navigation::toast(text(std::ssize(players) < data_.max_player ? "HAVE_A_SEAT" : "FULL"));
    showHostMark();
    if (reply.containsKey(key::__MATCH_INFO__))
        restoreMatch(*reply.getObject(key::__MATCH_INFO__));
}

// Rebuilds a match that was already running when the table was opened. Cards are put down at once,
// as their moves are long past, while the players' widgets glide to their playing points.
void New_TaLa_Controller::restoreMatch(const connection_object& match) {
    engine::Node* waitText = ui::find(this, "wait_text");
    waitText->stopAllActions();
    waitText->setVisible(true);
    // The fade of an earlier run leaves the text transparent and hidden, so both have to be undone
    // before it is shown again.
    waitText->setOpacity(engine::opaque);
    waitText->runAction(
        act::sequence({act::delay(waitTextSeconds), act::fadeOut(waitTextFadeSeconds), act::hide()}));

    data_.match_timing = {};
    for (const char* name : {"draw_time", "fight_time", "show_phom_time"})
        data_.match_timing.putInt(name, match.intOr(name, 0));
    // Keeps a damaged count within the deck, from 0 to deckSize.
    data_.deck->setNumber(std::clamp(match.intOr("number_card_remain", 0), 0, deckSize));
    data_.playing = true;
    for (const connection_object& state : match.getObjects("list_player_state")) {
        const int seat = state.intOr(key::__SEAT__, common_game_card::noSeat);
        // One entry with a bad seat is dropped; the rest of the match is still restored.
        if (!checkSeat(seat))
            continue;
        if (const auto slot = get_player_info_at(seat)) {
            link_node(slot->controller->getView(), seat, common_game_card::_player_play_key, gliding);
            slot->record->putInt(tala_player_state, 1);
        }
        for (int card : readCards(state, "eat_cards"))
            move_card(card, seat, _eat_card_key, atOnce);
        for (int card : readCards(state, "list_fight_cards"))
            move_card(card, seat, _fight_card_key, atOnce);
        const std::vector<Cards> melds = readMelds(state, "list_phom");
        for (size_t index = 0; index < melds.size(); ++index) {
            for (int card : melds[index])
                move_card(card, seat, phomKey(static_cast<int>(index)), atOnce);
        }
    }
    // Has to follow the loop, which sets the states that decide who gets a face-down card.
    manageFakeCard();
}

void New_TaLa_Controller::on_player_seat(const Reply& reply) {
    if (reply.intOr(key::__CAN_SEAT__, 0) != 1)
        return navigation::toast(reply.textOr("des", ""));
    // The player must be seated before rearrage() asks for the own seat. A refusal has already
    // returned above with the server's reason, leaving the table as it was.
    playerSeat(reply);
    rearrage();
    showHostMark();
}

void New_TaLa_Controller::on_new_player(const Reply& reply) {
    addPlayer(reply);
}

void New_TaLa_Controller::on_player_leave(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    // The slot is cleaned up while it can still be found by its seat, before removePlayer takes
    // the player out. The widget and the card stay for the next player, so no host mark, timer or
    // card may remain on them.
    if (const auto slot = checkSeat(seat) ? get_player_info_at(seat) : nullptr) {
        slot->controller->setHost(false);
        slot->controller->stopPlayTimeAnimation();
        CardController* card = static_cast<tala_player_info&>(*slot).hand_card;
        card->getView()->setVisible(false);
        un_link_node(card->getView());
    }
    // Asked before the removal, after which the own seat is no longer known.
    const bool own = isOwnSeat(seat);
    removePlayer(reply);
    if (own) {
        // Whoever stands up holds no cards and no turn any more.
        clearSelection();
        for (int card : hand())
            takeAway(cardWithId(card));
        data_.state = beforeAnyPhase;
        showBottom(false, false);
    }
    // One player alone cannot start a match, so the count has nothing left to wait for.
    if (getTableData().seated.size() == 1 && !data_.playing)
        stopCountdown();
}

void New_TaLa_Controller::on_update_host(const Reply&) {
    showHostMark();
}

void New_TaLa_Controller::on_new_level(const Reply& reply) {
    // A level below 0 is raised to 0; a seat without a player is ignored.
    if (PlayerController* player = playerAt(reply.intOr(key::__SEAT__, common_game_card::noSeat)))
        player->upLevel(std::max(reply.intOr(key::__NEW_LEVEL__, 0), 0));
}

void New_TaLa_Controller::on_update_state(const Reply& reply) {
    updatePlayerState(reply.getObjects(key::__UPDATE_PLAYER_STATE__));
}

void New_TaLa_Controller::on_update_money(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, common_game_card::noSeat);
    // The new total is required: a change sent without it is not shown either.
    if (!playerAt(seat) || !reply.containsKey(key::__NEW_MONEY__))
        return;
    setPlayerMoney(seat, reply.getMoney(key::__NEW_MONEY__));
    if (reply.containsKey(key::__DELTA_MONEY__))
        showDeltaMoney(seat, reply.getMoney(key::__DELTA_MONEY__));
}

void New_TaLa_Controller::stopCountdown() {
    wait_clock->stopCounting();
    ui::setVisible(this, "begin_text", false);
}

void New_TaLa_Controller::on_new_match(const Reply&) {
    effects->clearAllEffect();
    // Tested before clearMatch sets the flag to false, so it still speaks of the time before this
    // reply.
    if (data_.playing)
        media_cache::play("BAT_DAU_GAME");
    // Comes before rearrage(), which would refuse to turn the table while playing is still true.
    clearMatch();
    rearrage();
    movePlayersToView();
    // The first seat and the host start the match themselves; one who watches sees the count. A count
    // that was shown before the player sat down ends here.
    stopCountdown();
    // If the host has seat 2, the players on seats 0 and 2 see no count, and the one on seat 1
    // sees 15 seconds.
    const bool startsItself = seated() && (ownSeat() == 0 || ownSeat() == hostSeat());
    if (!startsItself) {
        wait_clock->startCountSorting(countdownMilliseconds);
        ui::setVisible(this, "begin_text", true);
    }
}

// Unlike on_new_match it neither turns the seats nor starts a count, and it also slides the bottom
// bar away.
void New_TaLa_Controller::on_reset_match(const Reply&) {
    effects->clearAllEffect();
    clearMatch();
    showBottom(false, false);
    movePlayersToView();
}

// Leaves the players, the times in match_timing and the face-down cards beside the seats as they
// are. The selection goes first, while its cards still lie in the hand.
void New_TaLa_Controller::clearMatch() {
    clearSelection();
    data_.playing = false;
    data_.state = beforeAnyPhase;
    data_.turn_info = {};
    data_.eaten_cards.clear();
    data_.deck->setNumber(0);
    stopTimers();
    data_.cards.forEachMade([this](CardController* card) { takeAway(card); });
}

// The same views serve each match, so whatever a card has gathered must go: its point, running
// moves, arrow, mark and offset. A card that kept its offset would lie out of line when it is next
// dealt.
void New_TaLa_Controller::takeAway(CardController* card) {
    engine::Node* view = card->getView();
    un_link_node(view);
    view->stopAllActions();
    view->setVisible(false);
    card->showArrow(false);
    card->setMark(false);
    set_node_offset(view, common_point::noOffset, atOnce);
}

void New_TaLa_Controller::on_move_fight_card(const Reply& reply) {
    // A missing card reads as -1, which the check turns into an empty list. Both the card and the
    // receiving player are checked before anything moves, so a bad reply changes nothing.
    const Cards card = checkedCards({reply.intOr("card", -1)}, "card");
    const int to = reply.intOr("to", common_game_card::noSeat);
    if (card.empty() || !checkPlayer(to, "move_fight_card"))
        return;
    move_card(card[0], to, _fight_card_key, gliding, {}, 0.2f);
}
