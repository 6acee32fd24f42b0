/*
 * Takes the payment dialog through its in-app mode, which the bar's button opens, and its tab mode
 * with cards, purchases and rates, which the tests open themselves. Purchases pass through the
 * device's PurchaseKit and are verified by the practice server, while cards go out as recharge
 * requests. An answer to a recharge is told twice, by the root and by the dialog, so the tests
 * expect dialogs in pairs. The web flag and the payment key are globals that shape the dialog as
 * it opens, and they have to be set before that.
 */
#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "platform/device/purchase_kit.h"
#include "platform/engine/text/label.h"
#include "practice_server/documents.h"
#include "practice_server/payments.h"
#include "practice_server/web.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "screens/core/message_dialog_controller.h"
#include "services/payment/iap_controller.h"
#include "services/payment/payment_controller.h"
#include "ui/view.h"
#include "web/md5.h"
#include "web/view/web_view.h"

namespace {

namespace config = app_configuration;
using Card = practice::Payments::TestCard;
using Page = PaymentController::Page;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int vinaphone = 2;
constexpr int mobifone = 3;
constexpr int giftCode = 7;
// Both sides use it in the test of the signed page: the page is published with it and the client
// signs with it, so the signatures agree.
constexpr char paymentKey[] = "0123456789abcdef0123456789abcdef";

class PaymentDialog : public test::LobbyScenario {
protected:
    PaymentController* dialog() const { return controller<PaymentController>(); }

    /// The pages that show, by their nodes.
    std::vector<std::string> shownPages() const {
        std::vector<std::string> shown;
        for (const char* page : {"card_collection", "card_collection_webview", "card_request",
                                 "iap_collection", "exchange_table", "maintain"}) {
            if (shows(page))
                shown.emplace_back(page);
        }
        return shown;
    }

    /// The tab mode, which nothing in the client opens.
    void openTabMode(bool onTheWeb) {
        // Set before the dialog is created, since it decides whether the cards tab holds the web
        // page or the list of providers.
        config::__USE_PAYMENT_WEBVIEW__ = onTheWeb;
        ui::openPopup(controller<LobbyController>(), PaymentController::create(false));
        settle();
        ASSERT_TRUE(dialog());
    }

    static const Card& cardOf(int type) {
        for (const Card& card : practice::Payments::testCards()) {
            if (card.type == type)
                return card;
        }
        // The result is a reference, so there is no empty value to return for an unknown type.
        throw std::logic_error("no such test card");
    }

    /// Both the root's dialog and the payment dialog's own tell a recharge; each is read and closed.
    std::vector<std::string> takeDialogs() {
        std::vector<std::string> said;
        while (auto* message = controller<MessageDialogController>()) {
            said.push_back(ui::text(message, "content"));
            ui::close(message);
            step();
        }
        return said;
    }

    /// The page's text that contains `text`, once it has come.
    bool pageSays(std::string_view text) {
        // The dialog and its view are looked up on each round, and a view that is missing or still
        // loading counts as not yet there. Only labels directly under the page's node are
        // searched.
        return stepUntil([&] {
            web::WebView* view = dialog() ? dialog()->webView() : nullptr;
            if (!view || !view->loaded())
                return false;
            return std::ranges::any_of(view->pageNode()->children(), [&](const auto& node) {
                auto* label = dynamic_cast<engine::Label*>(node.get());
                return label && label->text().find(text) != std::string::npos;
            });
        });
    }
};

TEST_F(PaymentDialog, TheBarsButtonBuysAPackAndCancelsAnother) {
    enter();
    // The device signs a purchase and the server verifies it, so both must be given the same key
    // before anything is bought.
    server().find<practice::Payments>()->signWith("practice-secret");
    device::PurchaseKit::instance().setSigningKey("practice-secret");
    tapAndSettle("iap_bar_button");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->currentPage(), PaymentController::inAppPage);
    EXPECT_THAT(shownPages(), ElementsAre("iap_collection"));
    EXPECT_TRUE(shows("iap_label"));
    EXPECT_FALSE(shows("button_list") || shows("button_background")) << "No tabs lead to the cards";
    const auto& products = IAPController::getInstance()->getProducts();
    ASSERT_THAT(products, SizeIs(practice::Payments::products().size()));
    EXPECT_THAT(ui::find(dialog(), "iap_collection/container")->children(), SizeIs(3));
    snap("payment_dialog_iap");

