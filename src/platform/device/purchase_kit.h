#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace device {

/// What the kit reports of a product: its store id and, for a completed purchase, the receipt and the
/// receipt's signature.
struct KitProduct {
    std::string id;
    std::string receipt;
    std::string receiptSignature;
};

/// Told what becomes of the kit and its purchases. Any callback may come from a thread other than the main
/// one.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onInitialized(bool ok) = 0;
    virtual void onSuccess(const KitProduct& product) = 0;
    virtual void onFailure(const KitProduct& product, const std::string& message) = 0;
    virtual void onCanceled(const KitProduct& product) = 0;
    virtual void onRestored(const KitProduct& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<KitProduct>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
    virtual void onRestoreComplete(bool ok, const std::string& message) = 0;
};

/// In-app purchase on a desktop, which has no store of its own: the player is asked in a sheet of the
/// client's whether to buy, no money is taken, and a bought product comes with a receipt (a small JSON text
/// with an order id of its own) signed with the MD5 of the signing key followed by the receipt, which the
/// server that knows the key can check. The success is reported from a thread of the kit's; a cancel, and
/// the failure of an id that the configuration does not name, from the caller's.
///
///     kit.init(R"({"android":{"iap":{"key":"…","items":{"p1":{"id":"p1"}}}}})");
///     kit.setListener(&listener);
///     kit.purchase("p1");
///
/// Main thread only, but for the listener's success.
class PurchaseKit {
public:
    /// Shows the product of `id` and its buttons; `answer` (true to buy) may be called once, later.
    using Sheet = std::function<void(const std::string& id, std::function<void(bool buy)> answer)>;

    static PurchaseKit& instance();

    PurchaseKit() = default;
    PurchaseKit(const PurchaseKit&) = delete;
    PurchaseKit& operator=(const PurchaseKit&) = delete;
    /// Waits for the purchase under way.
    ~PurchaseKit();

    /// Reads the store key and the product ids of the configuration, and tells the listener whether it could.
    void init(const std::string& configuration);
    void setListener(PurchaseListener* listener);
    void setUserSideVerification(bool on) { userSideVerification_ = on; }
    void purchase(const std::string& id);

    // Of the desktop's kit alone.
    void setSheet(Sheet sheet) { sheet_ = std::move(sheet); }
    /// Without a key, every purchase fails.
    void setSigningKey(std::string key) { signingKey_ = std::move(key); }
    /// Waits for the purchase under way.
    void finish();

    const std::vector<std::string>& productIds() const { return productIds_; }
    bool userSideVerification() const { return userSideVerification_; }

private:
    void complete(const std::string& id);
    std::string receiptOf(const std::string& id);

    PurchaseListener* listener_ = nullptr;
    Sheet sheet_;
    std::string storeKey_;
    std::string signingKey_;
    std::vector<std::string> productIds_;
    bool userSideVerification_ = false;
    int orders_ = 0;
    std::jthread worker_;
};

} // namespace device
