/*
 * Builds a result popup from a design and sizes it to its text. The layout is loaded once, and the
 * exit and the closing commands both end in the popup's removal. Each written line is revealed,
 * filled column by column and followed by a new measurement of the panel, whose height then
 * decides where it comes to rest.
 */
#include "table/result_table.h"

#include "app/player_text.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace act = engine::act;

namespace {

constexpr float linePadding = 4;
constexpr engine::Color yellow{255, 255, 0};
/// The top of the stage that the table's title and buttons keep, and how long the panel takes to come in.
constexpr float headerHeight = 84;
constexpr float entranceDelay = 1;
constexpr float entranceSeconds = 0.25f;

} // namespace

ResultTable* ResultTable::create(const ResultTableDesign& design) {
    return engine::createAndInit<ResultTable>(design);
}

bool ResultTable::init(const ResultTableDesign& design) {
    ListeningRoomController::init();
    columns_ = design.columns;
    setView(ui::load(design.layout));
    ui::onTap(this, "exit", &ResultTable::on_exit);
    for (const char* command : design.closingCommands)
        command_handlers.add(command, [this](const connection_object&) { removeSelf(true); });
    return true;
}

void ResultTable::on_exit() {
    removeSelf(true);
}

void ResultTable::setLine(int index, const std::vector<std::string>& texts, bool own) {
    engine::Node* line = ui::findOptional(this, "user_" + std::to_string(index + 1));
    if (!line)
        return engine::log::warning("The result table has no line {}", index + 1);
    line->setVisible(true);
    // The shorter list ends the loop: surplus texts are dropped, and columns without a text keep
    // what they show.
    for (size_t column = 0; column < columns_.size() && column < texts.size(); ++column) {
        auto* label = dynamic_cast<CustomRichText*>(line->childNamed(columns_[column]));
        if (!label)
            return;
        if (own)
            label->setTextColor(0, yellow);
        label->setString(0, column == 0 ? shortName(texts[column], longestName) : texts[column]);
        // Measured after the text is set. A line only grows: one of 30 with a label of 40 becomes
        // 44.
        line->setContentSize({line->width(), std::max(line->height(), label->height() + linePadding)});
    }
    fitPanelToLines();
}

void ResultTable::comeInAtTop() {
    engine::Node* panel = ui::find(this, "summary");
    // A panel of 300 in a parent of 720 goes to y = 720 - 84 - 300 = 336.
    const float top = panel->parent()->height() - headerHeight - panel->height();
    // An older move still running would compete with this one for the position.
    panel->stopAllActions();
    panel->runAction(act::sequence(
        {act::delay(entranceDelay), act::show(), act::moveTo(entranceSeconds, {panel->position().x, top})}));
}

void ResultTable::fitPanelToLines() {
    engine::Node* lines = ui::find(this, "lines");
    float needed = 0;
    for (const engine::Node* line : lines->children())
        needed += line->visible() ? line->height() : 0;
    // Three visible lines of 44 need 132, so a box of 120 gains 12, and the summary the same. The
    // next call measures the grown box, so nothing is added twice.
    const float missing = std::max(needed - lines->height(), 0.0f);
    for (engine::Node* box : {lines, ui::find(this, "summary")})
        box->setContentSize({box->width(), box->height() + missing});
}
