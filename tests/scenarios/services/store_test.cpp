/*
 * Plays through the store: recharging with cards and gift codes, the table of rates, the providers
 * that the server lists, and purchases inside the app. Inputs go in through the fields and
 * buttons, and the results are read from toasts, dialogs and the requests that the server
 * received. Most tests then compare the server's account with the balance cached in the client,
 * since both must move together. InAppPurchase builds on the Store fixture and adds a signing key
 * shared by the server and the purchase kit.
 */
#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/app_utils.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "platform/device/purchase_kit.h"
#include "practice_server/payments.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "services/payment/iap_controller.h"
#include "services/store/store_controller_new.h"
#include "ui/view.h"

namespace {

namespace config = app_configuration;
using Card = practice::Payments::TestCard;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Card types as the messages carry them in "card_type"; the store reports its chosen provider by
// the same numbers.
constexpr int viettel = 1;
constexpr int mobifone = 3;
constexpr int giftCode = 7;

class Store : public test::LobbyScenario {
protected:
    StoreController_New* store() const { return controller<StoreController_New>(); }

    void openStore() {
        enter();
        tapAndSettle("payment_button");
        ASSERT_TRUE(store());
    }

    // Counts nth from 0 among cards of the given type only, because nth-- runs just when the type
    // matches. With nth = 1 the first match lowers it to 0 and the second is returned. Too few
    // cards of the type end in the exception.
    static const Card& cardOf(int type, int nth = 0) {
        for (const Card& card : practice::Payments::testCards()) {
            if (card.type == type && nth-- == 0)
                return card;
        }
        throw std::logic_error("no such test card");
    }

    /// The dialog that the root shows, read and closed.
    std::string takeDialog() {
        // The text is read before the button is tapped, as the dialog is gone afterwards.
        EXPECT_TRUE(waitFor("content"));
        std::string said = textOf("content");
        tapAndSettle("ok_button");
        return said;
    }

    // Builds the whole success text, with the amount credited and the balance that remains. The
    // balance is the server's at the time of the call, so the credit must already be booked.
    std::string receipt(std::int64_t amount) {
        return text("payment", "SUCCESS") + " " + text("payment", "SUCCESS_NORMAL") +
               app_utils::getSplitMoney(amount) + "$ " + text("payment", "REMAIN") + " " +
               app_utils::getSplitMoney(account().coins) + "$.";
    }

    // The money as the client has cached it, which the tests hold against account().coins on the
    // server's side.
    static std::int64_t balance() { return game_model::__user_cache__->money; }
};

TEST_F(Store, RechargesACardAndAGiftCodeAndRefusesAUsedOne) {
    openStore();
    EXPECT_EQ(store()->currentTab(), StoreController_New::cardTab);
    EXPECT_EQ(store()->chosenCardType(), viettel) << "The first provider that the server lists";
    EXPECT_TRUE(shows("normal_card_box") && !shows("gift_code_box"));
    snap("store_card");

    tap("nap_the_button");
    EXPECT_EQ(toast(), text("payment", "EMPTY_CARD_CODE"));
    // Only the code is blank here, and below only the serial, so each message is tied to its own
    // field.
    fill("ma_the", "  ");
    fill("seri_code", "123");
    tap("nap_the_button");
    EXPECT_EQ(toast(), text("payment", "EMPTY_CARD_CODE")) << "Blanks are no code";
    fill("ma_the", "999");
    fill("seri_code", " ");
    tap("nap_the_button");
    EXPECT_EQ(toast(), text("payment", "EMPTY_SERIAL"));
    // None of the three refused attempts may have reached the server.
    EXPECT_THAT(requests("lobby.recharge_card"), SizeIs(0));

    const Card& card = cardOf(mobifone);
    tapAndSettle("card_mobi");
    EXPECT_EQ(store()->chosenCardType(), mobifone);
    // The chosen provider's button is fully opaque and the others are dimmed to 150.
    EXPECT_EQ(find("card_mobi")->opacity(), 255);
    EXPECT_EQ(find("card_viettel")->opacity(), 150);
    // The blanks around the code must be cut off before it is sent, which the request is checked
    // for below.
    fill("ma_the", std::string(" ") + card.code + " ");
    fill("seri_code", card.serial);
    const std::int64_t before = account().coins;
    tap("nap_the_button");
    EXPECT_EQ(toast(), text("payment", "WAIT_SYSTEM_RESPONSE"));
    EXPECT_EQ(takeDialog(), receipt(card.faceValue));
    EXPECT_EQ(account().coins, before + card.faceValue);
    EXPECT_EQ(balance(), account().coins) << "The bar shows what the server holds";
    // The type of the card is also remembered in the configuration, outside the popup.
    EXPECT_EQ(config::__NAP_CARD_CHOICE__, mobifone);
    const std::vector<kit::Object> sent = requests("lobby.recharge_card");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].text("card_code"), card.code) << "Sent without the blanks";
    EXPECT_EQ(sent[0].integer("card_type"), mobifone);
    EXPECT_EQ(sent[0].text("ref_code"), config::__REF_CODE__);

    // Taps again without touching the fields. The server refuses the spent card, and the coins
    // stay at the one credit.
    tap("nap_the_button");
    EXPECT_EQ(takeDialog(), "Thẻ này đã được sử dụng.") << "The fields keep the card, which is spent";
    EXPECT_EQ(account().coins, before + card.faceValue);

    const Card& gift = cardOf(giftCode);
    tapAndSettle("card_gift_code");
    EXPECT_TRUE(shows("gift_code_box") && !shows("normal_card_box"));
    tap("nap_the_button");
    EXPECT_EQ(toast(), text("payment", "EMPTY_CARD_CODE"));
    // Blanks and a tab around the gift code, to see that both kinds of white space are cut off.
    fill("ma_giftcode", std::string("  ") + gift.code + "\t");
    snap("store_gift_code");
    tap("nap_the_button");
    EXPECT_EQ(takeDialog(), receipt(gift.faceValue));
    const kit::Object last = requests("lobby.recharge_card").back();
    // A gift code has a single field, so the same text goes out as the code and as the serial.
    EXPECT_EQ(last.text("card_code"), gift.code);
    EXPECT_EQ(last.text("card_serial"), gift.code);
    EXPECT_EQ(balance(), account().coins);
}

