#pragma once

#include "app/controller.h"
#include "screens/core/active_button_controller.h"

#include <functional>
#include <string>
#include <vector>

/// A drop-down chooser on a node of its host's layout: "select_filter" shows the choice and opens or shuts
/// the list "list_item", whose rows are copies of "select_item", each with its "item_label".
class PresentController_2_Select_Controller : public Controller {
public:
    using Chosen = std::function<void(int index)>;

    /// Binds the touches of the view; `chosen` hears of each choice that a touch makes.
    void bind(Chosen chosen);
    /// Lists the items and shows the first, or nothing, as chosen; the list shuts.
    void setItems(std::vector<std::string> items);
    /// Shows the item as chosen, shuts the list and tells.
    void choose(int index);
    void on_filter();

    /// -1 when there is nothing to choose.
    int chosen() const { return chosen_; }
    bool isOpen() const;
    const std::vector<std::string>& items() const { return items_; }

private:
    void show(int index);

    Chosen onChosen_;
    std::vector<std::string> items_;
    int chosen_ = -1;
};

/// A tab whose view shows its child "active" while chosen and "inactive" otherwise.
class PresentController_2_Active_Button_Controller : public ActiveButtonController {
public:
    void on_active(bool active) override;
};
