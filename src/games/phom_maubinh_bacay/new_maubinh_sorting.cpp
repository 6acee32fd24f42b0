// The sorting of the Mậu binh table: the deal of the own cards, swaps, the exchange of the five-card
// branches, suggestions, declaring, showing and reopening the arrangement, and the end of the time.
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"

#include "app/media_cache.h"
#include "games/phom_maubinh_bacay/maubinh/clock_controller.h"
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"
#include "games/phom_maubinh_bacay/maubinh/scheduler_controller.h"
#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/widgets/widget.h"
#include "table/card_controller.h"
#include "table/clock_waiting_controller.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <algorithm>

using namespace maubinh;
using common_point::atOnce;
using common_point::gliding;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

/// The deal's moves of the own cards, which a rearrangement ends first.
constexpr int TAG_DEAL = 8;
// The thirteen own cards start 0.05 s apart: the last one leaves after 12 * 0.05 = 0.6 s and lands
// at 0.68 s.
constexpr float dealStep = 0.05f;
constexpr float dealMove = 0.08f;
constexpr float backStep = 0.02f;
// Each seat starts its backs a little later than the one before. The step is counted for empty
// seats too, so seat 3 starts at 0.03 s whoever else is playing.
constexpr float backSeatStep = 0.01f;
constexpr float backMove = 0.06f;
constexpr float swapSeconds = 0.1f;
constexpr float exchangeSeconds = 0.2f;
constexpr float suggestSeconds = 0.1f;
constexpr float reopenSeconds = 0.2f;
// At dealSoundStep apart the last of the eight sounds comes at 7 * 0.15 = 1.05 s, well before the
// start sound at 2 s.
constexpr int dealSounds = 8;
constexpr float dealSoundStep = 0.15f;
constexpr float startSoundAt = 2;
constexpr int tickFrom = 15;
constexpr float captionWidth = 200;
constexpr float wideCaptionWidth = 600;
constexpr float buttonsSlide = 100;
constexpr float buttonsSlideSeconds = 0.1f;

} // namespace

// Plays the tick of the last seconds. time_left is in milliseconds, so adding dt * 1000 gives the
// value before this frame, and a tick sounds only when the whole second has changed between the
// two. With 14990 left and a dt of 0.02 the seconds go from 15 to 14 and it ticks; the next frame
// has 14 twice and is silent.
void New_MauBinh_Controller::update(float dt) {
    if (!sort_clock)
        return;
    const ClockController::Model clock = sort_clock->getModel();
    if (!clock.is_counting)
        return;
    const int now = static_cast<int>(clock.time_left / 1000);
    const int before = static_cast<int>((clock.time_left + dt * 1000) / 1000);
    if (now <= tickFrom && now != before)
        media_cache::play("DEM_GIO");
}

