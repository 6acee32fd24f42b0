/*
 * Drives three prize popups over the lobby against the practice server and compares what they show
 * with the server's gift table, the account's coins and the requests it recorded. Most of the
 * tests go through taps on named nodes; some push a reply by hand or call a handler directly, to
 * reach states that taps alone would not give. The account's coins are the server's side of the
 * balance and the user cache is the client's, so an exchange can be checked on both. An exchange
 * takes two dialogs in a row, a question and a result, and the helpers depend on that order.
 */
#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "practice_server/payments.h"
#include "practice_server/prizes.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "services/exchange/doi_thuong_controller_new.h"
#include "services/exchange/present_controller.h"
#include "services/exchange/present_controller_2.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

using Gift = practice::Prizes::Gift;
using testing::ElementsAre;
using testing::SizeIs;

// The id must be one from the server's gift table, because the result of find is dereferenced as
// it comes.
const Gift& served(int id) {
    return *practice::Prizes::find(id);
}

/// A prize as the server lists it.
kit::Object listed(int type, const char* provider, int id, const char* description, std::int64_t fee) {
    // The description travels under the key "des". In the damaged list further down, the sound
    // entries of type 0 are kept, while those of types 1 and 2 are left out.
    return {{"type", type}, {"provider", provider}, {"id", id}, {"des", description}, {"fee", fee}};
}

class PrizeExchange : public test::LobbyScenario {
protected:
    // Looked up anew on each call, so it turns false once the popup has closed; the tests use that
    // to check the closing.
    DoiThuongController_New* popup() const { return controller<DoiThuongController_New>(); }

    // A failed ASSERT in here ends this helper but not the test that called it.
    void openPrizes() {
        enter();
        tapAndSettle("doi_thuong_button");
        ASSERT_TRUE(popup());
    }

    // The ids keep the order of the popup's list, so ElementsAre on the result checks order and
    // duplicates as well as presence. The provider has to be one that the popup holds.
    std::vector<int> listedIds(const std::string& provider) const {
        std::vector<int> ids;
        for (const auto& gift : popup()->gifts().at(provider))
            ids.push_back(gift.id);
        return ids;
    }

    // Rebuilds the whole sentence with single spaces between its parts. As it contains the
    // description and the grouped fee, a match proves which prize the dialog asks about.
    std::string question(const Gift& gift) {
        return text("present", "ARE_YOU_SURE") + " " + gift.description + " " +
               text("present", "WITH_PRICE") + " " + app_utils::getSplitMoney(gift.fee) + " " +
               text("present", "ASK");
    }

    /// The dialog that the popup shows, read and answered.
    std::string answer(const char* button) {
        // The text is read before the tap. Yes to the question brings up a result dialog with the
        // same node names, so reading afterwards could return the wrong text. Two calls in a row
        // therefore answer the question and then read the result.
        EXPECT_TRUE(waitFor("content_list"));
        std::string said = textOf("content");
        tapAndSettle(button);
        return said;
    }

    /// The server's list again, as if the bar had asked too.
    void pushServedList() {
        // Sends every gift of the server, the present that is not for coins included, so the popup
        // has to filter the list again as it did on opening.
        kit::Array info;
        for (const Gift& gift : practice::Prizes::gifts())
            info.push_back(listed(gift.type, gift.provider, gift.id, gift.description, gift.fee));
        push("get_gift_info", {{"info", std::move(info)}});
    }

    // The client's copy of the balance; account().coins is the server's. The two agree after an
    // exchange, but a test may change the server's side alone.
    static std::int64_t balance() { return game_model::__user_cache__->money; }
};

