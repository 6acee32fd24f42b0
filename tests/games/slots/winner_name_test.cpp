#include "games/slots/winner_name.h"

#include <gtest/gtest.h>

namespace slots {
namespace {

TEST(SlotWinnerName, IsCutAfterNineCharactersWhenLongerThanNineBytes) {
    const std::pair<std::string, std::string> cases[]{
        {"", ""},
        {"ninechars", "ninechars"},
        {"twelve_chars", "twelve_ch**"},
        // Vietnamese letters take two or three bytes: the cut falls between characters.
        {"Đức", "Đức"},
        {"Nguyễn Văn An", "Nguyễn Vă**"},
        {"ĐứcĐứcĐức", "ĐứcĐứcĐức**"},
    };
    for (const auto& [nick, shown] : cases)
        EXPECT_EQ(winnerName(nick), shown) << nick;
}

} // namespace
} // namespace slots
