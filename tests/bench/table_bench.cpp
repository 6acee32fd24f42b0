// One visit to the hall in this process: every table, board and machine at its busiest moment, and many
// trips through the tables and back. What the shipped client takes of the processor and memory is measured
// in client_bench.cpp.
//
// Each table is measured full, a bot in every seat but the player's. It gives NAME_frame_ms, the median frame
// of its busiest moment without rasterising (the highest where it has several), NAME_draw_calls, the most
// calls that a whole picture of it took, NAME_memory_kb, and where the player sits, NAME_free_seats, which a
// full table has none of; table_frame_ms and table_draw_calls are the worst of them, and the table is named
// on the error stream.
#include "app/settings.h"
#include "bench/support/measures.h"
#include "bench/support/player.h"
#include "bench/support/ways.h"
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
#include "lobby/home/lobby_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "platform/engine/render/batches.h"
#include "platform/engine/render/renderer.h"
#include "table/card_controller.h"
#include "table/result_table.h"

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
constexpr int busyFrames = 48;
/// Reading the memory takes longer than a frame.
constexpr int framesPerMemoryReading = 8;
constexpr int warmTrips = 300;
constexpr int measuredTrips = 1000;
/// Trips in a row to one table, of which all but the first are timed.
constexpr int openingsPerTable = 6;
constexpr float phomSeconds = 60;
/// The dice boards bet for half a minute of their time, which steps of a frame, each drawn whole, may take
/// longer than the patience of a wait on a busy machine; the shake lasts seconds, and is still on a step
/// after it begins.
constexpr float shakeWaitStep = Player::stride;
/// A match of three-card poker, from the bets to the payouts.
constexpr float threeCardSeconds = 30;
/// A match of blackjack, from the bets to the settlement.
constexpr float blackjackSeconds = 40;

/// The games whose tables are reached by their tile and a room list.
const std::vector<std::string> roomListGames = {
    "tlmn",  "tlhk",  "sam",  "tldl",   "tala",     "maubinh",          "bacay",
    "poker", "lieng", "xito", "xocdia", "roulette", "poker_three_card", "blackjack",
};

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
    batches.arrange(canvas, true);
    return player.lastFrameMilliseconds() + drawing.milliseconds();
}

/// The figures of one table, from when it is made to when it goes out of scope. Meanwhile every frame is
/// drawn whole, so that its draw calls are those of the whole picture.
class TableVisit {
public:
    TableVisit(Player& player, UserCounters& figures, std::string name)
        : player_(player), figures_(figures), name_(std::move(name)) {
        figures_[name_ + "_draw_calls"] = 0;
        figures_[name_ + "_memory_kb"] = 0;
        // The frame before the visit may have drawn only what changed, and each area it drew counts the
        // calls that touch it: the first frame of the visit is whole too.
        engine::Renderer::current()->invalidate();
        player_.watchFrames([this] {
            auto& calls = figures_[name_ + "_draw_calls"].value;
            calls = std::max<double>(calls, engine::Renderer::current()->drawCalls());
            if (++frames_ % framesPerMemoryReading == 0) {
                auto& kilobytes = figures_[name_ + "_memory_kb"].value;
                kilobytes = std::max(kilobytes, ownKilobytes());
            }
            engine::Renderer::current()->invalidate();
        });
    }
    TableVisit(const TableVisit&) = delete;
    TableVisit& operator=(const TableVisit&) = delete;
    ~TableVisit() { end(); }

    /// Before the way out.
    void end() { player_.watchFrames(nullptr); }

    /// The frames from now on, which are a busy moment of the table. At a table where the player sits, the
    /// seats left free are told as NAME_free_seats, the most at any measured moment: none at a full table.
    void measureFrames() {
        if (const bench::Whereabouts where = player_.where(); where.seat >= 0) {
            auto& free = figures_[name_ + "_free_seats"].value;
            free = std::max<double>(free, where.seats - where.seated);
        }
        engine::Canvas canvas;
        engine::Batches batches;
        std::vector<double> frames;
        mainLoop().window()->setPresenting(false);
        for (int frame = 0; frame < busyFrames; ++frame)
            frames.push_back(unrasterisedFrameMilliseconds(player_, canvas, batches));
        mainLoop().window()->setPresenting(true);
        auto& median = figures_[name_ + "_frame_ms"].value;
        median = std::max(median, bench::median(frames));
    }

