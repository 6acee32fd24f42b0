/*
 * Matches each holder of an empty seat to a server seat through the point it is linked to, and
 * shows or fades it by whether `tableData_.seated` has that seat. A touch on a holder becomes a
 * request for the seat or an invitation. A new seat order first moves the linked nodes in the base
 * class, then puts the holders in place and refreshes them. Cards are looked up by id and passed
 * on to the base class's linking methods. The `SeatState` made here is shared, so the destructor
 * takes the table's callbacks out of it.
 */
#include "table/common_game_card_controller.h"

#include "app/navigation.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/card_controller.h"
#include "ui/view.h"

using common_game_card::noSeat;
namespace act = engine::act;

namespace {

constexpr float holderFadeSeconds = 0.15f;

// The flag is also false at a table that offers no invitations, so a free seat there keeps showing
// "seat" after the local player has sat down.
void showHolder(engine::Widget* holder, bool localPlayerSits) {
    holder->setVisible(true);
    holder->runAction(act::fadeIn(holderFadeSeconds));
    engine::Node* sitDown = ui::find(holder, "seat");
    if (!localPlayerSits)
        sitDown->stopAllActions();
    sitDown->setVisible(!localPlayerSits);
    ui::setVisible(holder, "invite", localPlayerSits);
}

} // namespace

CommonGameCardController::CommonGameCardController() : seats_(std::make_shared<SeatState>()) {
    seats_->setSeatCheck([this](int seat) { return isSeat(seat); });
    seats_->watch(this);
}

// The shell may hold the seat state a little longer.
CommonGameCardController::~CommonGameCardController() {
    seats_->unwatch(this);
    // The check captures `this`, so it must not stay in a state that can outlive the table.
    seats_->setSeatCheck({});
}

bool CommonGameCardController::init() {
    // Slots, holders and added cards are dropped here, so a table has to add its own after this
    // call.
    tableData_ = {};
    command_handlers.add(cmd::__CHOOSE_SEAT__,
                         [this](const connection_object& reply) { on_choose_seat(reply); });
    return CommonPointController::init();
}

void CommonGameCardController::set_id_relevance(const std::vector<common_point::id_relavance>& relevance) {
    CommonPointController::set_id_relevance(relevance);
    // The base class has just started a glide for each holder whose bundle changed; this stops it
    // and sets the holder on its point.
    for (engine::Widget* holder : tableData_.seat_nodes)
        force_attched_node_to_point(holder, common_point::atOnce);
    refreshSeats();
}

// With `bottomSeat` 2 and `seatCount` 4, seats 2, 3, 0 and 1 get bundles 0, 1, 2 and 3.
// `bottomSeat` must not be negative, as % would keep the sign. Shared bundles need numbers from
// `seatCount` up, because lookups take the first matching entry and the seats come first.
void CommonGameCardController::rotateSeats(int bottomSeat, int seatCount,
                                           std::initializer_list<int> sharedBundles) {
    std::vector<common_point::id_relavance> relevance;
    for (int place = 0; place < seatCount; ++place)
        relevance.push_back({(bottomSeat + place) % seatCount, place});
    for (int bundle : sharedBundles)
        relevance.push_back({bundle, bundle});
    set_id_relevance(relevance);
}

bool CommonGameCardController::isSeat(int seat) const {
    return seat >= 0 && seat < std::ssize(tableData_.players);
}

bool CommonGameCardController::checkSeat(int seat) const {
    if (!isSeat(seat))
        engine::log::warning("The table has no seat {}", seat);
    return isSeat(seat);
}

bool CommonGameCardController::checkPlayer(int seat, std::string_view what) const {
    if (!checkSeat(seat))
        return false;
    if (!playerAt(seat))
        engine::log::warning("\"{}\" for seat {}, where nobody sits", what, seat);
    return playerAt(seat) != nullptr;
}

void CommonGameCardController::addSeatNodes(engine::Widget* holder) {
    tableData_.seat_nodes.push_back(holder);
}

void CommonGameCardController::refreshSeats() {
    for (engine::Widget* holder : tableData_.seat_nodes) {
        const common_point::id_relavance* seat = get_relevance(holder);
        // A holder that is not linked, or whose bundle stands for no id, has no seat to compare
        // and stays as it is.
        if (!seat)
            continue;
        const bool taken = tableData_.seated.contains(seat->id);
        // Takes effect at once, so a holder that is still fading out cannot ask for the taken
        // seat.
        holder->setTouchEnabled(!taken);
        // Otherwise the hide that ends an earlier fade-out could still hide a holder that has just
        // been shown again.
        holder->stopAllActions();
        if (taken)
            holder->runAction(act::sequence({act::fadeOut(holderFadeSeconds), act::hide()}));
        else
            showHolder(holder, seated() && offersInvitations());
    }
}

void CommonGameCardController::on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) {
    const common_point::id_relavance* seat = get_relevance(holder);
    if (phase != engine::TouchPhase::Ended || !seat)
        return;
    // What the holder shows decides what the touch does. The request carries the server's seat
    // number, not the bundle.
    if (ui::find(holder, "seat")->visible())
        net::sendToRoom(this, cmd::__GAME__, cmd::__CHOOSE_SEAT__, {{extparamskey::__SEAT__, seat->id}});
    else if (ui::find(holder, "invite")->visible())
        navigation::openInvitation(this, getRoomId());
}

void CommonGameCardController::addCardController(int id, CardController* card) {
    // An id that is already there keeps its first card, as `emplace` does not replace.
    tableData_.cards.emplace(id, card);
    tableData_.cards_by_view.emplace(card->getView(), card);
}

// Added cards come before the stock, so an added card hides the stock's card with the same id.
CardController* CommonGameCardController::cardWithId(int id) const {
    const auto found = tableData_.cards.find(id);
    if (found != tableData_.cards.end())
        return found->second;
    return cardStock_ ? cardStock_->at(id) : nullptr;
}

engine::Node* CommonGameCardController::showCard(int card) {
    const CardController* controller = cardWithId(card);
    if (!controller) {
        engine::log::warning("The table has no card {}", card);
        return nullptr;
    }
    controller->getView()->setVisible(true);
    return controller->getView();
}

void CommonGameCardController::move_card(int card, int id, int key, bool force, const engine::Action& leading,
                                         float duration, const Callback& arrived) {
    // For an unknown card `showCard` gives null, which `link_node` takes without moving anything
    // or calling `arrived`.
    link_node(showCard(card), id, key, force, leading, duration, arrived);
}

void CommonGameCardController::move_card_with_start(int card, int id, int key,
                                                    const common_point::play_point& start,
                                                    const engine::Action& leading, float duration,
                                                    const Callback& arrived) {
    link_node_with_start(showCard(card), id, key, start, leading, duration, arrived);
}