// Starts a round for every occupied seat: the own hand is analysed, arranged and dealt card by
// card, the others get flying backs. After that either the sorting clock or the waiting clock
// runs, depending on whether a usable own hand came in.
void New_MauBinh_Controller::on_deal_card(const Reply& reply) {
    // Assumes that a seated player will sort; the loop below sets the state back to idle if the
    // reply holds no usable hand for him.
    sort_state = seated() ? sortSorting : sortIdle;
    rotateToOwnSeat();
    float start = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat, start += backSeatStep) {
        const auto slot = get_player_info_at(seat);
        if (!slot || !slot->record)
            continue;
        if (seated() && isOwnSeat(seat)) {
            std::vector<int> cards;
            if (reply.containsKey("cards"))
                cards = checkedHand(*reply.getIntArray("cards"));
            // A missing hand and one that checkedHand returns empty are treated alike: the player
            // stays seated but only waits, with the waiting clock and without buttons.
            if (cards.empty()) {
                sort_state = sortIdle;
                continue;
            }
            table_data.is_playing = true;
            table_data.is_sorting = true;
            table_data.hand_state = 2;
            // Moves left over from an earlier deal must go before its cards are released, or they
            // would still run and put old cards among the new ones.
            endDeal();
            for (int card : table_data.user_cards)
                un_link_node(cardWithId(card)->getView());
            table_data.user_cards.clear();
            // The analysis has to come before either suggestion is read. A special hand is laid in
            // its own order, any other in the first arrangement that the helper suggests.
            const bool special = card_helper->analyzeCardSetToSuggest(cards);
            table_data.user_cards =
                special ? card_helper->getSpecialSet().toValueCards() : card_helper->nextSuggested();
            // A suggestion of the wrong length is dropped for the cards as dealt. The loops below
            // index up to HAND_SIZE - 1 and rely on this.
            if (std::ssize(table_data.user_cards) != HAND_SIZE)
                table_data.user_cards = cards;
            for (int index = 0; index < HAND_SIZE; ++index) {
                const int card = table_data.user_cards[index];
                engine::Node* view = cardWithId(card)->getView();
                un_link_node(view);
                if (auto* widget = dynamic_cast<engine::Widget*>(view))
                    widget->setTouchEnabled(true);
            }
            for (int index = 0; index < HAND_SIZE; ++index) {
                const int card = table_data.user_cards[index];
                // The place in the hand decides the branch: 0 to 4 give 0, 5 to 9 give 1, and 10
                // to 12 give 2. The same division is used in layBranches.
                const int branch = index / BRANCH_1_SIZE;
                // The tag lets endDeal cancel the moves that have not started, as soon as the
                // player rearranges his cards.
                scheduler->schedule(TAG_DEAL, index * dealStep, [this, card, branch] {
                    move_card(card, ownSeat(), _card_user_sorting_branch_1_key + branch, gliding, {},
                              dealMove);
                });
            }
        } else {
            dealBacks(seat, start);
        }
    }
    // Whatever clock is still running stops before one of the two below is started.
    stopCountdown();
    const int sortTime = reply.intOr("sort_time", 0);
    // Spectators and players without a usable hand only see how long the others have. The waiting
    // text appears as long as there are free seats.
    if (!seated() || sort_state == sortIdle) {
        wait_clock->startCountSorting(sortTime);
        if (std::ssize(getTableData().seated) < MAX_PLAYER)
            ui::setVisible(this, "waiting_text", true);
    } else {
        showControlButton(true);
        if (const auto slot = get_player_info_at(ownSeat())) {
            link_node(slot->controller->getView(), ownSeat(), _user_play_key, gliding);
            engine::Node* back = static_cast<maubinh_player_info&>(*slot).back_card->getView();
            back->setVisible(false);
            un_link_node(back);
        }
        sort_clock->startCounting(static_cast<float>(sortTime), [this] { onTimeUp(); });
        sort_clock->showCountingWhenDealCard();
        // Comes after user_cards has been filled, since the captions are worked out from the hand
        // and a hand of another size gets none.
        showHintBranchType(true);
        table_data.is_playing = true;
    }
    // Looked up with find, so that a table without this button does not gain an empty entry.
    if (const auto button = table_data.buttons.find("bao_button"); button != table_data.buttons.end())
        button->second->setEnable(false);
    // These steps do not carry TAG_DEAL, so a player who rearranges during the deal stops the card
    // moves but not the sounds.
    for (int sound = 0; sound < dealSounds; ++sound)
        scheduler->schedule(sound * dealSoundStep, [] { media_cache::play("CHIA_BAI"); });
    scheduler->schedule(startSoundAt, [] { media_cache::play("START"); });
}

// The caller must have checked that the seat has a slot; it is not checked again here. Thirteen
// copies of the card template fly onto the one real back card that stands for the hand, and each
// removes itself on arrival.
void New_MauBinh_Controller::dealBacks(int seat, float start) {
    const auto slot = get_player_info_at(seat);
    if (PlayerController* player = slot->controller)
        link_node(player->getView(), seat, _player_play_key, gliding);
    engine::Node* hand = static_cast<maubinh_player_info&>(*slot).back_card->getView();
    hand->setVisible(true);
    // Placed at once and not gliding, because its position is read below as the target of the
    // flying backs.
    link_node(hand, seat, _on_hand_card_key, atOnce);
    for (int n = HAND_SIZE; n >= 1; --n) {
        engine::Node* back = ui::buildCopy(this, "card");
        // Only the back flies: no arrow points at it.
        ui::setVisible(back, "arrow", false);
        if (auto* widget = dynamic_cast<engine::Widget*>(back))
            widget->setTouchEnabled(false);
        // The flight begins at the origin of the parent's space. The copies share the parent of
        // the hand, so its position can be used as their target directly.
        back->setPosition({});
        back->setScale(hand->scaleX());
        hand->parent()->addChild(back);
        // The first back of seat 2 leaves at 0.02 + 0.02 = 0.04 s and the last one at 13 * 0.02 +
        // 0.02 = 0.28 s.
        back->runAction(act::sequence(
            {act::delay(n * backStep + start), act::moveTo(backMove, hand->position()), act::removeSelf()}));
    }
}

