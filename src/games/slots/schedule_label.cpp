/*
 * Turns a count into one timed sequence of waits and writes and runs it on the text itself. The
 * amounts come from countUpValues, and a new count replaces whatever the text was still running.
 */
#include "games/slots/schedule_label.h"

#include "app/app_utils.h"
#include "games/slots/rules/count_up.h"
#include "platform/engine/actions/actions.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <string>
#include <vector>

namespace slots {
namespace {

std::string written(std::int64_t amount, const LabelCount& count) {
    std::string text = count.plus ? "+" : "";
    if (count.format == LabelFormat::dots)
        text += app_utils::getSplitMoney3(amount);
    else if (count.format == LabelFormat::commas)
        text += app_utils::getSplitMoney(amount);
    return text;
}

CustomRichText* textOf(engine::Node* label) {
    if (auto* text = dynamic_cast<CustomRichText*>(label))
        return text;
    // A null label gives null, on which scheduleLabel does nothing.
    return label ? ui::findOptional<CustomRichText>(label, "text") : nullptr;
}

} // namespace

void scheduleLabel(engine::Node* label, const LabelCount& count) {
    CustomRichText* text = textOf(label);
    if (!text)
        return;
    text->stopAllActions();
    std::vector<engine::Action> steps;
    bool first = true;
    for (const std::int64_t amount : countUpValues(count.from, count.to, count.count)) {
        steps.push_back(engine::act::delay(first ? count.firstDelay + count.step : count.step));
        // Each string is written out now and captured by value, so the steps hold no reference to
        // `count`, which may be gone when they run.
        steps.push_back(
            engine::act::call([text, shown = written(amount, count)] { text->setString(0, shown); }));
        first = false;
    }
    if (!steps.empty())
        text->runAction(engine::act::sequence(std::move(steps)));
}

} // namespace slots
