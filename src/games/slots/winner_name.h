#pragma once

#include <string>
#include <string_view>

namespace slots {

/// A jackpot winner's nick as a banner of the machine shows it: one longer than nine bytes becomes its first
/// nine characters and "**", cut between characters, never inside one.
std::string winnerName(std::string_view nick);

} // namespace slots
