#pragma once

#include <map>
#include <string>

/// The texts that are fetched from the web at start. Main thread only.
namespace app_info {

/// The rules of each game, by game id.
inline std::map<int, std::string> __RULES__;
/// The terms of use.
inline std::string __REGULATION__;
/// The rules of the prize exchange.
inline std::string __REGULATION_EXCHANGE__;
/// The value text of each type of prepaid card.
inline std::map<std::string, std::string> _card_type_to_values;

} // namespace app_info
