// Three-card poker: building the table, the replies of a match, and the seats' marks and labels.
#include "games/banker/three_card_poker_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "games/banker/coin_button_controller.h"
#include "games/banker/coin_controller.h"
#include "games/banker/rules/three_card.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace key = extparamskey;
namespace act = engine::act;
using common_game_card::noSeat;
using common_point::atOnce;

namespace {

constexpr char layout[] = "xml/game/newthreecardpoker/newthreecardpoker.xml";
constexpr char texts[] = "config/threecardpoker.plist";
constexpr float blinkSeconds = 1;
// Opacity runs from 0 to 255, so a folded player is drawn at about 59 percent.
constexpr std::uint8_t foldedOpacity = 150;
/// The game states of "match_info".
constexpr int anteState = 3;
constexpr int playState = 4;

// The order is tied to the reply and the layout: entry j labels the widget pair_plus_j and takes
// its odds from row j of the reply, under the key j + 1. Moving a line would put odds beside the
// wrong hand.
const std::array<const char*, 5> pairPlusRows{"Pair............%d to 1", "Flush...........%d to 1",
                                              "Straight........%d to 1", "Three A Kind....%d to 1",
                                              "Straight Flush..%d to 1"};
const std::array<const char*, 3> anteBonusRows{"Straight........%d to 1", "Three A Kind....%d to 1",
                                               "Straight Flush..%d to 1"};

// The format must contain %d, or the replace throws for a position past the end. Odds of 4 turn
// "Flush...........%d to 1" into "Flush...........4 to 1".
std::string row(const char* format, int odds) {
    std::string line = format;
    line.replace(line.find("%d"), 2, std::to_string(odds));
    return line;
}

} // namespace

NewThreeCardPokerController* NewThreeCardPokerController::create() {
    return engine::createAndInit<NewThreeCardPokerController>();
}

bool NewThreeCardPokerController::init() {
    // The view has to be loaded first, because the handlers, the copied cards and labels and the
    // chip buttons all look up their nodes in it.
    loadView(layout);
    bindHandlers();
    initButtons();
    initCommon();
    dealerCards_.clear();
    tableCards_.clear();
    initCards();
    // No chip is selected yet, while lastCoin_ names the first one, which on_begin_bet_ante
    // selects when the first betting opens.
    selectedCoin_ = -1;
    lastCoin_ = 0;
    rebetAnte_ = 0;
    rebetPairPlus_ = 0;
    for (int index = 0; index < chipCount; ++index) {
        // The widgets count from 1 and the array from 0, so coin_button_1 drives coinButtons_[0].
        coinButtons_[static_cast<size_t>(index)] =
            ui::drive<CoinButtonController>(this, ui::find(this, fmt::format("coin_button_{}", index + 1)));
    }
    effect_ = engine::createAndInit<CommonEffectController>();
    ui::attach(this, effect_, gameCenter());
    return true;
}

std::string NewThreeCardPokerController::text(const std::string& key) const {
    return app_string::text(texts, key);
}

