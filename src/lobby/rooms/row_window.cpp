/*
 * Keeps row nodes just for the part of a list around the view, while the column has the height of
 * the full count. bind() must come first, since the other methods use what it stores. reset()
 * starts a new list and fills the first window, and followScrolling() then moves the window along.
 */
#include "lobby/rooms/row_window.h"

#include "platform/engine/widgets/scroll_view.h"
#include "ui/alignment.h"
#include "ui/view.h"

#include <algorithm>

namespace {

/// On either side of the view. More than a screen holds, so that a drag never loses the row it began on.
constexpr int spareRows = 16;

} // namespace

void RowWindow::bind(engine::ScrollView* list, engine::Node* column, float rowHeight, BuildRow buildRow) {
    list_ = list;
    column_ = column;
    // At least 1, because followScrolling() divides by it.
    rowHeight_ = std::max(rowHeight, 1.0f);
    buildRow_ = std::move(buildRow);
    column_->removeAllChildren();
}

void RowWindow::reset(int count) {
    count_ = count;
    rows_.clear();
    column_->removeAllChildren();
    column_->setContentSize({column_->width(), static_cast<float>(count) * rowHeight_});
    // The list settles its offset within the new height.
    ui::refresh();
    followScrolling();
}

void RowWindow::followScrolling() {
    const auto positionAt = [this](float offset) { return static_cast<int>(offset / rowHeight_); };
    // With rows 50 high, a view of 600 and an offset of 1000, rows 20 to 32 are in view and 4 to
    // 48 are kept. A count of 0 makes last -1, so nothing is built.
    const int first = std::max(positionAt(list_->offset()) - spareRows, 0);
    const int last = std::min(positionAt(list_->offset() + list_->height()) + spareRows, count_ - 1);

    std::erase_if(rows_, [&](const auto& row) {
        const bool far = row.first < first || row.first > last;
        if (far)
            row.second->removeFromParent();
        return far;
    });
    const size_t kept = rows_.size();
    for (int position = first; position <= last; ++position) {
        if (!rows_.contains(position))
            addRow(position);
    }
    if (rows_.size() > kept)
        ui::refresh();
}

void RowWindow::addRow(int position) {
    engine::Node* row = buildRow_(position);
    column_->addChild(row);
    Alignment::setPosition(row, 0, column_->height() - static_cast<float>(position) * rowHeight_,
                           Align::TopLeft);
    rows_.emplace(position, row);
}