TEST_F(PrizeExchange, ExchangesAPrizeDeclinesOneAndIsRefusedOne) {
    openPrizes();
    EXPECT_EQ(popup()->currentTab(), DoiThuongController_New::prizeTab);
    EXPECT_THAT(listedIds("Viettel"), ElementsAre(101, 102, 103, 104));
    EXPECT_THAT(popup()->gifts(), SizeIs(2)) << "The present is not for coins";
    EXPECT_EQ(textOf("current_provider"), "Viettel");
    EXPECT_EQ(textOf("current_gift"), served(101).description);
    EXPECT_EQ(textOf("card_price"), app_utils::getSplitMoney(served(101).fee));
    EXPECT_EQ(textOf("current_money"), app_utils::getSplitMoney(account().coins));
    snap("prize_exchange");

    // The longest list scrolls within the popup rather than running off its foot.
    tapAndSettle("gift_field");
    // Both rectangles are taken in scene coordinates, so they can be compared although the nodes
    // may have different parents.
    const engine::Rect panel = find("main_center")->boundsInScene();
    const engine::Rect list = find("choose_card_listview")->boundsInScene();
    EXPECT_GE(list.y, panel.y);
    EXPECT_LE(list.maxY(), panel.maxY());
    snap("prize_exchange_long_list");
    tapAndSettle("gift_field");

    tapAndSettle("provider_field");
    EXPECT_TRUE(shows("choose_provider_listview"));
    snap("prize_exchange_providers");
    tapText("Vinaphone");
    settle();
    EXPECT_FALSE(shows("choose_provider_listview"));
    EXPECT_EQ(popup()->selectedProvider(), "Vinaphone");
    EXPECT_EQ(textOf("current_gift"), served(201).description) << "The provider's first prize";

    const Gift& chosen = served(202);
    tapAndSettle("gift_field");
    EXPECT_TRUE(shows("choose_card_listview"));
    snap("prize_exchange_prizes");
    tapText(chosen.description);
    settle();
    EXPECT_FALSE(shows("choose_card_listview"));
    EXPECT_EQ(popup()->selectedGiftId(), chosen.id);
    EXPECT_EQ(textOf("card_price"), app_utils::getSplitMoney(chosen.fee));
    // The provider's prizes are 201, 202 and 203. With 202 chosen the marks read false, true,
    // false: the mark has left the first row, which was chosen by default.
    std::vector<bool> marked;
    for (const auto& row : ui::find(popup(), "choose_card_content")->children())
        marked.push_back(ui::find(row.get(), "mark")->visible());
    EXPECT_THAT(marked, ElementsAre(false, true, false));

    // Saying no must send nothing, hence no request here. The two counted at the end are the
    // exchange that succeeds and the one that is refused.
    const std::int64_t before = account().coins;
    tap("nhan_the_button");
    ASSERT_TRUE(waitFor("content_list"));
    snap("prize_exchange_question");
    EXPECT_EQ(answer("no_button"), question(chosen));
    EXPECT_THAT(requests("lobby.exchange_gift"), SizeIs(0));

    // The first answer says yes to the question, and the second reads the result and closes it.
    tap("nhan_the_button");
    answer("ok_button");
    EXPECT_EQ(answer("ok_button"), text("present", "SUCCESS"));
    EXPECT_EQ(account().coins, before - chosen.fee);
    EXPECT_EQ(balance(), account().coins) << "The bar shows what the server holds";
    EXPECT_EQ(textOf("current_money"), app_utils::getSplitMoney(account().coins));
    EXPECT_EQ(popup()->selectedGiftId(), chosen.id) << "The choice stays";

    // One coin short is the nearest balance that must be refused. It is set on the server's side
    // alone, and the request count below shows that the client did ask, so the refusal is the
    // server's answer.
    account().coins = chosen.fee - 1;
    tap("nhan_the_button");
    answer("ok_button");
    EXPECT_EQ(answer("ok_button"), "Bạn không đủ xu để đổi phần thưởng này.");
    EXPECT_EQ(account().coins, chosen.fee - 1);
    EXPECT_THAT(requests("lobby.exchange_gift"), SizeIs(2));
}

TEST_F(PrizeExchange, ReadsTheRulesAndTheRates) {
    openPrizes();
    tapAndSettle("button_quy_dinh");
    EXPECT_EQ(popup()->currentTab(), DoiThuongController_New::rulesTab);
    EXPECT_TRUE(shows("content_quy_dinh") && !shows("content_the_cao") && !shows("content_ti_gia"));
    // Without this check, empty rules would match an empty label and the comparison below would
    // prove nothing.
    ASSERT_FALSE(app_info::__REGULATION_EXCHANGE__.empty());
    EXPECT_EQ(textOf("quy_dinh_text"), app_info::__REGULATION_EXCHANGE__);
    snap("prize_exchange_rules");

    tapAndSettle("button_ti_gia");
    EXPECT_TRUE(shows("content_ti_gia") && !shows("content_quy_dinh"));
    engine::Node* table = find("ti_gia_layout");
    // One row for each rate of the server. This is an ASSERT because the next check reads the
    // first row.
    ASSERT_THAT(table->children(), SizeIs(practice::Payments::rates().size()));
    EXPECT_EQ(ui::text(table->children().front().get(), "menh_gia"), "10,000 VND");
    snap("prize_exchange_rates");

    tapAndSettle("button_nhan_thuong");
    EXPECT_TRUE(shows("content_the_cao"));
    tapAndSettle("main_center/close");
    EXPECT_FALSE(popup());
}

