// Records what the server says on the way from the lobby through a real match, and says it again to the live
// screens, damaged, while the player taps at random. KAVREL5_TEST_SEED picks other deals, damage and taps.
#include "app/app_configuration.h"
#include "games/dice/bau_cua_board.h"
#include "games/dice/tai_xiu_controllers.h"
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"
#include "games/slots/minipoker_controller.h"
#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "lobby/home/lobby_controller.h"
#include "net/requests.h"
#include "platform/device/purchase_kit.h"
#include "practice_server/banker/blackjack_table.h"
#include "practice_server/banker/roulette_table.h"
#include "practice_server/banker/three_card_poker_table.h"
#include "practice_server/banker/xoc_dia_table.h"
#include "practice_server/chat.h"
#include "practice_server/lobby.h"
#include "practice_server/payments.h"
#include "practice_server/phom_maubinh_bacay/bacay_table.h"
#include "practice_server/phom_maubinh_bacay/maubinh_table.h"
#include "practice_server/phom_maubinh_bacay/phom_table.h"
#include "practice_server/poker/poker_table.h"
#include "practice_server/tienlen/bot.h"
#include "practice_server/tienlen/tienlen_table.h"
#include "scenarios/faults/fault_scenario.h"
#include "scenarios/faults/garbler.h"
#include "services/exchange/doi_thuong_controller_new.h"
#include "services/mail/mail_controller.h"
#include "services/mail/mail_controller_new.h"
#include "services/payment/iap_controller.h"
#include "services/payment/payment_controller.h"
#include "services/profile/user_info_controller_new.h"
#include "support/base/card_text.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <set>

namespace test {
namespace {

using game_model::GameType;

/// Where the player's part is recorded.
struct Place {
    /// The table, or the one under a floating window.
    practice::Table& table;
    /// Sends the player's requests: the table's panel, or the window.
    Controller* sender;
};

struct Game {
    const char* name;
    /// To a table with seat 0 free, where the player sits; or to a floating window, which the player plays.
    Way way;
    /// Sends the request that the player should make now, if any.
    void (*move)(const Place& place);
    /// Optional: stacks the deck, once the player has sat down.
    void (*prepare)(practice::Table& table) = nullptr;
    /// A window's: whether the round that is recorded is over. A table's is over with its match.
    bool (*over)(const Place& place) = nullptr;
    /// The slot machine, reached from the lobby through its chooser rather than by a table.
    bool machine = false;
};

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
    if (dealer.phase() == practice::banker::XocDiaTable::Phase::Betting && dealer.stakes(0)[0] == 0)
        net::sendToRoom(sender, cmd::__GAME__, cmd::__BET__,
                        {{extparamskey::__TYPE__, 1},
                         {extparamskey::__CUA__, 0},
                         {extparamskey::__MONEY__, std::int64_t{table.setup().fee}}});
}

void moveAtPoker(const Place& place) {
    Controller* sender = place.sender;
    const auto& dealer = dynamic_cast<const practice::poker::PokerTable&>(place.table);
    if (dealer.turnSeat() != 0)
        return;
    const int choice = dealer.options().betOption == 0 ? 1 : dealer.options().betOption == 1 ? 2 : 3;
    net::sendToRoom(sender, cmd::__GAME__, cmd::__PLAYER_BET__,
                    {{extparamskey::__BET_MONEY__, 0}, {extparamskey::__BET_CHOICE__, choice}});
}

void moveAtRoulette(const Place& place) {
    const auto& dealer = dynamic_cast<const practice::banker::RouletteTable&>(place.table);
    if (dealer.phase() == practice::banker::RouletteTable::Phase::Betting && dealer.bets(0).empty())
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__BET__,
                        {{extparamskey::__BET_TYPE__, 1},
                         {extparamskey::__BET_NUMBER__, std::vector<int>{17}},
                         {extparamskey::__BET_MONEY__, place.table.setup().fee}});
}

