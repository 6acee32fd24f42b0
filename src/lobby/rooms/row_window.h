#pragma once

#include <functional>
#include <map>

namespace engine {
class Node;
class ScrollView;
} // namespace engine

/// Fills a list with rows of one height, of which only those in and near the view exist, so that a long list
/// costs no more than a short one.
class RowWindow {
public:
    using BuildRow = std::function<engine::Node*(int position)>;

    /// `column` is the one item of `list`, a layout that leaves its children where they are put.
    void bind(engine::ScrollView* list, engine::Node* column, float rowHeight, BuildRow buildRow);
    /// Drops every row, and makes room for `count` new ones.
    void reset(int count);
    /// Builds the rows that have come near the view, and drops those that are far from it. For every frame.
    void followScrolling();

    /// Those that exist, by position.
    const std::map<int, engine::Node*>& rows() const { return rows_; }

private:
    void addRow(int position);

    engine::ScrollView* list_ = nullptr;
    engine::Node* column_ = nullptr;
    float rowHeight_ = 1;
    BuildRow buildRow_;
    int count_ = 0;
    std::map<int, engine::Node*> rows_;
};