    /// Waits in steps of a frame, or of `step`, until `busy`, and measures the frames that follow.
    void measureFramesFrom(const std::function<bool()>& busy, const std::string& what,
                           float step = frameTime) {
        player_.waitUntil(busy, what, step);
        measureFrames();
    }

private:
    Player& player_;
    UserCounters& figures_;
    std::string name_;
    int frames_ = 0;
};

/// A visit to a full table of the game, from the lobby and back: the player joins three bots, has the table
/// filled and takes the seat; `play` measures what it will, and the player leaves for the lobby.
void atFullTable(Player& player, UserCounters& figures, const std::string& game, const std::string& seat,
                 const std::function<void(TableVisit&)>& play) {
    player.openRoomList(game);
    player.join(Player::threeBots);
    player.fillTable();
    TableVisit visit(player, figures, game);
    player.tap(seat);
    play(visit);
    visit.end();
    player.leaveTable();
    player.leaveRoomList();
}

/// The player fills the table of four and lets every turn run out: the frames of the deal, until the results
/// have come and gone.
void measureTienLen(Player& player, UserCounters& figures, const std::string& name) {
    atFullTable(player, figures, name, "seat_1", [&](TableVisit& visit) {
        const auto holdsCards = [&] { return !player.controller<TienLenTable>()->getHand().empty(); };
        visit.measureFramesFrom(holdsCards, "the " + name + " deal");
        const auto showsResults = [&] {
            const auto* summary = player.controller<ResultTable>();
            return summary && summary->getView()->inScene();
        };
        player.waitUntil(showsResults, "the results");
        player.waitUntil(std::not_fn(showsResults), "the end of the results");
    });
}

/// Whether the player has been dealt in at a table of the poker family.
template <class Table>
bool ownCardsShown(const Player& player) {
    const Table* shown = player.controller<Table>();
    const CardController* first =
        shown && shown->ownSeat() >= 0 ? shown->data().cards.at(shown->ownSeat()).made(0) : nullptr;
    return first && first->getView()->visible();
}

/// The player buys in at a poker table of nine, the rest of it bots, and lets every turn run out: the frames
/// of the deal, until the board is out or the match over.
void measurePoker(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "poker", "seat_1", [&](TableVisit& visit) {
        player.tap("joinBoard_ok");
        // Bots that deal among themselves meanwhile would leave the player's seat empty.
        visit.measureFramesFrom([&] { return ownCardsShown<PokerController>(player); }, "the poker deal");
        const auto boardOut = [&] {
            const PokerController& table = *player.controller<PokerController>();
            return table.communityValue(PokerController::communityCount - 1) >= 0 ||
                   !table.communityCard(0)->getView()->visible();
        };
        player.waitUntil(boardOut, "the river or the end of the match");
    });
}

/// The player sits at a full Xóc đĩa table: the frames of the shake and of the flying bets, until the next
/// shake.
void measureXocDia(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "xocdia", "seat_1", [&](TableVisit& visit) {
        const auto state = [&] { return player.controller<XocDiaController>()->state(); };
        visit.measureFramesFrom([&] { return state() == XocDiaController::betting; }, "the bets");
        player.waitUntil([&] { return state() == XocDiaController::result; }, "the reveal");
        visit.measureFramesFrom([&] { return state() == XocDiaController::shaking; }, "the next shake");
    });
}

/// The player opens the roulette board at a full table: the frames of the board of numbers and of the wheel
/// and ball running, until the wheel has stopped.
void measureRoulette(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "roulette", "seat_1", [&](TableVisit& visit) {
        RouletteController& table = *player.controller<RouletteController>();
        player.waitUntil([&] { return table.state() == RouletteController::betting; }, "the bets", frameTime);
        player.tap("tableNumbers");
        visit.measureFrames();
        player.tap("back_button");
        visit.measureFramesFrom([&] { return table.wheelTurns(); }, "the wheel");
        player.waitUntil([&] { return !table.wheelTurns(); }, "the wheel's stop");
    });
}

/// The player opens the floating Tài xỉu from the lobby's bar and stakes: the frames of the bets and of the
/// shake, until the dice are shown.
void measureTaiXiu(Player& player, UserCounters& figures) {
    TableVisit visit(player, figures, "taixiu");
    bench::ways::openRing(player, "tai_xiu_arm");
    const auto board = [&] { return player.controller<MiniTaiXiu_TaiXiu_Controller>(); };
    player.waitUntil([&] { return board() && board()->phase() == TaiXiuBoard::betting; }, "the Tài xỉu bets");
    player.tap("datTai_area");
    player.tap("buttonBet_1");
    player.tap("Ok_button");
    visit.measureFrames();
    visit.measureFramesFrom([&] { return board()->phase() == TaiXiuBoard::result; }, "the Tài xỉu shake",
                            shakeWaitStep);
    player.waitUntil([&] { return board()->revealed(); }, "the Tài xỉu dice");
    visit.end();
    player.tap("exit_button");
    player.waitUntil([&] { return !board(); }, "the Tài xỉu board to close");
    bench::ways::closeRing(player);
}