void moveAtPhom(const Place& place) {
    const auto& dealer = dynamic_cast<const practice::phom::PhomTable&>(place.table);
    const practice::phom::Match* match = dealer.match();
    if (!match)
        return;
    if (dealer.showing() == 0) {
        practice::phom::Cards melds;
        for (const auto& meld : match->proposedMelds(0))
            melds.insert(melds.end(), meld.begin(), meld.end());
        net::sendToRoom(place.sender, cmd::__GAME__, "show_phom", {{"phom", melds}, {"seat", 0}});
    }
    if (!dealer.takingTurns() || match->turn() != 0)
        return;
    if (!match->mayPlay())
        return net::sendToRoom(place.sender, cmd::__GAME__, "draw", {{"seat", 0}});
    if (const auto cards = match->playable(); !cards.empty())
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__FIGHT__,
                        {{extparamskey::__CARDS__, practice::phom::Cards{cards.back()}}});
}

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

void moveAtBlackjack(const Place& place) {
    using practice::banker::BlackjackTable;
    const auto& dealer = dynamic_cast<const BlackjackTable&>(place.table);
    if (dealer.phase() == BlackjackTable::Phase::Betting && !dealer.stakes().contains(0))
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__BET__,
                        {{extparamskey::__BET_MONEY__, dealer.setup().fee}});
    else if (dealer.phase() == BlackjackTable::Phase::Playing && dealer.turn() == 0)
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__HIT_OPTION__);
}

