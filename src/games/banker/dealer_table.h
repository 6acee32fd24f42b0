#pragma once

#include "table/common_game_card_controller.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CardController;
class DealerCoinController;

/// What the tables against the house's dealer have in common: three seats (0 to 2) that turn so that the
/// local player sits at the bottom, the dealer (id 3) and the deck (id 4); each seat's name and the
/// 3-second captions that stand in its place; the turn rings; the toasts of a player sent away; the order of
/// the deal and the deck marker's twitch for each card; the pool of chips with five faces and their stacks;
/// the floating win label; and the sweep of the cards before the next match. Each game keeps its bets, its
/// cards and its payouts.
class DealerTable : public CommonGameCardController {
public:
    using Reply = connection_object;

    static constexpr int seatCount = 3;
    static constexpr int dealerId = 3;
    static constexpr int deckId = 4;
    /// The deck's key, where every dealt card starts.
    static constexpr int deckKey = 0;
    /// Keys of a seat's bundle that may hold a stack of chips.
    static constexpr int stackKeys = 40;
    static constexpr int faceCount = 5;
    /// The chips of the five faces, in units of the table's minimum bet.
    static constexpr std::array<std::int64_t, faceCount> faceUnits{1, 5, 10, 50, 100};
    static constexpr int fullRing = 100;
    static constexpr float toastSeconds = 2;
    static constexpr float captionSeconds = 3;

    /// The faces of the chips of a seat's stack at a key, bottom first.
    std::vector<int> stackFaces(int seat, int key) const;
    /// The face of a chip worth that many units; face 1 for a number that no chip is worth.
    static int faceOfUnits(std::int64_t units);

protected:
    /// The seat's place on the screen: 0 at the bottom, then round the table.
    int viewPlace(int seat) const { return (seat - viewSeat_ + seatCount) % seatCount; }

    /// The first steps of `init`: the table's base, every id on its own bundle, and the view from the layout,
    /// whose points the table collects.
    void loadView(const char* layout);
    /// The steps of `init` that both tables take once the view has been loaded: the seat widgets and
    /// holders, and where the deck marker rests.
    void initCommon();
    void reseating(int ownSeat);
    int viewSeat() const { return viewSeat_; }
    bool isSeat(int seat) const override { return seat >= 0 && seat < seatCount; }
    bool offersInvitations() const override { return false; }
    void on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) override;
    /// Whether the seat touch may choose a seat now.
    virtual bool maySit() const = 0;

    // The replies that both tables take alike.

    /// The players of "get_table_info", their names, and the toast that asks to sit or says the table is
    /// full.
    void seatListed(const Reply& reply);
    /// True when the local player sat down.
    bool seatGranted(const Reply& reply);
    /// The name of a newcomer.
    void on_new_player(const Reply& reply);
    /// Frees the seat; true when the leaver was the local player, who has then been told why.
    bool seatLeft(const Reply& reply);
    /// What the local player leaves behind at a seat about to be freed.
    virtual void removeDataUserOnTable(int /*seat*/) {}

    void setTimerToPlayer(int seat, float percent, float seconds);
    void stopTimers();
    /// The seat's name says `text` for a while, then the player's name again.
    void showCaption(int seat, const std::string& text);
    /// Every seated player's own name again, and full opacity.
    void restoreNames();
    const std::string& seatName(int seat) const { return seatNames_[static_cast<size_t>(seat)]; }

    /// Shows the plate `label` with `text` in its child "label", sized to it.
    static void showPlate(engine::Node* label, const std::string& text);
    void fadeIn(const std::string& node);
    void fadeOut(const std::string& node);
    engine::Node* gameCenter() const;

    // The deal

    /// The hands of a deal in the order in which they get their cards: the place right of the bottom first,
    /// then the others from the bottom round. None for an empty deal or more hands than seats, nor for three
    /// of which none sits there.
    template <class Hand>
    std::vector<Hand> dealingOrder(std::vector<Hand> hands) const;
    /// The deck marker jumps to its resting place, and `steps` begin.
    void runOnMarker(std::vector<engine::Action> steps);
    /// One card's twitch of the deck marker: out (at once with `jump`), the card is dealt, back again.
    void twitch(std::vector<engine::Action>& steps, std::function<void()> deal, bool jump = false) const;
    /// The card flies face down from the deck to (id, key), and `arrived` runs there.
    void flyFromDeck(CardController* card, int id, int key, std::function<void()> arrived);
    /// The card is picked up, turned and slid onto the pile, leaning as it goes.
    void sweepCard(CardController* card, engine::Vec2 firstStop);
    static constexpr engine::Vec2 dealerSweepPoint{-400, 150};
    static constexpr engine::Vec2 seatSweepPoint{-400, 70};
    engine::Vec2 markerOrigin() const { return markerOrigin_; }

    // The chips

    /// A free chip of the pool with that face, or a new one.
    DealerCoinController* getCoin(int face);
    std::vector<DealerCoinController*>& stack(int seat, int key);
    void clearStack(int seat, int key);
    void clearStacks();
    /// The chips that `amount` draws, in units of `unit`: largest counted first, laid smallest first, and no
    /// more than a set number.
    static std::vector<int> facesOf(std::int64_t amount, std::int64_t unit);
    /// The chips leave their points and fly to `to`, a step above each other, and go back to the pool there.
    void flyAway(const std::vector<DealerCoinController*>& chips, engine::Vec2 to, float seconds);
    /// The seat's floating label shows "+" and the amount at the player's widget, and the widget the new
    /// balance once it has gone.
    void showWinLabel(int seat, std::int64_t amount, std::int64_t money);
    /// Hides the win labels; a seat whose label was still up shows its new balance at once.
    void hideWinLabels();
    /// Where the seat's player widget stands; (0, 0) when nobody sits there.
    engine::Vec2 playerPosition(int seat) const;

private:
    void initPlayerInfo();
    void initSeats();
    void showPendingMoney(int seat);

    int viewSeat_ = 0;
    engine::Vec2 markerOrigin_{};
    std::array<std::string, seatCount> seatNames_{};
    std::array<engine::Node*, seatCount> winLabels_{};
    /// The balance that a win label shows when it goes, by seat.
    std::array<std::optional<std::int64_t>, seatCount> pendingMoney_{};
    std::vector<DealerCoinController*> chipPool_;
    std::array<std::array<std::vector<DealerCoinController*>, stackKeys>, seatCount> stacks_{};
};

template <class Hand>
std::vector<Hand> DealerTable::dealingOrder(std::vector<Hand> hands) const {
    if (hands.empty() || hands.size() > seatCount)
        return {};
    const auto order = [this](const Hand& hand) {
        const int place = viewPlace(hand.seat);
        return place == 2 ? -1 : place;
    };
    std::ranges::stable_sort(hands, [&](const Hand& a, const Hand& b) { return order(a) < order(b); });
    if (hands.size() == seatCount && viewPlace(hands.front().seat) != 2)
        return {};
    return hands;
}
