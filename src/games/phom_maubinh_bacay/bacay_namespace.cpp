/*
 * Ties the lookups of this table's texts to one string file.
 */
#include "games/phom_maubinh_bacay/bacay_namespace.h"

#include "app/app_string.h"

namespace bacay_namespace {

std::string getString(std::string_view key) {
    return app_string::text("config/bacay.plist", key);
}

} // namespace bacay_namespace
