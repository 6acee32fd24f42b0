#pragma once

#include <functional>
#include <string>

/// What the program asks of the desktop around its window. Without a visible window there is no desktop to
/// ask, and nothing happens. Main thread only.
namespace engine {

/// Shows a web page in the player's browser. Anything but an http or https address is refused with a warning.
bool openUrl(const std::string& url);
/// Hands the addresses that `openUrl` accepts to `opener` in place of the browser.
void setUrlOpener(std::function<void(const std::string& url)> opener);

/// Holds the screen saver off, or lets it come as usual.
void keepScreenOn(bool keep);

} // namespace engine
