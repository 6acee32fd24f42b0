/*
 * Drives the ui helper functions against real layouts: markup is written to a file, loaded into a
 * node tree and given to a controller, and the helpers then look nodes up by their keys. The rig
 * supplies taps, typing and frames, so effects are seen as a player's input would cause them.
 * Handlers and screens are followed through weak references and counters, because much of what is
 * checked here is who owns what and when it goes away. Ptr locals therefore matter: a screen
 * nobody holds or attaches is gone.
 */
#include "ui/layout_test_base.h"

#include "platform/engine/core/scheduler.h"
#include "platform/engine/input/input.h"
#include "platform/engine/loop/main_loop.h"
#include "support/view/shown.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Records what its handlers receive. One takes no argument and the other takes the sender, so both
// handler shapes that onTap accepts are exercised.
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

    // The text is pasted into the markup unescaped, so it must not contain markup characters. The
    // label has the key "t" in each such screen, which lets a test ask whose label a lookup finds.
    Ptr<Screen> screenSaying(const std::string& text) {
        return screenOf(ui::load(
            file(R"(<layout width="match_parent"><label hashkey="t">)" + text + "</label></layout>")));
    }
};

} // namespace

TEST_F(ViewHelpers, WhatIsMissingIsNamedAndHarmless) {
    const std::string path = file(R"(<layout><img hashkey="picture" clonekey="row" gap="2.5"/></layout>)");
    const auto screen = screenOf(ui::load(path));
    // The complaints are announced before the calls that cause them. Each carries the layout's
    // path, and the last also the template, because its view was built from "row" rather than from
    // the whole layout.
    for (const char* complaint :
         {" has no node \"a\"", " has no node of the expected kind under \"picture\"", " has no label \"b\"",
          " has no touch delegate \"c\"", " has no template \"d\"", " has no attribute \"e\"",
          " has no edit box \"f\"", " (template \"row\") has no node \"g\""})
        test::expectWarning("Layout " + path + complaint);

    // The results are used without a null check, so a failed find must still return an object that
    // takes calls. This holds for a missing key and for "picture", which exists but is an image,
    // not a list view.
    ui::find<CustomRichText>(screen, "a")->setVisible(false);
    ui::find<CustomUIListView>(screen, "picture")->removeAllChildren();
    ui::setText(screen, "b", "text");
    ui::onTap(screen.get(), "c", [] {});
    ui::buildRow(screen, "d")->setTag(1);
    EXPECT_EQ(ui::number(screen, "e"), 0);
    ui::onReturn(screen, "f", [] {});
    ui::setVisible(ui::buildRow(screen, "row"), "g", true);

    EXPECT_EQ(ui::number(ui::find(screen, "picture"), "gap"), 2.5f);
    // A fallback given by the caller comes back as it is, and no complaint is listed for it above.
    EXPECT_EQ(ui::number(screen, "optional", 7), 7);
}

TEST_F(ViewHelpers, HandlersNeitherHoldNorOutliveTheirController) {
    auto screen =
        screenOf(show(R"(<layout hashkey="b" width="80" height="80" touch="true" touchdelegate="t"/>)"));
    ui::onTap(screen.get(), "t", &Screen::count);
    rig.tap(node("b"));
    // The second onTap replaces the first: the next tap sets the sender while the count stays at
    // 1.
    ui::onTap(screen.get(), "t", &Screen::remember);
    rig.tap(node("b"));
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(screen->last, node("b"));

    std::vector<TouchPhase> phases;
    ui::onTouch(screen.get(), "t", [&](Widget*, TouchPhase phase) { phases.push_back(phase); });
    rig.tap(node("b"));
    // The node stays on the scene when its controller goes, so the next tap still reaches it but
    // must no longer reach the handler. One tap gives Began and Ended; a third entry would mean
    // the handler had survived.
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
    // Both boxes get the same typing. The numeric one drops the x and yields "12"; a handler that
    // also heard the second box would overwrite the log or add another " return".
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
        // These owners end with the block, leaving the root's controller tree to keep both screens
        // alive. That is why the raw pointer can still be used for the swap below.
        const auto screen = screenSaying("first");
        const auto popup = screenSaying("popup");
        ui::attach(root, screen);
        ui::openPopup(screen, popup);
        EXPECT_EQ(popup->getView()->width(), 1200);
        // Both layouts have a node called "t"; the one in the popup on top is found.
        EXPECT_EQ(test::findShown("t"), ui::find(popup, "t"));
        first = screen;
        watched[0] = popup.get();
        watched[1] = screen->getView();
    }
    EXPECT_THAT(test::shownTexts(), ElementsAre("first", "popup"));

    // Swapping out a screen takes its popup along: both weak references empty, and the root is
    // left with a single child.
    ui::swapScreen(first, screenSaying("second"));
    rig.step(3);
    EXPECT_THAT(test::shownTexts(), ElementsAre("second"));
    EXPECT_FALSE(watched[0] || watched[1]);
    ASSERT_EQ(root->getSubControllers().size(), 1u);
    ui::close(root->getSubControllers().front());
    EXPECT_TRUE(test::shownTexts().empty());
}

