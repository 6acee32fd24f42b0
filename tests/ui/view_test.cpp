#include "ui/layout_test_base.h"

#include "support/view/shown.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Screen : public Controller {
public:
    void count() { ++taps; }
    void remember(Widget* sender) { last = sender; }

    int taps = 0;
    Widget* last = nullptr;
};

class ViewHelpers : public LayoutTest {
protected:
    static Ptr<Screen> screenOf(Node* view) {
        auto screen = make<Screen>();
        screen->setView(view);
        return screen;
    }

    Ptr<Screen> screenSaying(const std::string& text) {
        return screenOf(ui::load(
            file(R"(<layout width="match_parent"><label hashkey="t">)" + text + "</label></layout>")));
    }
};

} // namespace

TEST_F(ViewHelpers, WhatIsMissingIsNamedAndHarmless) {
    const std::string path = file(R"(<layout><img hashkey="picture" clonekey="row" gap="2.5"/></layout>)");
    const auto screen = screenOf(ui::load(path));
    for (const char* complaint :
         {" has no node \"a\"", " has no node of the expected kind under \"picture\"", " has no label \"b\"",
          " has no touch delegate \"c\"", " has no template \"d\"", " has no attribute \"e\"",
          " has no edit box \"f\"", " (template \"row\") has no node \"g\""})
        test::expectWarning("Layout " + path + complaint);

    ui::find<CustomRichText>(screen, "a")->setVisible(false);
    ui::find<CustomUIListView>(screen, "picture")->removeAllChildren();
    ui::setText(screen, "b", "text");
    ui::onTap(screen.get(), "c", [] {});
    ui::buildRow(screen, "d")->setTag(1);
    EXPECT_EQ(ui::number(screen, "e"), 0);
    ui::onReturn(screen, "f", [] {});
    ui::setVisible(ui::buildRow(screen, "row"), "g", true);

    EXPECT_EQ(ui::number(ui::find(screen, "picture"), "gap"), 2.5f);
    EXPECT_EQ(ui::number(screen, "optional", 7), 7);
}

TEST_F(ViewHelpers, HandlersNeitherHoldNorOutliveTheirController) {
    auto screen =
        screenOf(show(R"(<layout hashkey="b" width="80" height="80" touch="true" touchdelegate="t"/>)"));
    ui::onTap(screen.get(), "t", &Screen::count);
    rig.tap(node("b"));
    ui::onTap(screen.get(), "t", &Screen::remember);
    rig.tap(node("b"));
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(screen->last, node("b"));

    std::vector<TouchPhase> phases;
    ui::onTouch(screen.get(), "t", [&](Widget*, TouchPhase phase) { phases.push_back(phase); });
    rig.tap(node("b"));
    screen = nullptr;
    rig.tap(node("b"));
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(ViewHelpers, HearOneEditBox) {
    const auto screen = screenOf(
        show(R"(<textfield hashkey="a" inputmode="numeric"/><textfield hashkey="b" align="left_bottom"/>)"));
    std::string log;
    ui::onTextChanged(screen, "a", [&](const std::string& text) { log = text; });
    ui::onReturn(screen, "a", [&] { log += " return"; });
    for (const char* key : {"a", "b"}) {
        rig.tap(node(key));
        rig.type("1x2");
        rig.pressKey(Key::Return);
    }
    EXPECT_EQ(log, "12 return");
    EXPECT_EQ(ui::text(screen, "b"), "1x2");
}

TEST_F(ViewHelpers, OpenPopupsAndSwapScreens) {
    const auto root = screenOf(show(""));
    Screen* first = nullptr;
    Weak<Object> watched[2];
    {
        const auto screen = screenSaying("first");
        const auto popup = screenSaying("popup");
        ui::attach(root, screen);
        ui::openPopup(screen, popup);
        EXPECT_EQ(popup->getView()->width(), 1200);
        EXPECT_EQ(test::findShown("t"), ui::find(popup, "t"));
        first = screen;
        watched[0] = popup.get();
        watched[1] = screen->getView();
    }
    EXPECT_THAT(test::shownTexts(), ElementsAre("first", "popup"));

    ui::swapScreen(first, screenSaying("second"));
    rig.step(2);
    EXPECT_THAT(test::shownTexts(), ElementsAre("second"));
    EXPECT_FALSE(watched[0] || watched[1]);
    ASSERT_EQ(root->getSubControllers().size(), 1u);
    ui::close(root->getSubControllers().front());
    EXPECT_TRUE(test::shownTexts().empty());
}
