/*
 * Sizes each item to the view and moves in whole pages. currentPage_ is the target of a turn from
 * its start, and offsets follow from it and the view's length. A resize therefore only has to jump
 * to the same page again.
 */
#include "platform/engine/widgets/page_view.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float turnSeconds = 0.35f;
// A drag released faster than this turns the page however short it was.
constexpr float flickSpeed = 400;

} // namespace

PageView::PageView() {
    ListView::setDirection(Direction::Horizontal);
}

void PageView::addPage(Widget* page) {
    ListView::addChild(page);
}

void PageView::addChild(Node* child) {
    Node::addChild(child);
}

void PageView::scrollToPage(int index) {
    if (index < 0 || index >= pageCount())
        return;
    // A pending layout could jump to the old page and end the glide, so it is done before the page
    // changes.
    doLayout();
    currentPage_ = index;
    scrollTo(offsetOfPage(index), turnSeconds);
}

void PageView::jumpToPage(int index) {
    if (index < 0 || index >= pageCount())
        return;
    currentPage_ = index;
    jumpTo(offsetOfPage(index));
}

void PageView::arrange() {
    // The pages need their size before the list adds up their lengths.
    for (Widget* page : items())
        page->setContentSize(contentSize());
    ListView::arrange();
    currentPage_ = std::clamp(currentPage_, 0, std::max(pageCount() - 1, 0));
    // When the view grows from 300 to 400, page 2 moves from offset 600 to 800.
    if (std::exchange(pageLength_, along(contentSize())) != along(contentSize()))
        jumpTo(offsetOfPage(currentPage_));
}

void PageView::settle(float dragged, float velocity) {
    // In a view 400 long, a drag of 30 released at 500 turns the page; released at -500 it goes
    // back, as does a slow drag of 150.
    const bool flicked = std::abs(velocity) > flickSpeed && velocity * dragged > 0;
    const bool turns = flicked || std::abs(dragged) > threshold_.value_or(pageLength_ / 2);
    const int step = !turns ? 0 : dragged > 0 ? 1 : -1;
    currentPage_ = std::clamp(currentPage_ + step, 0, std::max(pageCount() - 1, 0));
    scrollTo(offsetOfPage(currentPage_), turnSeconds);
}

bool PageView::onWheel(Vec2 notches) {
    if (!touchEnabled())
        return Layout::onWheel(notches);
    // Notches that arrive during a turn are dropped, so one turn ends before the next begins.
    if (const float forward = forwardNotches(notches); forward != 0 && !gliding())
        scrollToPage(currentPage_ + (forward > 0 ? 1 : -1));
    return true;
}

} // namespace engine
