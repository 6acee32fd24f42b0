#include "platform/engine/input/clipboard.h"

#include <SDL.h>

#include <memory>

namespace engine::clipboard {

std::string text() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace engine::clipboard
