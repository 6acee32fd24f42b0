#pragma once

#include "platform/engine/scene/node.h"

#include <array>
#include <cstdint>
#include <string>

/// The chip stack of one bet key of the roulette board: chips fly in with a bet and home with a return, and
/// the stack shows either everybody's money on the key or one seat's.
class BaseCell : public engine::Node {
public:
    static constexpr int seats = 11;
    /// The stack grows this much with each chip.
    static constexpr float chipRise = 4;

    static BaseCell* createBaseCell();
    bool init();

    void setcoinInGroupButton(std::int64_t unit) { chipUnit_ = unit; }
    /// Where the stack stands, in the cell's space.
    void setStackPoint(engine::Vec2 point) { stackPoint_ = point; }
    void effectMoneyBet(int seat, bool visible, std::int64_t amount, engine::Vec2 from, engine::Vec2 to);
    void createEffectReturnCoin(int seat, bool visible, engine::Vec2 to, std::int64_t amount);
    void clearCoins();
    void updateTotalCoin();
    void showOneSeat(int seat);

    std::int64_t total() const { return total_; }
    std::int64_t seatAmount(int seat) const;
    /// The chips of the stack, without those in flight.
    int stackedChips() const { return static_cast<int>(stack_->children().size()); }

private:
    engine::Node* createCoin(std::int64_t denomination, engine::Vec2 position);
    void drawStack(std::int64_t amount);
    /// Draws what the stack shows: everybody's money, or one seat's.
    void redraw();

    std::int64_t chipUnit_ = 1;
    std::array<std::int64_t, seats> seatAmounts_{};
    std::int64_t total_ = 0;
    engine::Vec2 stackPoint_{};
    /// The seat whose money alone the stack shows, or -1 for everybody's.
    int shownSeat_ = -1;
    engine::Node* stack_ = nullptr;
    engine::Node* flights_ = nullptr;
};
