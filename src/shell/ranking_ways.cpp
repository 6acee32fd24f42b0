// The ways to the richest players: the popup of the lobby's bar and the strip of the room lists.

#include "services/rankings/top_dai_gia_controller.h"
#include "services/rankings/top_rich_controller.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

void ShellScreens::openRanking(Controller* owner) {
    ui::openPopup(owner, TopDaiGiaController::create());
}

void ShellScreens::addRankingStrip(Controller* owner, engine::Node* view) {
    // The strip is part of the owner's view already.
    owner->addSubController(TopRichController::createWithView(view));
}