void NewThreeCardPokerController::bindHandlers() {
    using Self = NewThreeCardPokerController;
    // Each row ties a command to the method that answers it. A reset is handled just like a new
    // match. on_new_player is inherited, and its pointer converts to this class's type.
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__GET_TABLE_INFO__, &Self::on_table_info},
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
        {cmd::__NEW_PLAYER__, &Self::on_new_player},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__RESET_MATCH__, &Self::on_new_match},
        {cmd::__BEGIN_BET_ANTE__, &Self::on_begin_bet_ante},
        {cmd::__BET_ANTE__, &Self::on_bet_ante},
        {cmd::__DEAL_CARD__, &Self::on_deal_card},
        {cmd::__BET_PLAY_TURN__, &Self::on_bet_play_turn},
        {cmd::__BET_PLAY__, &Self::on_bet_play},
        {cmd::__PLAYER_FOLD__, &Self::on_player_fold},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // These commands get a handler that does nothing, so their arrival changes nothing at this
    // table.
    for (const char* ignored : {cmd::__UPDATE_MONEY__, cmd::__NETWORK_SLOW__})
        command_handlers.add(ignored, [](const Reply&) {});

    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    // The index is captured by copy because the loop is long over when a chip is tapped. It counts
    // from 0, the widget's name from 1.
    for (int index = 0; index < chipCount; ++index)
        ui::onTap(this, fmt::format("select_coin_{}", index + 1),
                  [this, index] { on_select_coin(index, false, false); });
    ui::onTap(this, "bt_bet_ante_touch", [this] { on_bt_bet_ante_touch(); });
    ui::onTap(this, "bt_bet_pair_plus_touch", [this] { on_bt_bet_pair_plus_touch(); });
    ui::onTap(this, "bt_play_touch", [this] { decide(true); });
    ui::onTap(this, "bet_fold_touch", [this] { decide(false); });
    ui::onTap(this, "bt_rebet_touch", [this] { on_bt_rebet_touch(); });
}

void NewThreeCardPokerController::initCards() {
    engine::Node* center = gameCenter();
    for (int value = 0; value < threecard::cardCount; ++value) {
        // The places are added in the order of the card numbers, so that cards_.at(card) finds the
        // card whose value is that number. The view stays hidden until the card is put to use.
        cards_.keepPlace(center, [this, value](engine::Node* standIn) {
            engine::Node* view = ui::buildCopy(this, "card");
            view->setVisible(false);
            view->takePlaceOf(standIn);
            auto* card = ui::drive<CardController>(this, view);
            card->setModel(std::make_shared<game_model::Card>());
            card->setValue(value);
            addCardController(value, card);
            return card;
        });
    }
    addCardsFrom(&cards_);
    // The loop includes dealerId, so there is a label for each of the three seats and one for the
    // dealer. rankLabels_ has four places, and an id above 3 would not fit.
    for (int id = 0; id <= dealerId; ++id) {
        engine::Node* label = ui::buildCopy(this, "result_label");
        label->setVisible(false);
        center->addChild(label);
        link_node(label, id, rankKey, atOnce);
        rankLabels_[static_cast<size_t>(id)] = label;
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        // Label 0 is for the pair plus, 1 for the ante and 2 for the play bet. They take the keys
        // 14, 15 and 16; a fourth would run into playChipsKey, which is 17.
        for (int which = 0; which < 3; ++which) {
            engine::Node* label = ui::buildCopy(this, "label_money_bet");
            label->setVisible(false);
            center->addChild(label);
            link_node(label, seat, firstBetLabelKey + which, atOnce);
            betLabels_[static_cast<size_t>(seat)][static_cast<size_t>(which)] = label;
        }
    }
}

// Replies

void NewThreeCardPokerController::on_table_info(const Reply& reply) {
    // The unit must be set before a match under way is shown, because transformCoin splits amounts
    // into chips by it. A missing or non-positive minimum keeps the unit and the chips' values as
    // they were.
    const std::int64_t unit = reply.moneyOr(key::__BET_MIN__, 0);
    if (unit > 0) {
        betUnit_ = unit;
        // A chip with a factor of 5 shows 500 at a minimum bet of 100.
        for (size_t index = 0; index < chipCount; ++index)
            coinButtons_[index]->setMoney(betUnit_ * chipFactors[index]);
    } else {
        engine::log::warning("Kept the chips' values for a minimum bet of {}", unit);
    }
    // At most one of the two rules shows; any other rank, or none in the reply, hides both.
    const int qualify = reply.intOr(key::__RANK_CARD_QUALIFY__, 0);
    ui::setVisible(this, "rule_jack", qualify == threecard::jackKey);
    ui::setVisible(this, "rule_queen", qualify == threecard::queenKey);

    // The seats come before the match, since markFold does nothing at a seat without a player.
    seatListed(reply);
    if (reply.containsKey(key::__MATCH_INFO__))
        showMatchUnderWay(*reply.getObject(key::__MATCH_INFO__));
    showPayTables(reply);
}

