/*
 * Stacks items along the scroll direction and sizes the inner container to their total length. The
 * container does the placing; arrange measures first and then has it lay out in the same pass.
 */
#include "platform/engine/widgets/list_view.h"

#include "platform/engine/widgets/arrangement.h"

namespace engine {

ListView::ListView() {
    innerContainer()->setLayoutType(LayoutType::Vertical);
}

void ListView::setDirection(Direction direction) {
    innerContainer()->setLayoutType(direction == Direction::Vertical ? LayoutType::Vertical
                                                                     : LayoutType::Horizontal);
    // Makes the next arrange set the inner size again, even if the items add up to the same length
    // in the new direction.
    itemsLength_ = -1;
    ScrollView::setDirection(direction);
}

std::vector<Widget*> ListView::items() const {
    return arrangement::widgetChildren(*this);
}

void ListView::setItemMargin(float margin) {
    innerContainer()->setSpacing(margin);
    requestLayout();
}

void ListView::arrange() {
    // Starts one gap short, as the loop adds one per item: three items of 100 with a margin of 10
    // give 320.
    float length = -itemMargin();
    for (const Widget* item : items())
        length += along(arrangement::outerSize(*item)) + itemMargin();
    // Only a change of the items overrules a size that was set from outside.
    if (std::exchange(itemsLength_, length) != length)
        setInnerSize({length, length});
    innerContainer()->doLayout();
}

} // namespace engine
