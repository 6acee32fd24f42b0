#pragma once

#include "platform/engine/widgets/scroll_view.h"

namespace engine {

/// A scroll view that lines its items up and sizes its inner container to hold them. Every widget child is an
/// item: add one with `addChild`, remove it as any child.
class ListView : public ScrollView {
public:
    ListView();

    void setDirection(Direction direction) override;

    std::vector<Widget*> items() const;
    /// The gap between two items.
    float itemMargin() const { return itemMargin_; }
    void setItemMargin(float margin);

protected:
    void layOut() override;
    void arrange() override;

private:
    float itemMargin_ = 0;
    Size itemsSize_;
};

} // namespace engine
