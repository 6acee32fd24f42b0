/*
 * Ties each game's button to its rules text and brings a newly chosen text back to its top. A tap
 * goes to on_luat_choice, which fills the text, jumps to the bottom and starts a countdown; update
 * counts it down frame by frame and then scrolls up. The popup and the page are held by bare
 * pointer, so both must outlive the taps and updates.
 */
#include "services/help/rules_page.h"

#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/game_type.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/widgets/list_view.h"
#include "services/popup.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

struct RulesButton {
    const char* delegate;
    long game;
};

// Each number is the key under which the game's text is looked up in __RULES__.
constexpr RulesButton buttons[] = {
    {"slot_machine", 16}, {"poker_three_card", 14},
    {"xeng", 15},         {"roulette", 17},
    {"blackjack", 18},    {"ba_cay", 3},
    {"ta_la", 0},         {"poker", 4},
    {"xoc_dia", 11},      {"mau_binh", 8},
    {"xi_to", 5},         {"lieng", 6},
    {"tldl", 2},          {"sam", 7},
    {"tlmn", 10},         {"tai_xiu", 12},
    {"tlhk", 1},          {"chan", 9},
};

/// The chosen button's marks.
const std::vector<std::string> chosenMarks = {"bg", "arrow"};
constexpr int framesBeforeScrolling = 4;
constexpr float scrollSeconds = 0.5f;

bool isActive(int game) {
    return std::ranges::count(app_configuration::__LIST_ACTIVE_ID_GAME_CLIENT__, game) > 0;
}

} // namespace

void RulesPage::setUp(Controller* popup, engine::Node* page) {
    popup_ = popup;
    page_ = page;
    for (const RulesButton& button : buttons) {
        const long game = button.game;
        ui::onTap(popup, page, button.delegate,
                  [this, game](engine::Widget* sender) { on_luat_choice(sender, game); });
    }

    engine::Node* container = ui::find(page, "button_container");
    if (!container->children().empty()) {
        // A touch made by hand takes the same path as a tap. When the first child is no
        // CustomUILayout, nothing is chosen and shownGame stays -1.
        if (auto* first = dynamic_cast<CustomUILayout*>(container->children().front().get()))
            first->onTouch(first, engine::TouchPhase::Ended);
    }
    for (const game_model::GameType* type : game_model::GameType::allTypes()) {
        if (isActive(type->id))
            continue;
        if (engine::Node* button = ui::findOptional(page, fmt::format("Rules_{}", type->id)))
            button->removeFromParent();
    }
}

void RulesPage::on_luat_choice(engine::Widget* button, long game) {
    // current_game starts at -1, which no button carries, so the first choice goes through, while
    // another tap on the game shown does not scroll again.
    if (game == current_game)
        return;
    current_game = game;
    services::markChosen(ui::find(page_, "button_container"), button, chosenMarks);
    if (const auto rules = app_info::__RULES__.find(static_cast<int>(game));
        rules != app_info::__RULES__.end())
        ui::setText(page_, "content", rules->second);
    // setUp chooses the first button through here, when the popup's view may have no parent yet.
    if (popup_->getView()->parent())
        ui::refresh();
    ui::find<CustomUIListView>(page_, "content_list")->jumpToBottom();
    // Added, not set: a choice made with 2 frames left gives 2 + 4 = 6, and the text scrolls once,
    // six frames later.
    scroll_countdown += framesBeforeScrolling;
}

void RulesPage::update() {
    if (scroll_countdown <= 0)
        return;
    // The frames counted come only when asked for: on a still screen the text would wait at its bottom.
    engine::wantFrame();
    if (--scroll_countdown == 0)
        ui::find<CustomUIListView>(page_, "content_list")->scrollToTop(scrollSeconds);
}