/// The player opens the floating Bầu cua from the lobby's bar and stakes on two symbols: the frames of the
/// bets and of the shake, until the dice are shown and paid.
void measureBauCua(Player& player, UserCounters& figures) {
    TableVisit visit(player, figures, "baucua");
    bench::ways::openRing(player, "bau_cua_arm");
    const auto board = [&] { return player.controller<TomCuaCaController>(); };
    player.waitUntil([&] { return board() && board()->state() == TomCuaCaController::betting; },
                     "the Bầu cua bets");
    player.tap("coin_button_1");
    player.tap("item_0");
    player.tap("item_4");
    player.tap("confirm_button");
    visit.measureFrames();
    visit.measureFramesFrom([&] { return board()->state() == TomCuaCaController::result; },
                            "the Bầu cua shake", shakeWaitStep);
    player.waitUntil([&] { return board()->settled(); }, "the Bầu cua dice");
    visit.end();
    player.tap("close_button");
    player.waitUntil([&] { return !board(); }, "the Bầu cua board to close");
    bench::ways::closeRing(player);
}

/// The player opens the floating mini poker from the lobby's bar and pulls the lever: the frames while the
/// reels run, until the hand is shown and the machine waits again.
void measureMiniPoker(Player& player, UserCounters& figures) {
    Settings::getInstance()->setFirstTimeMinipoker(false);
    TableVisit visit(player, figures, "minipoker");
    bench::ways::openRing(player, "mini_poker_arm");
    const auto machine = [&] { return player.controller<MinipokerController>(); };
    player.waitUntil([&] { return machine() && machine()->ready(); }, "the mini poker's table");
    player.tap("poll");
    visit.measureFrames();
    player.waitUntil([&] { return machine()->state() == MiniPokerState::waiting; }, "the mini poker's hand");
    visit.end();
    player.tap("close_button");
    player.waitUntil([&] { return !machine(); }, "the mini poker to close");
    bench::ways::closeRing(player);
}

/// The player opens the dearest slot machine from its chooser and spins: the frames while the reels run,
/// until the lines show.
void measureSlotMachine(Player& player, UserCounters& figures) {
    player.openTile("slot_machine");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser");
    TableVisit visit(player, figures, "slot");
    bench::ways::chooseDearestSlotMachine(player);
    const auto machine = [&] { return player.controller<SlotController>(); };
    player.tap("button_play");
    visit.measureFramesFrom([&] { return machine()->state() == SPINNING; }, "the reels");
    player.waitUntil([&] { return machine()->state() == SHOW_LINES; }, "the slot machine's lines");
    visit.end();
    bench::ways::closeSlotMachine(player);
}

/// The player opens Xèng from the launcher at a table, bets on a symbol and plays: the frames while the light
/// runs, until it stops and the result has pulsed.
void measureXeng(Player& player, UserCounters& figures) {
    player.openRoomList();
    player.join(Player::nobody);
    TableVisit visit(player, figures, "xeng");
    bench::ways::openXeng(player);
    const auto machine = [&] { return player.controller<XengController>(); };
    player.tap("betitem_1");
    player.tap("playButton");
    visit.measureFrames();
    player.waitUntil([&] { return machine()->state() != XengController::spinning; }, "the light to stop");
    rest(player, 2);
    visit.end();
    bench::ways::closeXeng(player);
    player.leaveTable();
    player.leaveRoomList();
}

/// The player fills the Phỏm table and lets the turns run out: the frames of the deal, and the first
/// minute, in which the player's cards are played for them.
void measurePhom(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "tala", "seat_1", [&](TableVisit& visit) {
        const auto dealt = [&] { return !player.controller<New_TaLa_Controller>()->hand().empty(); };
        visit.measureFramesFrom(dealt, "the Phỏm deal");
        rest(player, phomSeconds);
    });
}

