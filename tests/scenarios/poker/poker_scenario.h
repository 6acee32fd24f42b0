#pragma once

#include "games/poker/poker_controller.h"
#include "practice_server/poker/poker_table.h"
#include "scenarios/tables/game_scenario.h"

namespace test {

/// A player at a betting table of the practice server: poker or Liêng.
class PokerScenario : public GameScenario {
protected:
    using Button = poker_rules::Button;
    using Box = poker_rules::Box;
    using Options = practice::poker::PokerTable::Options;

    static constexpr const GameType* poker = &GameType::__POKER__;
    static constexpr const GameType* lieng = &GameType::__LIENG__;
    static constexpr const GameType* xito = &GameType::__XI_TO__;

    /// Taps the free seat, waits for the buy-in board, and buys in with the slider at `percent`. A picture of
    /// the board is taken under the name `picture`, unless it is empty.
    void buyIn(int seat, int percent = 50, const std::string& picture = {});
    /// Opens the exchange board, takes its picture under that name, and closes it again.
    void lookAtExchange(const std::string& picture);
    /// Moves a slider's knob by touch, to `percent` of its length.
    void slide(std::string_view slider, int percent);
    /// Plays one match to its results, acting as `onTurn` says whenever the turn is the player's, and
    /// comparing screen and server after every move. `pictures` prefixes the pictures taken; empty for none.
    /// With `raiseOnce` the first turn that allows it raises by the slider instead.
    void playMatch(const std::string& pictures = {}, bool raiseOnce = false);
    /// The own move, by taps, for the turn that the server offers.
    std::function<void(const Options&)> onTurn;
    /// What the player does once the cards are out, before the bets; `playMatch` takes its pictures first.
    std::function<void()> afterDeal;
    void tapButton(Button button);
    void tapBox(Box box);
    /// Raises with the slider at `percent`, and checks that the amount shown is the one sent.
    void raiseBySlider(int percent);
    /// A node built from the table's template `copy` and laid on the seat's key at once.
    engine::Node* laidCopy(const char* copy, int seat, int key);
    /// Lays `cards` cards on the key of the second seat from the top right, where a bot sits, and expects
    /// each to clear the name plate of the first.
    void expectTopRightCardsClearTheNextPlate(int key, int cards);

    bool onScreen(Button button) const { return table().onScreen(table().button(button)); }
    bool boxesShow() const { return table().onScreen(table().box(Box::CallAny)); }
    bool ownTurn() const { return onScreen(Button::Fold); }
    Cards board() const;

    std::string moment() override;
    void move() override;
    void expectScreenAgreesWithServer() override;

    BettingTable& table() const { return *controller<BettingTable>(); }
    /// Null at Liêng.
    PokerController* pokerTable() const { return controller<PokerController>(); }
    practice::poker::PokerTable& dealer() const {
        return dynamic_cast<practice::poker::PokerTable&>(followed());
    }

private:
    std::string prefix_;
    bool raisePictured_ = true;
};

} // namespace test
