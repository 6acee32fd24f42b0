#pragma once

#include "app/app_configuration.h"

/// Whether this version uses payment, and is permitted to.
inline bool isPaymentOn() {
    return app_configuration::__USE_PAYMENT__ && app_configuration::__PAYMENT_PERMISSION__;
}

inline bool isStoreOpen() {
    return isPaymentOn() &&
           (app_configuration::__OPEN_RECHARGE__ == 1 || app_configuration::__OPEN_IAP__ == 1);
}

inline bool isExchangeOpen() {
    return isPaymentOn() && app_configuration::__OPEN_EXCHANGE__ == 1;
}
