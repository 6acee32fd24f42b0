#pragma once

#include "practice_server/tienlen/match.h"

namespace practice::tienlen {

/// What a sensible player would play in the turn that is due; none is a pass.
std::optional<Play> chooseMove(const Match& match);

/// What is played for somebody whose time has run out: a pass, or the lowest card when they must lead.
std::optional<Play> forcedMove(const Match& match);

/// Whether a Sâm hand is strong enough to declare.
bool worthDeclaring(const Cards& hand);

} // namespace practice::tienlen
