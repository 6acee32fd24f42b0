/*
 * Checks the helpers that popups share: the pop-in, the late fade, the tabs and the marking of a
 * chosen row. All tests use one layout with a shadow, a panel, two tabs with their pages and two
 * rows. Time moves only when a test steps the rig, so the steps show what holds at once and what
 * holds after a while.
 */
#include "services/popup.h"

#include "platform/engine/scene/node.h"
#include "ui/layout_test_base.h"

namespace {

class Shared : public LayoutTest {
protected:
    void SetUp() override {
        // The rows take their look from a style file, so it is written before the layout that
        // names it. Both rows then hold a node with the key "bg", which has to be looked up from
        // its own row.
        const std::string row =
            file(R"(<layout width="200" height="60"><img hashkey="bg" width="10" height="10"/></layout>)");
        show(R"(
          <layout hashkey="shadow" width="match_parent" height="match_parent" align="center" opacity="255"/>
          <layout hashkey="main_center" type="relative" width="700" height="400" scale="0.9" align="center">
            <button hashkey="first_tab" style="xml/style/tab.xml" align="top_left" target="text">Một</button>
            <button hashkey="second_tab" style="xml/style/tab.xml" align="top_right" target="text">Hai</button>
            <layout hashkey="first_page" width="100" height="100" align="center"/>
            <layout hashkey="second_page" width="100" height="100" align="center"/>
            <layout hashkey="rows" type="vertical" width="200" height="200" align="left_bottom">
              <button hashkey="row_a" style=")" +
             row + R"("/>
              <button hashkey="row_b" style=")" +
             row + R"("/>
            </layout>
          </layout>)");
        // The view comes from show(), so the popup can be given it only afterwards.
        popup = engine::make<services::Popup>();
        popup->setView(view);
    }

    // A chosen tab is known by its container no longer passing its opacity on to its children.
    bool active(std::string_view tab) { return !node(std::string(tab) + "/container")->cascadesOpacity(); }

    engine::Ptr<services::Popup> popup;
};

TEST_F(Shared, ThePanelPopsInOverItsShadowAndSaysWhenItIsWhole) {
    int whole = 0;
    services::popIn(popup.get(), [&] { ++whole; });
    // The starting look is set by popIn itself, before any step, so the whole panel never flashes
    // up first.
    EXPECT_EQ(node("shadow")->opacity(), 0);
    EXPECT_EQ(node("main_center")->scaleX(), 0);

    rig.stepSeconds(0.3f);
    EXPECT_EQ(whole, 0);
    rig.stepSeconds(0.1f);
    EXPECT_EQ(whole, 1);
    // The layout gives the panel a scale of 0.9, so the pop-in must remember that value and not
    // end at 1.
    EXPECT_FLOAT_EQ(node("main_center")->scaleX(), 0.9f) << "back to the layout's own scale";
    rig.stepSeconds(0.2f);
    // The shadow ends at 150 although the layout gives it 255.
    EXPECT_EQ(node("shadow")->opacity(), 150);
    EXPECT_EQ(whole, 1);
}

TEST_F(Shared, APopupClosedWhileItPopsInCallsNothingBack) {
    bool called = false;
    services::popIn(popup.get(), [&] { called = true; });
    // One step gets the pop-in going before the close, and the second that follows is well past
    // the 0.4 by which it would have ended.
    rig.step();
    ui::closeView(popup.get());
    rig.stepSeconds(1);
    EXPECT_FALSE(called);
}

TEST_F(Shared, AFadeInWaitsAMoment) {
    services::fadeInLate(view);
    // Nothing shows at 0.04 seconds, the view is partly there at 0.14 and it is whole by 0.24.
    rig.stepSeconds(0.04f);
    EXPECT_EQ(view->opacity(), 0);
    rig.stepSeconds(0.1f);
    EXPECT_GT(view->opacity(), 0);
    EXPECT_LT(view->opacity(), 255);
    rig.stepSeconds(0.1f);
    EXPECT_EQ(view->opacity(), 255);
}

TEST_F(Shared, TabsLookChosenAndShowTheirPageAlone) {
    services::Tabs tabs;
    std::vector<int> pages;
    tabs.onPage = [&](int page) { pages.push_back(page); };
    // A tab's number is the order in which it was added, from 0. Adding chooses none, so current()
    // stays at -1 until choose() or a tap.
    tabs.add(popup.get(), node("first_tab"), "first_page");
    tabs.add(popup.get(), node("second_tab"), "second_page");
    EXPECT_EQ(tabs.current(), -1);

    tabs.choose(0);
    EXPECT_TRUE(active("first_tab") && !active("second_tab"));
    EXPECT_TRUE(node("first_page")->visible() && !node("second_page")->visible());

    rig.tap(node("second_tab"));
    EXPECT_TRUE(!active("first_tab") && active("second_tab"));
    EXPECT_TRUE(!node("first_page")->visible() && node("second_page")->visible());
    EXPECT_EQ(tabs.current(), 1);

    // Choosing the shown page again keeps it, and the looks stay right.
    node("second_tab/container")->setCascadeOpacity(true);
    rig.tap(node("second_tab"));
    EXPECT_TRUE(active("second_tab"));
    // There are only tabs 0 and 1, so 7 is ignored. Neither this nor the repeated tap adds to
    // `pages`.
    tabs.choose(7);
    EXPECT_EQ(tabs.current(), 1);
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
}

TEST_F(Shared, OnlyTheChosenRowIsMarked) {
    services::markChosen(node("rows"), node("row_b"), {"bg"});
    EXPECT_FALSE(ui::find(node("row_a"), "bg")->visible());
    EXPECT_TRUE(ui::find(node("row_b"), "bg")->visible());
}

} // namespace