TEST_F(Store, AnswersThatComeInARowLeaveOnlyTheLatestOnTheScreen) {
    openStore();
    const Card& card = cardOf(mobifone);
    tapAndSettle("card_mobi");
    fill("ma_the", card.code);
    fill("seri_code", card.serial);
    // Taps before the first answer has come: the first credits the card, and the others find it spent.
    server().tap().hold("recharge_card");
    for (int taps = 0; taps < 3; ++taps)
        tap("nap_the_button");
    // Lets the answers through in a row: one credit and then two refusals, each with a dialog of
    // its own to show.
    server().tap().restore("recharge_card");
    settle();
    // The list must hold exactly one message, so each new dialog has replaced the one before it
    // and not been stacked on top.
    EXPECT_THAT(messages(), ElementsAre("Thẻ này đã được sử dụng."));
    EXPECT_EQ(balance(), account().coins);
    tapAndSettle("ok_button");
    // Closing the one dialog must not uncover an older one beneath it.
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Store, ReadsTheRatesLowestFirst) {
    openStore();
    tapAndSettle("button_ti_gia");
    EXPECT_EQ(store()->currentTab(), StoreController_New::ratesTab);
    EXPECT_TRUE(shows("content_ti_gia") && !shows("content_the_cao") && !shows("content_iap"));
    engine::Node* table = find("ti_gia_layout");
    ASSERT_THAT(table->children(), SizeIs(practice::Payments::rates().size()));
    std::vector<std::string> faces;
    for (const auto& row : table->children())
        faces.push_back(ui::text(row.get(), "menh_gia"));
    EXPECT_EQ(faces.front(), "10,000 VND");
    EXPECT_EQ(faces.back(), "500,000 VND");
    // Sorted by the amount and not by the text, since as text "100,000 VND" would come before
    // "20,000 VND".
    EXPECT_TRUE(std::ranges::is_sorted(faces, {}, [](const std::string& face) { return amountIn(face); }));
    snap("store_rates");

    tapAndSettle("button_iap");
    EXPECT_EQ(store()->currentTab(), StoreController_New::inAppTab);
    tapAndSettle("button_the_cao");
    EXPECT_TRUE(shows("content_the_cao"));
    tapAndSettle("main_center/close");
    EXPECT_FALSE(store());
}

