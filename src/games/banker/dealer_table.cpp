/*
 * Runs the parts of a table against the dealer that don't depend on the game: seating, names and
 * timers, the movement of cards and chips, and the win labels. loadView must come before
 * initCommon, which looks up nodes of the loaded view. Seat ids stay fixed while reseating changes
 * the bundles they map to. Chips pass from a shared pool to stacks and back through their active
 * flag, and most timed effects are action sequences whose last steps tidy up.
 */
#include "games/banker/dealer_table.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "games/banker/coin_controller.h"
#include "games/banker/rules/chip_split.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "table/card_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

namespace key = extparamskey;
namespace act = engine::act;
using common_game_card::noSeat;
using common_point::atOnce;

namespace {

constexpr char tableTexts[] = "config/tienlen.plist";
/// Where the toast of a player sent away for doing nothing comes from.
constexpr char dealerTexts[] = "config/threecardpoker.plist";
constexpr int idleReason = 2;
constexpr int noMoneyReason = 4;
constexpr char captionJob[] = "caption";
constexpr float fadeSeconds = 0.2f;
constexpr float plateMargin = 26;
constexpr float plateHeight = 32;
/// However large an amount, no more chips than this are drawn for it.
constexpr std::size_t mostChips = 30;

constexpr float markerSeconds = 0.2f;
constexpr engine::Vec2 markerNudge{10, 10};
constexpr float cardFlightSeconds = 0.1f;
constexpr engine::Vec2 discardPoint{-431, 220};
/// A swept card leans as it slides onto the pile.
constexpr engine::Vec2 sweepSkew{14, 0};
constexpr float chipStep = 3;

} // namespace

void DealerTable::loadView(const char* layout) {
    CommonGameCardController::init();
    std::vector<common_point::id_relavance> relevance;
    for (int id = 0; id <= deckId; ++id)
        relevance.push_back({id, id});
    set_id_relevance(relevance);
    setView(ui::load(layout, this));
}

void DealerTable::initCommon() {
    initPlayerInfo();
    initSeats();
    // Read before any deal moves the marker, because runOnMarker and twitch bring it back to this
    // position.
    markerOrigin_ = ui::find(this, "card_effect")->position();
    engine::Node* center = gameCenter();
    for (engine::Node*& label : winLabels_) {
        label = ui::buildCopy(this, "label_number_money_win");
        label->setVisible(false);
        center->addChild(label);
    }
    ui::setVisible(this, "viewing", true);
    setUpdateMoneyWithCache(true);
}

void DealerTable::initPlayerInfo() {
    for (int seat = 0; seat < seatCount; ++seat) {
        // A layout may lack a player widget; that seat then gets no slot.
        if (engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", seat))) {
            auto slot = std::make_shared<Slot>();
            slot->controller = ui::drive<PlayerController>(this, widget);
            addPlayerInfo(std::move(slot));
        }
    }
}

void DealerTable::initSeats() {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", seat))) {
            link_node(holder, seat, common_game_card::_seat_key, atOnce);
            addSeatNodes(holder);
        }
    }
    refreshSeats();
}

engine::Node* DealerTable::gameCenter() const {
    return ui::find(this, "game_center");
}

// Turns the seats so that `own` lands on bundle 0. With own = 1, seats 1, 2 and 0 go to bundles 0,
// 1 and 2. viewSeat_ has to change along with the mapping, so that viewPlace agrees with it: seat
// 0 then gives (0 - 1 + 3) % 3 = 2. Dealer and deck keep their bundles.
void DealerTable::reseating(int own) {
    std::vector<common_point::id_relavance> relevance;
    for (int bundle = 0; bundle < seatCount; ++bundle)
        relevance.push_back({(own + bundle) % seatCount, bundle});
    relevance.push_back({dealerId, dealerId});
    relevance.push_back({deckId, deckId});
    set_id_relevance(relevance);
    viewSeat_ = own;
}

// Only asks the server for the seat when the touch ends; the local player is seated when the reply
// reaches seatGranted.
void DealerTable::on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) {
    const common_point::id_relavance* seat = get_relevance(holder);
    if (phase == engine::TouchPhase::Ended && maySit() && seat && isSeat(seat->id))
        net::sendToRoom(this, cmd::__GAME__, cmd::__CHOOSE_SEAT__, {{key::__SEAT__, seat->id}});
}

// Seats