// A selected_card of -1 means that nothing is selected. The range check keeps that value, and
// anything from BACK_CARD up, away from the card lookup.
void New_MauBinh_Controller::clearSelected() {
    if (table_data.selected_card >= 0 && table_data.selected_card < BACK_CARD)
        cardWithId(table_data.selected_card)->setSelected(false);
    table_data.selected_card = -1;
}

// Also takes the raised look off every own card but leaves selected_card as it is, so callers run
// clearSelected first.
void New_MauBinh_Controller::setCardsTouchable(bool touchable) {
    for (int card : table_data.user_cards) {
        CardController* controller = cardWithId(card);
        controller->setSelected(false);
        if (auto* widget = dynamic_cast<engine::Widget*>(controller->getView()))
            widget->setTouchEnabled(touchable);
    }
}

// Only drops moves that are still waiting. Cards that have not left yet are not laid by this, so
// the caller has to place the hand itself, as layBranches does.
void New_MauBinh_Controller::endDeal() {
    scheduler->clearActionsByTag(TAG_DEAL);
}

// Lays the whole hand on three neighbouring keys, counted from firstKey: the card at index 7 goes
// to firstKey + 1. The sorting and the shown places differ only in that first key. With seconds at
// 0 the cards are placed at once instead of gliding.
void New_MauBinh_Controller::layBranches(int firstKey, float seconds) {
    // A deal still under way ends first, so that its moves undo nothing.
    endDeal();
    if (!seated())
        return;
    // All cards are released before the first one is placed, because after a swap a card takes a
    // place that another one still held.
    for (int card : table_data.user_cards)
        un_link_node(cardWithId(card)->getView());
    for (int index = 0; index < std::ssize(table_data.user_cards); ++index)
        move_card(table_data.user_cards[index], ownSeat(), firstKey + index / BRANCH_1_SIZE,
                  seconds > 0 ? gliding : atOnce, {}, seconds);
}

// The first tap selects a card, a second tap on it deselects it, and a tap on another card swaps
// the two. Taps on cards outside the own hand, or while the sorting is closed, do nothing.
void New_MauBinh_Controller::on_card_touch(engine::Widget* sender) {
    const auto found = getTableData().cards_by_view.find(sender);
    if (found == getTableData().cards_by_view.end() || !table_data.is_sorting)
        return;
    const int card = found->second->getValue();
    auto& cards = table_data.user_cards;
    const auto tapped = std::ranges::find(cards, card);
    if (tapped == cards.end())
        return;
    if (table_data.selected_card < 0) {
        found->second->setSelected(true);
        table_data.selected_card = card;
        return;
    }
    if (table_data.selected_card == card)
        return clearSelected();
    // Looked up before clearSelected, which sets selected_card back to -1.
    const auto other = std::ranges::find(cards, table_data.selected_card);
    clearSelected();
    found->second->setSelected(false);
    if (other == cards.end())
        return;
    std::iter_swap(tapped, other);
    // Moving a card withdraws the showing of a special hand. This has to happen before the
    // captions are refreshed, so that they name the branches again.
    card_helper->setShowBao(false);
    layBranches(_card_user_sorting_branch_1_key, swapSeconds);
    showHintBranchType(true);
}

// Exchanges the two five-card branches: indexes 5 to 9 come to the front, 0 to 4 follow, and the
// three cards from 10 on stay. The size check keeps the iterators inside the hand.
void New_MauBinh_Controller::on_doichi_touch() {
    auto& cards = table_data.user_cards;
    if (std::ssize(cards) != HAND_SIZE)
        return;
    clearSelected();
    std::rotate(cards.begin(), cards.begin() + BRANCH_1_SIZE, cards.begin() + 2 * BRANCH_1_SIZE);
    layBranches(_card_user_sorting_branch_1_key, exchangeSeconds);
    showHintBranchType(true);
    media_cache::play("XEP_BAI");
}

