// The chips of the doors: the stacks on them, the flights to and from the players, and their labels.
#include "games/banker/rules/chip_split.h"
#include "games/banker/xoc_dia_controller.h"

#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "table/common_effect_controller.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

namespace act = engine::act;
using common_point::atOnce;

namespace {

constexpr char atlas[] = "pack/xocdia.plist";
// The pause between chips of one flight: chip k stays hidden for k times this long.
constexpr float chipInterval = 0.1f;
constexpr float flightSeconds = 0.175f;
/// Totals of the even and odd doors from this on are written short.
constexpr std::int64_t shortFrom = 1'000'000;
constexpr int amountTag = 1;

// The node names that writeLabels looks up for a door. An empty box means the labels are searched
// for in the whole view. The small doors reuse the names "tong" and "dat", so theirs must be
// searched for inside the box.
struct Labels {
    const char* box;
    const char* total;
    const char* own;
};

// Indexed by door number. The boxes must keep the same order as those in setDoorFrame, or the sums
// and the red frame would land on different doors.
constexpr std::array<Labels, xocdia::doorCount> labels{{
    {"", "tong_chan", "dat_chan"},
    {"", "tong_le", "dat_le"},
    {"small_0", "tong", "dat"},
    {"small_4", "tong", "dat"},
    {"small_3", "tong", "dat"},
    {"small_1", "tong", "dat"},
}};

std::string amountText(int door, std::int64_t amount) {
    // On doors 0 and 1 an amount of 999,999 is still written in full and 1,000,000 is short; the
    // doors from 2 on use the short form for every amount.
    if (door >= 2 || amount >= shortFrom)
        return app_utils::checkDisplayMoney(amount);
    return app_utils::getSplitMoney(amount);
}

} // namespace

void XocDiaController::initDoors() {
    for (int door : xocdia::doorOrder) {
        // These chips stay linked to the door's points and do not go back to the pool. They are
        // the stack that rearrange_coins later shows, hides and repaints, as opposed to the chips
        // that fly.
        for (int i = 0; i < stackPoints; ++i) {
            engine::Node* chip = getCoin();
            link_node(chip, tableId, door, atOnce);
            chip->setVisible(false);
        }
        doorMoney_[static_cast<size_t>(door)] = {};
        writeLabels(door, true);
    }
}

std::vector<std::int64_t> XocDiaController::refreshCoinList(std::int64_t amount) const {
    return banker::splitChips(amount, chipValues()[0]);
}

// Hands out a chip from the pool, building one when the pool is empty. The pool gives up its
// reference, and the chip keeps the picture, place and visibility of its last flight, so the
// caller must set all three.
engine::Node* XocDiaController::getCoin() {
    if (coinPool_.empty()) {
        engine::Node* made = ui::buildCopy(this, "coin");
        ui::find(this, "game_center")->addChild(made);
        coinPool_.emplace_back(made);
    }
    engine::Ptr<engine::Node> coin = std::move(coinPool_.back());
    coinPool_.pop_back();
    return coin.get();
}

void XocDiaController::change_coin_frame(engine::Node* coin, std::int64_t denomination) {
    if (auto* image = dynamic_cast<CustomUIImageView*>(coin)) {
        // The size is read before the frame changes and put back after, so the chip keeps its
        // layout size whatever the size of the new picture.
        const engine::Size size = image->contentSize();
        image->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, fmt::format("coin-{}.png", denomination)));
        image->setContentSize(size);
    }
}

void XocDiaController::rearrange_coins(std::int64_t total, int door) {
    const auto stack = get_map_points(tableId, door);
    for (const common_point::map_point& point : *stack) {
        if (point.node)
            point.node->setVisible(false);
    }
    const std::vector<std::int64_t> chips = refreshCoinList(total);
    // Chips beyond the stack's points are not drawn, so a large total may show fewer chips than it
    // splits into; the label still tells the full sum.
    for (size_t k = 0; k < chips.size() && k < stack->size(); ++k) {
        if (engine::Node* chip = (*stack)[k].node.get()) {
            change_coin_frame(chip, chips[k]);
            chip->setVisible(true);
        }
    }
}