void DealerTable::seatListed(const Reply& reply) {
    const auto players = reply.getObjects(key::__LIST_PLAYERS__);
    setPlayerDatas(players);
    // Three or more listed players count as a full table; with fewer the toast asks to sit.
    navigation::toast(app_string::text(tableTexts, std::ssize(players) >= seatCount
                                                       ? "BAN_CHOI_DA_DAY"
                                                       : "NGOI_XUONG_DE_BAT_DAU"),
                      toastSeconds);
    for (const auto& player : players) {
        const int seat = player.intOr(key::__SEAT__, noSeat);
        if (isSeat(seat) && player.containsKey(key::__NICK__))
            seatNames_[static_cast<size_t>(seat)] = *player.getString(key::__NICK__);
    }
}

bool DealerTable::seatGranted(const Reply& reply) {
    // Only a granted seat ends the watching; a refusal leaves "viewing" up.
    if (reply.getInt(key::__CAN_SEAT__) != 1) {
        playerSeat(reply);
        return false;
    }
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return false;
    seatNames_[static_cast<size_t>(seat)] = game_model::__user_cache__->nick_name;
    playerSeat(reply);
    // The turn needs a valid own seat, so it waits until playerSeat has really seated the local
    // player.
    if (!seated())
        return false;
    reseating(ownSeat());
    return true;
}

