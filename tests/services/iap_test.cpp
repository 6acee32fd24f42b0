/*
 * Checks that the purchase controller turns comma-separated lists into products, passes their ids
 * to the shared purchase kit and does so only for the first list. It also checks the exact JSON
 * text of the kit's configuration.
 */
#include "services/payment/iap_controller.h"

#include "platform/device/purchase_kit.h"
#include "support/base/log_watch.h"
#include "support/engine/engine_rig.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::vector<std::string> labels(const IAPController& iap) {
    std::vector<std::string> all;
    for (const auto& product : iap.getProducts())
        all.push_back(product->label + " " + product->id);
    return all;
}

TEST(InAppPurchase, MakesTheProductsOfTheFirstListAndConfiguresTheKitWithThem) {
    test::EngineRig rig;
    auto* iap = engine::createAndInit<IAPController>();
    // The blank in "exchange" is dropped before the lists are matched up, so 20000 pairs with
    // 3000000. That leaves two exchanges and two ids, and the third fee has no partner.
    iap->on_purchase({{"fee", "10000,20000,30000"},
                      {"exchange", "1500000,,3000000"},
                      {"id", "p1,p2"},
                      {"google_key", "K"}});
    EXPECT_THAT(labels(*iap), ElementsAre("10,000 VND - 1.5M p1", "20,000 VND - 3M p2"))
        << "As many as the shortest list, empty pieces dropped";
    EXPECT_THAT(device::PurchaseKit::instance().productIds(), ElementsAre("p1", "p2"));
    EXPECT_TRUE(device::PurchaseKit::instance().userSideVerification());

    iap->on_purchase({{"fee", "5"}, {"exchange", "5"}, {"id", "p9"}, {"google_key", "K"}});
    EXPECT_THAT(labels(*iap), ElementsAre("10,000 VND - 1.5M p1", "20,000 VND - 3M p2")) << "Configured once";
}

TEST(InAppPurchase, WritesTheKitsConfigurationAsJson) {
    const auto product = [](std::string id) {
        return std::make_shared<IAPProduct>(IAPProduct{"", "", "", id});
    };
    // The key holds a quote and one id a backslash, so both must be escaped, the id in both places
    // where it appears. The texts are compared whole, so the order of the items counts too.
    EXPECT_EQ(IAPController::kitConfiguration("K\"ey", {product("p1"), product("p\\2")}),
              R"({"android":{"iap":{"key":"K\"ey","items":{"p1":{"id":"p1"},"p\\2":{"id":"p\\2"}}}}})");
    EXPECT_EQ(IAPController::kitConfiguration("", {}), R"({"android":{"iap":{"key":"","items":{}}}})");
}

} // namespace
