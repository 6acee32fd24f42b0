/*
 * Shows the coin ranking, either inside a view handed in by an owner or in a popup view of its
 * own. The two ways of setting up differ in createWithView and init, then share the rest: onLinked
 * sends the request and listen draws each answer with showRows.
 */
#include "services/rankings/top_rich_controller.h"

#include "net/messages.h"
#include "net/requests.h"
#include "platform/engine/scene/node.h"
#include "services/rankings/ranking_rows.h"
#include "ui/view.h"

namespace rankings = services::rankings;

TopRichController* TopRichController::createWithView(engine::Node* view) {
    auto* strip = engine::create<TopRichController>();
    // The qualified call bypasses the virtual init of this class, which would load the popup's
    // layout and bind "exit".
    strip->Controller::init();
    strip->setView(view);
    return strip;
}

bool TopRichController::init() {
    Controller::init();
    setView(ui::load("xml/top_dai_gia.xml"));
    ui::onTap(this, "exit", &TopRichController::on_exit);
    return true;
}

void TopRichController::onLinked() {
    ListeningController::onLinked();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__TOP_RICH__);
}

// Gets objects of different kinds. The cast gives null for other types and for a null pointer, and
// replies to other commands are dropped next.
void TopRichController::listen(Observer*, engine::Object* data) {
    const auto* reply = dynamic_cast<const extension_data*>(data);
    if (!reply || reply->command != cmd::__TOP_RICH__)
        return;
    const std::vector<connection_object> players = rankings::rankedPlayers(reply->params);
    // An empty ranking leaves the strip as it stands, with any rows drawn earlier.
    if (players.empty())
        return;
    ui::setVisible(this, "rich_list_view", true);
    if (engine::Node* loading = ui::findOptional(this, "loading"))
        loading->setVisible(false);
    // The currency keeps its default, since showRows reads it only for the popup's rows.
    rankings::showRows(getView(), ui::find(this, "rich_container"), players, {.popup = false});
}

void TopRichController::on_exit() {
    ui::close(this);
}
