/*
 * Drives the purchase kit from its configuration to a signed receipt, with a listener that records
 * the outcome and a sheet that stands for the player. The sheet only stores the question and its
 * answer function, so a test decides when, and in which order, purchases are confirmed or
 * declined. Failures and cancellations are checked straight after the call, but a success arrives
 * from another thread and is awaited through a future.
 */
#include "platform/device/purchase_kit.h"
#include "platform/engine/core/md5.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

#include <future>
#include <rapidjson/document.h>

namespace {

using testing::ElementsAre;

constexpr const char* configuration =
    R"({"android":{"iap":{"key":"K","items":{"p1":{"id":"p1"},"p2":{"id":"p2"}}}}})";

/// Remembers what it is told; a success comes with the thread that told it.
struct Listener : device::PurchaseListener {
    void onInitialized(bool ok) override { initialized.push_back(ok); }
    void onSuccess(const device::KitProduct& product) override {
        // A promise takes one value, so a test can let only one purchase of this listener succeed.
        success.set_value({product, std::this_thread::get_id()});
    }
    void onFailure(const device::KitProduct& product, const std::string&) override {
        failed.push_back(product.id);
    }
    void onCanceled(const device::KitProduct& product) override { canceled.push_back(product.id); }
    void onRestored(const device::KitProduct&) override {}
    void onProductRequestSuccess(const std::vector<device::KitProduct>&) override {}
    void onProductRequestFailure(const std::string&) override {}
    void onRestoreComplete(bool, const std::string&) override {}

    std::vector<bool> initialized;
    std::vector<std::string> failed, canceled;
    std::promise<std::pair<device::KitProduct, std::thread::id>> success;
};

class Kit : public testing::Test {
protected:
    Kit() {
        kit.setListener(&listener);
        // Both lists grow together: answers[i] settles the purchase of asked[i].
        kit.setSheet([this](const std::string& id, std::function<void(bool)> answer) {
            asked.push_back(id);
            answers.push_back(std::move(answer));
        });
    }

    device::PurchaseKit kit;
    Listener listener;
    std::vector<std::string> asked;
    std::vector<std::function<void(bool)>> answers;
};

TEST_F(Kit, SellsAConfiguredProductWithASignedReceiptOfItsOwnOrder) {
    // The key has to be there before a purchase, since without one the kit fails the product and
    // does not open the sheet.
    kit.setSigningKey("secret");
    kit.init(configuration);
    EXPECT_THAT(listener.initialized, ElementsAre(true));
    EXPECT_THAT(kit.productIds(), ElementsAre("p1", "p2"));

    kit.purchase("p3");
    EXPECT_THAT(listener.failed, ElementsAre("p3")) << "An unknown id fails at once";
    kit.purchase("p2");
    kit.purchase("p1");
    ASSERT_THAT(asked, ElementsAre("p2", "p1"));
    // Two purchases are open at once. Declining the first, p2, must leave p1 waiting for its own
    // answer.
    answers[0](false);
    EXPECT_THAT(listener.canceled, ElementsAre("p2"));

    auto told = listener.success.get_future();
    answers[1](true);
    // Blocks until the success has been reported, so product and thread can be read without a
    // race.
    const auto [product, thread] = told.get();
    kit.finish();
    EXPECT_NE(thread, std::this_thread::get_id()) << "Reported from the kit's thread";
    EXPECT_EQ(product.id, "p1");
    // The signature is the MD5 of the key followed directly by the receipt text, so any change to
    // the text, even in its spacing, would break it.
    EXPECT_EQ(product.receiptSignature, engine::md5("secret" + product.receipt));
    rapidjson::Document receipt;
    receipt.Parse(product.receipt.c_str());
    ASSERT_TRUE(receipt.IsObject()) << product.receipt;
    EXPECT_STREQ(receipt["productId"].GetString(), "p1");
    EXPECT_FALSE(std::string(receipt["orderId"].GetString()).empty());
}

TEST_F(Kit, RefusesWhatItCannotReadAndSellsNothingUnsigned) {
    test::allowWarning("configuration cannot be read");
    // Nothing at all, a text cut short, a key of the wrong type and a list instead of an object.
    // Each reports a failed start and leaves no products.
    for (const char* unreadable : {"", "{", R"({"android":{"iap":{"key":1,"items":{}}}})", "[]"}) {
        kit.init(unreadable);
        EXPECT_TRUE(kit.productIds().empty()) << unreadable;
    }
    EXPECT_THAT(listener.initialized, ElementsAre(false, false, false, false));

    // A failed start is not final: the same kit accepts a good configuration afterwards. Only the
    // signing key is missing now.
    kit.init(configuration);
    kit.purchase("p1");
    EXPECT_TRUE(asked.empty()) << "Without a signing key the player is not asked";
    EXPECT_THAT(listener.failed, ElementsAre("p1"));
}

} // namespace
