#include "platform/device/purchase_kit.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/md5.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <random>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace device {
namespace {

/// Unlike any other run's, so that order ids never repeat on one server.
std::string runMark() {
    std::random_device device;
    return fmt::format("{:08x}", device());
}

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

PurchaseKit& PurchaseKit::instance() {
    static PurchaseKit kit;
    return kit;
}

PurchaseKit::~PurchaseKit() {
    finish();
}

void PurchaseKit::finish() {
    if (worker_.joinable())
        worker_.join();
}

void PurchaseKit::init(const std::string& configuration) {
    productIds_.clear();
    storeKey_.clear();
    rapidjson::Document document;
    document.Parse(configuration.c_str(), configuration.size());
    bool ok = !document.HasParseError() && document.IsObject();
    const auto member = [](const rapidjson::Value& object, const char* name) -> const rapidjson::Value* {
        if (!object.IsObject())
            return nullptr;
        const auto found = object.FindMember(name);
        return found == object.MemberEnd() ? nullptr : &found->value;
    };
    const rapidjson::Value* android = ok ? member(document, "android") : nullptr;
    const rapidjson::Value* iap = android ? member(*android, "iap") : nullptr;
    const rapidjson::Value* key = iap ? member(*iap, "key") : nullptr;
    const rapidjson::Value* items = iap ? member(*iap, "items") : nullptr;
    ok = key && key->IsString() && items && items->IsObject();
    if (ok) {
        storeKey_ = key->GetString();
        for (const auto& item : items->GetObject()) {
            const rapidjson::Value* id = member(item.value, "id");
            if (id && id->IsString())
                productIds_.emplace_back(id->GetString());
        }
    } else {
        engine::log::warning("The purchase kit's configuration cannot be read");
    }
    if (listener_)
        listener_->onInitialized(ok);
}

void PurchaseKit::setListener(PurchaseListener* listener) {
    listener_ = listener;
}

void PurchaseKit::purchase(const std::string& id) {
    if (!listener_)
        return;
    if (std::ranges::find(productIds_, id) == productIds_.end())
        return listener_->onFailure({id, "", ""}, "Unknown product");
    if (signingKey_.empty() || !sheet_)
        return listener_->onFailure({id, "", ""}, "Purchases are not available");
    sheet_(id, [this, id](bool buy) {
        if (!listener_)
            return;
        if (!buy)
            return listener_->onCanceled({id, "", ""});
        complete(id);
    });
}

void PurchaseKit::complete(const std::string& id) {
    finish();
    KitProduct product{id, receiptOf(id), ""};
    product.receiptSignature = engine::md5(signingKey_ + product.receipt);
    worker_ =
        std::jthread([listener = listener_, product = std::move(product)] { listener->onSuccess(product); });
}

std::string PurchaseKit::receiptOf(const std::string& id) {
    static const std::string mark = runMark();
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("orderId");
    writer.String(fmt::format("DESKTOP.{}.{}.{}", mark, nowMilliseconds(), ++orders_).c_str());
    writer.Key("productId");
    writer.String(id.c_str(), static_cast<rapidjson::SizeType>(id.size()));
    writer.Key("purchaseTime");
    writer.Int64(nowMilliseconds());
    writer.EndObject();
    return text.GetString();
}

} // namespace device