void NewThreeCardPokerController::showMatchUnderWay(const connection_object& match) {
    if (!match.containsKey(key::__GAME_STATE__))
        return;
    // Only the ante and play states have bets to rebuild here. In any other state the method
    // leaves the table as it is.
    const int state = match.getInt(key::__GAME_STATE__);
    if (state != anteState && state != playState)
        return;
    const auto seconds = static_cast<float>(match.intOr(key::__TIME_REMAIN__, 0));
    // In the play state a single seat has the turn and the timer. In the ante state the seats bet
    // together, and each listed one gets its timer in the loop below.
    if (state == playState)
        setTimerToPlayer(match.intOr(key::__BET_PLAY_TURN__, noSeat), fullRing, seconds);
    for (const auto& entry : match.getObjects(key::__ARR_PLAYER_STATE__)) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        const std::int64_t ante = entry.moneyOr(key::__BET_ANTE__, 0);
        const std::int64_t pairPlus = entry.moneyOr(key::__BET_PAIRMORE__, 0);
        transformCoin(seat, anteKey, ante);
        transformCoin(seat, pairPlusKey, pairPlus);
        if (state == anteState) {
            setTimerToPlayer(seat, fullRing, seconds);
            if (pairPlus > 0)
                showBetLabel(seat, 0, pairPlus);
            if (ante > 0)
                showBetLabel(seat, 1, ante);
            // During the antes a seat has nothing but its two bets, so the hand and the decision
            // are left unread.
            continue;
        }
        Cards cards = entry.containsKey(key::__CARDS__) ? *entry.getIntArray(key::__CARDS__) : Cards{};
        // A seat with a bad hand keeps the chips placed above, but gets no cards, bet labels or
        // play and fold marks.
        if (cards.size() != threecard::handSize || !std::ranges::all_of(cards, threecard::isCard)) {
            engine::log::warning("A hand of seat {} that is not three cards", seat);
            continue;
        }
        for (int card : cards) {
            // The cards are put down at once and face up, without the deal's flight, but they
            // still have to be listed for clearTable to sweep.
            tableCards_.push_back(card);
            CardController* shown = cards_.at(card);
            shown->setDownFlop(false);
            move_card(card, seat, cardsKey, atOnce);
        }
        if (ante > 0 || pairPlus > 0) {
            showRank(seat, threecard::getRankCards(cards, entry.intOr(key::__HAND_TYPE__, 0)));
            if (pairPlus > 0)
                showBetLabel(seat, 0, pairPlus);
            if (ante > 0)
                showBetLabel(seat, 1, ante);
        }
        // A value of 0 means folded and 1 means played; a missing one gives -1, and the seat is
        // left unmarked as still to decide.
        const int decision = entry.intOr(key::__BET_PLAY_STATE__, -1);
        if (decision == 0) {
            markFold(seat);
        } else if (decision == 1) {
            markPlay(seat);
            // The play bet is as large as the ante, so the ante's amount rebuilds its stack and
            // fills its label.
            transformCoin(seat, playBetKey, ante);
            if (ante > 0)
                showBetLabel(seat, 2, ante);
        }
    }
}

