#pragma once

#include <string_view>

class Controller;

/// Writes the "content" of a dialog that grows with its text. Past the "max_height" of the list around it,
/// "content_list", the text scrolls, so that the buttons stay on the screen.
void showDialogText(const Controller* dialog, std::string_view text);
