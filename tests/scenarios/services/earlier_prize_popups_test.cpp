// Nothing in the client opens these two popups; the tests open them over the lobby.
#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "practice_server/prizes.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "services/exchange/present_controller.h"
#include "services/exchange/present_controller_2.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

using Gift = practice::Prizes::Gift;
using testing::ElementsAre;
using testing::SizeIs;

// Expected fees and descriptions come from the server's own list, so changing a prize there needs
// no change here. An unknown id throws, which fails the test.
const Gift& served(int id) {
    for (const Gift& gift : practice::Prizes::gifts()) {
        if (gift.id == id)
            return gift;
    }
    throw std::logic_error("no such prize");
}

class EarlierPrizePopups : public test::LobbyScenario {
protected:
    template <class Popup>
    Popup* open() {
        // The lobby has to be there first, because the popup is opened over it.
        enter();
        ui::openPopup(controller<LobbyController>(), engine::createAndInit<Popup>());
        settle();
        // Looked up again rather than kept from its creation, so null tells the caller that the
        // popup did not open.
        return controller<Popup>();
    }

    /// Answers the question with yes, and reads the dialog that follows.
    std::string exchange() {
        // These are EXPECT because ASSERT needs a function that returns nothing. The first
        // ok_button belongs to the question and the second to the dialog, whose text is read
        // before it closes.
        EXPECT_TRUE(waitFor("ok_button"));
        tapAndSettle("ok_button");
        EXPECT_TRUE(waitFor("content"));
        std::string said = textOf("content");
        tapAndSettle("ok_button");
        return said;
    }
};

TEST_F(EarlierPrizePopups, ThePictureGridExchangesAPrizeAndTellsWhatARefusedOneNeeds) {
    auto* popup = open<PresentController>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->currentTab(), PresentController::prizeTab);
    ASSERT_THAT(popup->gifts(), SizeIs(7)) << "The present is not for coins";
    engine::Node* grid = find("container");
    // Seven prizes at two to a column make four columns, the last holding one.
    ASSERT_THAT(grid->children(), SizeIs(4)) << "Two rows";
    engine::Node* first = grid->children()[0]->children()[0].get();
    EXPECT_EQ(ui::text(first, "label"), app_utils::getSplitMoney(served(101).fee));
    EXPECT_TRUE(stepUntil([&] { return ui::find(first, "image")->color() == engine::white; }, 5))
        << "The picture has come";
    EXPECT_EQ(ui::find(first, "image")->contentSize().width, 160) << "At the size of the layout";
    snap("prize_pictures");

    const std::int64_t before = account().coins;
    tap(first);
    EXPECT_EQ(exchange(), text("present", "SUCCESS"));
    EXPECT_EQ(account().coins, before - served(101).fee);
    // An exchange updates the money that the client shows, so it must agree with the server's
    // account.
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);

    // Set on the server's account directly, below the fee of prize 104, which heads the fourth
    // column. The refusal names that fee and takes nothing.
    account().coins = 1'000;
    tap(grid->children()[3]->children()[0].get());
    EXPECT_EQ(exchange(), text("present", "NEED_AT_LEAST") + " " + app_utils::getSplitMoney(served(104).fee));
    EXPECT_EQ(account().coins, 1'000);

    tapAndSettle("quydinh_button");
    EXPECT_EQ(popup->currentTab(), PresentController::rulesTab);
    EXPECT_TRUE(shows("quy_dinh") && !shows("card_collection"));
    EXPECT_EQ(textOf("quy_dinh_text"), app_info::__REGULATION_EXCHANGE__);
    tapAndSettle("close");
    EXPECT_FALSE(controller<PresentController>());
}

TEST_F(EarlierPrizePopups, TheChoosersPickAProviderAndAPrizeToExchange) {
    auto* popup = open<PresentController_2>();
    ASSERT_TRUE(popup);
    EXPECT_THAT(popup->providers()->items(), ElementsAre("Viettel", "Vinaphone"));
    // The first provider has four cards and the second three, which together are the seven of the
    // picture grid. Picking a provider refills the second chooser, so the provider must be picked
    // before the card.
    EXPECT_EQ(popup->cards()->items().size(), 4u);
    EXPECT_EQ(textOf("select_card_value/item_label"), served(101).description);

    tapAndSettle("select_card_type/select_filter");
    EXPECT_TRUE(popup->providers()->isOpen());
    snap("prize_choosers");
    tapText("Vinaphone");
    settle();
    EXPECT_FALSE(popup->providers()->isOpen());
    EXPECT_EQ(textOf("select_card_type/item_label"), "Vinaphone");
    EXPECT_EQ(popup->cards()->items().size(), 3u);
    tapAndSettle("select_card_value/select_filter");
    tapText(served(203).description);
    settle();
    // Fatal, because the next line reads through the pointer.
    ASSERT_TRUE(popup->chosenGift());
    EXPECT_EQ(popup->chosenGift()->id, 203);

    const std::int64_t before = account().coins;
    tap("exchange_button");
    EXPECT_EQ(exchange(), text("present", "SUCCESS"));
    EXPECT_EQ(account().coins, before - served(203).fee);

    // Set after the popup was opened, so the button must read the address when it is tapped.
    app_configuration::__FAN_PAGE__ = "https://example.org/fan";
    tap("facebook_button");
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/fan"));

    tapAndSettle("quy_dinh_button");
    EXPECT_EQ(popup->currentTab(), PresentController_2::rulesTab);
    EXPECT_TRUE(shows("quy_dinh_content") && !shows("the_cao_content"));
    // The "inactive" picture marks the tab that is not current: hidden on the rules button and
    // visible on the other.
    EXPECT_FALSE(find("quy_dinh_button")->childNamed("inactive")->visible());
    EXPECT_TRUE(find("the_cao_button")->childNamed("inactive")->visible());
}

} // namespace
