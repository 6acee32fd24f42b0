/*
 * Drives a xocdia table through replies handed straight to its listen method, and a chip button
 * through its own calls. The table's fixture describes the table and three other players; a test
 * then seats the local player, opens the bets and places one, in that order. Totals, own shares
 * and balances are read back from the controller, and labels, coins and numbers from the view.
 * Time moves on through stepSeconds, so the checks after a result depend on how far its sequence
 * has run.
 */
#include "app/atlas_cache.h"
#include "app/user_cache.h"
#include "games/banker/coin_button_controller.h"
#include "games/banker/xoc_dia_controller.h"
#include "net/messages.h"
#include "support/base/log_watch.h"
#include "support/client/client_rig.h"
#include "table/player_controller.h"
#include "table/text_number.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using Longs = std::vector<std::int64_t>;

connection_object player(int seat, const std::string& name, std::int64_t money = 1'000'000) {
    return {{"seat", seat},   {"user_id", name}, {"nick", name},
            {"money", money}, {"state", 0},      {"avatar", ""}};
}

connection_array players(std::initializer_list<connection_object> records) {
    connection_array array;
    for (const connection_object& record : records)
        array.pushObject(record);
    return array;
}

// The places follow the server's list: even, odd, then 0, 1, 3 and 4. A shorter list leaves the
// later keys out of the object, and there is no key for a seventh entry.
connection_object totals(Longs doors) {
    const char* keys[]{"money_big_even", "money_big_odd", "money_small_0",
                       "money_small_1",  "money_small_3", "money_small_4"};
    connection_object object;
    for (size_t i = 0; i < doors.size(); ++i)
        object.put(keys[i], doors[i]);
    return object;
}

/// A Xóc đĩa table fed by hand, without a server.
class XocDiaTable : public test::Scenario {
protected:
    // The local player is described as "me", matching the cached id, but is not in the list and
    // has no seat yet. Tests that need one call sitDown or openBets. Seats 3, 7 and 10 are taken,
    // and the fee of 100 sets the values of the chips.
    XocDiaTable() {
        start();
        table->init();
        ui::attach(root(), table);
        game_model::__user_cache__->user_id = "me";
        reply(
            "get_table_info",
            {{"player_info",
              connection_object{{"nick_name", "Lan Chi"}, {"avatar", ""}, {"is_vip", 0}, {"user_id", "me"}}},
             {"list_players", players({player(3, "an"), player(7, "binh"), player(10, "cuong")})},
             {"host_id", -1},
             {"table_fee", 100}});
        stepSeconds(1);
    }

    void reply(const std::string& command, const connection_object& params = {}) {
        table->listen(nullptr, engine::make<extension_data>(command, params));
    }

    void sitDown(int seat) {
        reply("player_seat",
              {{"can_seat", 1}, {"seat", seat}, {"host_id", -1}, {"total_money", std::int64_t{1'000'000}}});
    }

    /// Seated at 0, with the bets open.
    void openBets() {
        // The local player sits down before the match begins, so the bets open for a player who is
        // already seated.
        sitDown(0);
        reply("new_match", {{"time", 3000}});
        reply("begin_bet", {{"time", 15000}});
    }
    /// The player's own `amount` lands on even, with `doors` as the table's totals.
    void betOnEven(std::int64_t amount, Longs doors) {
        // The reply carries both the single bet and the totals of all doors, so the total given
        // for even should include the amount. The remaining money is counted from the full
        // 1,000,000, so a second call would not take off the first bet.
        connection_object bet = totals(std::move(doors));
        bet.put("is_success", true);
        bet.put("seat", 0);
        bet.put("type", 1);
        bet.put("cua", 0);
        bet.put("money_bet", amount);
        bet.put("money_remain", 1'000'000 - amount);
        reply("player_bet", bet);
    }

    std::string label(std::string_view key) { return ui::text(table.get(), key); }

    engine::Ptr<XocDiaController> table = engine::make<XocDiaController>();
};

TEST_F(XocDiaTable, TheChipsTakeTheirValuesFromTheFee) {
    // The chips are worth 1, 5, 10, 50 and 100 times the fee. None is selected before the bets
    // open.
    EXPECT_EQ(table->chipValues(), (std::array<std::int64_t, 5>{100, 500, 1000, 5000, 10000}));
    EXPECT_EQ(table->selectedChip(), -1);
    // A fee of nothing or less would make chips of nothing: the table keeps the ones it has.
    for (const std::int64_t fee : {std::int64_t{0}, std::int64_t{-100}}) {
        // The warning is expected once for each fee, ahead of the reply that causes it.
        test::expectWarning(fmt::format("Kept the chips' values for a fee of {}", fee));
        reply(
            "get_table_info",
            {{"player_info",
              connection_object{{"nick_name", "Lan Chi"}, {"avatar", ""}, {"is_vip", 0}, {"user_id", "me"}}},
             {"list_players", players({player(3, "an")})},
             {"host_id", -1},
             {"table_fee", fee}});
        EXPECT_EQ(table->chipValues(), (std::array<std::int64_t, 5>{100, 500, 1000, 5000, 10000})) << fee;
    }
}