    // The same index is used here and for the client's list below, which relies on the client
    // keeping the server's order of products.
    const practice::Payments::Product& bought = practice::Payments::products()[1];
    tapText(products[1]->label);
    ASSERT_TRUE(waitFor("buy_button"));
    EXPECT_EQ(textOf("product"), app_utils::getSplitMoney(bought.coins) + " xu");
    snap("payment_dialog_sheet");
    const std::int64_t before = account().coins;
    tap("buy_button");
    // The purchase is pending after the tap and has to be finished here before its outcome can be
    // looked at.
    device::PurchaseKit::instance().finish();
    settle();
    EXPECT_EQ(account().coins, before + bought.coins);
    EXPECT_EQ(game_model::__user_cache__->money, account().coins) << "The bar shows what the server holds";
    // The toast has two lines, the coins bought and the new total: 1000 coins bought on top of
    // 5000 would show 1000 and then 6000.
    EXPECT_EQ(toast(), text("iap", "SUCCESS") + app_utils::getSplitMoney(bought.coins) + "\n" +
                           text("iap", "TOTAL") + app_utils::getSplitMoney(account().coins));
    ASSERT_THAT(requests("lobby.verify_purchase"), SizeIs(1));
    EXPECT_EQ(requests("lobby.verify_purchase")[0].text("identifier"), bought.id);

    tapText(products[3]->label);
    ASSERT_TRUE(waitFor("cancel_button"));
    tapAndSettle("cancel_button");
    EXPECT_FALSE(shows("buy_button"));
    EXPECT_THAT(requests("lobby.verify_purchase"), SizeIs(1)) << "A cancel sends nothing";
    EXPECT_EQ(account().coins, before + bought.coins);

    tapAndSettle("dialog_panel/close");
    EXPECT_FALSE(dialog());
}

TEST_F(PaymentDialog, TheTabModeLeadsThroughItsPages) {
    enter();
    // Written out of order, so that the table's order from the lowest value up has to be the
    // dialog's work. The first pair is worth its face value and the others more.
    app_info::_card_type_to_values = {{"50000", "50000"}, {"10000", "12000"}, {"20000", "24000"}};
    openTabMode(false);
    EXPECT_EQ(dialog()->currentPage(), PaymentController::providersPage);
    EXPECT_THAT(shownPages(), ElementsAre("card_collection"));
    EXPECT_FALSE(shows("iap_label"));
    const auto active = [&](const char* tab) {
        // An active tab is known by its container not following the opacity of the tab, while the
        // container of an idle tab does follow it.
        return !find(tab)->childNamed("container")->cascadesOpacity();
    };
    EXPECT_TRUE(active("the_cao_button") && !active("iap_button") && !active("ti_gia_button"));
    snap("payment_dialog_cards");

    tapText("Vinaphone");
    EXPECT_EQ(dialog()->chosenCardType(), vinaphone);
    EXPECT_EQ(dialog()->currentPage(), PaymentController::cardFormPage);
    EXPECT_THAT(shownPages(), ElementsAre("card_request"));
    EXPECT_EQ(textOf("card_request/label"), "Vinaphone");
    // The code is checked before the serial, so with both fields empty only the missing code is
    // named.
    tap("card_request/yes_button");
    EXPECT_EQ(toast(), text("payment", "EMPTY_CARD_CODE"));
    fill("card_request/code", "123");
    // A serial of spaces counts as empty. As neither attempt passes the checks, no request goes
    // out.
    fill("card_request/seri", "   ");
    tap("card_request/yes_button");
    EXPECT_EQ(toast(), text("payment", "EMPTY_SERIAL"));
    EXPECT_THAT(requests("lobby.recharge_card"), SizeIs(0));
    snap("payment_dialog_card_form");

    // Going back clears the chosen card to 0, which matters because a choice equal to the current
    // one is ignored.
    tapAndSettle("card_request/no_button");
    EXPECT_EQ(dialog()->chosenCardType(), 0);
    EXPECT_THAT(shownPages(), ElementsAre("card_collection"));
    tapText("Vinaphone");
    EXPECT_EQ(dialog()->chosenCardType(), vinaphone) << "Once the choice is cleared, the same card again";
    tapAndSettle("card_request/no_button");
    tapText("Giftcode");
    EXPECT_EQ(textOf("card_request/label"), "Gift code");

    tapAndSettle("ti_gia_button");
    EXPECT_TRUE(active("ti_gia_button") && !active("the_cao_button"));
    EXPECT_THAT(shownPages(), ElementsAre("exchange_table"));
    // Called directly, as the cards are not on screen beside the rates. The gift code is still the
    // chosen card here, because a change of tab keeps the choice.
    dialog()->on_card_choice(giftCode);
    EXPECT_THAT(shownPages(), ElementsAre("exchange_table")) << "The card already chosen changes nothing";
    dialog()->on_card_choice(vinaphone);
    EXPECT_THAT(shownPages(), ElementsAre("card_request")) << "Another card opens its form";
    EXPECT_EQ(textOf("card_request/label"), "Vinaphone");
    tapAndSettle("ti_gia_button");
    EXPECT_FALSE(shows("exchange_table/loading"));
    std::vector<std::string> rows;
    for (const auto& row : ui::find(dialog(), "exchange_table/container")->children())
        rows.push_back(ui::text(row.get(), "menh_gia") + "=" + ui::text(row.get(), "quy_doi"));
    EXPECT_THAT(rows, ElementsAre("10000 VND=12000", "20000 VND=24000", "50000 VND=50000"))
        << "As the server wrote them, lowest first";
    snap("payment_dialog_rates");

    tapAndSettle("iap_button");
    EXPECT_THAT(shownPages(), ElementsAre("iap_collection"));
    tapAndSettle("the_cao_button");
    // Vinaphone is still chosen, so the tab returns to its form and not to the list of providers.
    EXPECT_EQ(dialog()->currentPage(), PaymentController::cardFormPage) << "The chosen card's form";
    EXPECT_THAT(shownPages(), ElementsAre("card_request"));

    dialog()->showPage(PaymentController::maintenancePage);
    EXPECT_THAT(shownPages(), ElementsAre("maintain"));
    snap("payment_dialog_maintenance");
}

