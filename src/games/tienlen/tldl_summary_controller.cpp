/*
 * Fills a results popup line by line, and stretches it as the texts need. Each setLine call writes
 * three columns, raises the line to its tallest label and then refits the panel around the visible
 * lines. A tap on exit, a new match or a reset takes the popup away.
 */
#include "games/tienlen/tldl_summary_controller.h"

#include "app/player_text.h"
#include "platform/engine/core/log.h"
#include "platform/engine/text/utf8.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace utf8 = engine::utf8;

namespace {

constexpr size_t longestName = 10;
constexpr size_t longestRow = 28;
constexpr float linePadding = 4;
constexpr engine::Color yellow{255, 255, 0};

// Counts characters, not bytes, because Vietnamese letters can take several bytes in UTF-8. A text
// of 30 characters becomes rows of 28 and 2; the cut ignores word boundaries, and the second row
// is not cut again.
std::string inTwoRows(const std::string& text) {
    if (utf8::length(text) <= longestRow)
        return text;
    return utf8::substring(text, 0, longestRow) + "\n" + utf8::substring(text, longestRow);
}

} // namespace

TLDLSummaryController* TLDLSummaryController::create() {
    return engine::createAndInit<TLDLSummaryController>();
}

bool TLDLSummaryController::init() {
    setView(ui::load("xml/game/tienlen/tienlen_sumary.xml"));
    ui::onTap(this, "exit", &TLDLSummaryController::on_exit);
    for (const char* command : {cmd::__NEW_MATCH__, cmd::__RESET_MATCH__})
        command_handlers.add(command, [this](const connection_object&) { removeSelf(true); });
    return true;
}

void TLDLSummaryController::on_exit() {
    removeSelf(true);
}

void TLDLSummaryController::setLine(int index, const std::string& name, const std::string& money,
                                    const std::string& text, bool own) {
    engine::Node* line = ui::findOptional(this, "user_" + std::to_string(index + 1));
    if (!line)
        return engine::log::warning("The summary has no line {}", index + 1);
    line->setVisible(true);
    const std::pair<const char*, std::string> columns[]{
        {"label_1", shortName(name, longestName)}, {"label_2", money}, {"label_3", inTwoRows(text)}};
    for (const auto& [column, content] : columns) {
        auto* label = dynamic_cast<CustomRichText*>(line->childNamed(column));
        if (!label)
            return;
        if (own)
            label->setTextColor(0, yellow);
        label->setString(0, content);
        // The height can grow but not shrink from column to column: a line of 30 with a label of
        // 40 becomes 44, and a shorter label after it leaves it at 44.
        line->setContentSize({line->width(), std::max(line->height(), label->height() + linePadding)});
    }
    fitPanelToLines();
}

void TLDLSummaryController::fitPanelToLines() {
    engine::Node* lines = ui::find(this, "lines");
    float needed = 0;
    for (const engine::Node* line : lines->children())
        needed += line->visible() ? line->height() : 0;
    // With 200 needed and 150 there, both boxes grow by 50. As "lines" itself grows, the call for
    // the next line adds just what is newly missing.
    const float missing = std::max(needed - lines->height(), 0.0f);
    for (engine::Node* box : {lines, ui::find(this, "summary")})
        box->setContentSize({box->width(), box->height() + missing});
}