TEST_F(XocDiaTable, BetsStackOnTheDoorsAndAddUpToTheOwnShare) {
    openBets();
    EXPECT_EQ(table->selectedChip(), 0);
    // The 500 in the last place is other players' money: it raises a total but must not count as
    // the player's own.
    betOnEven(1800, {1800, 0, 0, 0, 0, 500});
    stepSeconds(2);
    EXPECT_EQ(table->doorMoney(0).total, 1800);
    EXPECT_EQ(table->doorMoney(0).own, 1800);
    EXPECT_EQ(table->doorMoney(5).own, 0);
    EXPECT_EQ(label("tong_chan"), "1,800");
    EXPECT_EQ(label("dat_chan"), "1,800");
    EXPECT_EQ(table->playerAt(0)->getMoney(), 998'200);
    // 18 units: 10, 5, 2 and 1.
    int shown = 0;
    // A point may have no node, or a hidden one, so only the visible ones count as chips.
    for (const auto& point : *table->get_map_points(XocDiaController::tableId, 0))
        shown += point.node && point.node->visible();
    EXPECT_EQ(shown, 4);
    snap("xocdia_own_bets");
}

TEST_F(XocDiaTable, TheHistoryShowsItsLastValues) {
    std::vector<int> history(25, 2);
    history.back() = 3;
    reply("update_history", {{"list_history", history}});
    // This refers to the container's own list of children, so it also shows what the second reply
    // does to the dots. A history of one entry fills the first dot again and hides those left over
    // from the longer one.
    const auto& dots = ui::find(table.get(), "history_container")->children();
    EXPECT_TRUE(dots.back()->visible());
    reply("update_history", {{"list_history", std::vector<int>{1}}});
    EXPECT_TRUE(dots.front()->visible());
    EXPECT_FALSE(dots[1]->visible());
}

TEST_F(XocDiaTable, DamagedListsAreDropped) {
    openBets();
    betOnEven(300, {300, 0, 0, 0, 0, 0});
    stepSeconds(1);
    // A list has six entries, one for each door. Five is too short and eight too long, and neither
    // may change a door even in part.
    for (const size_t entries : {size_t{5}, size_t{8}}) {
        test::expectWarning(fmt::format("Dropped \"list_money_return\" with {} entries", entries));
        reply("dat_lai",
              {{"seat", 0}, {"list_money_return", Longs(entries, 100)}, {"money", std::int64_t{5}}});
        EXPECT_EQ(table->doorMoney(0).total, 300) << entries;
        EXPECT_EQ(table->doorMoney(0).own, 300) << entries;
    }
    test::expectWarning("Dropped a bet");
    // No door has type 0 and cua 2, since two white coins can only be bet on as even.
    reply("player_bet",
          {{"is_success", true}, {"seat", 0}, {"type", 0}, {"cua", 2}, {"money_bet", std::int64_t{100}}});
    // The 5 comes from the dat_lai replies: their lists were dropped, but the balance beside them
    // was still taken. The dropped bet then left it alone.
    EXPECT_EQ(table->playerAt(0)->getMoney(), 5);
}

TEST_F(XocDiaTable, ASaleTakesTheOwnBetBackWithTheDoor) {
    openBets();
    betOnEven(1000, {1000, 0, 0, 0, 0, 0});
    stepSeconds(1);
    EXPECT_EQ(label("dat_chan"), "1,000");
    reply("ban_cua", {{"time", 5000}, {"host_id", 3}});
    // Half of even given back to balance it, then the whole door sold.
    reply("update_bet_money", totals({400, 0, 0, 0, 0, 0}));
    // The update names no seat and carries only totals. The own share still has to come down with
    // the door, from 1000 to 400, as it can't be larger than the whole.
    EXPECT_EQ(table->doorMoney(0).own, 400);
    EXPECT_EQ(label("dat_chan"), "400");
    reply("update_bet_money", totals({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(table->doorMoney(0).own, 0);
    EXPECT_EQ(label("dat_chan"), "0");
    EXPECT_EQ(label("tong_chan"), "0");
}

TEST_F(XocDiaTable, TheResultLiftsTheBowlShowsTheCoinsAndPays) {
    openBets();
    // The 500 in the fifth place lies on three whites. It is what seat 3 loses below.
    betOnEven(1000, {1000, 0, 0, 0, 500, 0});
    stepSeconds(1);
    // The bet had left 999,000. The stake of 1000 comes back with a win of 1000, which makes
    // 1,001,000, while money_change holds only the net gain.
    connection_object mine{{"seat", 0},
                           {"list_money_return", Longs{1000, 0, 0, 0, 0, 0}},
                           {"list_money_win", Longs{1000, 0, 0, 0, 0, 0}},
                           {"money_change", std::int64_t{1000}},
                           {"money", std::int64_t{1'001'000}}};
    connection_object theirs{{"seat", 3},
                             {"list_money_return", Longs(6, 0)},
                             {"list_money_win", Longs(6, 0)},
                             {"money_change", std::int64_t{-500}},
                             {"money", std::int64_t{999'500}}};
    connection_array results;
    results.pushObject(mine);
    results.pushObject(theirs);
    reply("finish_match",
          {{"host_id", -1}, {"big_result", 0}, {"small_result", 2}, {"list_players_result", results}});
    // The state changes with the reply itself, before any time passes.
    EXPECT_EQ(table->state(), XocDiaController::result);
    stepSeconds(4.6f);
    int white = 0;
    for (int number = 1; number <= 4; ++number) {
        auto* coin = ui::find<CustomUIImageView>(table.get(), "hat_" + std::to_string(number));
        EXPECT_TRUE(coin->visible());
        // The comparison adds 1 for a white coin. Only the count is checked, so which of the four
        // coins are white may vary.
        white += coin->frame() == atlas_cache::getSpriteFrame("pack/xocdia.plist", "trang-to.png");
    }
    EXPECT_EQ(white, 2);
    EXPECT_TRUE(ui::find(table.get(), "chan_result_bg")->visible());
    stepSeconds(3);
    snap("xocdia_payout");
    // The own seat's result clears the name plate of the seat above it.
    const std::function<const engine::Node*(const engine::Node*)> named = [&](const engine::Node* node) {
        // The search goes depth first and stops at the first match. It is held in a std::function
        // because it calls itself by name.
        if (node->name() == "thang.png")
            return node;
        for (const auto& child : node->children())
            if (const engine::Node* found = named(child.get()))
                return found;
        // The cast gives this return the same type as the others. A bare nullptr would have a type
        // of its own, and the lambda's return type could not be deduced.
        return static_cast<const engine::Node*>(nullptr);
    };
    const engine::Node* won = named(table->getView());
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(won->boundsInScene().overlaps(
        ui::find(table->playerAt(10)->getView(), "money")->parent()->boundsInScene()));
    // Each result's number hangs over its seat's name, which steps aside meanwhile; the balance stays in
    // sight.
    std::vector<const engine::Node*> numbers;
    const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
        // Numbers are found by their class instead of a name, and hidden ones are passed over.
        if (dynamic_cast<const TextNumber*>(node) && node->visible())
            numbers.push_back(node);
        for (const auto& child : node->children())
            collect(child.get());
    };
    // The pointers collected here are plain ones, so they are used before the clock moves again.
    collect(table->getView());
    for (const int seat : {0, 3}) {
        SCOPED_TRACE(seat);
        engine::Node* view = table->playerAt(seat)->getView();
        const engine::Node* money = ui::find(view, "money");
        // The number that belongs to a seat is the one overlapping the box around its balance. Its
        // position is then compared with the centre of the balance, because an overlap alone would
        // also allow it to cover the money.
        const auto over = std::ranges::find_if(numbers, [&](const engine::Node* number) {
            return number->boundsInScene().overlaps(money->parent()->boundsInScene());
        });
        ASSERT_NE(over, numbers.end());
        EXPECT_GT((*over)->boundsInScene().y, money->boundsInScene().center().y);
        EXPECT_EQ(ui::find(view, "name")->opacity(), 0);
    }
    EXPECT_EQ(table->playerAt(0)->getMoney(), 1'001'000);
    // The local player's balance is kept in the user cache too, and both must agree after the
    // payout.
    EXPECT_EQ(game_model::__user_cache__->money, 1'001'000);
    EXPECT_EQ(table->doorMoney(0).total, 0);
    EXPECT_EQ(label("dat_chan"), "0");
    // Once the numbers have gone, the names must be back at full opacity.
    stepSeconds(3);
    for (const int seat : {0, 3})
        EXPECT_EQ(ui::find(table->playerAt(seat)->getView(), "name")->opacity(), 255);
}

// Each sum is held to the bounds of mostMoney before it is added, so the additions stay within 64
// bits. With raw values, seat 7's two returns alone would overflow.
TEST_F(XocDiaTable, DamagedSumsDoNotWrapASeatsBalanceAsStakesAreGivenBack) {
    constexpr std::int64_t most = connection_object::mostMoney;
    constexpr std::int64_t widest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t narrowest = std::numeric_limits<std::int64_t>::min();
    struct Case {
        int seat;
        std::int64_t balance;
        Longs returned;
        std::int64_t afterReturns;
    };
    // Seat 3's balance is cut to the bound and its 1000 then goes on top, so the running sum may
    // pass the bound. Seat 7 gets the bound twice, and seat 10's negative return is cut to minus
    // the bound.
    const Case cases[]{
        {3, widest, {1000, 0, 0, 0, 0, 0}, most + 1000},
        {7, 1'000'000, {widest, widest, 0, 0, 0, 0}, 1'000'000 + 2 * most},
        {10, 1'000'000, {narrowest, 0, 0, 0, 0, 0}, 1'000'000 - most},
    };
    openBets();
    connection_array results;
    for (const Case& each : cases) {
        // The remaining money sets each seat's balance just before the result. It is the number
        // the returns are added to.
        reply("player_bet", {{"is_success", true},
                             {"seat", each.seat},
                             {"type", 1},
                             {"cua", 0},
                             {"money_bet", std::int64_t{1000}},
                             {"money_remain", each.balance}});
        results.pushObject({{"seat", each.seat},
                            {"list_money_return", each.returned},
                            {"list_money_win", Longs(6, 0)},
                            {"money_change", std::int64_t{0}},
                            {"money", each.balance}});
    }
    stepSeconds(1);
    reply("finish_match",
          {{"host_id", -1}, {"big_result", 0}, {"small_result", 2}, {"list_players_result", results}});
    // By now the stakes have been given back but the payout has not set the final balance. A
    // longer step would miss this middle state.
    stepSeconds(1.5f);
    for (const Case& each : cases)
        EXPECT_EQ(table->playerAt(each.seat)->getMoney(), each.afterReturns) << each.seat;
    stepSeconds(7);
    // The payout shows the balance the server gave, as far as the hall's bounds go.
    for (const Case& each : cases)
        EXPECT_EQ(table->playerAt(each.seat)->getMoney(), std::min(each.balance, most)) << each.seat;
}

} // namespace

namespace {

/// A chip button alone, stepped at a frame rate.
class ChipButton : public test::Scenario {
protected:
    // The button is initialised when it is created, before it has a view. The view is loaded and
    // attached here, without a table around it.
    ChipButton() {
        start();
        button->setView(ui::load("xml/game/xocdia/coin_button.xml"));
        ui::attach(root(), button.get());
    }

    // The picture is placed by its top margin and the label by its bottom margin, so each has its
    // own pair of marks.
    float imageMargin() { return ui::find<engine::Widget>(button.get(), "image")->margin().top; }
    float labelMargin() { return ui::find<engine::Widget>(button.get(), "label_container")->margin().bottom; }

    engine::Ptr<CoinButtonController> button = engine::createAndInit<CoinButtonController>();
};

TEST_F(ChipButton, RisesAndSinksToItsMarksAtAnyFrameRate) {
    // The marks are read from the loaded view, so a change of layout needs no change here. The
    // picture's lower mark is the larger number, as its top margin shrinks on the way up.
    const float down = ui::number(button.get(), "image_down_margin");
    const float up = ui::number(button.get(), "image_up_margin");
    // The button ends each round down, so the second rate starts from the same place as the first.
    for (const float fps : {15.0f, 60.0f}) {
        setPace(1 / fps);
        button->up();
        EXPECT_TRUE(button->isUp());
        // Halfway there after half the time.
        stepSeconds((down - up) / CoinButtonController::speed / 2);
        // The margin moves once a frame, so it may be off by as much as one frame's travel, which
        // is speed / fps.
        EXPECT_NEAR(imageMargin(), (down + up) / 2, CoinButtonController::speed / fps) << fps;
        stepSeconds(1);
        // At the end the match is exact: the last step has to stop on the mark, not go past it by
        // part of a frame.
        EXPECT_EQ(imageMargin(), up) << fps;
        EXPECT_EQ(labelMargin(), ui::number(button.get(), "container_up_margin"));
        // A second raise changes nothing.
        button->up();
        // The sink follows the repeated raise with no step between them, so it must win over it.
        button->down();
        stepSeconds(1);
        EXPECT_EQ(imageMargin(), down) << fps;
        EXPECT_EQ(labelMargin(), ui::number(button.get(), "container_down_margin"));
    }
}

} // namespace
