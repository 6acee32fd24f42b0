/*
 * Maps the server's bet option to a row of buttons, or to the action of a box ticked beforehand.
 */
#include "games/poker/rules/controls.h"

namespace poker_rules {

std::optional<ButtonLayout> buttonLayout(const Turn& turn) {
    ButtonLayout layout;
    // Buttons that are never set keep Spot::Off, so each case names only those it shows.
    auto set = [&](Button button, Spot spot, bool enabled) {
        layout.buttons[static_cast<int>(button)] = {spot, enabled};
    };
    set(Button::Fold, Spot::Fold, true);
    set(Button::CheckOrFold, Spot::Call, false);
    switch (turn.betOption) {
    case nothingToCall:
        set(Button::Check, Spot::Check, true);
        set(Button::RaiseMin, Spot::Raise, true);
        set(Button::Raise, Spot::AllIn, true);
        break;
    case canCall:
        set(Button::Call, Spot::Check, true);
        set(Button::RaiseMin, Spot::Raise, true);
        set(Button::Raise, Spot::AllIn, !turn.raiseFixed);
        layout.callNamesAmount = true;
        // A fixed raise that the player's money does not exceed takes the whole stack, hence the
        // other wording.
        layout.raiseMinReadsAllIn = turn.raiseFixed && !turn.richerThanRaise;
        break;
    case foldOrAllIn:
        set(Button::Check, Spot::Check, false);
        set(Button::Call, Spot::Raise, false);
        set(Button::AllIn, Spot::AllIn, true);
        break;
    default:
        return std::nullopt;
    }
    return layout;
}

// An unknown option yields nothing, whatever the box.
std::optional<AutoAction> preselectedAction(Box box, int betOption, bool callIsBigBlind) {
    if (betOption < nothingToCall || betOption > foldOrAllIn)
        return std::nullopt;
    const bool free = betOption == nothingToCall;
    switch (box) {
    case Box::Fold:
        return AutoAction{fold, false};
    case Box::CheckOrFold:
        // A free turn checks and brings the boxes back; otherwise it folds.
        return free ? AutoAction{check, true} : AutoAction{fold, false};
    case Box::Check:
        return free ? std::optional{AutoAction{check, true}} : std::nullopt;
    case Box::Call:
        // A call at any other price is left to the player, who sees the buttons instead; CallAny
        // accepts every price.
        return betOption == canCall && callIsBigBlind ? std::optional{AutoAction{call, true}} : std::nullopt;
    case Box::CallAny:
        return AutoAction{free ? check : call, true};
    }
    return std::nullopt;
}

} // namespace poker_rules
