/*
 * Asks the player to confirm a purchase and reports yes or no through a callback. Opening fills in
 * the product and the price and lays the sheet on top; both buttons and the removal from the tree
 * then lead to one answering method.
 */
#include "services/payment/purchase_sheet.h"

#include "app/app_utils.h"
#include "platform/engine/scene/node.h"
#include "services/payment/iap_controller.h"
#include "services/payment/recharge.h"
#include "ui/view.h"

namespace {

/// Over the screen and every popup on it.
constexpr int sheetZ = 1000;

} // namespace

void PurchaseSheet::open(Controller* root, const std::string& productId, Answer answer) {
    auto* sheet = engine::createAndInit<PurchaseSheet>(productId, std::move(answer));
    sheet->getView()->setLocalZ(sheetZ);
    ui::openPopup(root, sheet);
}

bool PurchaseSheet::init(const std::string& productId, Answer answer) {
    answer_ = std::move(answer);
    setView(ui::load("xml/store/purchase_sheet.xml"));
    services::popIn(this);
    ui::onTap(this, "buy", &PurchaseSheet::on_buy);
    ui::onTap(this, "cancel", &PurchaseSheet::on_cancel);
    if (const IAPProduct* product = IAPController::getInstance()->product(productId)) {
        ui::setText(this, "product",
                    app_utils::getSplitMoney(services::payment::amountIn(product->exchange)) + " xu");
        ui::setText(this, "price",
                    app_utils::getSplitMoney(services::payment::amountIn(product->fee)) + " VND");
    } else {
        // An id without a product is shown as it stands, with no price, and both buttons still
        // work.
        ui::setText(this, "product", productId);
        ui::setText(this, "price", "");
    }
    return true;
}

void PurchaseSheet::onRemove() {
    answer(false);
    services::Popup::onRemove();
}

void PurchaseSheet::on_buy() {
    // The answer has to come before the close, whose removal would otherwise answer false first.
    answer(true);
    ui::close(this);
}

void PurchaseSheet::on_cancel() {
    answer(false);
    ui::close(this);
}

void PurchaseSheet::answer(bool buy) {
    // Emptied before it is called, so a later or nested call finds nothing to run.
    if (Answer answer = std::exchange(answer_, {}))
        answer(buy);
}