/// One stake on Tài in each match, as long as the window is open.
void moveAtTaiXiu(const Place& place) {
    const auto* board = dynamic_cast<const MiniTaiXiu_TaiXiu_Controller*>(place.sender);
    if (board && board->phase() == TaiXiuBoard::betting && board->stakedDoor() == TaiXiuBoard::noDoor)
        net::sendToRoom(place.sender, cmd::__MINIGAME_TAIXIU__, cmd::__MINIGAME_TAIXIU_BET__,
                        {{"money", std::int64_t{1'000}}, {"type", 1}});
}

bool taiXiuRevealed(const Place& place) {
    const auto* board = dynamic_cast<const MiniTaiXiu_TaiXiu_Controller*>(place.sender);
    return board && board->phase() == TaiXiuBoard::result && board->revealed();
}

/// A chip on the gourd in each match, as long as the window is open.
void moveAtBauCua(const Place& place) {
    const auto* board = dynamic_cast<const TomCuaCaController*>(place.sender);
    if (!board || board->state() != TomCuaCaController::betting)
        return;
    const auto& stakes = board->board(TomCuaCaController::coins).own;
    if (std::ranges::all_of(stakes, [](std::int64_t stake) { return stake == 0; }))
        net::sendToRoom(place.sender, cmd::__BAUCUA__, cmd::__BAUCUA_BET__,
                        {{"bets", std::vector<std::int64_t>{100, 0, 0, 0, 0, 0}}, {"type", 1}});
}

bool bauCuaSettled(const Place& place) {
    const auto* board = dynamic_cast<const TomCuaCaController*>(place.sender);
    return board && board->settled();
}

/// Three spins of the lowest level, one at a time, as long as the window is open.
constexpr int miniPokerSpins = 3;
int miniPokerSpun = 0;

void moveAtMiniPoker(const Place& place) {
    auto* machine = dynamic_cast<MinipokerController*>(place.sender);
    if (machine && machine->ready() && machine->state() == MiniPokerState::waiting && !machine->betLocked() &&
        miniPokerSpun < miniPokerSpins) {
        ++miniPokerSpun;
        machine->doSpin();
    }
}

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
    if ((machine->state() == READY || machine->state() == SHOW_LINES) && !machine->waiting())
        machine->playtouch();
    if (machine->state() == BONUS) {
        for (engine::Node* box : ui::find(machine, "content_bonus")->children())
            machine->touchBox(dynamic_cast<engine::Widget*>(box));
        machine->closeBonus();
    }
}

bool slotMachineSpunThrice(const Place& place) {
    const auto* machine = dynamic_cast<const SlotController*>(place.sender);
    return machine && machine->spinsAnswered() >= 3 && machine->state() == SHOW_LINES;
}

/// Two spins on the best symbol, as long as the window is open.
constexpr int xengSpins = 2;
int xengSpun = 0;

void moveAtXeng(const Place& place) {
    auto* machine = dynamic_cast<XengController*>(place.sender);
    if (machine && machine->state() == XengController::betting && machine->stake() > 0 &&
        xengSpun < xengSpins) {
        ++xengSpun;
        if (machine->totalBet() == 0)
            machine->addUnit(0);
        machine->changeState(XengController::spinning);
    }
}

bool xengSpinsShown(const Place& place) {
    const auto* machine = dynamic_cast<const XengController*>(place.sender);
    const bool idle = machine && (machine->state() == XengController::betting ||
                                  machine->state() == XengController::doubleChoice);
    if (idle && xengSpun >= xengSpins) {
        xengSpun = 0;
        return true;
    }
    return false;
}

void dealFourTwos(practice::Table& table) {
    dynamic_cast<practice::tienlen::TienLenTable&>(table).fixNextDeal({{0, card_text::cards("2s 2c 2d 2h")}});
}

constexpr int threeBots = 1;
constexpr int forTwo = 3;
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
    if (dealer.phase() == Phase::Betting && dealer.host() != 0 && own->second.bet != dealer.betMax())
        net::sendToRoom(
            place.sender, cmd::__GAME__, cmd::__BET_MASTER__,
            {{extparamskey::__SEAT__, 0}, {extparamskey::__BET_MONEY__, static_cast<int>(dealer.betMax())}});
    else if (dealer.phase() == Phase::Opening && !own->second.shown)
        net::sendToRoom(place.sender, cmd::__GAME__, cmd::__SHOW_CARDS__, {{extparamskey::__SEAT__, 0}});
}

constexpr int underWay = 4;

/// A new table, board or floating window adds its row here.
const Game games[] = {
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
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

/// The lobby and the room list are told their few replies over and over.
constexpr std::size_t leastReplies = 40;

std::uint32_t chosenSeed() {
    const char* asked = std::getenv("KAVREL5_TEST_SEED");
    return asked ? static_cast<std::uint32_t>(std::stoul(asked)) : 1;
}

class DamagedReplies : public FaultScenario, public testing::WithParamInterface<Game> {
protected:
    enum Screen { lobby, roomList, table };

    void SetUp() override {
        server().dice().seed(chosenSeed());
        server().find<practice::Lobby>()->offerAll();
        start();
    }

    const Way& way() const { return GetParam().way; }
    bool floating() const { return way().floating != 0; }
    bool machine() const { return GetParam().machine; }
    practice::Table& gameTable() { return served(way().table, way().game); }
    /// At the table, or at the window over it, or at the machine.
    bool atGame() const {
        if (machine())
            return controller<SlotController>() != nullptr;
        return floating() ? !windows().empty() : atTable();
    }
    /// The floating games, and Xèng, which floats without being one of them.
    std::vector<Controller*> windows() const {
        std::vector<Controller*> open = floatingGames();
        if (auto* xeng = controller<XengController>())
            open.push_back(xeng);
        return open;
    }
    Place place() {
        if (machine())
            return {gameTable(), controller<SlotController>()};
        return {gameTable(), floating() ? windows().front() : controller<InGamePanelController>()};
    }

    /// From the screen before it.
    void walkTo(Screen screen) {
        setPace(slowFrame);
        if (screen == lobby) {
            logInAsGuest();
            account().coins = 100 * gameTable().minimumMoney();
        } else if (screen == roomList) {
            if (machine())
                return openChooser();
            openList(way().game);
        } else if (machine()) {
            auto* pages = dynamic_cast<CustomUIPageView*>(find("slot_layout"));
            if (pages && pages->currentPage() >= 0 && pages->currentPage() < pages->pageCount())
                tap(pages->children().at(static_cast<size_t>(pages->currentPage())));
            std::ignore = stepUntil([&] { return atGame(); }, 5);
        } else {
            tapRow(way().table);
            if (floating() && atTable())
                openFromLauncher(way().floating);
        }
    }

    /// The slot machine's "room list".
    void openChooser() {
        tap("jackpot_button");
        std::ignore = stepUntil([&] { return find("slot_layout") != nullptr; }, 5);
        step(20);
    }

    void record() {
        Screen screen = lobby;
        server().tap().setFilter([&](kit::Message message) {
            if (message.action == kit::action::extension || message.action == kit::action::publicMessage)
                recorded_[screen].push_back(message);
            return std::vector{std::move(message)};
        });
        walkTo(screen);
        walkTo(screen = roomList);
        // The chooser takes no invitations.
        if (!machine()) {
            hall().invite(session(), gameTable(), "Minh");
            tap("no_button");
        }
        walkTo(screen = table);
        playOwnMatch();
        EXPECT_TRUE(leaveByTaps());
        server().tap().setFilter({});
        controllersAtChooser_ = controllers().size();
    }

    void playOwnMatch() {
        if (floating() || machine())
            return playOwnRound();
        sit(0);
        if (GetParam().prepare)
            GetParam().prepare(gameTable());
        practice::say(gameTable().room(), "Minh", "Chào cả bàn!");
        ASSERT_TRUE(stepUntil([&] { return !gameTable().playing(); }, 300));
        ASSERT_TRUE(stepUntil([&] { return gameTable().playing(); }, 30));
        const auto moveUntilOver = [&] {
            GetParam().move(place());
            return !gameTable().playing();
        };
        ASSERT_TRUE(stepUntil(moveUntilOver, 300));
    }

    void playOwnRound() {
        ASSERT_TRUE(atGame());
        const auto moveUntilOver = [&] {
            GetParam().move(place());
            return GetParam().over(place());
        };
        ASSERT_TRUE(stepUntil(moveUntilOver, 300));
    }

    /// Says all that was recorded on a screen. A player who falls out on the way comes back for the rest.
    void replay(Screen screen) {
        const auto& replies = recorded_[screen];
        std::deque<const kit::Message*> script;
        for (std::size_t next = 0; next < std::max(replies.size(), leastReplies); ++next) {
            // Mostly in order; but rare replies get more turns, and on screens that do not expect them.
            if (dice_.oneIn(4))
                script.push_back(&anyKindOfReply());
            script.push_back(&replies[next % replies.size()]);
        }
        while (!script.empty() && !HasFailure()) {
            arriveAt(screen);
            do {
                harass(*script.front());
                script.pop_front();
            } while (!script.empty() && (screen == table ? atGame() : !atChooser()));
            // Drawing has to bear it too.
            std::ignore = picture();
            server().tap().setFilter({});
            ASSERT_TRUE(leaveByTaps());
            expectNoLeaks();
        }
    }

    /// From the last step on, all that the server says is damaged, be it live or recorded.
    void arriveAt(Screen screen) {
        walkTo(lobby);
        if (screen == table)
            walkTo(roomList);
        server().tap().setFilter(Garbler(dice_));
        if (screen != lobby)
            walkTo(screen);
        if (screen == table && !floating() && !machine() && dice_.oneIn(2))
            tryTap("seat_1");
    }

    void harass(const kit::Message& reply) {
        session().send(reply.action, reply.params);
        setPace(dice_.oneIn(3) ? slowFrame : frameTime);
        step(static_cast<int>(dice_.below(3)));
        if (dice_.oneIn(3))
            fiddle(dice_);
        watchForLeaks();
    }

    const kit::Message& anyKindOfReply() {
        std::map<std::string, std::vector<const kit::Message*>> kinds;
        for (const auto& replies : recorded_) {
            for (const kit::Message& reply : replies)
                kinds[practice::Tap::nameOf(reply)].push_back(&reply);
        }
        return *dice_.pick(std::next(kinds.begin(), static_cast<long>(dice_.below(kinds.size())))->second);
    }

    std::vector<Controller*> controllers() const {
        std::vector<Controller*> all{root()};
        for (std::size_t next = 0; next < all.size(); ++next)
            std::ranges::copy(all[next]->getSubControllers(), std::back_inserter(all));
        return all;
    }

    void watchForLeaks() {
        for (Controller* part : controllers())
            seen_.insert_or_assign(part, part);
        for (engine::Node* node : nodes())
            seen_.insert_or_assign(node, node);
    }

    /// Nothing has been left in the trees, and whatever was taken out of them is gone.
    void expectNoLeaks() {
        step(40, slowFrame);
        EXPECT_EQ(controllers().size(), controllersAtChooser_);
        for (Controller* part : controllers())
            seen_.erase(part);
        for (engine::Node* node : nodes())
            seen_.erase(node);
        std::multiset<std::string> leaked;
        for (const auto& [_, handle] : std::exchange(seen_, {})) {
            if (const engine::Object* alive = handle.get())
                leaked.insert(typeid(*alive).name());
        }
        EXPECT_THAT(leaked, testing::IsEmpty());
    }

private:
    Dice dice_{chosenSeed(), GetParam().name};
    std::size_t controllersAtChooser_ = 0;
    std::vector<kit::Message> recorded_[3];
    std::map<const engine::Object*, engine::Weak<engine::Object>> seen_;
};

TEST_P(DamagedReplies, NothingBreaksOrLeaksAndThePlayerCanLeave) {
    ASSERT_NO_FATAL_FAILURE(record());
    allowWarning("");
    for (const Screen screen : {lobby, roomList, table})
        replay(screen);
}

INSTANTIATE_TEST_SUITE_P(, DamagedReplies, testing::ValuesIn(games), testing::PrintToStringParamName());

} // namespace
} // namespace test

namespace test {
namespace {

/// The player services whose replies are said again damaged: the mail popup of the lobby, the older mail
/// screen of a coin-and-chip list, the older payment dialog in its in-app and its tab mode, the prize
/// exchange and the own profile.
enum class Service { mailPopup, olderMailScreen, paymentDialog, paymentTabs, prizeExchange, profile };

struct ServicePlace {
    const char* name;
    Service service;
};

void PrintTo(const ServicePlace& place, std::ostream* out) {
    *out << place.name;
}

constexpr ServicePlace servicePlaces[] = {
    {"mail_popup", Service::mailPopup},         {"older_mail_screen", Service::olderMailScreen},
    {"payment_dialog", Service::paymentDialog}, {"payment_dialog_tabs", Service::paymentTabs},
    {"prize_exchange", Service::prizeExchange}, {"profile", Service::profile}};

/// A service's replies, recorded while the player uses it once (reads a letter and recharges its card, buys a
/// pack, recharges a card, takes a prize, reads the profile's tabs), said again damaged while the player taps
/// at random.
class DamagedServices : public FaultScenario, public testing::WithParamInterface<ServicePlace> {
protected:
    static constexpr int rounds = 6;
    static constexpr char purchaseKey[] = "damaged-purchases";

    void SetUp() override {
        server().dice().seed(chosenSeed());
        start();
    }

    Service service() const { return GetParam().service; }

    Controller* popup() const {
        switch (service()) {
        case Service::mailPopup:
            return controller<MailController_New>();
        case Service::olderMailScreen:
            return controller<MailController>();
        case Service::paymentDialog:
        case Service::paymentTabs:
            return controller<PaymentController>();
        case Service::prizeExchange:
            return controller<DoiThuongController_New>();
        case Service::profile:
            return controller<UserInfoController_New>();
        }
        return nullptr;
    }

    void open() {
        setPace(slowFrame);
        logInAsGuest();
        // So that the purchases are credited while they are recorded.
        server().find<practice::Payments>()->signWith(purchaseKey);
        device::PurchaseKit::instance().setSigningKey(purchaseKey);
        switch (service()) {
        case Service::olderMailScreen:
            openList(&GameType::__BLACKJACK__);
            tap("mail_button");
            break;
        case Service::mailPopup:
            tap("mail_button");
            break;
        case Service::paymentDialog:
            tap("iap_bar_button");
            break;
        case Service::paymentTabs:
            // Nothing opens the tab mode: it is made as the bar would make the in-app one.
            app_configuration::__USE_PAYMENT_WEBVIEW__ = false;
            ui::openPopup(controller<LobbyController>(), PaymentController::create(false));
            break;
        case Service::prizeExchange:
            tap("doi_thuong_button");
            break;
        case Service::profile:
            // Something to show on every tab.
            account().games[GameType::__TA_LA__.id] = {
                .matches = 3, .wins = 1, .losses = 2, .moneyChange = -50};
            account().games[GameType::__SAM__.id] = {.matches = 1, .wins = 1, .biggestWin = 900};
            account().recharges = {{"Thẻ Viettel 10.000 đ: +10.000 xu", 1, 1'500'000'000'000}};
            account().exchanges = {{"Thẻ Viettel 10.000đ: -11.000 xu", 1, 1'500'000'360'000}};
            tap("user_button");
            break;
        }
        step(10);
    }

    void use() {
        ASSERT_TRUE(popup());
        if (service() == Service::paymentDialog)
            return buyAPack();
        if (service() == Service::paymentTabs)
            return rechargeACard();
        if (service() == Service::prizeExchange)
            return takeAPrize();
        if (service() == Service::profile)
            return readTheProfile();
        readAndRecharge();
    }

    void readAndRecharge() {
        engine::Node* row = nullptr;
        if (service() == Service::olderMailScreen) {
            tap("tin_nhan_button");
            step(4);
            row = ui::find(popup(), "mail_list")->children().at(0).get();
            tap(row);
            step(4);
            tap("mail_nap_tien_button");
        } else {
            row = ui::find(popup(), "tin_nhan_layout")->children().at(0).get();
            tap(row);
            step(4);
            tap(ui::find(row, "button_napvaogame"));
        }
        step(4);
        tap("ok_button");
        step(10);
    }

    void buyAPack() {
        tapText(IAPController::getInstance()->getProducts().at(0)->label);
        step(4);
        tap("buy_button");
        device::PurchaseKit::instance().finish();
        step(10);
        EXPECT_THAT(requests("lobby.verify_purchase"), testing::SizeIs(1)) << "A pack bought";
    }

    void rechargeACard() {
        const practice::Payments::TestCard& card = practice::Payments::testCards().front();
        tapText("Viettel");
        step(4);
        fill("card_request/code", card.code);
        fill("card_request/seri", card.serial);
        tap("card_request/yes_button");
        step(10);
        EXPECT_THAT(requests("lobby.recharge_card"), testing::SizeIs(1)) << "A card sent";
        // The root and the dialog each tell it.
        tap("ok_button");
        step(4);
        tap("ok_button");
        step(4);
    }

    void takeAPrize() {
        tap("nhan_the_button");
        step(4);
        tap("ok_button");
        step(10);
        EXPECT_THAT(requests("lobby.exchange_gift"), testing::SizeIs(1)) << "A prize asked for";
        tap("ok_button");
        step(4);
    }

    void readTheProfile() {
        tap("thong_ke_button");
        step(4);
        tap(ui::find(ui::find(popup(), "thong_ke_layout")->children().at(0).get(), "expand_button"));
        step(4);
        tap("lich_su_button");
        step(4);
        tap("xem_giao_dich_button");
        step(4);
        EXPECT_FALSE(ui::find(popup(), "doi_thuong_layout")->children().empty()) << "The exchanges shown";
    }

    /// The dialog covers itself until a recharge is answered, however long that takes; the server, unlike
    /// the damage, answers every request in the end.
    void answerAWaitingRecharge() {
        if (shows("touch_prevent"))
            push("recharge_card", {{"is_success", false}, {"reason", "Hệ thống đang bận."}});
    }

    void record() {
        server().tap().setFilter([&](kit::Message message) {
            if (message.action == kit::action::extension)
                recorded_.push_back(message);
            return std::vector{std::move(message)};
        });
        open();
        ASSERT_NO_FATAL_FAILURE(use());
        server().tap().setFilter({});
        ASSERT_TRUE(leaveByTaps());
        ASSERT_FALSE(recorded_.empty());
        atChooser_ = controllerCount();
    }

    void replay() {
        open();
        server().tap().setFilter(Garbler(dice_));
        for (size_t next = 0; next < recorded_.size() && !atChooser(); ++next) {
            const kit::Message& reply = dice_.oneIn(4) ? dice_.pick(recorded_) : recorded_[next];
            session().send(reply.action, reply.params);
            setPace(dice_.oneIn(3) ? slowFrame : frameTime);
            step(static_cast<int>(dice_.below(3)));
            if (dice_.oneIn(2))
                fiddle(dice_);
        }
        std::ignore = picture();
        server().tap().setFilter({});
        device::PurchaseKit::instance().finish();
        step(2);
        answerAWaitingRecharge();
        ASSERT_TRUE(leaveByTaps());
        step(40, slowFrame);
        EXPECT_EQ(controllerCount(), atChooser_);
    }

    size_t controllerCount() const {
        std::vector<Controller*> all{root()};
        for (size_t next = 0; next < all.size(); ++next) {
            for (const engine::Ptr<Controller>& child : all[next]->getSubControllers())
                all.push_back(child.get());
        }
        return all.size();
    }

private:
    Dice dice_{chosenSeed(), GetParam().name};
    std::vector<kit::Message> recorded_;
    size_t atChooser_ = 0;
};

TEST_P(DamagedServices, NothingBreaksAndThePlayerCanLeave) {
    ASSERT_NO_FATAL_FAILURE(record());
    allowWarning("");
    for (int round = 0; round < rounds && !HasFailure(); ++round)
        replay();
}

INSTANTIATE_TEST_SUITE_P(, DamagedServices, testing::ValuesIn(servicePlaces),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test
