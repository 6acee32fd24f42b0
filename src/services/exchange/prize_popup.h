#pragma once

#include "screens/core/listening_controller.h"

class connection_object;

namespace services::exchange {

/// What the prize popups have in common: they ask for the prizes once they stand in the tree, and hear the
/// list and the outcome of an exchange.
class PrizePopup : public ListeningController {
public:
    void onLinked() override;

    virtual void on_get_gift_info(const connection_object& reply) = 0;
    virtual void on_exchange_gift(const connection_object& reply) = 0;

protected:
    /// Loads the popup's layout, lets it come in, and binds the two replies.
    void build(const std::string& layout);
};

} // namespace services::exchange
