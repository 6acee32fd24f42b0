#pragma once

#include <string_view>

namespace web {

/// Whether the web view fetches this address: http and https only, with a host. Anything else, the empty
/// address too, gives a blank page.
bool isPageAddress(std::string_view address);

} // namespace web