void DealerTable::on_new_player(const Reply& reply) {
    const int seat = reply.intOr(key::__PLAYER_SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    addPlayer(reply);
    if (reply.containsKey(key::__NAME__))
        seatNames_[static_cast<size_t>(seat)] = *reply.getString(key::__NAME__);
}

bool DealerTable::seatLeft(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return false;
    // Asked before removePlayer frees the seat. The clean-up hook and the stop of the timer ring
    // also come first, while the player can still be found there.
    const bool own = isOwnSeat(seat);
    removeDataUserOnTable(seat);
    setTimerToPlayer(seat, 0, 0);
    removePlayer(reply);
    if (!own)
        return false;
    ui::setVisible(this, "viewing", true);
    // Both toasts need a message in the reply. The idle one shows a text from the local config
    // instead of that message, while the one for lack of money shows the message itself. Other
    // reasons pass without a toast.
    const int reason = reply.intOr(key::__REASON__, common_game_card::noReason);
    if (reason == idleReason && reply.containsKey(key::__MESSAGE__))
        navigation::toast(app_string::text(dealerTexts, "KHONG_THAO_TAC"), toastSeconds);
    else if (reason == noMoneyReason && reply.containsKey(key::__MESSAGE__))
        navigation::toast(*reply.getString(key::__MESSAGE__), toastSeconds);
    return true;
}

// Zero or less for either number stops the ring, which is how stopTimers and seatLeft use it.
void DealerTable::setTimerToPlayer(int seat, float percent, float seconds) {
    if (!isSeat(seat))
        return;
    if (PlayerController* player = playerAt(seat)) {
        if (percent > 0 && seconds > 0)
            player->playTimeAnimation(percent, seconds);
        else
            player->stopPlayTimeAnimation();
    }
}

void DealerTable::stopTimers() {
    for (int seat = 0; seat < seatCount; ++seat)
        setTimerToPlayer(seat, 0, 0);
}

void DealerTable::showCaption(int seat, const std::string& text) {
    PlayerController* player = playerAt(seat);
    if (!player)
        return;
    player->setName(text);
    // The player is looked up again when the time is up, since the seat may have been left or
    // taken by someone else meanwhile. The name is also read at that moment.
    player->getView()->scheduleOnce(captionJob, captionSeconds, [this, seat] {
        if (PlayerController* again = playerAt(seat))
            again->setName(seatName(seat));
    });
}

void DealerTable::restoreNames() {
    for (int seat = 0; seat < seatCount; ++seat) {
        if (PlayerController* player = playerAt(seat)) {
            // Drops the pending caption job, as the name is put back right here.
            player->getView()->unschedule(captionJob);
            player->setName(seatName(seat));
            player->getView()->setOpacity(engine::opaque);
        }
    }
}

void DealerTable::showPlate(engine::Node* label, const std::string& text) {
    auto* caption = ui::find<CustomRichText>(label, "label");
    caption->setString(0, text);
    // The text has to be laid out before its width is read for the plate. An empty text hides the
    // plate.
    caption->updateText(true);
    label->setContentSize({caption->contentSize().width + plateMargin, plateHeight});
    label->setVisible(!text.empty());
}

void DealerTable::fadeIn(const std::string& node) {
    engine::Node* shown = ui::find(this, node);
    // Also cancels a fadeOut still running, whose final hide would otherwise make the node vanish
    // again.
    shown->stopAllActions();
    shown->setVisible(true);
    shown->setOpacity(0);
    shown->runAction(act::fadeIn(fadeSeconds));
}

void DealerTable::fadeOut(const std::string& node) {
    engine::Node* hidden = ui::find(this, node);
    // A hidden node is left alone, with its actions and opacity untouched.
    if (!hidden->visible())
        return;
    hidden->stopAllActions();
    hidden->runAction(act::sequence({act::fadeOut(fadeSeconds), act::hide()}));
}

// The deal

void DealerTable::runOnMarker(std::vector<engine::Action> steps) {
    engine::Node* marker = ui::find(this, "card_effect");
    // Stopping a run drops the steps it hasn't reached, including the deals queued in it.
    marker->stopAllActions();
    marker->setPosition(markerOrigin_);
    marker->runAction(act::sequence(std::move(steps)));
}

// Appends three steps and runs nothing itself; the finished list goes to runOnMarker. A card takes
// 0.4 seconds, or 0.2 with `jump`, and is dealt while the marker is at its outer point.
void DealerTable::twitch(std::vector<engine::Action>& steps, std::function<void()> deal, bool jump) const {
    steps.push_back(act::moveTo(jump ? 0 : markerSeconds, markerOrigin_ - markerNudge));
    steps.push_back(act::call(std::move(deal)));
    steps.push_back(act::moveTo(markerSeconds, markerOrigin_));
}

void DealerTable::flyFromDeck(CardController* card, int id, int key, std::function<void()> arrived) {
    engine::Node* view = card->getView();
    // A card from the pool may still carry the lean or the unfinished actions of an earlier sweep,
    // so these are cleared before it is shown.
    view->stopAllActions();
    view->setRotation(0);
    view->setSkew({});
    card->setDownFlop(true);
    view->setVisible(true);
    // The first link sets the card on the deck at once. The second, after the unlink, makes it fly
    // from there to its target in 0.1 seconds.
    link_node(view, deckId, deckKey, atOnce);
    un_link_node(view);
    media_cache::play("CHIA_BAI");
    link_node(view, id, key, false, {}, cardFlightSeconds, std::move(arrived));
}

// Three tracks run side by side for 1.14 seconds. The card narrows to nothing by 0.12, turns face
// down while its width is 0, and is wide again at 0.24. It then slides to firstStop until 0.54,
// shrinking on the way, rests there until 0.84 while it leans, and slides to the discard point.
// The delay of 0.24 keeps the second scaling from overlapping the flip, so change these times
// together.
void DealerTable::sweepCard(CardController* card, engine::Vec2 firstStop) {
    engine::Node* view = card->getView();
    un_link_node(view);
    view->stopAllActions();
    view->runAction(act::together(
        {act::sequence({act::scaleTo(0.12f, 0, 0.8f), act::call([card] { card->setDownFlop(true); }),
                        act::scaleTo(0.12f, 0.8f), act::moveTo(0.3f, firstStop), act::delay(0.3f),
                        act::moveTo(0.3f, discardPoint), act::call([view] { view->setSkew({}); }),
                        act::hide()}),
         act::sequence({act::delay(0.24f), act::scaleTo(0.3f, 0.7f, 0.4f)}),
         act::sequence({act::rotateTo(0.54f, 0), act::skewTo(0.3f, sweepSkew)})}));
}

// The chips

int DealerTable::faceOfUnits(std::int64_t units) {
    for (size_t face = 0; face < faceUnits.size(); ++face) {
        if (faceUnits[face] == units)
            return static_cast<int>(face) + 1;
    }
    return 1;
}

std::vector<int> DealerTable::facesOf(std::int64_t amount, std::int64_t unit) {
    std::vector<int> faces;
    for (const std::int64_t units : banker::splitChips(amount, unit, faceUnits, mostChips))
        faces.push_back(faceOfUnits(units));
    return faces;
}

// The chip comes back still inactive. The caller must call setCoinActive(true) before asking for
// another, or the search finds the same chip again. The pool grows when no chip is free and
// doesn't shrink here.
DealerCoinController* DealerTable::getCoin(int face) {
    for (DealerCoinController* chip : chipPool_) {
        if (!chip->getCoinActive()) {
            chip->setIndex(face);
            return chip;
        }
    }
    engine::Node* view = ui::buildCopy(this, "coin");
    view->setVisible(false);
    gameCenter()->addChild(view);
    auto* chip = ui::drive<DealerCoinController>(this, view);
    // A new chip already counts as face 1, so setIndex(1) returns early and the picture of the
    // template stays.
    chip->setIndex(face);
    chip->setCoinActive(false);
    chipPool_.push_back(chip);
    return chip;
}

// A seat or key out of range throws std::out_of_range here, whereas stackFaces answers it with an
// empty list.
std::vector<DealerCoinController*>& DealerTable::stack(int seat, int key) {
    return stacks_.at(static_cast<size_t>(seat)).at(static_cast<size_t>(key));
}

std::vector<int> DealerTable::stackFaces(int seat, int key) const {
    std::vector<int> faces;
    if (isSeat(seat) && key >= 0 && key < stackKeys) {
        for (const DealerCoinController* chip : stacks_[static_cast<size_t>(seat)][static_cast<size_t>(key)])
            faces.push_back(chip->getIndexCoin());
    }
    return faces;
}

// The chips are hidden and unlinked but not destroyed: chipPool_ still lists them, and getCoin can
// hand them out again.
void DealerTable::clearStack(int seat, int key) {
    auto& chips = stack(seat, key);
    for (DealerCoinController* chip : chips) {
        chip->setCoinActive(false);
        un_link_node(chip->getView());
    }
    chips.clear();
}

void DealerTable::clearStacks() {
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int key = 0; key < stackKeys; ++key)
            clearStack(seat, key);
    }
}