TEST_F(Store, ListsTheProvidersThatTheServerNamesAndKeepsItsChoiceForOthers) {
    openStore();
    push("get_recharge_info",
         {{"info", kit::Array{kit::Object{{"card_type", 4}}, kit::Object{{"card_type", 2}}}}});
    // The buttons follow the new list, and those it does not name are hidden, including the one
    // for the provider that is still chosen.
    EXPECT_TRUE(shows("card_vina"));
    for (const char* hidden : {"card_viettel", "card_mobi", "card_hope", "card_gift_code"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    EXPECT_EQ(store()->chosenCardType(), viettel) << "A provider without a button is not chosen";

    push("get_recharge_info", {{"info", kit::Array{kit::Object{{"card_type", giftCode}}}}});
    // Here the first type listed does have a button, so the choice moves to it and the gift code
    // box opens.
    EXPECT_EQ(store()->chosenCardType(), giftCode);
    EXPECT_TRUE(shows("gift_code_box"));

    // The next push has no "info" on purpose, and the warning that the client gives for it has to
    // be allowed beforehand.
    test::allowWarning("\"info\" is missing");
    push("get_recharge_info", {{"nothing", 1}});
    // Without a list no provider is offered, but the last choice stands.
    EXPECT_FALSE(shows("card_gift_code"));
    EXPECT_EQ(store()->chosenCardType(), giftCode);
}

TEST_F(Store, FollowsTheSwitchesWhenItOpens) {
    enter();
    // The map keeps its keys in text order, so "abc" comes last in it. The table sorts by amount:
    // "abc" counts as 0 and moves to the top, giving 0, 10,000 and 20,000.
    const std::map<std::string, std::string> rates = {{"20000", "24000"}, {"abc", "5"}, {"10000", "12000"}};
    app_info::_card_type_to_values = rates;
    // Set after entering and before the store opens, because that is when it reads them. With
    // recharging off, the card and rate buttons go and the in-app tab is shown first.
    config::__OPEN_RECHARGE__ = 0;
    config::__OPEN_IAP__ = 1;
    navigation::openStore(controller<LobbyController>());
    settle();
    ASSERT_TRUE(store());
    EXPECT_EQ(store()->currentTab(), StoreController_New::inAppTab);
    EXPECT_FALSE(shows("button_the_cao") || shows("button_ti_gia"));
    EXPECT_THAT(find("iap_container")->children(), SizeIs(3)) << "Three columns";

    std::vector<std::string> faces;
    for (const auto& row : ui::find(store(), "ti_gia_layout")->children())
        faces.push_back(ui::text(row.get(), "menh_gia") + "=" + ui::text(row.get(), "tien_quy_doi"));
    EXPECT_THAT(faces, ElementsAre("0 VND=5", "10,000 VND=12,000", "20,000 VND=24,000"));
}

class InAppPurchase : public Store {
protected:
    // The server and the purchase kit are given the same key before the first purchase, as the
    // server checks each order against the signature that the kit made.
    void openSigned() {
        enter();
        server().find<practice::Payments>()->signWith("practice-secret");
        device::PurchaseKit::instance().setSigningKey("practice-secret");
        tapAndSettle("payment_button");
        ASSERT_TRUE(store());
        tapAndSettle("button_iap");
    }

    // Names the coins bought and the new total. The total is read from the server's account, so
    // this is to be called after the credit.
    std::string expectedToast(int coins) {
        return text("iap", "SUCCESS") + app_utils::getSplitMoney(coins) + "\n" + text("iap", "TOTAL") +
               app_utils::getSplitMoney(account().coins);
    }

    /// Has the verification of `request` sent once more, with the signature given.
    static void resend(const kit::Object& request, const std::string& signature) {
        // Goes straight to the delegate, past the purchase sheet. Identifier and data are copied
        // from the request, so the signature is the only part that a caller can change.
        IAPDelegate::getInstance()->verify(
            {request.text("identifier"), request.text("transactionData"), signature});
    }
};

TEST_F(InAppPurchase, BuysAProductAfterTheSheetAndCreditsEachOrderOnce) {
    openSigned();
    const auto& products = IAPController::getInstance()->getProducts();
    ASSERT_THAT(products, SizeIs(practice::Payments::products().size()));
    // The label joins the fee and the coins: the first product costs 22,000 VND and gives 20,000.
    EXPECT_EQ(products[0]->label, "22,000 VND - " + app_utils::checkDisplayMoney(20'000));
    EXPECT_TRUE(showsText(products[4]->label));
    snap("store_iap");

    // Index 2 is used in the server's list and in the client's, so the test relies on both keeping
    // the same order.
    const practice::Payments::Product& bought = practice::Payments::products()[2];
    tapText(products[2]->label);
    ASSERT_TRUE(waitFor("buy_button"));
    EXPECT_EQ(textOf("product"), app_utils::getSplitMoney(bought.coins) + " xu");
    EXPECT_EQ(textOf("price"), app_utils::getSplitMoney(bought.fee) + " VND");
    snap("purchase_sheet");
    const std::int64_t before = account().coins;
    tap("buy_button");
    device::PurchaseKit::instance().finish();
    settle();
    // The credit is compared only after finish() and settle(), when the kit is done and the server
    // has answered the verification.
    EXPECT_EQ(account().coins, before + bought.coins);
    EXPECT_EQ(toast(), expectedToast(bought.coins));
    EXPECT_EQ(balance(), account().coins);
    const std::vector<kit::Object> sent = requests("lobby.verify_purchase");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].text("identifier"), bought.id);
    EXPECT_EQ(sent[0].text("package_game"), config::__PACKAGE_NAME__);

    // The same order with its own signature: it is genuine but already booked, so the answer says
    // it has been recorded and no coins are added.
    resend(sent[0], sent[0].text("transactionDataSignature"));
    settle();
    EXPECT_EQ(toast(), "Giao dịch này đã được ghi nhận.");
    // The same order with a wrong signature is called invalid and not already recorded, so the
    // signature is judged before the order is looked up.
    resend(sent[0], std::string(32, '0'));
    settle();
    EXPECT_EQ(toast(), "Giao dịch không hợp lệ.");
    EXPECT_EQ(account().coins, before + bought.coins);
    EXPECT_EQ(balance(), account().coins);

    tapText(products[0]->label);
    ASSERT_TRUE(waitFor("cancel_button"));
    tapAndSettle("cancel_button");
    EXPECT_FALSE(shows("buy_button"));
    // One request from the purchase and two from resend() make three, so the cancelled sheet has
    // added none.
    EXPECT_THAT(requests("lobby.verify_purchase"), SizeIs(3)) << "A cancel sends nothing";
    EXPECT_EQ(account().coins, before + bought.coins);
}

} // namespace
