// How a player plays at each table, board and floating machine of the hall: the requests that the player's
// part sends, sent for it, so that whole matches and rounds are played whatever the screen shows.
#include "scenarios/faults/hall_games.h"

#include "games/dice/bau_cua_board.h"
#include "games/dice/tai_xiu_controllers.h"
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"
#include "games/slots/minipoker_controller.h"
#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "net/requests.h"
#include "practice_server/banker/blackjack_table.h"
#include "practice_server/banker/roulette_table.h"
#include "practice_server/banker/three_card_poker_table.h"
#include "practice_server/banker/xoc_dia_table.h"
#include "practice_server/chat.h"
#include "practice_server/lobby.h"
#include "practice_server/phom_maubinh_bacay/bacay_table.h"
#include "practice_server/phom_maubinh_bacay/maubinh_table.h"
#include "practice_server/phom_maubinh_bacay/phom_table.h"
#include "practice_server/poker/poker_table.h"
#include "practice_server/tienlen/bot.h"
#include "practice_server/tienlen/tienlen_table.h"
#include "support/base/card_text.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <stdexcept>

namespace test {
namespace {

using game_model::GameType;

// Goes by the dealer's own state, not by what the screen shows. The check for turns comes before
// the match is dereferenced. When the bot's move chooser finds nothing to play, the player skips,
// so the match can't stall at seat 0.
void moveAtTienLen(const Place& place) {
    Controller* sender = place.sender;
    const auto& dealer = dynamic_cast<const practice::tienlen::TienLenTable&>(place.table);
    if (!dealer.takingTurns() || dealer.match()->turn() != 0)
        return;
    if (const auto play = practice::tienlen::chooseMove(*dealer.match()))
        net::sendToRoom(sender, cmd::__GAME__, cmd::__FIGHT__, {{extparamskey::__CARDS__, play->cards}});
    else
        net::sendToRoom(sender, cmd::__GAME__, cmd::__SKIP__);
}

void moveAtXocDia(const Place& place) {
    const practice::Table& table = place.table;
    Controller* sender = place.sender;
    const auto& dealer = dynamic_cast<const practice::banker::XocDiaTable&>(table);
    // The stake is read back at index 0, the same number that the request sends as its door. Once
    // the dealer has it, further calls in the same betting phase send nothing.
    if (dealer.phase() == practice::banker::XocDiaTable::Phase::Betting && dealer.stakes(0)[0] == 0)
        net::sendToRoom(sender, cmd::__GAME__, cmd::__BET__,
                        {{extparamskey::__TYPE__, 1},
                         {extparamskey::__CUA__, 0},
                         {extparamskey::__MONEY__, std::int64_t{table.setup().fee}}});
}

// Shared by the poker, lieng and xito rows, whose tables must therefore all be a PokerTable; the
// cast to a reference throws std::bad_cast for another kind.
void moveAtPoker(const Place& place) {
    Controller* sender = place.sender;
    const auto& dealer = dynamic_cast<const practice::poker::PokerTable&>(place.table);
    if (dealer.turnSeat() != 0)
        return;
    // The choice follows from the option that the dealer offers: 0 is answered with 1, 1 with 2,
    // and whatever else with 3. The money stays 0 in each case.
    const int choice = dealer.options().betOption == 0 ? 1 : dealer.options().betOption == 1 ? 2 : 3;
    net::sendToRoom(sender, cmd::__GAME__, cmd::__PLAYER_BET__,
                    {{extparamskey::__BET_MONEY__, 0}, {extparamskey::__BET_CHOICE__, choice}});
}

void moveAtRoulette(const Place& place) {
    const auto& dealer = dynamic_cast<const practice::banker::RouletteTable&>(place.table);
    // An empty list of bets for seat 0 is what lets the request out, so a bet that the dealer
    // holds stops the next one. The stake is the table's fee, on the single number 17.
    if (dealer.phase() == practice::banker::RouletteTable::Phase::Betting && dealer.bets(0).empty())
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__BET__,
                        {{extparamskey::__BET_TYPE__, 1},
                         {extparamskey::__BET_NUMBER__, std::vector<int>{17}},
                         {extparamskey::__BET_MONEY__, place.table.setup().fee}});
}

// One call may send two requests, since showing the melds does not end it: the turn is looked at
// afterwards as well. The match is null between deals, and nothing is sent then.
void moveAtPhom(const Place& place) {
    const auto& dealer = dynamic_cast<const practice::phom::PhomTable&>(place.table);
    const practice::phom::Match* match = dealer.match();
    if (!match)
        return;
    // The proposed melds are joined into one flat list, so melds of three and four cards go out as
    // seven cards in a row. The request is sent with an empty list too, when there is no meld to
    // show.
    if (dealer.showing() == 0) {
        practice::phom::Cards melds;
        for (const auto& meld : match->proposedMelds(0))
            melds.insert(melds.end(), meld.begin(), meld.end());
        net::sendToRoom(place.sender, cmd::__GAME__, "show_phom", {{"phom", melds}, {"seat", 0}});
    }
    if (!dealer.takingTurns() || match->turn() != 0)
        return;
    // A turn takes two calls: while the match does not let seat 0 play yet, this one draws, and a
    // later call, once the draw has reached the dealer, plays a card.
    if (!match->mayPlay())
        return net::sendToRoom(place.sender, cmd::__GAME__, "draw", {{"seat", 0}});
    // Of the cards that may be played the last is taken. If there are none, nothing is sent.
    if (const auto cards = match->playable(); !cards.empty())
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__FIGHT__,
                        {{extparamskey::__CARDS__, practice::phom::Cards{cards.back()}}});
}