/// The player fills the Mậu binh table and shows the dealt arrangement at once: the frames of the
/// deal, until the comparison is over and the next match begins.
void measureMauBinh(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "maubinh", "seat_1", [&](TableVisit& visit) {
        const auto table = [&] { return player.controller<New_MauBinh_Controller>(); };
        const auto ownCards = [&] { return !table()->data().user_cards.empty(); };
        visit.measureFramesFrom(ownCards, "the Mậu binh deal");
        player.tap("xong_button");
        player.waitUntil(std::not_fn(ownCards), "the end of the Mậu binh match");
    });
}

/// The player sits at a full Ba cây table and bets nothing of their own: the frames of the deal, until
/// the hands are settled.
void measureBaCay(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "bacay", "seat_1", [&](TableVisit& visit) {
        const auto dealt = [&] { return player.controller<BacayController>()->cardsDealt(); };
        visit.measureFramesFrom(dealt, "the Ba cây deal");
        player.waitUntil(std::not_fn(dealt), "the end of the Ba cây match");
    });
}

/// The player fills the three-card poker table: the frames of the house's deal, and the half minute in
/// which it deals, turns its cards and pays.
void measureThreeCardPoker(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "poker_three_card", "seat_0", [&](TableVisit& visit) {
        const auto table = [&] { return player.controller<NewThreeCardPokerController>(); };
        player.waitUntil([&] { return table()->ownSeat() >= 0; }, "a seat at three-card poker");
        visit.measureFramesFrom([&] { return !table()->tableCards().empty(); }, "the three-card poker deal");
        rest(player, threeCardSeconds);
    });
}

/// The player fills the blackjack table and bets the least: the frames of the house's deal, and the match
/// in which the turns run out and it settles.
void measureBlackjack(Player& player, UserCounters& figures) {
    atFullTable(player, figures, "blackjack", "seat_0", [&](TableVisit& visit) {
        const auto table = [&] { return player.controller<NewBlackJackController>(); };
        player.waitUntil([&] { return table()->ownSeat() >= 0; }, "a seat at blackjack");
        player.waitUntil([&] { return table()->ownState() == NewBlackJackController::betting; },
                         "the bets at blackjack");
        player.tap("bt_bet_min");
        visit.measureFramesFrom([&] { return !table()->hand(DealerTable::dealerId).empty(); },
                                "the blackjack deal");
        rest(player, blackjackSeconds);
    });
}

/// The player buys in at a full table of Liêng or Xì tố: the frames of the deal, until the player's first
/// turn, which ends the visit before the table sends away one who never bets.
template <class Table>
void measureBettingMatch(Player& player, UserCounters& figures, const std::string& name) {
    atFullTable(player, figures, name, "seat_1", [&](TableVisit& visit) {
        player.tap("joinBoard_ok");
        const auto table = [&] { return player.controller<Table>(); };
        visit.measureFramesFrom([&] { return ownCardsShown<Table>(player); }, "the " + name + " deal");
        const auto ownTurn = [&] {
            const Table* shown = table();
            return shown && shown->onScreen(shown->button(poker_rules::Button::Fold));
        };
        player.waitUntil(ownTurn, "the first own turn at " + name);
    });
}

/// To a table of the game and back to the lobby; the time of the frame that got the join's answer.
double tripMilliseconds(Player& player, const std::string& game) {
    player.openRoomList(game);
    player.join(Player::threeBots);
    const double opening = player.lastFrameMilliseconds();
    rest(player, 0.5f);
    player.leaveTable();
    player.leaveRoomList();
    return opening;
}

/// Each table is opened several times in a row, so that its pictures are already loaded: each table's median,
/// and the slowest.
void measureOpenings(Player& player, UserCounters& figures) {
    double slowest = 0;
    std::string slowestGame;
    for (const std::string& game : roomListGames) {
        std::vector<double> openings;
        for (int trip = 0; trip < openingsPerTable; ++trip) {
            const double opening = tripMilliseconds(player, game);
            if (trip > 0)
                openings.push_back(opening);
        }
        const double median = bench::median(openings);
        figures[game + "_open_ms"] = median;
        if (median >= slowest)
            std::tie(slowest, slowestGame) = std::pair(median, game);
    }
    figures["table_open_ms"] = slowest;
    fmt::print(stderr, "table_open_ms: {}\n", slowestGame);
}

/// Waits a moment at a board or machine that floats over the lobby, and closes it by `closing`.
template <class Board>
void tripToFloating(Player& player, const std::string& arm, const std::string& closing) {
    bench::ways::openFloatingBoard<Board>(player, arm);
    rest(player, 0.5f);
    bench::ways::closeFloatingBoard<Board>(player, closing);
}

