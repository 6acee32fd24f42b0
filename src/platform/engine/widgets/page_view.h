#pragma once

#include "platform/engine/widgets/list_view.h"

namespace engine {

/// A list whose items, the pages, each fill the view, and that comes to rest on one of them. Horizontal at
/// first.
class PageView : public ListView {
public:
    PageView();

    void addPage(Widget* page);
    /// Adds an ordinary child, which stays in place over the pages.
    void addChild(Node* child) override;
    using Node::addChild;

    int pageCount() const { return static_cast<int>(items().size()); }
    /// The page that shows, or that the view is on its way to.
    int currentPage() const { return currentPage_; }
    /// Both do nothing when there is no such page.
    void scrollToPage(int index);
    void jumpToPage(int index);

    /// How far a slow drag must go to turn the page; half the view unless set.
    void setScrollThreshold(float distance) { threshold_ = distance; }

    bool onWheel(Vec2 notches) override;

protected:
    void arrange() override;
    void settle(float dragged, float velocity) override;

private:
    float offsetOfPage(int index) const { return static_cast<float>(index) * along(contentSize()); }

    int currentPage_ = 0;
    float pageLength_ = 0;
    std::optional<float> threshold_;
};

} // namespace engine