// A new list arrives while the question about 202 is still open. The popup's own selection goes
// back to 101, but yes must still exchange 202, the prize that the player was asked about.
TEST_F(PrizeExchange, ALaterListReplacesTheOldAndYesTakesThePrizeThatWasAsked) {
    openPrizes();
    const Gift& asked = served(202);
    tapAndSettle("provider_field");
    tapText("Vinaphone");
    settle();
    tapAndSettle("gift_field");
    tapText(asked.description);
    settle();
    tap("nhan_the_button");
    ASSERT_TRUE(waitFor("content_list"));

    pushServedList();
    // Adding to the old list instead of replacing it would give eight ids here and repeat the
    // providers below.
    EXPECT_THAT(listedIds("Viettel"), ElementsAre(101, 102, 103, 104)) << "Not doubled";
    EXPECT_THAT(ui::find(popup(), "choose_provider_content")->children(), SizeIs(2));
    EXPECT_EQ(popup()->selectedGiftId(), 101) << "The list chooses its first prize again";

    const std::int64_t before = account().coins;
    EXPECT_EQ(answer("ok_button"), question(asked));
    const std::vector<kit::Object> sent = requests("lobby.exchange_gift");
    ASSERT_THAT(sent, SizeIs(1));
    // The request carries 202 although the popup has 101 selected by now, so the open question
    // holds on to its own prize.
    EXPECT_EQ(sent[0].integer("id"), asked.id);
    EXPECT_EQ(account().coins, before - asked.fee);
}

// Three kinds of reply are told apart: a list with some bad entries keeps the good ones, a reply
// without a list is ignored, and a list with no usable entry empties the popup.
TEST_F(PrizeExchange, KeepsWhatItCanOfDamagedReplies) {
    openPrizes();
    test::allowWarning("without a provider or a price");
    kit::Object noProvider = listed(0, "", 2, "Không nhà mạng", 5);
    kit::Object noPrice = listed(0, "B", 3, "Không giá", 0);
    // The helper always writes a fee, so the key is erased to make it missing rather than zero.
    noPrice.erase("fee");
    // Of the six entries, 2 lacks a provider, 3 lacks a fee and 6 has type 2. That leaves 1 and 5
    // for A and 4 for B, and A keeps its order although B's entries stand between.
    push("get_gift_info",
         {{"info", kit::Array{listed(0, "A", 1, "Một", 10), noProvider, listed(0, "B", 4, "Bốn", 40), noPrice,
                              listed(0, "A", 5, "Năm", 50), listed(2, "C", 6, "Sáu", 60)}}});
    EXPECT_THAT(listedIds("A"), ElementsAre(1, 5));
    EXPECT_THAT(listedIds("B"), ElementsAre(4));
    EXPECT_EQ(popup()->selectedProvider(), "A");
    EXPECT_EQ(popup()->selectedGiftId(), 1);

    push("get_gift_info", {{"nothing", 1}});
    EXPECT_THAT(popup()->gifts(), SizeIs(2)) << "A reply without its list changes nothing";

    const std::int64_t money = balance();
    // These results come without any request. An empty reply counts as a failure, and a success
    // that names no balance leaves the cached money as it was.
    push("exchange_gift", {});
    EXPECT_EQ(answer("ok_button"), text("present", "FAILED"));
    push("exchange_gift", {{"is_success", true}});
    EXPECT_EQ(answer("ok_button"), text("present", "SUCCESS"));
    EXPECT_EQ(balance(), money);

    // The list is there but its one entry has type 1, so the popup is emptied, unlike after the
    // reply without a list above.
    push("get_gift_info", {{"info", kit::Array{listed(1, "C", 7, "Bảy", 70)}}});
    EXPECT_THAT(popup()->gifts(), SizeIs(0));
    EXPECT_EQ(textOf("current_provider"), "");
    EXPECT_EQ(textOf("current_gift"), "..");
    EXPECT_EQ(textOf("card_price"), "..");
    EXPECT_FALSE(ui::find<engine::Widget>(popup(), "nhan_the_button")->touchEnabled());
    snap("prize_exchange_empty");
    // The button no longer takes touches, so its handler is called directly to show that it also
    // stops by itself when nothing is selected.
    popup()->on_nhan_the();
    settle();
    EXPECT_FALSE(shows("content_list")) << "Nothing to exchange: no dialog";
}

