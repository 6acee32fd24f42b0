#pragma once

#include <array>
#include <optional>

/// Which betting controls a turn offers, and what a box ticked ahead of the turn does when it comes. The
/// server alone judges a bet; these only follow its "bet_option".
namespace poker_rules {

/// The "bet_choice" of a "player_bet".
enum BetChoice { check = 1, call = 2, fold = 3, raise = 4 };

/// What "bet_option" allows: nothing to call, a call, or only to fold or go all in.
enum BetOption { nothingToCall = 0, canCall = 1, foldOrAllIn = 2 };

/// The seven action buttons.
enum class Button { Fold, CheckOrFold, Check, Call, RaiseMin, Raise, AllIn };
inline constexpr int buttonCount = 7;

/// The five places of the button row, where the layout puts the buttons of their names.
enum class Spot { Off, Fold, Call, Check, Raise, AllIn };

struct ButtonPlace {
    Spot spot = Spot::Off;
    bool enabled = false;
};

struct ButtonLayout {
    std::array<ButtonPlace, buttonCount> buttons;
    /// The call button names the amount.
    bool callNamesAmount = false;
    /// The raise-minimum button says "all in" instead of naming the raise.
    bool raiseMinReadsAllIn = false;

    const ButtonPlace& operator[](Button button) const { return buttons[static_cast<int>(button)]; }
};

struct Turn {
    int betOption = nothingToCall;
    bool raiseFixed = false;
    /// The player has more than the smallest raise.
    bool richerThanRaise = true;
};

/// Nothing for an option that the table does not know: then every button stays hidden.
std::optional<ButtonLayout> buttonLayout(const Turn& turn);

/// The five boxes, of which at most one is ticked.
enum class Box { Fold, CheckOrFold, Check, Call, CallAny };
inline constexpr int boxCount = 5;

struct AutoAction {
    BetChoice choice;
    /// The boxes come back for the next turn; a fold leaves them hidden.
    bool boxesAfter;
};

/// What a ticked box does when the turn comes; nothing means that the turn's buttons show. `callIsBigBlind`:
/// the call costs two chip units.
std::optional<AutoAction> preselectedAction(Box box, int betOption, bool callIsBigBlind);

} // namespace poker_rules
