/*
 * Trims what it reads, so callers can treat a field of blanks as empty, and shows table texts as
 * toasts.
 */
#include "screens/core/form.h"

#include "app/app_function.h"
#include "app/app_string.h"
#include "app/navigation.h"
#include "ui/view.h"

namespace form {

std::string field(const Controller* owner, std::string_view key) {
    std::string text = ui::text(owner, key);
    app_function::trim(text);
    return text;
}

void tell(std::string_view table, std::string_view key) {
    navigation::toast(app_string::text(table, key));
}

} // namespace form