void XocDiaController::fly(engine::Node* coin, int order, int id, int key, std::function<void()> arrived) {
    // The callback's copy of this pointer keeps the chip alive through the flight. On landing the
    // chip is hidden and goes back to the pool before arrived runs. With order 3 it first waits
    // 0.3 seconds unseen.
    engine::Ptr<engine::Node> held{coin};
    link_node(coin, id, key, false,
              act::sequence({act::delay(chipInterval * static_cast<float>(order)), act::show()}),
              flightSeconds, [this, held, arrived] {
                  held->setVisible(false);
                  coinPool_.push_back(held);
                  if (arrived)
                      arrived();
              });
    un_link_node(coin);
}

// The one place where a door's money changes. A positive change flies chips from the given point
// to the door, a negative one flies them from the door to the seat, and zero only redraws. The
// total is the door's sum after the change, not before it.
void XocDiaController::add_coin_to_table(std::int64_t change, std::int64_t total, engine::Vec2 from, int door,
                                         int seat, bool show_number, bool reset_own) {
    if (door < 0 || door >= xocdia::doorCount)
        return;
    total = std::max<std::int64_t>(total, 0);
    if (change > 0) {
        const std::vector<std::int64_t> chips = refreshCoinList(change);
        for (size_t k = 0; k < chips.size(); ++k) {
            engine::Node* coin = getCoin();
            change_coin_frame(coin, chips[k]);
            coin->setVisible(false);
            coin->setPosition(from);
            const bool last = k + 1 == chips.size();
            // The stack is redrawn when the last chip lands, with the total known at launch, while
            // the label below changes at once. For three chips that is the one with order 2.
            fly(coin, static_cast<int>(k), landingId, door, [this, last, total, door] {
                if (last)
                    rearrange_coins(total, door);
            });
        }
        // With no chip to land, no callback would redraw the stack, so it is done here.
        if (chips.empty())
            rearrange_coins(total, door);
    } else if (change < 0) {
        const std::vector<std::int64_t> chips = refreshCoinList(-change);
        const auto landing = get_map_points(landingId, door);
        for (size_t k = 0; k < chips.size(); ++k) {
            engine::Node* coin = getCoin();
            change_coin_frame(coin, chips[k]);
            coin->setVisible(false);
            if (!landing->empty())
                coin->setPosition(landing->front().position());
            // Only the last chip carries the number, so a payment of several chips shows its sum
            // once, at the place where that chip ended.
            const bool shows = show_number && k + 1 == chips.size();
            fly(coin, static_cast<int>(k), seat, common_game_card::_player_play_key,
                [this, shows, coin, change] {
                    if (!shows)
                        return;
                    TextNumber* number = effects_->showNumber(
                        amountTag, coin->position(), Align::Center, TextNumber::NumberType::Yellow,
                        app_utils::checkDisplayMoney(-change),
                        act::sequence({act::together({act::fadeIn(0.45f), act::scaleTo(0.45f, 1.25f)}),
                                       act::delay(0.5f), act::fadeOut(0.25f), act::removeSelf()}));
                    // The number starts unseen, so that the fade-in has something to do.
                    number->setOpacity(0);
                });
        }
        // Leaving chips are taken off the stack at once, without waiting for their flight.
        rearrange_coins(total, door);
    } else {
        rearrange_coins(total, door);
    }

    slot_money& money = doorMoney_[static_cast<size_t>(door)];
    money.total = total;
    if (reset_own)
        money.own = 0;
    // A reset wins over the change: the own bet is then zero whatever was moved. Without it, an
    // own bet of 500 and a change of -200 leave 300, and the result never drops below zero.
    const bool ownChange = isValidSeat(seat) && isOwnSeat(seat) && !reset_own;
    if (ownChange)
        money.own = std::max<std::int64_t>(money.own + change, 0);
    // No one's bet is more than the door holds: a sold door takes the own bet with it.
    const bool ownCut = money.own > total;
    if (ownCut)
        money.own = total;
    // The own label is rewritten only when the own bet may have changed; another player's bet
    // touches the total alone.
    writeLabels(door, reset_own || ownChange || ownCut);
}

void XocDiaController::writeLabels(int door, bool own) {
    const Labels& names = labels[static_cast<size_t>(door)];
    const slot_money& money = doorMoney_[static_cast<size_t>(door)];
    const ui::View box = *names.box ? ui::View{ui::find(this, names.box)} : ui::View{this};
    ui::setText(box, names.total, amountText(door, money.total));
    if (own)
        ui::setText(box, names.own, amountText(door, money.own));
}