TEST_F(PaymentDialog, ARechargeIsReportedOnceUnderTheCardThatTheDialogSent) {
    enter();
    // The store's last card, which the root would otherwise name.
    config::__NAP_CARD_CHOICE__ = mobifone;
    openTabMode(false);
    const Card& card = cardOf(vinaphone);
    tapText("Vinaphone");
    // The space in front of the code doesn't stop the recharge, and the field still holds it
    // afterwards, as the end of this test checks.
    fill("card_request/code", std::string(" ") + card.code);
    fill("card_request/seri", card.serial);
    const std::int64_t before = account().coins;
    tap("card_request/yes_button");
    EXPECT_EQ(config::__NAP_CARD_CHOICE__, vinaphone);
    EXPECT_EQ(toast(), text("payment", "WAIT_SYSTEM_RESPONSE"));
    ASSERT_THAT(requests("lobby.recharge_card"), SizeIs(1));
    EXPECT_EQ(requests("lobby.recharge_card")[0].integer("card_type"), vinaphone);
    // A message_id ties a recharge to the letter that brought the card, and a card typed in by
    // hand has none.
    EXPECT_FALSE(requests("lobby.recharge_card")[0].has("message_id"));
    settle();

    const std::vector<std::string> told = takeDialogs();
    ASSERT_THAT(told, SizeIs(2)) << "The root and the dialog each tell it";
    EXPECT_EQ(told[0], told[1]);
    EXPECT_THAT(told[0], testing::HasSubstr(app_utils::getSplitMoney(card.faceValue)));
    EXPECT_EQ(account().coins, before + card.faceValue);
    EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    // Two dialogs tell the recharge but only one of their owners may log it, or it would be
    // counted twice.
    EXPECT_THAT(test::loggedLines("RECHARGE_CARD_VINA_PHONE"), SizeIs(1)) << "Reported once, by the root";
    EXPECT_THAT(test::loggedLines("(VINA_PHONE, "), SizeIs(1));
    EXPECT_FALSE(test::logged("MOBI"));
    EXPECT_FALSE(shows("touch_prevent"));
    EXPECT_TRUE(dialog()) << "Without the web page the dialog stays";

    // The form still holds the used card, so the same request goes out again and the server turns
    // it down.
    tap("card_request/yes_button");
    settle();
    EXPECT_THAT(messages(), ElementsAre("Thẻ này đã được sử dụng.", "Thẻ này đã được sử dụng."));
    // An answer that comes while those show takes their places.
    push("recharge_card", {{"is_success", false}, {"reason", "Mã thẻ không đúng."}});
    settle();
    EXPECT_THAT(takeDialogs(), ElementsAre("Mã thẻ không đúng.", "Mã thẻ không đúng."));
    EXPECT_EQ(ui::text(dialog(), "card_request/code"), std::string(" ") + card.code) << "The form keeps it";
    // The count is still that of the first recharge: a refused card is not reported.
    EXPECT_THAT(test::loggedLines("RECHARGE_CARD_"), SizeIs(1));
}