// Two requests in a round, told apart by the phase: both opening bets at the table's fee while
// seat 0 has no stake, then the play bet when the turn comes to seat 0. A seat that bet always
// plays on and never folds.
void moveAtThreeCardPoker(const Place& place) {
    using practice::banker::ThreeCardPokerTable;
    const auto& dealer = dynamic_cast<const ThreeCardPokerTable&>(place.table);
    if (dealer.phase() == ThreeCardPokerTable::Phase::Betting && !dealer.stakes().contains(0))
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__BET_ANTE__,
                        {{extparamskey::__MONEY_BET_ANTE__, dealer.setup().fee},
                         {extparamskey::__MONEY_BET_PAIRMORE__, dealer.setup().fee}});
    else if (dealer.phase() == ThreeCardPokerTable::Phase::Playing && dealer.turn() == 0)
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__BET_PLAY__,
                        {{extparamskey::__HAS_BET_PLAY__, 1}});
}

// After one bet at the fee, the player asks for a card at each call for as long as the dealer
// keeps the turn at seat 0. Nothing here stops early, so it is the dealer who ends the turn.
void moveAtBlackjack(const Place& place) {
    using practice::banker::BlackjackTable;
    const auto& dealer = dynamic_cast<const BlackjackTable&>(place.table);
    if (dealer.phase() == BlackjackTable::Phase::Betting && !dealer.stakes().contains(0))
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__BET__,
                        {{extparamskey::__BET_MONEY__, dealer.setup().fee}});
    else if (dealer.phase() == BlackjackTable::Phase::Playing && dealer.turn() == 0)
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__HIT_OPTION__);
}

