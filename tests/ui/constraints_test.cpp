/*
 * Builds small layouts from XML and checks the sizes, scales and list extents that their
 * constraints give. Each case of the first test puts its elements into a relative parent of 400 by
 * 300 and measures the node with the key "it". The last test follows one constraint from before
 * its view is shown until its node has left the scene.
 */
#include "ui/layout_test_base.h"

using namespace engine;
using Constraints = LayoutTest;

TEST_F(Constraints, SizeTheirNodes) {
    // Side by side the two boxes need 5 + 100 + 5 + 50 = 160 in width and the taller one's 40 in
    // height.
    const std::string box =
        R"(<layout width="100" height="30" margin_left="5" margin_right="5"/><layout width="50" height="40"/>)";
    // 176 x 52
    const std::string logo = R"(<img hashkey="it" atlas="pack/ui.plist" frame="logo.png" )";
    // An image that wraps one side keeps its proportions: height 104 doubles the logo's 52, so the
    // width becomes 352. With a weight of 3 out of 4, a child gets 300 of 400. Filling needs both
    // sides on the same node and covers the parent: the larger of 400 / 100 and 300 / 50 is 6,
    // hence 600 by 300. A request on the image before it must not carry over.
    const std::pair<std::string, Size> cases[] = {
        {R"(<layout hashkey="it" width="match_parent" height="match_parent" padding_top="10" padding_bottom="20"/>)",
         {400, 270}},
        {R"(<layout><layout hashkey="it" height="8" height="match_parent"/></layout>)", {0, 8}},
        {R"(<layout hashkey="it" type="horizontal" width="wrap_content" height="wrap_content">)" + box +
             "</layout>",
         {160, 40}},
        {R"(<layout hashkey="it" type="vertical" width="wrap_content" height="wrap_content" padding_top="4">)" +
             box + "</layout>",
         {110, 66}},
        {R"(<layout hashkey="it" type="absolute" width="wrap_content" height="wrap_content">)" + box +
             "</layout>",
         {100, 30}},
        {R"(<layout hashkey="it" type="relative" width="wrap_content">)" + box + "</layout>", {0, 0}},
        {logo + R"(height="104" width="wrap_content"/>)", {352, 104}},
        {logo + R"(width="88" height="wrap_content"/>)", {88, 26}},
        {R"(<layout type="horizontal" width="400" weight_sum="4"><img weight="1"/><img hashkey="it" weight="3"/></layout>)",
         {300, 0}},
        {R"(<layout type="vertical" height="400" weight_sum="4"><img hashkey="it" height="7"/></layout>)",
         {0, 7}},
        {R"(<img hashkey="it" width="100" height="50" height="fill_parent" width="fill_parent"/>)",
         {600, 300}},
        {R"(<img width="fill_parent"/><img hashkey="it" width="100" height="50" height="fill_parent"/>)",
         {100, 50}},
        // Nothing to divide by
        {R"(<img hashkey="it" width="0" height="50" width="fill_parent" height="fill_parent"/>)", {0, 50}},
        {R"(<img hashkey="it" width="wrap_content" height="wrap_content"/>)", {0, 0}},
        {logo + R"(height="0" width="wrap_content"/>)", {176, 0}},
    };
    for (const auto& [elements, size] : cases) {
        show(R"(<layout type="relative" width="400" height="300">)" + elements + "</layout>");
        EXPECT_NEAR(node("it")->width(), size.width, 0.01) << elements;
        EXPECT_NEAR(node("it")->height(), size.height, 0.01) << elements;
    }
}

TEST_F(Constraints, ShowAllScalesToFit) {
    show(
        R"(<layout width="200" height="200"><img hashkey="wide" width="400" height="100" resolution="showall"/>
              <img hashkey="tall" width="10" height="50" resolution="showall"/><img hashkey="none" resolution="showall"/></layout>)");
    // The smaller ratio wins: 200 / 400 for the wide image and 200 / 50 for the tall one. An image
    // without a size has no ratio and keeps scale 1.
    EXPECT_EQ(node("wide")->scaleX(), 0.5f);
    EXPECT_EQ(node("tall")->scaleY(), 4);
    EXPECT_EQ(node("none")->scaleX(), 1);
}

TEST_F(Constraints, AListHoldsItsItems) {
    show(
        R"(<listview hashkey="list" width="80" height="100"><img height="40"/><img height="40"/><img height="40"/></listview>)");
    auto* list = node<CustomUIListView>("list");
    list->setItemMargin(10);
    rig.step(3);
    // The margin counts once for each item: 3 * (40 + 10) = 150.
    EXPECT_EQ(list->innerSize(), (Size{80, 150}));
    list->children().back()->removeFromParent();
    list->children().back()->removeFromParent();
    rig.step(3);
    // The one item left needs only 50, but the inner size does not fall below the list's own
    // height.
    EXPECT_EQ(list->innerSize(), (Size{80, 100}));
}

TEST_F(Constraints, WaitForTheSceneAndEndOnLeavingIt) {
    load(R"(<layout width="match_parent"><img hashkey="child" width="match_parent"/></layout>)");
    // A refresh before the view is in the scene must not use up the constraint, which is met once
    // the view is shown.
    ui::refresh();
    rig.step();
    rig.show(view.get());
    rig.step();
    EXPECT_EQ(node("child")->width(), 1200);

    node("child")->removeFromParent();
    rig.step();
    view->addChild(node("child"));
    // Leaving the scene has ended the constraint, so this size has to survive the next step even
    // though the child is back under its parent.
    node("child")->setContentSize({5, 5});
    rig.step();
    EXPECT_EQ(node("child")->width(), 5);
}
