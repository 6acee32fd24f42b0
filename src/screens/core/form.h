#pragma once

#include <string>
#include <string_view>

class Controller;

/// What every input form does.
namespace form {

/// What was typed into an edit box of the controller's view, trimmed.
std::string field(const Controller* owner, std::string_view key);
/// Toasts a text of a string table.
void tell(std::string_view table, std::string_view key);

} // namespace form