TEST_F(PaymentDialog, ARechargeThatIsNeverAnsweredFreesTheDialogAfterAWhile) {
    enter();
    openTabMode(false);
    const Card& card = cardOf(vinaphone);
    tapText("Vinaphone");
    fill("card_request/code", card.code);
    fill("card_request/seri", card.serial);
    // The answer is swallowed, so only the dialog's own time limit can end the wait.
    server().tap().drop("recharge_card");
    tap("card_request/yes_button");
    settle();
    EXPECT_TRUE(shows("touch_prevent")) << "Covered while the answer is awaited";
    // Longer than the dialog waits. The cover was still up after settle(), so it is the passing of
    // time that lifts it.
    stepSeconds(25);
    EXPECT_FALSE(shows("touch_prevent"));
    tapAndSettle("dialog_panel/close");
    EXPECT_FALSE(dialog());
}

TEST_F(PaymentDialog, TheCardRechargePageIsSignedForTheAccount) {
    enter();
    practice::publishCardRechargePage(server().web(), paymentKey);
    config::__PAYMENT_CLIENT_KEY__ = paymentKey;
    // An account that needs encoding in the address; the rig finds the player by the real one.
    const std::string ownAccount = std::exchange(game_model::__user_cache__->account, "lan chi&1");
    openTabMode(true);
    ASSERT_TRUE(dialog()->webView());
    EXPECT_THAT(shownPages(), ElementsAre("card_collection_webview"));
    // Only the address is encoded, with the space as %20 and & as %26. The signature is the md5 of
    // the key followed by the plain name, so signing the encoded name would give another value.
    EXPECT_EQ(dialog()->webView()->url(),
              server().web().url(practice::path::cardRecharge) +
                  "?username=lan%20chi%261&sign=" + md5(std::string(paymentKey) + "lan chi&1"));
    ASSERT_TRUE(pageSays("Chữ ký của trang đúng"));
    // The page shows the name with its space and & again, so it arrived whole and the & did not
    // split the query.
    ASSERT_TRUE(pageSays("lan chi&1"));
    snap("payment_dialog_web_page");
    game_model::__user_cache__->account = ownAccount;

    tapAndSettle("ti_gia_button");
    // On another tab the page is hidden and not thrown away, so it is there again on the way back.
    EXPECT_FALSE(dialog()->webView()->visible());
    tapAndSettle("the_cao_button");
    EXPECT_TRUE(dialog()->webView()->visible());

    // A recharge told while the page shows closes the dialog.
    push("recharge_card", {{"is_success", false}, {"reason", "Mã thẻ không đúng."}});
    settle();
    EXPECT_FALSE(dialog());
    EXPECT_THAT(takeDialogs(), SizeIs(2));

    // The page is still published with the first key, so the signature made with this one no
    // longer matches. A new dialog is opened because the address is built as it opens.
    config::__PAYMENT_CLIENT_KEY__ = "ffffffffffffffffffffffffffffffff";
    openTabMode(true);
    EXPECT_TRUE(pageSays("Chữ ký của trang không đúng"));
    ui::close(dialog());
}

TEST_F(PaymentDialog, WithoutAPaymentKeyThePageIsNotLoaded) {
    enter();
    config::__PAYMENT_CLIENT_KEY__.clear();
    tapAndSettle("iap_bar_button");
    ASSERT_TRUE(dialog());
    ASSERT_TRUE(dialog()->webView()) << "Made, hidden, in the in-app mode too";
    EXPECT_FALSE(shows("card_collection_webview"));
    EXPECT_EQ(dialog()->webView()->url(), "");
    EXPECT_TRUE(test::logged("no payment key"));
    // Gives a load that starts late the time to show itself before the server's requests are
    // counted.
    stepSeconds(1);
    EXPECT_EQ(server().web().requestCount(practice::path::cardRecharge), 0);
}

} // namespace
