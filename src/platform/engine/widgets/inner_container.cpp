/*
 * Holds the content of a scrolling view and spares the children far from what shows. A change of
 * content marks both this container and its view for layout, and the next pass then goes through
 * the whole tree. Later passes, and drawing, take just the children that childrenNearView finds.
 * The parent must be a Layout, because view casts to it unchecked.
 */
#include "platform/engine/widgets/inner_container.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// A child may draw somewhat outside its box.
constexpr float slack = 200;

} // namespace

void InnerContainer::addChild(Node* child) {
    Layout::addChild(child);
    contentChanged();
}

void InnerContainer::contentChanged() {
    contentChanged_ = true;
    requestLayout();
    if (view())
        view()->requestLayout();
}

std::vector<Node*> InnerContainer::childrenNearView() const {
    if (!view() || !view()->clipsChildren())
        return drawOrder();
    // What shows, in the container's own space: at y -500 in a view 300 high, that is 500 to 800,
    // and 300 to 1000 with the slack.
    const Rect near{-position().x - slack, -position().y - slack, view()->width() + 2 * slack,
                    view()->height() + 2 * slack};
    std::vector<Node*> children;
    std::ranges::copy_if(drawOrder(), std::back_inserter(children),
                         [&](const Node* child) { return child->boundsInParent().overlaps(near); });
    return children;
}

void InnerContainer::layOutTree() {
    // New content is measured whole, because the sizes of far children decide where the near ones lie.
    if (std::exchange(contentChanged_, false))
        return Layout::layOutTree();
    layOut();
    for (Node* child : childrenNearView())
        child->layOutTree();
}

void InnerContainer::drawContents(Canvas& canvas, const DrawState& state) {
    // The children inherit colour and opacity as the view's settings decide, not the container's.
    const DrawState inherited{state.transform, view()->cascadesColor() ? state.color : white,
                              view()->cascadesOpacity() ? state.opacity : opaque, state.globalZ};
    for (Node* child : childrenNearView())
        child->visit(canvas, inherited);
}

} // namespace engine
