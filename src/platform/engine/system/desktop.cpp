/*
 * Passes web addresses to a replaceable opener or else to SDL, and switches the screen saver
 * through SDL. Both SDL paths first ask which video driver runs, so that they do nothing without a
 * real desktop.
 */
#include "platform/engine/system/desktop.h"

#include "platform/engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

std::function<void(const std::string&)>& urlOpener() {
    static auto* opener = new std::function<void(const std::string&)>;
    return *opener;
}

bool hasDesktop() {
    // Null until SDL's video part is initialised, which counts as no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

bool isWebAddress(const std::string& url) {
    const auto hasScheme = [&url](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // With a signed char, the bytes of UTF-8 letters would be negative and count as control
    // characters.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

} // namespace

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        log::warning("Not opening \"{}\": it is no web address", url);
        return false;
    }
    // A set opener is used even without a desktop, and its call counts as success. An empty
    // function set later brings SDL back.
    if (urlOpener()) {
        urlOpener()(url);
        return true;
    }
    return hasDesktop() && SDL_OpenURL(url.c_str()) == 0;
}

void setUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener() = std::move(opener);
}

void keepScreenOn(bool keep) {
    if (!hasDesktop())
        return;
    if (keep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace engine