/// One stake on Tài in each match, as long as the window or the room is open.
void moveAtTaiXiu(const Place& place) {
    // Unlike the card tables, this reads the client's own board. A sender that is null or another
    // kind of controller gives a null pointer, and the call does nothing, as when the window has
    // been closed. The staked door guards against a second stake in the same match.
    const auto* board = dynamic_cast<const TaiXiuBoard*>(place.sender);
    if (!board || board->phase() != TaiXiuBoard::betting || board->stakedDoor() != TaiXiuBoard::noDoor)
        return;
    const connection_object stake{{"money", std::int64_t{1'000}}, {"type", 1}};
    // The floating window and the room share the board class and the stake, but each has its own
    // pair of commands, so the kind of board decides where the stake is sent.
    if (dynamic_cast<const MiniTaiXiu_TaiXiu_Controller*>(board))
        net::sendToRoom(place.sender, cmd::__MINIGAME_TAIXIU__, cmd::__MINIGAME_TAIXIU_BET__, stake);
    else
        net::sendToRoom(place.sender, cmd::__TAI_XIU__, cmd::__BET__, stake);
}

// Over only when the result is both in and shown, so that the recorded round includes the reveal.
// Without a board the answer is no, and the round counts as unfinished.
bool taiXiuRevealed(const Place& place) {
    const auto* board = dynamic_cast<const TaiXiuBoard*>(place.sender);
    return board && board->phase() == TaiXiuBoard::result && board->revealed();
}

/// A chip on the gourd in each match, as long as the window is open.
void moveAtBauCua(const Place& place) {
    const auto* board = dynamic_cast<const TomCuaCaController*>(place.sender);
    if (!board || board->state() != TomCuaCaController::betting)
        return;
    const auto& stakes = board->board(TomCuaCaController::coins).own;
    // All of the player's own stakes must be zero, which holds until the board shows the first
    // bet. The request carries six amounts, one for each door, with 100 on the first and nothing
    // on the others.
    if (std::ranges::all_of(stakes, [](std::int64_t stake) { return stake == 0; }))
        net::sendToRoom(place.sender, cmd::__BAUCUA__, cmd::__BAUCUA_BET__,
                        {{"bets", std::vector<std::int64_t>{100, 0, 0, 0, 0, 0}}, {"type", 1}});
}

// Whether the board has finished paying out is left to the board itself; a missing window counts
// as not settled.
bool bauCuaSettled(const Place& place) {
    const auto* board = dynamic_cast<const TomCuaCaController*>(place.sender);
    return board && board->settled();
}

/// Three spins of the lowest level, one at a time, as long as the window is open.
constexpr int miniPokerSpins = 3;
// Kept outside the functions because a Game row holds plain function pointers, which can carry no
// state from call to call. moveAtMiniPoker counts up, and miniPokerSpinsShown sets it back to 0
// for the next round.
int miniPokerSpun = 0;

void moveAtMiniPoker(const Place& place) {
    auto* machine = dynamic_cast<MinipokerController*>(place.sender);
    // Each condition holds back a spin that the machine could not take now; the count then ends
    // the series, so that after the third spin the machine comes to rest and the round can be seen
    // to be over.
    if (machine && machine->ready() && machine->state() == MiniPokerState::waiting && !machine->betLocked() &&
        miniPokerSpun < miniPokerSpins) {
        ++miniPokerSpun;
        machine->doSpin();
    }
}

// Over when three spins were started and the machine waits again, which means that the last one
// has been shown. Asking has an effect: a yes clears the count, so a second call straight after it
// says no.
bool miniPokerSpinsShown(const Place& place) {
    const auto* machine = dynamic_cast<const MinipokerController*>(place.sender);
    if (machine && miniPokerSpun >= miniPokerSpins && machine->state() == MiniPokerState::waiting) {
        miniPokerSpun = 0;
        return true;
    }
    return false;
}

/// Spins by the play button, one answer at a time.
void moveAtSlotMachine(const Place& place) {
    auto* machine = dynamic_cast<SlotController*>(place.sender);
    if (!machine)
        return;
    // Showing the lines of the last win is as good a state to spin from as being ready. While an
    // answer is awaited the button is left alone, which keeps to one request at a time.
    if ((machine->state() == READY || machine->state() == SHOW_LINES) && !machine->waiting())
        machine->playtouch();
    // A bonus game would hold the machine in this state, so it is played to its end here: every
    // box is touched and the bonus closed, after which spinning can go on. The copied list of
    // pointers also keeps the boxes alive through the loop.
    if (machine->state() == BONUS) {
        // Held apart from the board, which an opened box may change.
        const std::vector<engine::Ptr<engine::Node>> boxes = ui::find(machine, "content_bonus")->children();
        for (const engine::Ptr<engine::Node>& box : boxes)
            machine->touchBox(dynamic_cast<engine::Widget*>(box.get()));
        machine->closeBonus();
    }
}

// Counts the answers that came, not the touches made, so a spin whose answer was lost does not
// count. Waiting for the lines makes sure that the last answer is on the screen.
bool slotMachineSpunThrice(const Place& place) {
    const auto* machine = dynamic_cast<const SlotController*>(place.sender);
    return machine && machine->spinsAnswered() >= 3 && machine->state() == SHOW_LINES;
}

/// Two spins on the best symbol, as long as the window is open; a win is not doubled, but bet again.
constexpr int xengSpins = 2;
// Works as the mini poker count does: moveAtXeng adds to it and xengSpinsShown clears it.
int xengSpun = 0;

void moveAtXeng(const Place& place) {
    auto* machine = dynamic_cast<XengController*>(place.sender);
    // The choice of doubling counts as idle, because the player passes it by and goes straight to
    // the next spin from there.
    const bool idle = machine && (machine->state() == XengController::betting ||
                                  machine->state() == XengController::doubleChoice);
    if (idle && machine->stake() > 0 && xengSpun < xengSpins) {
        ++xengSpun;
        // A unit is added to the first symbol only when nothing is bet. If the bet of the first
        // spin still stands, the second spin uses it as it is instead of raising it.
        if (machine->totalBet() == 0)
            machine->addUnit(0);
        machine->changeState(XengController::spinning);
    }
}

bool xengSpinsShown(const Place& place) {
    const auto* machine = dynamic_cast<const XengController*>(place.sender);
    const bool idle = machine && (machine->state() == XengController::betting ||
                                  machine->state() == XengController::doubleChoice);
    // After two spins, either idle state ends the round, since a win leaves the machine at the
    // doubling choice and a loss at betting. As with mini poker, a yes clears the count and must
    // be acted on at once.
    if (idle && xengSpun >= xengSpins) {
        xengSpun = 0;
        return true;
    }
    return false;
}

// Fixes only seat 0's cards, and only for the next deal, so it has to run before the match is
// dealt. The table must be one of the Tiến lên kind, or the cast throws.
void dealFourTwos(practice::Table& table) {
    dynamic_cast<practice::tienlen::TienLenTable&>(table).fixNextDeal({{0, card_text::cards("2s 2c 2d 2h")}});
}

constexpr int threeBots = 1;
constexpr int forTwo = 3;
// Sends the hand once, while sorting lasts: a seat without a hand is passed over, and the dealer's
// shown mark stops a repeat. The request is built from the dealer's cards, not from any
// arrangement made on the screen.
void moveAtMauBinh(const Place& place) {
    const auto& dealer = dynamic_cast<const practice::maubinh::MauBinhTable&>(place.table);
    const auto hand = dealer.hands().find(0);
    if (dealer.sorting() && hand != dealer.hands().end() && !hand->second.shown) {
        connection_object arrangement = maubinh::branchesRequest(0, hand->second.cards);
        arrangement.putInt("is_bao", 0);
        net::sendToRoom(place.sender, cmd::__GAME__, "show_cards", arrangement);
    }
}

/// The most, then the cards open by the button.
void moveAtBaCay(const Place& place) {
    const auto& dealer = dynamic_cast<const practice::bacay::BaCayTable&>(place.table);
    using Phase = practice::bacay::BaCayTable::Phase;
    const auto own = dealer.seats().find(0);
    if (own == dealer.seats().end())
        return;
    // The host has no bet to make against itself, so seat 0 raises only when another seat is host.
    // Comparing with the maximum stops the request once the dealer has taken it. Later, in the
    // opening phase, the shown mark does the same for the cards.
    if (dealer.phase() == Phase::Betting && dealer.host() != 0 && own->second.bet != dealer.betMax())
        net::sendToRoom(
            place.sender, cmd::__GAME__, cmd::__BET_MASTER__,
            {{extparamskey::__SEAT__, 0}, {extparamskey::__BET_MONEY__, static_cast<int>(dealer.betMax())}});
    else if (dealer.phase() == Phase::Opening && !own->second.shown)
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__SHOW_CARDS__, {{extparamskey::__SEAT__, 0}});
}

constexpr int underWay = 4;

} // namespace

/// A new table, board or floating window adds its row here.
std::span<const Game> hallGames() {
    // Made at the first call: the game ids are not there yet while the program is being set up.
    static const Game games[] = {
        {"dem_la", {&GameType::__TIEN_LEN_DEM_LA__, underWay}, moveAtTienLen},
        {"mien_nam", {&GameType::__TIEN_LEN_MIEN_NAM__, underWay}, moveAtTienLen},
        {"mien_nam_for_two", {&GameType::__TIEN_LEN_MIEN_NAM__, forTwo}, moveAtTienLen},
        {"hong_kong", {&GameType::__TIEN_LEN_HONG_KONG__, underWay}, moveAtTienLen},
        {"sam", {&GameType::__SAM__, underWay}, moveAtTienLen},
        {"sam_won_by_the_deal", {&GameType::__SAM__, underWay}, moveAtTienLen, dealFourTwos},
        {"xoc_dia", {&GameType::__XOC_DIA__, threeBots}, moveAtXocDia},
        {"three_card_poker", {&GameType::__POKER_THREE_CARD__, threeBots}, moveAtThreeCardPoker},
        {"blackjack", {&GameType::__BLACKJACK__, threeBots}, moveAtBlackjack},
        {"poker", {&GameType::__POKER__, underWay}, moveAtPoker},
        {"lieng", {&GameType::__LIENG__, underWay}, moveAtPoker},
        {"xito", {&GameType::__XI_TO__, underWay}, moveAtPoker},
        {"roulette", {&GameType::__ROULETTE__, threeBots}, moveAtRoulette},
        {"phom", {&GameType::__TA_LA__, underWay}, moveAtPhom},
        {"phom_for_two", {&GameType::__TA_LA__, forTwo}, moveAtPhom},
        {"mau_binh", {&GameType::__MAU_BINH__, underWay}, moveAtMauBinh},
        {"ba_cay", {&GameType::__BA_CAY__, underWay}, moveAtBaCay},
        {"mini_tai_xiu",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay, GameType::__TAI_XIU__.id},
         moveAtTaiXiu,
         nullptr,
         taiXiuRevealed},
        {"bau_cua",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay, GameType::__BAU_CUA__.id},
         moveAtBauCua,
         nullptr,
         bauCuaSettled},
        {"mini_poker",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay, GameType::__MINI_POKER__.id},
         moveAtMiniPoker,
         nullptr,
         miniPokerSpinsShown},
        {"slot_machine",
         {&GameType::__TIEN_LEN_MIEN_NAM__, threeBots},
         moveAtSlotMachine,
         nullptr,
         slotMachineSpunThrice,
         true},
        {"xeng",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay, GameType::__XENG__.id},
         moveAtXeng,
         nullptr,
         xengSpinsShown},
        {"tai_xiu_room",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay},
         moveAtTaiXiu,
         nullptr,
         taiXiuRevealed,
         false,
         Game::Over::table,
         true},
        {"mini_tai_xiu_over_the_lobby",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay, GameType::__TAI_XIU__.id},
         moveAtTaiXiu,
         nullptr,
         taiXiuRevealed,
         false,
         Game::Over::lobby},
        {"mini_poker_over_the_lobby",
         {&GameType::__TIEN_LEN_MIEN_NAM__, underWay, GameType::__MINI_POKER__.id},
         moveAtMiniPoker,
         nullptr,
         miniPokerSpinsShown,
         false,
         Game::Over::lobby},
        {"xeng_over_the_list",
         {&GameType::__BLACKJACK__, threeBots, GameType::__XENG__.id},
         moveAtXeng,
         nullptr,
         xengSpinsShown,
         false,
         Game::Over::roomList},
    };
    // The span points into the static array, so it and the rows stay valid until the program ends.
    return games;
}

// The reference is to a row of that same array, so a fixture may keep it for its whole life, as
// GameFaults does.
const Game& hallGame(std::string_view name) {
    for (const Game& game : hallGames()) {
        // Compares the characters and not the pointers, since one side is a string_view.
        if (game.name == name)
            return game;
    }
    // A misspelt name fails at once here, where a default row would quietly test another game.
    throw std::invalid_argument("no such game");
}

// GoogleTest finds this by its name and namespace and prints the row's name for a parameter, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

} // namespace test