TEST_F(PrizeExchange, ItsProviderButtonsKeepACardType) {
    openPrizes();
    EXPECT_EQ(popup()->cardType(), 0) << "The first does nothing";
    popup()->on_vina();
    EXPECT_EQ(popup()->cardType(), 2);
    popup()->on_mobi();
    popup()->on_hope();
    EXPECT_EQ(popup()->cardType(), 6);
    popup()->on_gift_code();
    popup()->on_viettel();
    // Refreshing comes after the card type has been set and must keep it. The check reads what
    // these three calls leave together.
    popup()->refresh_list_card();
    EXPECT_EQ(popup()->cardType(), 7);
    EXPECT_EQ(popup()->selectedGiftId(), 101) << "The prizes are left alone";
}

// Nothing in the client opens these two popups; the tests open them over the lobby.
class EarlierPrizePopups : public test::LobbyScenario {
protected:
    // Opens the popup over the lobby and then looks it up again, so a popup that did not open
    // shows up in the caller's ASSERT.
    template <class Popup>
    Popup* open() {
        enter();
        ui::openPopup(controller<LobbyController>(), engine::createAndInit<Popup>());
        settle();
        return controller<Popup>();
    }

    /// Answers the question with yes, and reads the dialog that follows.
    std::string exchange() {
        // Expects the question to be opening already. Its yes leads to the result dialog, whose
        // text is read before the second tap closes it.
        EXPECT_TRUE(waitFor("ok_button"));
        tapAndSettle("ok_button");
        EXPECT_TRUE(waitFor("content_list"));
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
    // The children are columns, filled along the rows: seven prizes make four columns, with 101 to
    // 104 on top and the other three below. So children()[3]->children()[0] is 104.
    ASSERT_THAT(grid->children(), SizeIs(4)) << "Two rows";
    engine::Node* first = grid->children()[0]->children()[0].get();
    EXPECT_EQ(ui::text(first, "label"), app_utils::getSplitMoney(served(101).fee));
    // The picture arrives after the grid is built, and the node's colour turns white once it is
    // there. The size is checked after that, as a loaded picture could have changed it.
    EXPECT_TRUE(stepUntil([&] { return ui::find(first, "image")->color() == engine::white; }, 5))
        << "The picture has come";
    EXPECT_EQ(ui::find(first, "image")->contentSize().width, 160) << "At the size of the layout";
    snap("prize_pictures");

    const std::int64_t before = account().coins;
    tap(first);
    EXPECT_EQ(exchange(), text("present", "SUCCESS"));
    EXPECT_EQ(account().coins, before - served(101).fee);
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);

    // Set on the server's side and below the price of 104. This popup's refusal names the fee that
    // is needed, and the coins must stay untouched.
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
    EXPECT_EQ(popup->cards()->items().size(), 4u);
    EXPECT_EQ(textOf("select_card_value/item_label"), served(101).description);

    // Both choosers have children of the same names, so the path has to begin with the chooser.
    tapAndSettle("select_card_type/select_filter");
    EXPECT_TRUE(popup->providers()->isOpen());
    snap("prize_choosers");
    tapText("Vinaphone");
    settle();
    EXPECT_FALSE(popup->providers()->isOpen());
    EXPECT_EQ(textOf("select_card_type/item_label"), "Vinaphone");
    EXPECT_EQ(popup->cards()->items().size(), 3u);
    tapAndSettle("select_card_value/select_filter");
    // The last of the provider's three prizes, so a chooser that stayed on its first one would
    // fail here.
    tapText(served(203).description);
    settle();
    ASSERT_TRUE(popup->chosenGift());
    EXPECT_EQ(popup->chosenGift()->id, 203);

    const std::int64_t before = account().coins;
    tap("exchange_button");
    EXPECT_EQ(exchange(), text("present", "SUCCESS"));
    EXPECT_EQ(account().coins, before - served(203).fee);

    // The address is set just before the tap, so the recorded one shows that the button reads the
    // current setting.
    app_configuration::__FAN_PAGE__ = "https://example.org/fan";
    tap("facebook_button");
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/fan"));

    tapAndSettle("quy_dinh_button");
    EXPECT_EQ(popup->currentTab(), PresentController_2::rulesTab);
    EXPECT_TRUE(shows("quy_dinh_content") && !shows("the_cao_content"));
    // The button of the open tab hides its "inactive" picture and the other button shows its own.
    EXPECT_FALSE(find("quy_dinh_button")->childNamed("inactive")->visible());
    EXPECT_TRUE(find("the_cao_button")->childNamed("inactive")->visible());
}

} // namespace
