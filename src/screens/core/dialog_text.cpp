/*
 * Sets the text before measuring it. With a "max_height" of 300, a needed height of 500 gives 300,
 * while 120 stays 120.
 */
#include "screens/core/dialog_text.h"

#include "platform/engine/widgets/arrangement.h"
#include "ui/view.h"

#include <algorithm>

void showDialogText(const Controller* dialog, std::string_view text) {
    ui::setText(dialog, "content", text);
    engine::Node* list = ui::find(dialog, "content_list");
    const float needed = engine::arrangement::outerSize(*ui::find<engine::Widget>(dialog, "content")).height;
    list->setContentSize({list->width(), std::min(needed, ui::number(list, "max_height"))});
}
