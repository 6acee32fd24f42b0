/*
 * Runs a popup with two rankings, each kept as the last reply received. The two requests leave
 * when the opening motion is done, and the replies come back through the handlers added in init. A
 * coin reply is stored and drawn at once, a free-chip reply only stored. Drawing goes through
 * showTab, which reads the kept reply and hands its players to showRows, so touching a tab sends
 * no new request.
 */
#include "services/rankings/top_dai_gia_controller.h"

#include "net/requests.h"
#include "platform/engine/scene/node.h"
#include "services/popup.h"
#include "services/rankings/ranking_rows.h"
#include "ui/view.h"

namespace rankings = services::rankings;

namespace {

/// A tab button shows one of its two looks.
void showLook(engine::Node* button, bool chosen) {
    // Two children belong to each look, and they switch together. A button that lacks one of them
    // is accepted, and that part is skipped.
    for (const auto& [child, shown] : {std::pair{"active", chosen}, std::pair{"tex-active", chosen},
                                       std::pair{"inactive", !chosen}, std::pair{"tex-inactive", !chosen}}) {
        if (engine::Node* part = button->childNamed(child))
            part->setVisible(shown);
    }
}

} // namespace

TopDaiGiaController* TopDaiGiaController::create() {
    return engine::createAndInit<TopDaiGiaController>();
}

bool TopDaiGiaController::init() {
    setView(ui::load("xml/top_dai_gia.xml"));
    // The rankings are asked for once the popup stands open.
    services::popIn(this, [this] {
        net::sendToZone(this, cmd::__LOBBY__, cmd::__TOP_RICH__);
        net::sendToZone(this, cmd::__LOBBY__, cmd::__TOP_FREE_CHIP__);
    });
    ui::onTap(this, "exit", &TopDaiGiaController::on_exit);
    ui::onTap(this, "touch_rich", &TopDaiGiaController::on_rich);
    ui::onTap(this, "touch_xu", &TopDaiGiaController::on_xu);
    command_handlers.add(cmd::__TOP_RICH__, this, &TopDaiGiaController::on_top_rich);
    command_handlers.add(cmd::__TOP_FREE_CHIP__, this, &TopDaiGiaController::on_top_free_chip);
    // Removes what the layout put in the coin list, which would otherwise show until the ranking
    // arrives. The other container is emptied when showRows first fills it.
    ui::find(this, "rich_container")->removeAllChildren();
    return true;
}

void TopDaiGiaController::on_exit() {
    ui::close(this);
}

void TopDaiGiaController::on_rich() {
    showTab(richTab);
}

void TopDaiGiaController::on_xu() {
    showTab(freeChipTab);
}

// Goes through the same path as a touch, so each coin ranking that arrives also brings the coin
// tab to the front.
void TopDaiGiaController::on_top_rich(const connection_object& reply) {
    topRich_ = reply;
    on_rich();
}

// Does not draw: on_xu finds the reply here at its next touch.
void TopDaiGiaController::on_top_free_chip(const connection_object& reply) {
    topFreeChip_ = reply;
}

void TopDaiGiaController::showTab(Tab tab) {
    const bool rich = tab == richTab;
    const std::optional<connection_object>& kept = rich ? topRich_ : topFreeChip_;
    // Before its reply has come, a tab cannot be chosen: the touch leaves the lists, the buttons
    // and currentTab_ as they were.
    if (!kept)
        return;
    // Set before the list is checked, so a reply without players still switches the tab. It then
    // returns below, leaving the rows and the loading sign untouched.
    currentTab_ = tab;
    ui::setVisible(this, "rich_list_view", rich);
    ui::setVisible(this, "xu_list_view", !rich);
    showLook(ui::find(this, "button_rich"), rich);
    showLook(ui::find(this, "button_xu"), !rich);

    const std::vector<connection_object> players = rankings::rankedPlayers(*kept);
    if (players.empty())
        return;
    if (engine::Node* loading = ui::findOptional(this, "loading"))
        loading->setVisible(false);
    rankings::showRows(
        getView(), ui::find(this, rich ? "rich_container" : "xu_container"), players,
        {.popup = true, .currency = rich ? rankings::Currency::coins : rankings::Currency::freeChips});
}
