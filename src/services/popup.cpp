/*
 * Gives popups their shared movements and looks: entrances, picture frames, the highlight in a
 * list, and tabs. A tab pairs a button's controller with the name of a page, and touches and
 * direct calls alike go through `choose`, which updates the buttons, then the pages, then tells
 * the listener.
 */
#include "services/popup.h"

#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"
#include "screens/core/active_button_controller.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace act = engine::act;

namespace services {
namespace {

constexpr std::uint8_t shadowDimness = 150;
constexpr float shadowSeconds = 0.5f;
constexpr float popSeconds = 0.35f;

constexpr float fadeDelay = 0.05f;
constexpr float fadeSeconds = 0.15f;
constexpr float fadeEasing = 1.5f;

} // namespace

void popIn(Controller* popup, std::function<void()> done) {
    engine::Node* shadow = ui::find(popup, "shadow");
    shadow->stopAllActions();
    shadow->setOpacity(0);
    shadow->runAction(act::fadeTo(shadowSeconds, shadowDimness));

    engine::Node* panel = ui::find(popup, "main_center");
    // Read before the panel shrinks to 0, because this is the scale it grows back to; the panel
    // must therefore stand at its layout's scale when this is called.
    const float scale = panel->scaleX();
    panel->stopAllActions();
    panel->setScale(0);
    engine::Action grow = act::easeBackOut(act::scaleTo(popSeconds, scale));
    if (done)
        grow = act::sequence({grow, act::call(std::move(done))});
    panel->runAction(grow);
}

void fadeInLate(engine::Node* view) {
    view->stopAllActions();
    view->setOpacity(0);
    view->runAction(
        act::sequence({act::delay(fadeDelay), act::easeInOut(act::fadeIn(fadeSeconds), fadeEasing)}));
}

void showFrame(engine::Node* image, const std::string& atlas, const std::string& frame) {
    // A null node or one of another type is passed over.
    if (auto* view = dynamic_cast<CustomUIImageView*>(image))
        view->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, frame));
}

void markChosen(engine::Node* container, const engine::Node* chosen, const std::vector<std::string>& marks) {
    // When `chosen` is null or no child of the container, every mark ends up hidden.
    for (const engine::Ptr<engine::Node>& child : container->children()) {
        for (const std::string& mark : marks)
            ui::setVisible(child, mark, child.get() == chosen);
    }
}

void Tabs::add(Controller* host, engine::Node* button, std::string page) {
    host_ = host;
    auto* tab = ui::drive<ActiveButtonController>(host, button);
    const int index = static_cast<int>(tabs_.size());
    tabs_.push_back({tab, std::move(page)});
    // Captures the index and not the tab, since the vector may move its elements as more are
    // added.
    ui::onTap(host, button, "click", [this, index] { choose(index); });
}

void Tabs::choose(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return;
    // Runs before the check for the current tab, so choosing the same tab again still sets every
    // button right.
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
        tabs_[i].button->on_active(i == index);
    if (index == current_)
        return;
    // Stored before `onPage` runs, so the callback already reads the new index from `current`.
    current_ = index;
    // Hiding all pages before showing one keeps the chosen page visible even if two tabs name the
    // same page.
    for (const Tab& tab : tabs_)
        ui::setVisible(host_, tab.page, false);
    ui::setVisible(host_, tabs_[index].page, true);
    if (host_->getView()->parent())
        ui::refresh();
    if (onPage)
        onPage(index);
}

} // namespace services
