/*
 * Keeps the money on one bet key as amounts per seat plus a total, and draws it as a pile of coins
 * under stack_, while moving coins live apart under flights_. A bet changes the amounts at once
 * but redraws the pile when its last chip lands; a return redraws first and then sends its chips
 * out. Both drawing paths end in redraw, which picks the total or one seat's amount by shownSeat_.
 */
#include "games/banker/roulette_cell.h"

#include "app/atlas_cache.h"
#include "games/banker/rules/chip_split.h"
#include "platform/engine/actions/actions.h"
#include "ui/widgets.h"

#include <fmt/core.h>

namespace act = engine::act;

namespace {

constexpr char atlas[] = "pack/roulette.plist";
constexpr float chipSize = 30;
constexpr float betFlightSeconds = 0.2f;
constexpr float returnFlightSeconds = 0.5f;
constexpr float returnInterval = 0.05f;
/// A bet's chips leave in tens, a second apart.
constexpr int chipsAtOnce = 10;

} // namespace

BaseCell* BaseCell::createBaseCell() {
    auto* cell = engine::create<BaseCell>();
    return cell->init() ? cell : nullptr;
}

bool BaseCell::init() {
    stack_ = engine::create<engine::Node>();
    flights_ = engine::create<engine::Node>();
    addChild(stack_);
    addChild(flights_);
    return true;
}

std::int64_t BaseCell::seatAmount(int seat) const {
    // A seat out of range counts as having nothing, so showing such a seat, other than a negative
    // one, draws an empty stack.
    return seat >= 0 && seat < seats ? seatAmounts_[static_cast<size_t>(seat)] : 0;
}

engine::Node* BaseCell::createCoin(std::int64_t denomination, engine::Vec2 position) {
    auto* coin = CustomUIImageView::create();
    coin->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, fmt::format("coin-{}.png", denomination)));
    coin->ignoreContentAdaptWithSize(false);
    coin->setContentSize({chipSize, chipSize});
    coin->setPosition(position);
    return coin;
}

void BaseCell::effectMoneyBet(int seat, bool visible, std::int64_t amount, engine::Vec2 from,
                              engine::Vec2 to) {
    if (amount < 1 || seat < 0 || seat >= seats)
        return;
    seatAmounts_[static_cast<size_t>(seat)] += amount;
    total_ += amount;
    // Remembered because later redraws build the stack here and returned chips start from here.
    stackPoint_ = to;
    const std::vector<std::int64_t> chips = banker::splitChips(amount, chipUnit_);
    for (size_t k = 0; k < chips.size(); ++k) {
        engine::Node* coin = createCoin(chips[k], from);
        coin->setVisible(visible);
        flights_->addChild(coin);
        const bool last = k + 1 == chips.size();
        // The division is between integers, which makes the steps: chips 0 to 9 start at once, 10
        // to 19 after one second. Of 25 chips the last start after 2 s and land at 2.2 s.
        coin->runAction(act::sequence({act::delay(static_cast<float>(k / chipsAtOnce)),
                                       act::moveTo(betFlightSeconds, to), act::call([this, last] {
                                           // One redraw per bet is enough, as no chip lands later
                                           // than the last. It reads the amounts of that moment,
                                           // so a bet booked meanwhile shows too.
                                           if (last)
                                               redraw();
                                       }),
                                       act::removeSelf()}));
    }
}

void BaseCell::createEffectReturnCoin(int seat, bool visible, engine::Vec2 to, std::int64_t amount) {
    if (seat < 0 || seat >= seats)
        return;
    // The seat's share goes entirely while the total falls by `amount`, so the caller has to pass
    // all that the seat has on this key.
    seatAmounts_[static_cast<size_t>(seat)] = 0;
    total_ = std::max<std::int64_t>(total_ - amount, 0);
    redraw();
    const std::vector<std::int64_t> chips = banker::splitChips(amount, chipUnit_);
    for (size_t k = 0; k < chips.size(); ++k) {
        engine::Node* coin = createCoin(chips[k], stackPoint_);
        coin->setVisible(visible);
        flights_->addChild(coin);
        // Chip k starts 0.05 s after the one before: the twentieth leaves at 0.95 s and arrives at
        // 1.45 s.
        coin->runAction(
            act::sequence({act::delay(returnInterval * static_cast<float>(k)),
                           act::moveTo(returnFlightSeconds, to), act::fadeIn(0.1f), act::removeSelf()}));
    }
}

void BaseCell::clearCoins() {
    // The stack point and the shown seat survive, so the next bets are drawn in the same place and
    // view.
    total_ = 0;
    seatAmounts_.fill(0);
    stack_->removeAllChildren();
    flights_->removeAllChildren();
}

void BaseCell::updateTotalCoin() {
    shownSeat_ = -1;
    redraw();
}

void BaseCell::showOneSeat(int seat) {
    shownSeat_ = seat;
    redraw();
}

void BaseCell::redraw() {
    drawStack(shownSeat_ < 0 ? total_ : seatAmount(shownSeat_));
}

void BaseCell::drawStack(std::int64_t amount) {
    stack_->removeAllChildren();
    const std::vector<std::int64_t> chips = banker::splitChips(amount, chipUnit_);
    for (size_t k = 0; k < chips.size(); ++k)
        stack_->addChild(
            createCoin(chips[k], {stackPoint_.x, stackPoint_.y + chipRise * static_cast<float>(k)}));
}
