/*
 * Measures two costs of a settled view: setting a label to the text it already has, and one pass
 * of the constraint manager when nothing has changed. Both build their view from XML through
 * showSettled, outside the timed loop.
 */
#include "support/engine/engine_rig.h"
#include "ui/constraints/constraint_manager.h"
#include "ui/ui_parser.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

engine::Node* showSettled(const std::string& xml) {
    static auto* rig = new test::EngineRig;
    // The rig is shared and never deleted, so the returned view outlives this call; the view of
    // the benchmark before has to go, or its nodes would be measured too.
    rig->scene()->removeAllChildren();
    pugi::xml_document document;
    document.load_string(xml.c_str());
    engine::Node* view = rig->show(UIParser::parse(document.document_element()));
    rig->step(5);
    return view;
}

void label_set_same_text(benchmark::State& state) {
    auto* label = ui::find<CustomRichText>(
        showSettled(R"(<label hashkey="money" width="200">1,250,000</label>)"), "money");
    const std::string text = label->getString();
    for (auto _ : state)
        label->setString(0, text);
}
BENCHMARK(label_set_same_text)->Unit(benchmark::kNanosecond);

/// Every node has constraints, and all the common kinds are among them.
void constraints_1000_settled_nodes(benchmark::State& state) {
    // Each row has five nodes, two images, two inner or outer layouts and a label, so 200 rows
    // make 1000 besides the list.
    std::string rows;
    for (int i = 0; i < 200; ++i)
        rows += R"(<layout type="horizontal" width="match_parent" height="wrap_content" weight_sum="4">
                     <img atlas="pack/ui.plist" frame="coin.png" height="40" width="wrap_content"/>
                     <layout type="relative" weight="3" height="match_parent">
                       <img width="match_parent" height="match_parent" padding_left="4"/>
                       <label width="match_parent">Tiến lên</label>
                     </layout>
                   </layout>)";
    showSettled(R"(<listview width="match_parent" height="match_parent">)" + rows + "</listview>");
    // Calls the manager alone, so no drawing or other stepping is in the figure.
    for (auto _ : state)
        ui_parser_custom::_instance_manager_update->update(0);
}
BENCHMARK(constraints_1000_settled_nodes)->Unit(benchmark::kMillisecond);

} // namespace