// Each chip stays active until it lands, so getCoin can't take it in mid-flight. Chip i lands 3 *
// i above `to`, which puts the third one 6 higher. The list passed in is not emptied.
void DealerTable::flyAway(const std::vector<DealerCoinController*>& chips, engine::Vec2 to, float seconds) {
    for (size_t i = 0; i < chips.size(); ++i) {
        DealerCoinController* chip = chips[i];
        un_link_node(chip->getView());
        chip->getView()->stopAllActions();
        chip->getView()->runAction(
            act::sequence({act::moveTo(seconds, to + engine::Vec2{0, chipStep * static_cast<float>(i)}),
                           act::call([chip] { chip->setCoinActive(false); })}));
    }
}

engine::Vec2 DealerTable::playerPosition(int seat) const {
    const PlayerController* player = playerAt(seat);
    return player ? player->getView()->position() : engine::Vec2{};
}

void DealerTable::showWinLabel(int seat, std::int64_t amount, std::int64_t money) {
    engine::Node* win = winLabels_.at(static_cast<size_t>(seat));
    // A second win while the label is up cuts off the first sequence along with its final call.
    // The newer balance then overwrites the pending one, and the old one isn't shown.
    win->stopAllActions();
    win->setPosition(playerPosition(seat));
    ui::setText(win, "label", "+" + app_utils::getSplitMoney2(amount));
    win->setScale(0);
    win->setVisible(true);
    pendingMoney_.at(static_cast<size_t>(seat)) = money;
    // The label is up for 2.2 seconds, and the widget's balance changes after it has hidden.
    win->runAction(
        act::sequence({act::scaleTo(0.2f, 0.45f), act::scaleTo(0.2f, 0.4f), act::scaleTo(0.3f, 0.45f),
                       act::scaleTo(0.3f, 0.4f), act::delay(1), act::moveBy(0.2f, {0, -35}), act::hide(),
                       act::call([this, seat] { showPendingMoney(seat); })}));
}

// Resetting the balance makes a second call do nothing. If the player has left, the amount is
// dropped instead of being shown at an empty seat.
void DealerTable::showPendingMoney(int seat) {
    auto& money = pendingMoney_.at(static_cast<size_t>(seat));
    if (money && get_player_info_at(seat))
        setPlayerMoney(seat, *money);
    money.reset();
}

void DealerTable::hideWinLabels() {
    for (int seat = 0; seat < seatCount; ++seat) {
        engine::Node* win = winLabels_[static_cast<size_t>(seat)];
        win->stopAllActions();
        win->setVisible(false);
        // Stopping the actions has cut off the call that would have shown the balance, so it is
        // made here. For a seat with nothing pending it has no effect.
        showPendingMoney(seat);
    }
}
