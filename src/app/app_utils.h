#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Money and time as the player reads them.
namespace app_utils {

/// The short form, with up to two decimals: 999, 1.5K, 7.65M, 2500B. Negative amounts are given in full.
std::string checkDisplayMoney(std::int64_t amount);
/// The short form cut to a whole number: 1999 is 1K.
std::string checkDisplayMoneyBlackjack(std::int64_t amount);

/// 7,654,321
std::string getSplitMoney(std::int64_t amount);
/// 7 654 321
std::string getSplitMoney2(std::int64_t amount);
/// 7.654.321
std::string getSplitMoney3(std::int64_t amount);
/// 7.654.321
std::string getSplitMoneyByDot(std::int64_t amount);

/// Milliseconds since the epoch in local time: "31/12/26 23:59". Every date that the server sends is shown
/// so.
std::string getTimeFromMiliseconds(std::int64_t milliseconds);

/// Replaces every occurrence, from left to right; what was put in is not searched again.
void replace_string(std::string& text, std::string_view pattern, std::string_view replacement);
/// False when either is null.
bool str_ends_with(const char* text, const char* suffix);

} // namespace app_utils
