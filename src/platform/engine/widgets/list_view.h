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
    float itemMargin() const { return innerContainer()->spacing(); }
    void setItemMargin(float margin);

protected:
    void arrange() override;

private:
    float itemsLength_ = 0;
};

} // namespace engine
