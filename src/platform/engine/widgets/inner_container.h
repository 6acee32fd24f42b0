#pragma once

#include "platform/engine/widgets/layout.h"

namespace engine {

/// The part of a scroll view that holds its content. It tells the view when that changes, and keeps a long
/// list cheap by laying out and drawing only the children near what shows.
class InnerContainer : public Layout {
public:
    void addChild(Node* child) override;
    void layOutTree() override;

protected:
    void onChildRemoved(Node*) override { contentChanged(); }
    void onChildResized(Node*) override { contentChanged(); }
    void drawContents(Canvas& canvas, const DrawState& state) override;

private:
    Layout* view() const { return static_cast<Layout*>(parent()); }
    std::vector<Node*> childrenNearView() const;
    void contentChanged();

    bool contentChanged_ = false;
};

} // namespace engine
