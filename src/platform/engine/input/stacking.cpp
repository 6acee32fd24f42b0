/*
 * Walks the node tree against its drawing order, keeps the nodes that pass the test, and sorts
 * them so that a higher global z comes first.
 */
#include "platform/engine/input/stacking.h"

#include <algorithm>

namespace engine {
namespace {

struct Collector {
    struct Entry {
        Node* node;
        float globalZ;
    };

    void collect(Node& node, float inheritedZ) {
        if (hidden == HiddenNodes::Skip && !node.visible())
            return;
        // Zero means unset: a node with 0 below a parent with 5 counts as 5.
        const float globalZ = node.globalZ() != 0 ? node.globalZ() : inheritedZ;
        const auto& order = node.drawOrder();
        auto next = order.rbegin();
        // With children at local z -1, 0 and 2, the walk visits 2, 0, the node itself, then -1.
        for (; next != order.rend() && (*next)->localZ() >= 0; ++next)
            collect(**next, globalZ);
        if (test(node))
            entries.push_back({&node, globalZ});
        for (; next != order.rend(); ++next)
            collect(**next, globalZ);
    }

    HiddenNodes hidden;
    const std::function<bool(Node&)>& test;
    std::vector<Entry> entries;
};

} // namespace

std::vector<Ptr<Node>> frontToBack(Node* root, HiddenNodes hidden, const std::function<bool(Node&)>& test) {
    Collector collector{hidden, test};
    if (root)
        collector.collect(*root, 0);
    // Must be stable, as nodes of equal global z keep the order of the walk.
    std::ranges::stable_sort(collector.entries, std::greater{}, &Collector::Entry::globalZ);

    std::vector<Ptr<Node>> nodes;
    for (const auto& entry : collector.entries)
        nodes.emplace_back(entry.node);
    return nodes;
}

} // namespace engine