void NewThreeCardPokerController::showPayTables(const Reply& reply) {
    if (reply.containsKey(key::__PAYOFF_PAIRMORE__)) {
        const auto rows = reply.getObjects(key::__PAYOFF_PAIRMORE__);
        // The smaller count guards both sides: a short reply leaves the last lines alone, and
        // extra rows have no text to go with.
        for (size_t j = 0; j < std::min(rows.size(), pairPlusRows.size()); ++j) {
            // Row 0 holds its odds under "1", row 1 under "2" and so on. A row without its key
            // leaves the text on the table unchanged.
            const std::string type = std::to_string(j + 1);
            if (rows[j].containsKey(type))
                ui::setText(this, fmt::format("pair_plus_{}", j), row(pairPlusRows[j], rows[j].getInt(type)));
        }
    }
    if (reply.containsKey(key::__EXTRA_BONUS_ANTE__)) {
        const auto rows = reply.getObjects(key::__EXTRA_BONUS_ANTE__);
        for (size_t k = 0; k < std::min(rows.size(), anteBonusRows.size()); ++k) {
            // The bonus rows are keyed from firstBonusType upwards, not from 1 like the pair plus
            // rows.
            const std::string type = std::to_string(k + threecard::firstBonusType);
            if (rows[k].containsKey(type))
                ui::setText(this, fmt::format("ante_bonus_{}", k),
                            row(anteBonusRows[k], rows[k].getInt(type)));
        }
    }
}

void NewThreeCardPokerController::on_player_seat(const Reply& reply) {
    seatGranted(reply);
}

void NewThreeCardPokerController::on_player_leave(const Reply& reply) {
    if (!seatLeft(reply))
        return;
    // Clearing both amounts keeps the rebet from being offered at the next sitting, and going back
    // to idle lets maySit allow a new seat.
    rebetAnte_ = 0;
    rebetPairPlus_ = 0;
    actionState_ = idle;
    ui::setVisible(this, "bottom_control_play", false);
}

void NewThreeCardPokerController::removeDataUserOnTable(int seat) {
    // The betting buttons serve the local player alone, so another player's departure leaves them
    // as they are.
    if (!isOwnSeat(seat))
        return;
    fadeOut("user_play_buttons_coin");
    fadeOut("bottom_control_rebet");
}

void NewThreeCardPokerController::on_begin_bet_ante(const Reply& reply) {
    // The time comes in milliseconds and is divided as a whole number before the cast: 15500 gives
    // 15 seconds, not 15.5.
    const auto seconds = static_cast<float>(reply.intOr(key::__TIME_BET_ANTE__, 0) / 1000);
    // All seats bet at the same time, so each gets the full timer, unlike the turns of the play
    // round.
    for (int seat = 0; seat < seatCount; ++seat)
        setTimerToPlayer(seat, fullRing, seconds);
    // Onlookers get the timers but no buttons. A state other than idle means the local player is
    // already in the match, and a repeated message does not start the guides again.
    if (!seated() || actionState_ != idle)
        return;
    actionState_ = acting;
    fadeIn("user_play_buttons_coin");
    on_select_coin(lastCoin_, true, false);
    // The guides blink in turn. The first waits a second and then brightens while the second
    // fades, and the other way round a second later; the second ends dark after 4 seconds, the
    // first after 5.
    engine::Node* first = ui::find(this, "guide_1");
    first->setOpacity(0);
    first->runAction(
        act::sequence({act::delay(blinkSeconds), act::fadeIn(blinkSeconds), act::fadeOut(blinkSeconds),
                       act::fadeIn(blinkSeconds), act::fadeOut(blinkSeconds)}));
    engine::Node* second = ui::find(this, "guide_2");
    second->setOpacity(0);
    second->runAction(act::sequence({act::fadeIn(blinkSeconds), act::fadeOut(blinkSeconds),
                                     act::fadeIn(blinkSeconds), act::fadeOut(blinkSeconds)}));
    // A rebet needs an earlier bet to repeat; both amounts are 0 after init and after leaving the
    // seat.
    if (rebetAnte_ > 0 || rebetPairPlus_ > 0)
        fadeIn("bottom_control_rebet");
}

