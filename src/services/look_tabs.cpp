/*
 * Stores node names only and looks them up in the popup at each choice, so the names must be in
 * its view by then, and the popup given last serves every tab.
 */
#include "services/look_tabs.h"

#include "ui/view.h"

namespace services {

void LookTabs::add(Controller* popup, std::string button, std::string page) {
    popup_ = popup;
    tabs_.push_back({std::move(button), std::move(page)});
}

void LookTabs::choose(int index) {
    // An index out of range changes nothing, neither the current tab nor its look.
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return;
    current_ = index;
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        const bool chosen = i == index;
        engine::Node* button = ui::find(popup_, tabs_[i].button);
        ui::setVisible(button, "image1", chosen);
        ui::setVisible(button, "text1", chosen);
        ui::setVisible(button, "image2", !chosen);
        ui::setVisible(button, "text2", !chosen);
        ui::setVisible(popup_, tabs_[i].page, chosen);
    }
}

} // namespace services
