/*
 * Drives a drop-down chooser and a tab button with two looks, on views that a popup gives them.
 * The chooser is bound first and then filled; filling selects the first entry silently, while a
 * tapped row goes through `choose`, which shuts the list and calls back. The selected index is -1
 * while there are no entries.
 */
#include "services/exchange/present_controller_2_parts.h"

#include "app/media_cache.h"
#include "platform/engine/scene/node.h"
#include "ui/view.h"

#include <algorithm>

namespace {

/// Rows that show at once; more scroll.
constexpr float mostRows = 4;

} // namespace

void PresentController_2_Select_Controller::bind(Chosen chosen) {
    onChosen_ = std::move(chosen);
    ui::onTap(this, getView(), "open", &PresentController_2_Select_Controller::on_filter);
}

void PresentController_2_Select_Controller::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    engine::Node* content = ui::find(getView(), "list_content");
    content->removeAllChildren();
    float rowHeight = 0;
    for (size_t n = 0; n < items_.size(); ++n) {
        engine::Node* row = ui::buildCopy(getView(), "select_item");
        ui::setText(row, "item_label", items_[n]);
        // The index stays right because the rows are rebuilt whenever `items_` is replaced.
        ui::onTap(this, row, "click", [this, n] { choose(static_cast<int>(n)); });
        content->addChild(row);
        rowHeight = row->contentSize().height;
    }
    engine::Node* list = ui::find(getView(), "list_item");
    // The height assumes equal rows, taking that of the last one: seven rows of 30 give 4 * 30 =
    // 120, two give 60, and none give 0.
    const float rows = std::min(static_cast<float>(items_.size()), mostRows);
    list->setContentSize({list->contentSize().width, rows * rowHeight});
    list->setVisible(false);
    // Uses `show` and not `choose`, so the owner is not called back and must update what depends
    // on the choice.
    show(items_.empty() ? -1 : 0);
}

void PresentController_2_Select_Controller::choose(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    // The index is stored before the callback, so an owner that asks for the choice there gets the
    // new one.
    show(index);
    ui::setVisible(getView(), "list_item", false);
    // The callback may be empty, for an owner that just reads the index.
    if (onChosen_)
        onChosen_(index);
}

void PresentController_2_Select_Controller::show(int index) {
    chosen_ = index;
    ui::setText(getView(), "item_label", index < 0 ? "" : items_[static_cast<size_t>(index)]);
}

void PresentController_2_Select_Controller::on_filter() {
    engine::Node* list = ui::find(getView(), "list_item");
    // A shut list opens only when it has entries; an open one shuts in any case.
    list->setVisible(!list->visible() && !items_.empty());
    if (list->visible())
        media_cache::play("MO_DANH_SACH");
}

bool PresentController_2_Select_Controller::isOpen() const {
    return ui::find(getView(), "list_item")->visible();
}

void PresentController_2_Active_Button_Controller::on_active(bool active) {
    if (engine::Node* view = getView()) {
        // Either look may be absent from the layout and is then skipped.
        if (engine::Node* shown = view->childNamed("active"))
            shown->setVisible(active);
        if (engine::Node* hidden = view->childNamed("inactive"))
            hidden->setVisible(!active);
    }
}