void NewThreeCardPokerController::on_bet_ante(const Reply& reply) {
    // A reply without the flag counts as a refusal too. The state goes back to acting so that the
    // player can try another bet.
    if (reply.intOr(key::__CAN_BET__, 0) != 1) {
        navigation::toast(reply.textOr(key::__MESSAGE__, ""), toastSeconds);
        actionState_ = acting;
        return;
    }
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat) || !get_player_info_at(seat))
        return;
    setPlayerMoney(seat, reply.getMoney(key::__MONEY__));
    media_cache::play("POST_BET");
    betArrived(seat, reply);
    if (isOwnSeat(seat)) {
        actionState_ = acting;
        // The totals are kept, not the latest step: an ante raised from 100 to 300 is remembered
        // as 300. The reply carries both totals, so each own bet refreshes the two together.
        rebetAnte_ = reply.getMoney(key::__TOTAL_MONEY_BET_ANTE__);
        rebetPairPlus_ = reply.getMoney(key::__TOTAL_MONEY_BET_PAIRMORE__);
    }
}

void NewThreeCardPokerController::on_deal_card(const Reply& reply) {
    if (seated()) {
        fadeOut("user_play_buttons_coin");
        fadeOut("bottom_control_rebet");
    }
    const int turn = reply.intOr(key::__BET_PLAY_TURN__, -3);
    // The time is kept in whole seconds for the later turns, which on_bet_play_turn starts with
    // it. A reply without it leaves the earlier value in force.
    if (reply.containsKey(key::__TIME_BET_PLAY__))
        playTime_ = reply.getInt(key::__TIME_BET_PLAY__) / 1000;
    // The list starts empty and is filled again by dealOne as each card leaves the deck. The cards
    // of the last match must have been swept by then, as clearTable finds them through this list.
    tableCards_.clear();
    const auto entries = reply.getObjects(key::__ARR_CARD__);
    // More hands than seats makes the whole deal unusable, while a single bad hand below is only
    // left out and the others are still dealt.
    if (entries.size() > seatCount)
        return engine::log::warning("A deal of {} hands", entries.size());
    std::vector<DealtHand> hands;
    for (const auto& entry : entries) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        Cards cards = entry.containsKey(key::__CARDS__) ? *entry.getIntArray(key::__CARDS__) : Cards{};
        if (!checkSeat(seat) || cards.size() != threecard::handSize ||
            !std::ranges::all_of(cards, threecard::isCard)) {
            engine::log::warning("Left out a dealt hand of seat {} with {} cards", seat, cards.size());
            continue;
        }
        hands.push_back({seat, std::move(cards), entry.intOr(key::__HAND_TYPE__, 0)});
    }
    dealCards(dealingOrder(std::move(hands)), turn, static_cast<float>(playTime_));
}

void NewThreeCardPokerController::on_bet_play_turn(const Reply& reply) {
    // Only one seat plays at a time, so the last one's timer is stopped before the next begins.
    stopTimers();
    const int turn = reply.intOr(key::__BET_PLAY_TURN__, noSeat);
    setTimerToPlayer(turn, fullRing, static_cast<float>(playTime_));
    if (seated() && isOwnSeat(turn)) {
        actionState_ = acting;
        showPlayControls();
    } else {
        // A turn that is not the local player's puts the state back to idle, even if that player
        // has already played.
        actionState_ = idle;
    }
}

void NewThreeCardPokerController::on_bet_play(const Reply& reply) {
    if (reply.intOr(key::__CAN_BET__, 0) != 1) {
        if (reply.containsKey(key::__MESSAGE__))
            navigation::toast(*reply.getString(key::__MESSAGE__), toastSeconds);
        // The player may still choose, and fold at least.
        if (actionState_ == asking) {
            // Only a choice still waiting for its answer opens the buttons again. A refusal in any
            // other state shows its message and changes nothing else.
            actionState_ = acting;
            showPlayControls();
        }
        return;
    }
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    if (isOwnSeat(seat))
        fadeOut("bottom_control_play");
    if (get_player_info_at(seat))
        setPlayerMoney(seat, reply.getMoney(key::__MONEY__));
    markPlay(seat);
    const std::int64_t bet = reply.moneyOr(key::__BET_PLAY__, 0);
    showBetLabel(seat, 2, bet);
    media_cache::play("POST_BET");
    auto& playStack = stack(seat, playBetKey);
    // The play bet copies the ante chip by chip, face for face, so both stacks match without
    // splitting the amount again. The new chips go to another list than the one being walked,
    // which keeps the loop valid.
    for (const DealerCoinController* ante : stack(seat, anteKey)) {
        DealerCoinController* chip = getCoin(ante->getIndexCoin());
        // The chip takes its starting place at playChipsKey and is then released, so that the link
        // to playBetKey below can fly it to the stack.
        link_node(chip->getView(), seat, playChipsKey, atOnce);
        un_link_node(chip->getView());
        chip->setCoinActive(true);
        playStack.push_back(chip);
    }
    for (DealerCoinController* chip : playStack)
        link_node(chip->getView(), seat, playBetKey, false, {}, 0.4f);
    if (isOwnSeat(seat))
        actionState_ = played;
}

