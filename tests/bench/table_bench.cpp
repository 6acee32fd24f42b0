// One visit to the hall in this process: whole matches and many trips to a table and back. What the shipped
// client takes of the processor and memory is measured in client_bench.cpp.
#include "app/settings.h"
#include "bench/support/measures.h"
#include "bench/support/player.h"
#include "games/banker/blackjack_controller.h"
#include "games/banker/roulette_controller.h"
#include "games/banker/three_card_poker_controller.h"
#include "games/banker/xoc_dia_controller.h"
#include "games/dice/bau_cua_board.h"
#include "games/dice/tai_xiu_controllers.h"
#include "games/phom_maubinh_bacay/bacay_controller.h"
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"
#include "games/phom_maubinh_bacay/new_tala_controller.h"
#include "games/poker/lieng_controller.h"
#include "games/poker/poker_controller.h"
#include "games/poker/xito_controller.h"
#include "games/slots/minipoker_controller.h"
#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "games/tienlen/tienlen_table.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "platform/engine/render/batches.h"
#include "platform/engine/render/renderer.h"
#include "support/view/shown.h"
#include "table/card_controller.h"
#include "table/result_table.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <functional>

namespace {

using bench::Player;
using benchmark::UserCounters;
using engine::mainLoop;

constexpr float frameTime = test::EngineRig::frameTime;
/// Long enough for animations to end, and for the last screen's textures to be purged.
constexpr float settlingSeconds = 11;
constexpr int dealFrames = 48;
constexpr int warmTrips = 300;
constexpr int measuredTrips = 1000;
constexpr float phomSeconds = 60;
/// A match of three-card poker, from the bets to the payouts.
constexpr float threeCardSeconds = 30;
/// A match of blackjack, from the bets to the settlement.
constexpr float blackjackSeconds = 40;

double ownKilobytes() {
    return bench::residentKilobytes(getpid());
}

void rest(Player& player, float seconds) {
    for (; seconds > 0; seconds -= Player::stride)
        player.step();
}

/// All that a frame does before it calls OpenGL.
double unrasterisedFrameMilliseconds(Player& player, engine::Canvas& canvas, engine::Batches& batches) {
    player.step(frameTime);
    const bench::Stopwatch drawing;
    const engine::Size size = mainLoop().visibleSize();
    canvas.begin(size, mainLoop().window()->pixelSize().width / size.width);
    canvas.drawTree(*mainLoop().scene());
    benchmark::DoNotOptimize(engine::Renderer::current()->needsDraw(canvas));
    batches.arrange(canvas);
    return player.lastFrameMilliseconds() + drawing.milliseconds();
}

double dealFrameMilliseconds(Player& player) {
    engine::Canvas canvas;
    engine::Batches batches;
    std::vector<double> frames;
    mainLoop().window()->setPresenting(false);
    const auto holdsCards = [&] { return !player.controller<TienLenTable>()->getHand().empty(); };
    player.waitUntil(holdsCards, "the deal", frameTime);
    for (int frame = 0; frame < dealFrames; ++frame)
        frames.push_back(unrasterisedFrameMilliseconds(player, canvas, batches));
    mainLoop().window()->setPresenting(true);
    return bench::median(frames);
}

/// The player sits among three bots and lets every turn run out. Draw calls are the most seen.
void measureMatch(Player& player, UserCounters& figures) {
    player.join(Player::threeBots);
    player.tap("seat_1");
    figures["table_frame_ms"] = dealFrameMilliseconds(player);

    const auto showsResults = [&] {
        const auto* summary = player.controller<ResultTable>();
        const bool results = summary && summary->getView()->inScene();
        double& calls = figures[results ? "results_draw_calls" : "table_draw_calls"].value;
        calls = std::max<double>(calls, engine::Renderer::current()->drawCalls());
        return results;
    };
    player.waitUntil(showsResults, "the results");
    player.waitUntil(std::not_fn(showsResults), "the end of the results");
    player.leaveTable();
}

/// The player buys in at a poker table of nine and lets every turn run out; the frames of the deal and the
/// most draw calls and memory until the board is out, or the match over.
void measurePokerMatch(Player& player, UserCounters& figures) {
    player.openRoomList("poker");
    player.join(Player::threeBots);
    player.tap("seat_1");
    player.tap("joinBoard_ok");
    const auto dealt = [&] {
        return player.controller<PokerController>()->communityCard(0)->getView()->visible();
    };
    player.waitUntil(dealt, "the poker deal", frameTime);
    engine::Canvas canvas;
    engine::Batches batches;
    std::vector<double> frames;
    mainLoop().window()->setPresenting(false);
    for (int frame = 0; frame < dealFrames; ++frame)
        frames.push_back(unrasterisedFrameMilliseconds(player, canvas, batches));
    mainLoop().window()->setPresenting(true);
    figures["poker_frame_ms"] = bench::median(frames);

    double kilobytes = 0;
    double& calls = figures["poker_draw_calls"].value;
    const auto boardOut = [&] {
        calls = std::max<double>(calls, engine::Renderer::current()->drawCalls());
        kilobytes = std::max(kilobytes, ownKilobytes());
        const PokerController& table = *player.controller<PokerController>();
        return table.communityValue(PokerController::communityCount - 1) >= 0 ||
               !table.communityCard(0)->getView()->visible();
    };
    player.waitUntil(boardOut, "the river or the end of the match");
    figures["poker_memory_kb"] = kilobytes;
    player.leaveTable();
    player.leaveRoomList();
}

double frameMilliseconds(Player& player) {
    engine::Canvas canvas;
    engine::Batches batches;
    std::vector<double> frames;
    mainLoop().window()->setPresenting(false);
    for (int frame = 0; frame < dealFrames; ++frame)
        frames.push_back(unrasterisedFrameMilliseconds(player, canvas, batches));
    mainLoop().window()->setPresenting(true);
    return bench::median(frames);
}

/// Waits until `done`, keeping the most draw calls and memory seen on the way.
void watchUntil(Player& player, UserCounters& figures, const std::string& name,
                const std::function<bool()>& done, const std::string& what) {
    double kilobytes = 0;
    double& calls = figures[name + "_draw_calls"].value;
    player.waitUntil(
        [&] {
            calls = std::max<double>(calls, engine::Renderer::current()->drawCalls());
            kilobytes = std::max(kilobytes, ownKilobytes());
            return done();
        },
        what);
    figures[name + "_memory_kb"] = kilobytes;
}

/// The player sits at Xóc đĩa among bots: the frames while the bets fly, and the most draw calls and memory
/// until the next shake.
void measureXocDia(Player& player, UserCounters& figures) {
    player.openRoomList("xocdia");
    player.join(Player::threeBots);
    player.tap("seat_1");
    const auto state = [&] { return player.controller<XocDiaController>()->state(); };
    player.waitUntil([&] { return state() == XocDiaController::betting; }, "the bets", frameTime);
    figures["xocdia_frame_ms"] = frameMilliseconds(player);
    watchUntil(
        player, figures, "xocdia", [&] { return state() == XocDiaController::result; }, "the reveal");
    player.waitUntil([&] { return state() == XocDiaController::shaking; }, "the next shake");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player opens the roulette board among bots: its frames, and the most draw calls and memory until the
/// wheel has gone again.
void measureRoulette(Player& player, UserCounters& figures) {
    player.openRoomList("roulette");
    player.join(Player::threeBots);
    player.tap("seat_1");
    RouletteController& table = *player.controller<RouletteController>();
    player.waitUntil([&] { return table.state() == RouletteController::betting; }, "the bets", frameTime);
    player.tap("tableNumbers");
    figures["roulette_frame_ms"] = frameMilliseconds(player);
    player.tap("back_button");
    watchUntil(
        player, figures, "roulette", [&] { return table.wheelTurns(); }, "the wheel");
    double& calls = figures["roulette_draw_calls"].value;
    player.waitUntil(
        [&] {
            calls = std::max<double>(calls, engine::Renderer::current()->drawCalls());
            return !table.wheelTurns();
        },
        "the wheel's stop");
    player.leaveTable();
    player.leaveRoomList();
}

/// The bar's ring of mini games opens and closes by one button, and may close by itself as a game opens or
/// closes: it is opened, or closed, only if it is not so already.
bool ringOpen() {
    // A closed ring is scaled to nothing, and its arms count as shown all the same.
    const engine::Node* board = test::findShown("mini_game_board");
    return board && board->scaleX() > 0.5f;
}

void openRing(Player& player, const std::string& arm) {
    rest(player, 1);
    if (!ringOpen())
        player.tap("mini_game_button");
    player.tap(arm);
}

void closeRing(Player& player, const std::string&) {
    rest(player, 1);
    if (ringOpen())
        player.tap("mini_game_button");
}

/// The player opens the floating Tài xỉu from the lobby's bar and stakes: its frames, and the most draw calls
/// and memory until the dice are shown.
void measureTaiXiu(Player& player, UserCounters& figures) {
    openRing(player, "tai_xiu_arm");
    const auto board = [&] { return player.controller<MiniTaiXiu_TaiXiu_Controller>(); };
    player.waitUntil([&] { return board() && board()->phase() == TaiXiuBoard::betting; }, "the Tài xỉu bets");
    player.tap("datTai_area");
    player.tap("buttonBet_1");
    player.tap("Ok_button");
    figures["taixiu_frame_ms"] = frameMilliseconds(player);
    watchUntil(
        player, figures, "taixiu", [&] { return board()->revealed(); }, "the Tài xỉu dice");
    player.tap("exit_button");
    player.waitUntil([&] { return !board(); }, "the Tài xỉu board to close");
    closeRing(player, "tai_xiu_arm");
}

/// The player opens the floating Bầu cua from the lobby's bar and stakes on two symbols: its frames, and the
/// most draw calls and memory until the dice are shown and paid.
void measureBauCua(Player& player, UserCounters& figures) {
    openRing(player, "bau_cua_arm");
    const auto board = [&] { return player.controller<TomCuaCaController>(); };
    player.waitUntil([&] { return board() && board()->state() == TomCuaCaController::betting; },
                     "the Bầu cua bets");
    player.tap("coin_button_1");
    player.tap("item_0");
    player.tap("item_4");
    player.tap("confirm_button");
    figures["baucua_frame_ms"] = frameMilliseconds(player);
    watchUntil(
        player, figures, "baucua", [&] { return board()->settled(); }, "the Bầu cua dice");
    player.tap("close_button");
    player.waitUntil([&] { return !board(); }, "the Bầu cua board to close");
    closeRing(player, "bau_cua_arm");
}

/// The player opens the floating mini poker from the lobby's bar and pulls the lever: the frames while the
/// reels run, and the most draw calls and memory until the hand is shown and the machine waits again.
void measureMiniPoker(Player& player, UserCounters& figures) {
    Settings::getInstance()->setFirstTimeMinipoker(false);
    openRing(player, "mini_poker_arm");
    const auto machine = [&] { return player.controller<MinipokerController>(); };
    player.waitUntil([&] { return machine() && machine()->ready(); }, "the mini poker's table");
    player.tap("poll");
    figures["minipoker_frame_ms"] = frameMilliseconds(player);
    watchUntil(
        player, figures, "minipoker", [&] { return machine()->state() == MiniPokerState::waiting; },
        "the mini poker's hand");
    player.tap("close_button");
    player.waitUntil([&] { return !machine(); }, "the mini poker to close");
    closeRing(player, "mini_poker_arm");
}

/// The player opens the dearest slot machine from its chooser and spins: the frames while the reels run, and
/// the most draw calls and memory until the lines show.
void measureSlotMachine(Player& player, UserCounters& figures) {
    player.tap("jackpot_button");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser");
    const auto chosenPage = [&]() -> engine::Node* {
        auto* pages = dynamic_cast<CustomUIPageView*>(
            ui::findOptional(player.controller<SlotMachineChoiceRoomController>(), "slot_layout"));
        return pages && pages->pageCount() > 1 ? pages->children().at(1).get() : nullptr;
    };
    player.tap(chosenPage, "the dearest machine");
    const auto machine = [&] { return player.controller<SlotController>(); };
    player.waitUntil([&] { return machine() && machine()->getBetCurrent() > 0; }, "the slot machine");
    player.tap("button_play");
    player.waitUntil([&] { return machine()->state() == SPINNING; }, "the reels", frameTime);
    figures["slot_frame_ms"] = frameMilliseconds(player);
    watchUntil(
        player, figures, "slot", [&] { return machine()->state() == SHOW_LINES; },
        "the slot machine's lines");
    player.tap("exit");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser again");
    player.tap("back_button");
    player.waitUntil([&] { return !machine(); }, "the lobby");
}

/// The player opens Xèng from the launcher at a table, bets on a symbol and plays: the frames while the light
/// runs, and the most draw calls and memory until it stops and the result has pulsed.
void measureXeng(Player& player, UserCounters& figures) {
    player.openRoomList();
    player.join(Player::nobody);
    player.tap("hover");
    player.tap(
        [] {
            return test::findShown("buttons_mini_game")
                       ? test::findShown("buttons_mini_game")->childTagged(15)
                       : nullptr;
        },
        "Xèng on the ring");
    const auto machine = [&] { return player.controller<XengController>(); };
    player.waitUntil([&] { return machine() && machine()->stake() > 0; }, "the Xèng table");
    player.tap("betitem_1");
    player.tap("playButton");
    figures["xeng_frame_ms"] = frameMilliseconds(player);
    watchUntil(
        player, figures, "xeng", [&] { return machine()->state() != XengController::spinning; },
        "the light to stop");
    rest(player, 2);
    player.tap("exit");
    player.waitUntil([&] { return !machine(); }, "Xèng to close");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player sits among three bots at Phỏm and lets the turns run out: the frames of the deal, and the most
/// draw calls and memory of the first minute, in which the player's cards are played for them.
void measurePhom(Player& player, UserCounters& figures) {
    player.openRoomList("tala");
    player.join(Player::threeBots);
    player.tap("seat_1");
    const auto dealt = [&] { return !player.controller<New_TaLa_Controller>()->hand().empty(); };
    player.waitUntil(dealt, "the Phỏm deal", frameTime);
    figures["phom_frame_ms"] = frameMilliseconds(player);
    float seconds = 0;
    watchUntil(
        player, figures, "phom", [&] { return (seconds += Player::stride) > phomSeconds; },
        "a minute of Phỏm");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player sits among three bots at Mậu binh and shows the dealt arrangement at once: the frames of the
/// deal, and the most draw calls and memory until the comparison is over and the next match begins.
void measureMauBinh(Player& player, UserCounters& figures) {
    player.openRoomList("maubinh");
    player.join(Player::threeBots);
    player.tap("seat_1");
    const auto table = [&] { return player.controller<New_MauBinh_Controller>(); };
    const auto ownCards = [&] { return !table()->data().user_cards.empty(); };
    player.waitUntil(ownCards, "the Mậu binh deal", frameTime);
    figures["maubinh_frame_ms"] = frameMilliseconds(player);
    player.tap("xong_button");
    watchUntil(player, figures, "maubinh", std::not_fn(ownCards), "the end of the Mậu binh match");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player sits among three bots at Ba cây and bets nothing of their own: the frames of the deal, and the
/// most draw calls and memory until the hands are settled.
void measureBaCay(Player& player, UserCounters& figures) {
    player.openRoomList("bacay");
    player.join(Player::threeBots);
    player.tap("seat_1");
    const auto dealt = [&] { return player.controller<BacayController>()->cardsDealt(); };
    player.waitUntil(dealt, "the Ba cây deal", frameTime);
    figures["bacay_frame_ms"] = frameMilliseconds(player);
    watchUntil(player, figures, "bacay", std::not_fn(dealt), "the end of the Ba cây match");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player sits at three-card poker among bots: the frames once seated, and the most draw calls and memory
/// of the half minute that follows, in which the house deals, turns its cards and pays.
void measureThreeCardPoker(Player& player, UserCounters& figures) {
    player.openRoomList("poker_three_card");
    player.join(Player::threeBots);
    player.tap("seat_0");
    const auto seated = [&] { return player.controller<NewThreeCardPokerController>()->ownSeat() >= 0; };
    player.waitUntil(seated, "a seat at three-card poker", frameTime);
    figures["threecardpoker_frame_ms"] = frameMilliseconds(player);
    float seconds = 0;
    watchUntil(
        player, figures, "threecardpoker", [&] { return (seconds += Player::stride) > threeCardSeconds; },
        "a match of three-card poker");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player sits at blackjack among bots and bets the least: the frames once seated, and the most draw
/// calls and memory of the match that follows, in which the house deals, the turns run out and it settles.
void measureBlackjack(Player& player, UserCounters& figures) {
    player.openRoomList("blackjack");
    player.join(Player::threeBots);
    player.tap("seat_0");
    const auto table = [&] { return player.controller<NewBlackJackController>(); };
    player.waitUntil([&] { return table()->ownSeat() >= 0; }, "a seat at blackjack", frameTime);
    figures["blackjack_frame_ms"] = frameMilliseconds(player);
    player.waitUntil([&] { return table()->ownState() == NewBlackJackController::betting; },
                     "the bets at blackjack");
    player.tap("bt_bet_min");
    float seconds = 0;
    watchUntil(
        player, figures, "blackjack", [&] { return (seconds += Player::stride) > blackjackSeconds; },
        "a match of blackjack");
    player.leaveTable();
    player.leaveRoomList();
}

/// The player buys in among bots at Liêng or Xì tố: the frames of the deal, and the most draw calls and
/// memory until the player's first turn, which ends the visit before the table sends away one who never bets.
template <class Table>
void measureBettingMatch(Player& player, UserCounters& figures, const std::string& name) {
    player.openRoomList(name);
    player.join(Player::threeBots);
    player.tap("seat_1");
    player.tap("joinBoard_ok");
    const auto table = [&] { return player.controller<Table>(); };
    const auto ownCards = [&] {
        const Table* shown = table();
        return shown && shown->ownSeat() >= 0 &&
               shown->data().cards.at(shown->ownSeat()).front()->getView()->visible();
    };
    player.waitUntil(ownCards, "the " + name + " deal", frameTime);
    figures[name + "_frame_ms"] = frameMilliseconds(player);
    const auto ownTurn = [&] {
        const Table* shown = table();
        return shown && shown->onScreen(shown->button(poker_rules::Button::Fold));
    };
    watchUntil(player, figures, name, ownTurn, "the first own turn at " + name);
    player.leaveTable();
    player.leaveRoomList();
}

void measureTrips(Player& player, UserCounters& figures) {
    std::vector<double> openings;
    const auto settledKilobytes = [&] {
        rest(player, settlingSeconds);
        return ownKilobytes();
    };
    double warmKilobytes = 0;
    for (int trip = 1; trip <= warmTrips + measuredTrips; ++trip) {
        player.openRoomList();
        player.join(Player::threeBots);
        openings.push_back(player.lastFrameMilliseconds());
        rest(player, 0.5f);
        player.leaveTable();
        player.leaveRoomList();
        if (trip == warmTrips)
            warmKilobytes = settledKilobytes();
    }
    figures["round_trip_growth_kb"] = (settledKilobytes() - warmKilobytes) / measuredTrips;
    figures["table_open_ms"] = bench::median(openings);
}

/// The highest figure of each kind, whichever table it comes from; the table is named on the error stream.
void addWorstTables(UserCounters& figures) {
    for (const std::string kind : {"_frame_ms", "_draw_calls", "_memory_kb"}) {
        std::string worstName;
        double worst = 0;
        for (const auto& [name, counter] : figures) {
            if (name.ends_with(kind) && !name.starts_with("worst_") && counter.value >= worst)
                std::tie(worstName, worst) = std::pair(name, counter.value);
        }
        if (worstName.empty())
            continue;
        figures["worst_table" + kind] = worst;
        fmt::print(stderr, "worst_table{}: {}\n", kind, worstName.substr(0, worstName.size() - kind.size()));
    }
}

/// A screen that does not come ends the visit, since the player is stuck, but what was measured until then is
/// told.
void visit(benchmark::State& state) {
    Player player;
    UserCounters& figures = state.counters;
    const std::function<void()> measures[] = {
        [&] {
            player.openRoomList();
            measureMatch(player, figures);
            player.leaveRoomList();
        },
        [&] { measurePokerMatch(player, figures); },
        [&] { measureBettingMatch<LiengController>(player, figures, "lieng"); },
        [&] { measureBettingMatch<XitoController>(player, figures, "xito"); },
        [&] { measureXocDia(player, figures); },
        [&] { measureRoulette(player, figures); },
        [&] { measureSlotMachine(player, figures); },
        [&] { measureTaiXiu(player, figures); },
        [&] { measureBauCua(player, figures); },
        [&] { measureMiniPoker(player, figures); },
        [&] { measureXeng(player, figures); },
        [&] { measurePhom(player, figures); },
        [&] { measureMauBinh(player, figures); },
        [&] { measureBaCay(player, figures); },
        [&] { measureTrips(player, figures); },
        [&] { measureThreeCardPoker(player, figures); },
        [&] { measureBlackjack(player, figures); },
    };
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& measure : measures) {
            try {
                measure();
            } catch (const std::exception& error) {
                // An error would have the library drop the figures.
                fmt::print(stderr, "visit: {}\n", error.what());
                break;
            }
        }
    }
    addWorstTables(figures);
}
BENCHMARK(visit)->Iterations(1);

} // namespace