// Each touch lays the next suggestion and reports it to the server. If the helper returns anything
// but a full hand, the present arrangement and its selection stay untouched.
void New_MauBinh_Controller::on_tudong_touch() {
    if (!table_data.is_sorting)
        return;
    std::vector<int> next = card_helper->nextSuggested();
    if (std::ssize(next) != HAND_SIZE)
        return;
    clearSelected();
    table_data.user_cards = std::move(next);
    layBranches(_card_user_sorting_branch_1_key, suggestSeconds);
    showHintBranchType(true);
    sendArrangement("player_sort", -1);
    media_cache::play("XEP_BAI");
}

// A negative isBao leaves the field out of the request altogether, as the suggestions do; 0 and 1
// are sent as they are.
void New_MauBinh_Controller::sendArrangement(const char* request, int isBao) {
    connection_object fields = branchesRequest(ownSeat(), table_data.user_cards);
    if (isBao >= 0)
        fields.putInt("is_bao", isBao);
    net::sendToRoom(this, cmd::__GAME__, request, fields);
}

// Works only while the state is sortSorting and leaves that state at once, so a second press, or
// the end of the time after a press, sends nothing more. Closing the sorting, ordering the hand,
// laying it and sending it follow in that order, so the request carries exactly what lies on the
// table.
void New_MauBinh_Controller::submit(bool declared) {
    if (!seated() || sort_state != sortSorting || std::ssize(table_data.user_cards) != HAND_SIZE)
        return;
    sort_state = declared ? sortDeclared : sortDone;
    card_helper->setShowBao(declared);
    table_data.is_sorting = false;
    clearSelected();
    setCardsTouchable(false);
    // A declared hand is replaced by the order of the special set. If the helper gives no full
    // set, the player's own arrangement is kept and sent.
    if (!declared)
        table_data.user_cards = card_helper->resortingCards(table_data.user_cards);
    else if (const auto special = card_helper->getSpecialSet().toValueCards();
             std::ssize(special) == HAND_SIZE)
        table_data.user_cards = card_helper->resortingCards(special);
    layBranches(_card_user_play_branch_1_key, 0);
    if (const auto record = ownRecord())
        record->putInt("play_state", PLAY_STATE_SORT_DONE);
    sendArrangement("show_cards", declared ? 1 : 0);
    showHintBranchType(false);
    showControlButton(false);
    ui::setVisible(this, "sortagain_button", true);
    sort_clock->setState(ClockController::SortDone);
}

void New_MauBinh_Controller::on_xong_touch() {
    submit(false);
}

void New_MauBinh_Controller::on_bao_touch() {
    submit(true);
}

// Undoes what submit has closed: the state, the touch, the places, the buttons, the clock and the
// play_state in the own record. The server is told as well, and any other state ignores the touch.
void New_MauBinh_Controller::on_sortagain_touch() {
    if (sort_state != sortDone && sort_state != sortDeclared)
        return;
    sort_state = sortSorting;
    table_data.is_sorting = true;
    clearSelected();
    setCardsTouchable(true);
    layBranches(_card_user_sorting_branch_1_key, reopenSeconds);
    showHintBranchType(true);
    net::sendToRoom(this, cmd::__GAME__, "sort_again", {{key::__SEAT__, ownSeat()}});
    showControlButton(true);
    ui::setVisible(this, "sortagain_button", false);
    sort_clock->setState(ClockController::Sorting);
    if (const auto record = ownRecord())
        record->putInt("play_state", PLAY_STATE_SORTING);
}

void New_MauBinh_Controller::onTimeUp() {
    // The sorting ends here as it does with the done button; a declarable hand left alone is the server's
    // to decide, and an arrangement already shown is not sent again.
    if (sort_state == sortSorting && !card_helper->isShowBao()) {
        submit(false);
    } else if (sort_state == sortSorting) {
        // Closes the sorting locally without a request and without laying the cards anew.
        sort_state = sortDone;
        table_data.is_sorting = false;
        clearSelected();
        setCardsTouchable(false);
        showControlButton(false);
    }
    // Hidden in every case: once the time is up, an arrangement shown earlier can no longer be
    // reopened.
    ui::setVisible(this, "sortagain_button", false);
}

// The first point counts. A key without points gives the origin instead of failing.
engine::Vec2 New_MauBinh_Controller::pointOf(int id, int key) {
    const auto points = get_map_points(id, key);
    return points && !points->empty() ? points->front().position() : engine::Vec2{};
}