/// To every game's table, board or machine and back to the lobby: those of the room lists, Tài xỉu's own
/// room, the boards and machines over the lobby, the slot machine by its chooser, and Xèng by a table's
/// launcher.
std::vector<std::function<void(Player&)>> everyGamesTrip() {
    std::vector<std::function<void(Player&)>> trips;
    for (const std::string& game : roomListGames)
        trips.emplace_back([game](Player& player) { tripMilliseconds(player, game); });
    trips.insert(
        trips.end(),
        {
            [](Player& player) {
                player.openTile("taixiu");
                player.waitFor<TaiXiu_Controller>("Tài xỉu's room");
                rest(player, 0.5f);
                player.tap("back_button");
                player.waitFor<LobbyController>("the lobby again");
            },
            [](Player& player) {
                tripToFloating<MiniTaiXiu_TaiXiu_Controller>(player, "tai_xiu_arm", "exit_button");
            },
            [](Player& player) { tripToFloating<TomCuaCaController>(player, "bau_cua_arm", "close_button"); },
            [](Player& player) {
                bench::ways::openMiniPoker(player);
                rest(player, 0.5f);
                bench::ways::leaveMiniPoker(player);
            },
            [](Player& player) {
                bench::ways::openDearestSlotMachine(player);
                rest(player, 0.5f);
                bench::ways::closeSlotMachine(player);
            },
            [](Player& player) {
                player.openRoomList();
                player.join(Player::nobody);
                bench::ways::openXeng(player);
                rest(player, 0.5f);
                bench::ways::closeXeng(player);
                player.leaveTable();
                player.leaveRoomList();
            },
        });
    return trips;
}

/// Trips to every game in turn. The memory is this process's: a thousand trips of the shipped client, at a
/// person's pace, would take hours.
void measureTrips(Player& player, UserCounters& figures) {
    const auto settledKilobytes = [&] {
        rest(player, settlingSeconds);
        return ownKilobytes();
    };
    const auto trips = everyGamesTrip();
    double warmKilobytes = 0;
    for (int trip = 1; trip <= warmTrips + measuredTrips; ++trip) {
        trips[static_cast<size_t>(trip) % trips.size()](player);
        if (trip == warmTrips)
            warmKilobytes = settledKilobytes();
    }
    figures["round_trip_growth_kb"] = (settledKilobytes() - warmKilobytes) / measuredTrips;
    figures["round_trip_games"] = static_cast<double>(trips.size());
    fmt::print("round_trip_process: this benchmark's own, the client in it\n");
}

/// The highest figure of each kind, whichever table it comes from; the table is named on the error stream.
/// The memory is this process's, apart from the shipped client's table_memory_kb.
void addWorstTables(UserCounters& figures) {
    const std::pair<std::string, std::string> kinds[] = {{"_frame_ms", "table_frame_ms"},
                                                         {"_draw_calls", "table_draw_calls"},
                                                         {"_memory_kb", "table_in_process_memory_kb"}};
    for (const auto& [kind, worstFigure] : kinds) {
        std::string worstName;
        double worst = 0;
        for (const auto& [name, counter] : figures) {
            if (name.ends_with(kind) && !name.starts_with("table_") && counter.value >= worst)
                std::tie(worstName, worst) = std::pair(name, counter.value);
        }
        if (worstName.empty())
            continue;
        figures[worstFigure] = worst;
        fmt::print(stderr, "{}: {}\n", worstFigure, worstName.substr(0, worstName.size() - kind.size()));
    }
}

/// A screen that does not come ends that table's visit, and the next one is tried from where the player is
/// stuck; what was measured is told.
void visit(benchmark::State& state) {
    Player player;
    UserCounters& figures = state.counters;
    std::vector<std::function<void()>> measures;
    for (const std::string game : {"tlmn", "tlhk", "sam", "tldl"})
        measures.emplace_back([&, game] { measureTienLen(player, figures, game); });
    measures.insert(measures.end(),
                    {
                        [&] { measurePoker(player, figures); },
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
                        [&] { measureThreeCardPoker(player, figures); },
                        [&] { measureBlackjack(player, figures); },
                        [&] { measureOpenings(player, figures); },
                        [&] { measureTrips(player, figures); },
                    });
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& measure : measures) {
            try {
                measure();
            } catch (const std::exception& error) {
                // An error would have the library drop the figures.
                fmt::print(stderr, "visit: {}\n", error.what());
            }
        }
    }
    addWorstTables(figures);
}
BENCHMARK(visit)->Iterations(1);

} // namespace
