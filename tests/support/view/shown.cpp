/*
 * Flattens the running scene into a list in draw order and answers each query from it. Searches
 * for one node walk the list from its end, so that of several matches the one drawn last wins. The
 * list is built anew for each query, so nothing goes stale between frames.
 */
#include "support/view/shown.h"

#include "platform/engine/loop/main_loop.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <algorithm>
#include <set>

namespace test {
namespace {

using Nodes = std::vector<engine::Node*>;

void collect(engine::Node* node, Nodes& shown) {
    // A hidden node cuts off its whole subtree, even children that are themselves marked visible.
    if (!node || !node->visible())
        return;
    shown.push_back(node);
    for (engine::Node* child : node->drawOrder())
        collect(child, shown);
}

/// From back to front.
Nodes shownNodes() {
    Nodes shown;
    collect(engine::mainLoop().scene(), shown);
    return shown;
}

template <class Test>
engine::Node* frontMost(const Nodes& shown, Test test) {
    const auto found = std::find_if(shown.rbegin(), shown.rend(), test);
    return found == shown.rend() ? nullptr : *found;
}

} // namespace

engine::Node* findShown(std::string_view key) {
    const Nodes shown = shownNodes();
    // A null from a view without the key may land in this set, but it matches nothing, since the
    // list holds no null.
    std::set<engine::Node*> keyed;
    for (engine::Node* view : shown)
        keyed.insert(ui::findOptional(view, key));
    return frontMost(shown, [&](engine::Node* node) { return keyed.contains(node); });
}

engine::Node* findShownText(std::string_view text) {
    return frontMost(shownNodes(), [&](engine::Node* node) {
        const auto* label = dynamic_cast<CustomRichText*>(node);
        return label && label->getString().find(text) != std::string::npos;
    });
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (engine::Node* node : shownNodes()) {
        if (const auto* label = dynamic_cast<CustomRichText*>(node))
            texts.push_back(label->getString());
    }
    return texts;
}

} // namespace test
