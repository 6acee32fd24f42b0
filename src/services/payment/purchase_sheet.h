#pragma once

#include "services/popup.h"

#include <functional>
#include <string>

/// The desktop's question before a purchase: the product and its price, buy or cancel. No money is taken.
/// The answer is given once; a sheet that goes without one cancels.
class PurchaseSheet : public services::Popup {
public:
    using Answer = std::function<void(bool buy)>;

    /// Over everything else in `root`.
    static void open(Controller* root, const std::string& productId, Answer answer);

    using services::Popup::init;
    virtual bool init(const std::string& productId, Answer answer);
    void onRemove() override;

    void on_buy();
    void on_cancel();

private:
    void answer(bool buy);

    Answer answer_;
};