// A screen that leaves is freed in a spare moment after the next frame, and meanwhile shows, hears and
// runs nothing; screens swapped back and forth, and a loop that closes first, free theirs all the same.
TEST_F(ViewHelpers, ALeftScreenIsInertUntilItIsFreed) {
    const auto root = screenOf(show(""));
    const auto tappable = [&](const std::string& text) {
        auto screen = screenOf(ui::load(file(
            R"(<layout width="match_parent" height="match_parent"><touchdelegate name="t"/><label hashkey="t">)" +
            text +
            R"(</label><layout hashkey="b" width="100" height="100" touch="true" touchdelegate="t"/></layout>)")));
        ui::onTap(screen.get(), "t", &Screen::count);
        return screen;
    };
    std::vector<Weak<Object>> left;
    int ran = 0;
    {
        const auto first = tappable("first");
        ui::attach(root, first);
        ui::refresh();
        Node* button = ui::find(first, "b");
        rig.tap(button);
        ASSERT_EQ(first->taps, 1);
        const Vec2 where = button->boundsInScene().center();
        // This press is left open across the swap, so its end arrives when the pressed button has
        // already gone.
        rig.press(where);
        // One job belongs to a node and the other to the controller, since leaving must silence
        // both kinds.
        button->schedule("tick", [&](float) { ++ran; });
        engine::scheduler().after(first.get(), "soon", 0.01f, [&] { ++ran; });

        ui::swapScreen(first, tappable("second"));
        left = {first.get(), button, button->parent()};
        EXPECT_FALSE(button->inScene());
        EXPECT_EQ(first->getParent(), nullptr);
        // Ends the old press, then makes a whole new tap on the same spot, where the second
        // screen's button now lies. That screen counts its own taps, so the first must stay at 1.
        input().endTouch(where);
        input().beginTouch(where);
        input().endTouch(where);
        rig.step(2);
        EXPECT_EQ(first->taps, 1) << "a touch begun before, or a tap on where it was";
        EXPECT_EQ(ran, 0) << "its jobs";
        EXPECT_THAT(test::shownTexts(), ElementsAre("second"));
    }
    ASSERT_TRUE(left[1] && left[2]) << "whole until a spare moment";
    rig.step();
    for (const auto& gone : left)
        EXPECT_FALSE(gone);

    // Four swaps without a frame between them, so several left screens wait to be freed at once.
    // The texts alternate from "first", which makes "second" the last one shown.
    for (int swap = 0; swap < 4; ++swap) {
        Controller* shown = root->getSubControllers().back();
        left.emplace_back(shown->getView());
        ui::swapScreen(shown, tappable(swap % 2 ? "second" : "first"));
    }
    rig.step();
    EXPECT_THAT(test::shownTexts(), ElementsAre("second"));
    rig.step(2);
    for (const auto& gone : left)
        EXPECT_FALSE(gone);

    left = {root->getSubControllers().back()->getView()};
    ui::swapScreen(root->getSubControllers().back(), tappable("last"));
    // No frame runs after this swap, so closing the loop has to free the waiting screen itself.
    mainLoop().close();
    EXPECT_FALSE(left[0]) << "when the loop closes first";
}
