/*
 * Parses a small layout into a table of points, links nodes to them and checks where the nodes
 * come to stand. A node is linked by id and key, and the relevance map says which bundle serves an
 * id: 7 starts on bundle 0 and 8 on bundle 1. Changing that map later moves the nodes that are
 * already linked.
 */
#include "support/base/log_watch.h"
#include "support/engine/engine_rig.h"
#include "table/common_point_controller.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace {

using common_point::atOnce;
using common_point::gliding;
using engine::Node;
using engine::Vec2;

constexpr const char* layout = R"(<layout>
  <point x="1"/>
  <bundle><key id="0"><point x="2"/></key></bundle>
  <bundle id="0"><key id="0"><point x="10" copy="2" offset_x="100" offset_scale="0.5" local_z="3" offset_local_z="1"/></key></bundle>
  <bundle id="1"><key id="0"><point y="550" scale="2" rotate="30" copy="1" offset_x="50"/></key><point x="3"/></bundle>
  <bundle id="1"><key id="0"><point x="-5" y="550"/></key><key id="1"><point y="9"/></key></bundle>
</layout>)";

class Points : public testing::Test, public test::EngineRig {
protected:
    Points() {
        document_.load_string(layout);
        UIParser::parse(document_.first_child(), nullptr, table);
        table->set_id_relevance({{7, 0}, {8, 1}});
    }

    Node* linked(int id, int key = 0) {
        Node* node = show(engine::create<Node>());
        table->link_node(node, id, key, atOnce);
        return node;
    }

    engine::Ptr<CommonPointController> table = engine::createAndInit<CommonPointController>();

private:
    pugi::xml_document document_;
};

TEST_F(Points, AreDeclaredInsideABundleAndAKeyWithWholeSteps) {
    const auto& row = *table->get_map_points(7, 0);
    ASSERT_EQ(row.size(), 3u);
    // The second copy stands at 10 + 2 * 100 = 210 with local z 3 + 2 * 1 = 5. A scale step of 0.5
    // counts as 0, so the scale stays 1.
    EXPECT_EQ(std::tuple(row[2].x, row[2].scale, row[2].local_z), std::tuple(210, 1, 5));
    // Bundle 1 is declared twice and its key 0 adds up: a point with one copy, then one more. The
    // point outside a key is not counted.
    EXPECT_EQ(table->get_map_points(8, 0)->size(), 3u);
    test::expectWarning("no points for key 1 of id 7");
    EXPECT_FALSE(table->search_point(linked(7, 1)));
}

TEST_F(Points, AKeyStaysPackedAndTakesNoMoreThanItHas) {
    Node* first = linked(7);
    Node* second = linked(7);
    Node* third = linked(7);
    Node* extra = linked(8);
    // All three points are taken, so extra gets none and also loses the one it held under id 8.
    table->link_node(extra, 7, 0, atOnce);
    EXPECT_FALSE(table->search_point(extra));

    // Linking first again sends it to the end of its key, and the other two move up to close the
    // gap.
    table->link_node(first, 7, 0, atOnce);
    stepSeconds(0.2f);
    EXPECT_EQ(std::tuple(second->position().x, third->position().x, first->position().x),
              std::tuple(10, 110, 210));

    // The swap also works with a node that has no point: extra takes the one at 110 and third is
    // left without.
    table->swap_node(third, extra, atOnce);
    EXPECT_EQ(extra->position().x, 110);
    EXPECT_FALSE(table->search_point(third));
}

TEST_F(Points, AMoveTakesItsTimeFromTheDistanceAndKeepsTheOffset) {
    Node* node = show(engine::create<Node>());
    table->set_node_offset(node, {.scale = 0.5f, .local_z = 4}, atOnce);
    bool arrived = false;
    table->link_node(node, 8, 0, gliding, {}, common_point::byDistance, [&] { arrived = true; });
    // Only the local z is checked before any step: it is in place before the glide starts.
    EXPECT_EQ(node->localZ(), 4);
    stepSeconds(0.45f);
    EXPECT_FALSE(arrived);
    stepSeconds(0.1f);
    EXPECT_TRUE(arrived);
    // The node's own offset is added to the point's scale: 2 + 0.5.
    EXPECT_EQ(std::tuple(node->position(), node->scaleX(), node->rotation()),
              std::tuple(Vec2{0, 550}, 2.5f, 30));
}

TEST_F(Points, NodesFollowTheirIdToAnotherBundle) {
    linked(7);
    Node* second = linked(7);
    Node* opposite = linked(8);
    Node* stranded = linked(8, 1);
    // The ids trade bundles and each node keeps its index, so second goes to point 1 of bundle 1.
    // Bundle 0 has no key 1, so stranded stays where it was and loses its link.
    table->set_id_relevance({{8, 0}, {7, 1}});
    stepSeconds(1);
    EXPECT_EQ(second->position(), (Vec2{50, 550}));
    EXPECT_EQ(opposite->position(), (Vec2{10, 0}));
    EXPECT_EQ(table->get_relevance(second)->id, 7);
    EXPECT_EQ(stranded->position(), (Vec2{0, 9}));
    EXPECT_FALSE(table->get_relevance(stranded));
}

} // namespace
