#pragma once

#include <string>

/// The desktop's clipboard. It needs a window to be open.
namespace engine::clipboard {

std::string text();
void setText(const std::string& text);

} // namespace engine::clipboard
