/*
 * Carries in-app purchases from the product list to the credited balance. The first purchase
 * message fills the product list and starts the kit with it; a buy goes to the kit, and its
 * success comes back through the delegate, which packs the receipt into a request and posts it to
 * the main thread. The controller is the sender of that request, and its handler for the reply
 * updates the cached balance and tells the player. Both objects are singletons, since the kit and
 * the posted work can reach them long after a screen has closed.
 */
#include "services/payment/iap_controller.h"

#include "app/app_configuration.h"
#include "app/app_function.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "platform/engine/core/scheduler.h"
#include "services/payment/recharge.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace key = extparamskey;

namespace {

constexpr const char* texts = "config/iap.plist";
constexpr float toastSeconds = 2;

// The length is passed explicitly, so the writer takes the whole string and does not stop at an
// embedded null character.
void writeString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const std::string& text) {
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
}

} // namespace

IAPController* IAPController::getInstance() {
    // Detaching gives up the pointer's ownership without releasing the object, so the controller
    // lives until the process ends.
    static auto* const instance = engine::Ptr(engine::createAndInit<IAPController>()).detach();
    return instance;
}

bool IAPController::init() {
    configured_ = false;
    command_handlers.add(cmd::__PURCHASE__,
                         [this](const connection_object& message) { on_purchase(message); });
    command_handlers.add(cmd::__VERIFY_PURCHASE__,
                         [this](const connection_object& reply) { on_verify_purchase(reply); });
    return true;
}

// A linear search in the server's order; if an id occurs twice, the first product is returned. The
// pointer stays good because products are neither removed nor replaced once added.
const IAPProduct* IAPController::product(const std::string& id) const {
    for (const auto& each : products_) {
        if (each->id == id)
            return each.get();
    }
    return nullptr;
}

// Returns without a result: success is reported later to `IAPDelegate::onSuccess`.
void IAPController::buy(const std::string& id) {
    device::PurchaseKit::instance().purchase(id);
}

void IAPController::on_purchase(const connection_object& message) {
    // The exchange sets the flag and yields its old value, so the first message passes and later
    // ones are dropped. Without it a repeated message would append the same products again and
    // initialise the kit twice.
    if (std::exchange(configured_, true))
        return;
    std::vector<std::string> fees, exchanges, ids;
    app_function::split(message.textOr(key::__FEE__, ""), ',', fees);
    app_function::split(message.textOr(key::__EXCHANGE__, ""), ',', exchanges);
    app_function::split(message.textOr(key::__ID__, ""), ',', ids);
    // Lists of unequal lengths make as many products as the shortest.
    const size_t count = std::min({fees.size(), exchanges.size(), ids.size()});
    // The three lists are matched by position: fees "10,20,50" with three exchanges and two ids
    // give two products, and the third fee is left out.
    for (size_t i = 0; i < count; ++i) {
        // Only the label is formatted for reading; `fee` and `exchange` keep the server's text as
        // it came.
        products_.push_back(std::make_shared<IAPProduct>(
            IAPProduct{app_utils::getSplitMoney(services::payment::amountIn(fees[i])) + " VND - " +
                           app_utils::checkDisplayMoney(services::payment::amountIn(exchanges[i])),
                       fees[i], exchanges[i], ids[i]}));
    }

    device::PurchaseKit& kit = device::PurchaseKit::instance();
    // The listener is set before `init`, so that it is in place for whatever the kit reports while
    // it starts. The products must be complete by now too, as the configuration is built from them
    // once.
    kit.setListener(IAPDelegate::getInstance());
    kit.init(kitConfiguration(message.textOr(key::__GOOGLE_KEY__, ""), products_));
    kit.setUserSideVerification(true);
}

// For the store key "K" and one product "a" the result is
// {"android":{"iap":{"key":"K","items":{"a":{"id":"a"}}}}}. Without products, "items" is an empty
// object.
std::string IAPController::kitConfiguration(const std::string& storeKey,
                                            const std::vector<std::shared_ptr<IAPProduct>>& products) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("android");
    writer.StartObject();
    writer.Key("iap");
    writer.StartObject();
    writer.Key("key");
    writeString(writer, storeKey);
    writer.Key("items");
    writer.StartObject();
    for (const auto& product : products) {
        // Written where the object expects a name, this string becomes the member's name; the id
        // is then repeated inside as a value.
        writeString(writer, product->id);
        writer.StartObject();
        writer.Key("id");
        writeString(writer, product->id);
        writer.EndObject();
    }
    // These four calls close "items", "iap", "android" and the root, in that order; each must
    // match a StartObject above, or the JSON is malformed.
    writer.EndObject();
    writer.EndObject();
    writer.EndObject();
    writer.EndObject();
    return text.GetString();
}

void IAPController::on_verify_purchase(const connection_object& reply) {
    // A reply without the flag counts as a failure, and the cached balance stays as it was.
    if (!reply.boolOr(key::__IS_SUCCESS__, false))
        return navigation::toast(reply.textOr(key::__MESSAGE__, ""), toastSeconds);
    // The reply gives the new total, which replaces the cached balance. The exchanged amount is
    // only shown and is not added to it, so the coins are not counted twice.
    const std::int64_t balance = reply.getMoney(key::__NEW_MONEY__);
    game_model::__user_cache__->money = balance;
    const auto text = [](const char* name) { return app_string::text(texts, name); };
    navigation::toast(text("SUCCESS") + app_utils::getSplitMoney(reply.getInt(key::__MONEY_EXCHANGE__)) +
                          "\n" + text("TOTAL") + app_utils::getSplitMoney(balance),
                      toastSeconds);
}

IAPDelegate* IAPDelegate::getInstance() {
    static IAPDelegate delegate;
    return &delegate;
}

void IAPDelegate::onSuccess(const device::KitProduct& product) {
    verify(product);
}

void IAPDelegate::verify(const device::KitProduct& product) {
    // Only the product id, the receipt, its signature and the package name carry data; the other
    // fields are sent as empty strings or zeros. The two times are written as 64-bit zeros because
    // a plain 0 would give them the type of an int.
    connection_object params{{key::__IDENTIFIER__, product.id},
                             {key::__STORENAME__, std::string()},
                             {key::__ORDERID__, std::string()},
                             {key::__REQUESTID__, std::string()},
                             {key::__USERID__, std::string()},
                             {key::__PURCHASETIME__, std::int64_t{0}},
                             {key::__PURCHASETEXT__, std::string()},
                             {key::__PURCHASECOST__, 0},
                             {key::__PURCHASECOSTCURRENCY__, std::string()},
                             {key::__REVERSALTIME__, std::int64_t{0}},
                             {key::__REVERSALTEXT, std::string()},
                             {key::__TRANSACTIONDATA__, product.receipt},
                             {key::__TRANSACTIONDATASIGNATURE__, product.receiptSignature},
                             {key::__PACKAGE_GAME__, app_configuration::__PACKAGE_NAME__}};
    // The parameters are moved into the closure, so the kit's product need not outlive this call.
    engine::postToMainThread([params = std::move(params)] {
        net::sendToZone(IAPController::getInstance(), cmd::__LOBBY__, cmd::__VERIFY_PURCHASE__, params);
    });
}
