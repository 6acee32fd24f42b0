/*
 * Writes a nonzero count on the badge, and hides it at zero.
 */
#include "games/tienlen/fake_cards_controller.h"

#include "ui/view.h"

void FakeCardsController::setNumber(int count) {
    if (count == 0)
        getView()->setVisible(false);
    else
        ui::setText(this, "label", std::to_string(count));
}