// The rotate value of the point serves as a code here, not as an angle: 1 is the right side and
// the numbers go clockwise up to 8 at the top right. Zero, any other number and a key without
// points give the centre.
Align New_MauBinh_Controller::alignOf(int id, int key) {
    const auto points = get_map_points(id, key);
    switch (points && !points->empty() ? static_cast<int>(points->front().rotate) : 0) {
    case 1:
        return Align::Right;
    case 2:
        return Align::BottomRight;
    case 3:
        return Align::Bottom;
    case 4:
        return Align::BottomLeft;
    case 5:
        return Align::Left;
    case 6:
        return Align::TopLeft;
    case 7:
        return Align::Top;
    case 8:
        return Align::TopRight;
    default:
        return Align::Center;
    }
}

// The old captions go before anything is checked, so a spectator or an incomplete hand ends up
// with none. The analysis must run before the types are read, as the getters below return its
// results.
void New_MauBinh_Controller::showHintBranchType(bool sorting) {
    ui::setVisible(this, "layout_dark_background", sorting);
    effects->clearAllEffect(TAG_USER_BRANCH_TYPE);
    if (!seated() || std::ssize(table_data.user_cards) != HAND_SIZE)
        return;
    card_helper->analyzeCardSet(table_data.user_cards);
    const int special = card_helper->getSetSpecialType();
    const int own = ownSeat();
    // One caption for the whole hand, at the place of the middle branch. The given width counts
    // only while sorting; beside the shown branches the wide one is always used.
    const auto single = [&](const std::string& text, float width) {
        if (sorting)
            effects->showText(text, pointOf(own, _card_type_branch_1_sorting_key + 1), Align::Left,
                              TAG_USER_BRANCH_TYPE, width);
        else
            // Beside the shown branches rather than over them.
            effects->showText(text, pointOf(own, _card_type_branch_1_sort_done_key + 1), Align::Left,
                              TAG_USER_BRANCH_TYPE, wideCaptionWidth);
    };
    // A special hand that is being shown comes first, then a hand whose order breaks the rule, and
    // only then the three separate captions.
    if (special != SET_SPECIAL_NOTHING && card_helper->isShowBao())
        return single(maubinh::MauBinhCardHelper::checkDisplaySpecialMaubinh(special), captionWidth);
    if (card_helper->getSetType() == BRANCH_BINH_LUNG)
        return single(maubinh::MauBinhCardHelper::checkDisplayCardHint(BRANCH_BINH_LUNG), wideCaptionWidth);
    for (int branch = BRANCH_1_INDEX; branch <= BRANCH_3_INDEX; ++branch) {
        const std::string text = maubinh::MauBinhCardHelper::checkDisplayCardHint(
            SPECIAL_NOTHING, card_helper->getBranchType(branch), branch);
        if (sorting)
            effects->showText(text, pointOf(own, _card_type_branch_1_sorting_key + branch), Align::Left,
                              TAG_USER_BRANCH_TYPE, captionWidth);
        else
            effects->showText(text, pointOf(own, _card_type_branch_1_sort_done_key + branch), Align::Center,
                              TAG_USER_BRANCH_TYPE,
                              branch == BRANCH_3_INDEX ? captionWidth : wideCaptionWidth);
    }
}

// A slide still running is stopped first, because its steps would show the buttons again after
// they had been hidden.
void New_MauBinh_Controller::showControlButton(bool show) {
    ui::setVisible(this, "layout_dark_background", show);
    engine::Node* buttons = ui::find(this, "layout_btn");
    buttons->stopAllActions();
    buttons->setVisible(false);
    if (!show) {
        ui::setVisible(this, "btn_bao", false);
        return;
    }
    // The resting height is read from define_y, since a stopped slide leaves the buttons lower
    // than they belong and measuring from there would push them down further with each call. With
    // a define_y of 40 they start at -60 and rise to 40 in 0.1 s. Without that value the present
    // height is used.
    const engine::Vec2 place{buttons->position().x, ui::number(buttons, "define_y", buttons->position().y)};
    buttons->setPosition({place.x, place.y - buttonsSlide});
    buttons->runAction(act::sequence({act::show(), act::moveTo(buttonsSlideSeconds, place)}));
}
