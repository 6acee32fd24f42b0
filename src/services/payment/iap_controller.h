#pragma once

#include "net/connection_object.h"
#include "net/listening.h"
#include "platform/device/purchase_kit.h"

#include <memory>
#include <string>
#include <vector>

/// A pack of coins that the platform's store sells.
struct IAPProduct {
    /// Price and coins, as the player reads them.
    std::string label;
    /// In VND, as decimal text.
    std::string fee;
    /// The coins received, as decimal text.
    std::string exchange;
    /// The store's id.
    std::string id;
};

/// In-app purchase for the whole run: it takes the products that the server pushes, configures the
/// purchase kit with them once, buys on the player's behalf, and has the server verify each completed
/// purchase, which credits the coins. It has no view; the root holds it from the start.
class IAPController : public Listening<Controller> {
public:
    static IAPController* getInstance();

    bool init() override;

    /// In the server's order; empty until the server has sent them, and then never changed.
    const std::vector<std::shared_ptr<IAPProduct>>& getProducts() const { return products_; }
    /// Null for an id that is no product's.
    const IAPProduct* product(const std::string& id) const;
    void buy(const std::string& id);

    virtual void on_purchase(const connection_object& message);
    virtual void on_verify_purchase(const connection_object& reply);

    /// The kit's configuration for these products, as compact JSON.
    static std::string kitConfiguration(const std::string& storeKey,
                                        const std::vector<std::shared_ptr<IAPProduct>>& products);

private:
    bool configured_ = false;
    std::vector<std::shared_ptr<IAPProduct>> products_;
};

/// The kit's listener: a completed purchase goes to the server for verification, from the main thread.
/// Nothing else that the kit reports is acted on.
class IAPDelegate : public device::PurchaseListener {
public:
    static IAPDelegate* getInstance();

    void onInitialized(bool) override {}
    void onSuccess(const device::KitProduct& product) override;
    void onFailure(const device::KitProduct&, const std::string&) override {}
    void onCanceled(const device::KitProduct&) override {}
    void onRestored(const device::KitProduct&) override {}
    void onProductRequestSuccess(const std::vector<device::KitProduct>&) override {}
    void onProductRequestFailure(const std::string&) override {}
    void onRestoreComplete(bool, const std::string&) override {}

    /// Builds the verification request where it is called, and sends it from the main thread.
    void verify(const device::KitProduct& product);
};