void NewThreeCardPokerController::on_player_fold(const Reply& reply) {
    // Folding marks the player but moves no chips: the ante and the pair plus stay on the table
    // until showMoneyWinUer settles them.
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    if (isOwnSeat(seat))
        fadeOut("bottom_control_play");
    media_cache::play("PLAYER_FOLD");
    markFold(seat);
}

void NewThreeCardPokerController::on_finish_match(const Reply& reply) {
    stopTimers();
    Cards dealer =
        reply.containsKey(key::__DEALER_CARD__) ? *reply.getIntArray(key::__DEALER_CARD__) : Cards{};
    // A bad hand becomes an empty one, so showResults deals no card to the dealer but still goes
    // through the seats' results.
    if (dealer.size() != threecard::handSize || !std::ranges::all_of(dealer, threecard::isCard)) {
        engine::log::warning("The dealer's hand is not three cards");
        dealer.clear();
    }
    // The hand is stored before the delayed showResults reads it, and it stays here for clearTable
    // to sweep.
    dealerCards_ = std::move(dealer);
    const bool qualify = reply.intOr(key::__DEALER_QUALIFY__, 0) == 1;
    const int handType = reply.intOr(key::__DEALER_HAND_TYPE__, 0);
    auto results = reply.getObjects(key::__ARR_RESULT__);
    // The 2 seconds leave time for the last play bet's chips, which fly for 0.4, to land before
    // the dealer's cards appear. The results are copied into the step, which runs after this
    // method has returned.
    gameCenter()->runAction(act::sequence({act::delay(2), act::call([this, results, handType, qualify] {
                                               showResults(results, handType, qualify);
                                           })}));
}

void NewThreeCardPokerController::on_new_match(const Reply&) {
    clearTable();
}

// Seats and labels

void NewThreeCardPokerController::markPlay(int seat) {
    showCaption(seat, text("TEXT_PLAY"));
}

void NewThreeCardPokerController::markFold(int seat) {
    // The seat may be empty, and then there is nothing to mark. The fold text takes the place of
    // the player's name until clearTable restores the names.
    if (PlayerController* player = playerAt(seat)) {
        player->setName(text("TEXT_FOLD"));
        player->getView()->setOpacity(foldedOpacity);
    }
}

void NewThreeCardPokerController::showBetLabel(int seat, int which, std::int64_t amount,
                                               bool blackjackFormat) {
    // Neither index is checked here: callers pass a seat that is known to be valid and 0, 1 or 2
    // for the pair plus, the ante or the play bet.
    engine::Node* label = betLabels_[static_cast<size_t>(seat)][static_cast<size_t>(which)];
    showPlate(label, blackjackFormat ? app_utils::checkDisplayMoneyBlackjack(amount)
                                     : app_utils::checkDisplayMoney(amount));
}

void NewThreeCardPokerController::showRank(int rank, const std::string& name) {
    // The number is the owner of the hand, a seat or dealerId, and not the strength of the cards.
    showPlate(rankLabels_[static_cast<size_t>(rank)], name);
}
