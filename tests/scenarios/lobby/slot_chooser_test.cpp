/*
 * Opens the slot machine chooser from the lobby and checks its pages, one for free play and one
 * for each bet offered. The pages are children of one page view, so the tests address them by
 * index and read bet and amount out of the page's labels. Jackpots come with the user info on
 * entry and later by push.
 */
#include "scenarios/lobby/lobby_scenario.h"

#include "ui/view.h"
#include "ui/widgets.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SlotChooser : public test::LobbyScenario {
protected:
    CustomUIPageView* pages() { return dynamic_cast<CustomUIPageView*>(find("slot_layout")); }
    engine::Node* page(int index) { return pages()->children().at(index); }
    engine::Vec2 center() { return pages()->boundsInScene().center(); }
    std::vector<std::string> bets() {
        std::vector<std::string> texts;
        for (engine::Node* each : pages()->children())
            texts.push_back(ui::text(each, "bet"));
        return texts;
    }
};

TEST_F(SlotChooser, StartsOnTheHighestBetAndLightsThePageInTheMiddle) {
    enter();
    tapAndSettle("jackpot_button");
    // Free play comes first and the bets follow from high to low, so the highest bet is page 1,
    // where the chooser starts.
    EXPECT_THAT(bets(), ElementsAre("Miễn phí", "Mức cược 10000", "Mức cược 1000", "Mức cược 100"));
    EXPECT_EQ(pages()->currentPage(), 1);
    EXPECT_THAT(requests("lobby.get_admin_message"), SizeIs(2));
    stepSeconds(1);
    snap("slot_chooser");

    // Page 2 stands beside the middle one, and a tap on it must not start a game.
    tap(page(2));
    EXPECT_THAT(requests("lobby.play_slotmachine"), IsEmpty());
    drag(page(2)->boundsInScene().center(), center());
    stepSeconds(2);
    EXPECT_EQ(pages()->currentPage(), 2);
    EXPECT_THAT(requests("lobby.play_slotmachine"), IsEmpty()) << "A swipe is no choice";
    EXPECT_EQ(page(2)->color(), engine::white);
    EXPECT_NE(page(1)->color(), engine::white);
    EXPECT_NEAR(ui::find(page(2), "main_machine")->scaleX(), 1, 0.01);
    EXPECT_NEAR(ui::find(page(1), "main_machine")->scaleX(), 0.75, 0.01);
    snap("slot_chooser_swiped");

    tapAndSettle("back_button");
    EXPECT_TRUE(shows("sam"));
}

TEST_F(SlotChooser, RollsEveryJackpotUpWhateverItsSize) {
    enterWithAllGames();
    scrollIntoView(find("slot_machine"));
    tapAndSettle("slot_machine");
    const auto shown = [this](int index) { return amountIn(ui::text(page(index), "money")); };

    // The bets 5000, 1000 and 1 become pages 1 to 3 after free play, and the bet 0 gets none. The
    // jackpot of 6'000'000'000 does not fit in 32 bits.
    pushJackpots({{1, 0}, {1000, 30}, {5000, 6'000'000'000}, {0, 999}});
    EXPECT_EQ(pages()->pageCount(), 4);
    const std::int64_t start = shown(1);
    EXPECT_LE(std::abs(start - 5'999'995'000), 4);
    step(60);
    // The amount grows by one a frame, so 60 frames add exactly 60.
    EXPECT_EQ(shown(1), start + 60);
    EXPECT_EQ(shown(2), 30);
    EXPECT_EQ(shown(3), 0);

    pushJackpots({{5000, 1'000'000}});
    EXPECT_NEAR(shown(1), 995'000, 4);
    // A push that names only one bet leaves the amounts of the others.
    EXPECT_EQ(shown(2), 30);

    test::expectWarning("arr_jackpot");
    push("slotmachine_update_jackpot");
    EXPECT_EQ(pages()->pageCount(), 4);
}

TEST_F(SlotChooser, OffersFreePlayWhenThereAreNoJackpots) {
    // The edit is in place before the entry, so the chooser never receives a jackpot.
    server().tap().edit("user_info",
                        [](kit::Object& info) { info.put("slotmachine_jackpot", kit::Array()); });
    enter();
    tapAndSettle("jackpot_button");
    EXPECT_THAT(bets(), ElementsAre("Miễn phí"));
    snap("slot_chooser_free");
}

} // namespace
