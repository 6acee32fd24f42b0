/*
 * Checks how a Phom hand is split into at most two melds and a rest, and which cards may be added
 * to a meld. The split weighs the hand together with the eaten cards and the melds already shown.
 */
#include "games/phom_maubinh_bacay/rules/phom_arrangement.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace tala_namespace {
namespace {

using card_text::cards;
using card_text::text;

struct Case {
    // The label printed when a case fails.
    const char* what;
    std::string hand, eaten;
    std::vector<std::string> shown;
    // An empty text means that no such meld was made; the rest then holds the cards left over, by
    // face and suit.
    std::string phom_1, phom_2, rest;
};

TEST(PhomArrangement, FindsTheMeldsThatScoreMost) {
    const Case cases[] = {
        {"no meld: by face, then suit", "Ks 2h Ah 2s Ad", "", {}, "", "", "Ah Ad 2h 2s Ks"},
        {"four of a face in one meld", "7h 7d 7c 7s 2h 9c", "", {}, "7h 7d 7c 7s", "", "2h 9c"},
        {"a run of five whole", "3c 4c 5c 6c 7c Kd", "", {}, "3c 4c 5c 6c 7c", "", "Kd"},
        {"a set and a run apart", "5h 5d 5s 9c Tc Jc 2d", "", {}, "5h 5d 5s", "9c Tc Jc", "2d"},
        {"a card in a set and a run goes to one", "8h 8d 8s 9s Ts", "", {}, "8s 9s Ts", "", "8h 8d"},
        {"king and ace are no neighbours", "Qh Kh Ah 2d", "", {}, "", "", "Ah 2d Qh Kh"},
        {"an eaten card left out drops the melds", "4h 4d 4s 9c", "9c", {}, "", "", "4h 4d 4s 9c"},
        {"an eaten card goes into a meld", "6h 7h 8h 9h 2c", "9h", {}, "6h 7h 8h 9h", "", "2c"},
        {"a card that fits a shown meld counts",
         "3h 3d 3s 4h 5h 6h Jc",
         "",
         {"Jh Jd Js"},
         "3h 3d 3s",
         "4h 5h 6h",
         "Jc"},
    };
    for (const Case& test : cases) {
        std::vector<Cards> shown;
        for (const std::string& meld : test.shown)
            shown.push_back(cards(meld));
        // The eight of spades fits both a set of 24 and a run of 27, and the run wins. With 9c
        // eaten but in no meld, even four fours are given up and all cards land in the rest.
        const phom_S arrangement = arrange(cards(test.hand), cards(test.eaten), shown);
        EXPECT_EQ(text(arrangement.phom_1), test.phom_1) << test.what;
        EXPECT_EQ(text(arrangement.phom_2), test.phom_2) << test.what;
        // The jack that fits the shown jacks is still listed in the rest, not moved into a meld.
        EXPECT_EQ(text(arrangement.rest), test.rest) << test.what;
    }
}

TEST(PhomArrangement, ExtendsMeldsBySetOrRun) {
    EXPECT_TRUE(can_join_phom(cards("5h 5d 5s"), card_text::card("5c")));
    EXPECT_FALSE(can_join_phom(cards("5h 5d 5s"), card_text::card("6h")));
    EXPECT_TRUE(can_join_phom(cards("4c 5c 6c"), card_text::card("7c")));
    EXPECT_TRUE(can_join_phom(cards("4c 5c 6c"), card_text::card("3c")));
    EXPECT_FALSE(can_join_phom(cards("4c 5c 6c"), card_text::card("7d")));
    // Two cards are not yet a meld, so even a neighbour in suit is refused.
    EXPECT_FALSE(can_join_phom(cards("Qs Ks"), card_text::card("Js")));
    EXPECT_FALSE(can_join_phom(cards("Jh Qh Kh"), card_text::card("Ad")));
}

} // namespace
} // namespace tala_namespace
