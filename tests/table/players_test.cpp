/*
 * Seats players at a table of nine and checks which slot each one keeps, where the own widget's
 * money comes from and how user ids are read. The fixture is a template because one override,
 * seatMoneyIsBalance, decides whether the money at a seat is the account's balance. Its shown
 * method turns the scene into a string with one character for each place, so that seating and
 * rotation can be compared in one line.
 */
#include "app/user_cache.h"
#include "net/messages.h"
#include "support/client/client_rig.h"
#include "table/common_game_card_controller.h"
#include "table/player_controller.h"
#include "ui/view.h"

namespace {

using common_game_card::_player_view_key;

constexpr int seatCount = 9;

connection_object player(int seat, const std::string& name) {
    return {{"seat", seat}, {"user_id", name}, {"nick", name}, {"money", std::int64_t{500}}};
}

/// A table whose seats hold what the players brought to it.
struct StackTable : CommonGameCardController {
    // Makes the seat's money a stack of its own, which must neither follow the user cache nor
    // write to it.
    bool seatMoneyIsBalance() const override { return false; }
};

/// A table of nine whose bundle N stands at x = N.
template <class Table>
class SeatedTable : public test::Scenario {
protected:
    SeatedTable() {
        start();
        table->setView(engine::create<engine::Node>());
        ui::attach(root(), table);
        table->rotateSeats(0, seatCount);
        for (int seat = 0; seat < seatCount; ++seat) {
            // The seat number doubles as the x position, which lets shown read a place back from
            // where a view stands.
            table->add(seat, _player_view_key, {.x = static_cast<float>(seat)});
            auto slot = std::make_shared<common_game_card::player_info>();
            slot->controller = engine::createAndInit<PlayerController>();
            slot->controller->setView(ui::load("xml/style/seat.xml"));
            ui::attach(table, slot->controller);
            table->addPlayerInfo(slot);
        }
    }

    /// The first letters of the names, from the bottom place on.
    std::string shown() {
        // Lets moves finish first, because a view halfway between two places would be cut down to
        // the wrong index.
        stepSeconds(1);
        std::string places(seatCount, '.');
        for (const auto& slot : table->getTableData().players) {
            // A slot counts only with both a record and a visible view, so a player who lost
            // either leaves a dot.
            if (const engine::Node* view = slot->controller->getView(); slot->record && view->visible())
                places.at(static_cast<size_t>(view->position().x)) = slot->record->getString("nick")->at(0);
        }
        return places;
    }

    engine::Ptr<Table> table = engine::createAndInit<Table>();
};

using Players = SeatedTable<CommonGameCardController>;
using Stacks = SeatedTable<StackTable>;

TEST_F(Players, AFullListKeepsWhoStaysAndGivesTheLastFreeSlotToANewcomer) {
    table->setPlayerDatas({player(8, "an"), player(2, "binh")});
    EXPECT_EQ(shown(), "..b.....a");
    const auto binh = table->get_player_info_at(2);
    // The newcomer chi takes over seat 8 from an, while binh is listed again and must keep the
    // very same slot object.
    table->setPlayerDatas({player(8, "chi"), player(2, "binh")});
    EXPECT_EQ(table->get_player_info_at(2), binh);
    // With binh holding one slot, eight of the nine are free, and chi must get the last of them.
    EXPECT_EQ(table->get_player_info_at(8), table->getTableData().players.back());
    // Seat 8 becomes the bottom place, and seat 2 moves to 2 - 8 + 9 = 3.
    table->rotateSeats(8, seatCount);
    EXPECT_EQ(shown(), "c..b.....");
}

TEST_F(Players, TheOwnWidgetFollowsTheUserCacheWhileAskedTo) {
    table->playerSeat({{"can_seat", 1}, {"seat", 4}, {"total_money", std::int64_t{900}}});
    table->setUpdateMoneyWithCache(true);
    game_model::__user_cache__->money = 700;
    step();
    // The step before this has copied 700 to the widget. With the following turned off, the later
    // 100 must not reach it.
    table->setUpdateMoneyWithCache(false);
    game_model::__user_cache__->money = 100;
    step();
    EXPECT_EQ(table->playerAt(4)->getMoney(), 700);
}

TEST_F(Players, ARecordWithoutASeatIsNotAboutSeatZero) {
    // A missing seat could pass for the number 0, so seat 0 holds a real player whose presence and
    // 500 must survive both calls.
    table->setPlayerDatas({player(0, "an")});
    table->updatePlayerState({{{"state", 1}, {"money", std::int64_t{1}}}});
    table->removePlayer({{"reason", 0}});
    EXPECT_EQ(shown(), "a........");
    EXPECT_EQ(table->playerAt(0)->getMoney(), 500);
}

TEST_F(Players, TakesTheOwnUserIdAsTextWhetherTheServerSendsTextOrANumber) {
    // The last id does not fit in 32 bits, so it fails if the number is narrowed on its way to
    // text.
    for (const auto& [sent, cached] :
         {std::pair{connection_data_wrapper::of("lanchi"), "lanchi"},
          {connection_data_wrapper::of(42), "42"},
          {connection_data_wrapper::of(std::int64_t{9'000'000'000}), "9000000000"}}) {
        const connection_object info{
            {"nick_name", "Lan Chi"}, {"avatar_img", "7"}, {"is_vip", 1}, {"user_id", sent}};
        table->listen(nullptr,
                      engine::make<extension_data>("table_info", connection_object{{"player_info", info}}));
        EXPECT_EQ(game_model::__user_cache__->user_id, cached);
    }
    EXPECT_EQ(game_model::__user_cache__->nick_name, "Lan Chi");
    EXPECT_TRUE(game_model::__user_cache__->is_vip);
}

TEST_F(Players, TellsPlayersApartWhoseIdsCameAsNumbers) {
    const auto numbered = [](int seat, int id, const std::string& name) {
        return connection_object{{"seat", seat}, {"user_id", id}, {"nick", name}, {"money", std::int64_t{1}}};
    };
    table->setPlayerDatas({numbered(1, 7, "an"), numbered(5, 8, "binh")});
    const auto an = table->get_player_info_at(1);
    // Seat 1 keeps its id and its slot, while id 8 moves from seat 5 to 6. Were numeric ids read
    // as missing, the two players would look alike.
    table->setPlayerDatas({numbered(1, 7, "an"), numbered(6, 8, "binh")});
    EXPECT_EQ(table->get_player_info_at(1), an);
    EXPECT_EQ(*table->get_player_info_at(6)->record->getString("user_id"), "8");
    // The seat that binh left must not stay behind as a third entry.
    EXPECT_EQ(table->getTableData().seated.size(), 2u);
}

TEST_F(Stacks, TheOwnStackNeverReachesTheAccountBalance) {
    game_model::__user_cache__->money = 1'000'000;
    // The reply carries both the account's 1,000,000 and the 20,000 brought to the table; the
    // widget must show the latter, even while asked to follow the cache.
    table->playerSeat({{"can_seat", 1},
                       {"seat", 4},
                       {"total_money", std::int64_t{1'000'000}},
                       {"money_join", std::int64_t{20'000}}});
    table->setUpdateMoneyWithCache(true);
    step();
    EXPECT_EQ(table->playerAt(4)->getMoney(), 20'000);
    // A change of the stack shows at the seat but leaves the cached balance as it was.
    table->setPlayerMoney(4, 35'000);
    step();
    EXPECT_EQ(table->playerAt(4)->getMoney(), 35'000);
    EXPECT_EQ(game_model::__user_cache__->money, 1'000'000);
}

} // namespace
