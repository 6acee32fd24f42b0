/*
 * Overlapping widgets and bare nodes write what they hear into one shared log, and the tests
 * compare that log with the expected order of events. A tap, drag or key press enters through the
 * rig, is routed by the engine from front to back, and ends as words in the log. Where a widget
 * gets nothing, whyUnreachable must name the reason.
 */
#include "platform/engine/input/input.h"

#include "platform/engine/input/events.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::box;
using testing::HasSubstr;

struct InputRouting : testing::Test {
    // Buttons in the scene cover the same square, from 0 to 100, so drawing order alone decides
    // who is hit first; without other settings the one added later is in front.
    Widget* button(const std::string& name, Node* parent = nullptr) {
        Widget* widget = test::recorded(box({0, 0, 100, 100}), name, log);
        (parent ? parent : rig.scene())->addChild(widget);
        return widget;
    }

    std::string tapped(Vec2 point = {50, 50}) {
        // Clearing first makes the result cover this tap alone.
        log.clear();
        rig.tapAt(point);
        return log;
    }

    // Declared before the rig so that it is destroyed after it: the widgets write into this text
    // for as long as they exist.
    std::string log;
    test::EngineRig rig;
};

TEST_F(InputRouting, ATouchGoesFromFrontToBackUntilSwallowed) {
    Widget* back = button("back");
    Widget* front = button("front");
    EXPECT_EQ(tapped(), "front:began front:ended ");
    EXPECT_THAT(rig.whyUnreachable(back), HasSubstr("covered by \"front\""));

    front->setSwallowTouches(false);
    EXPECT_EQ(tapped(), "front:began back:began front:ended back:ended ");

    Widget* child = button("child", back);
    // The global order lifts the child together with its parent above front.
    back->setGlobalZ(1);
    EXPECT_EQ(tapped(), "child:began child:ended ");
    // A negative local order puts the child behind its own parent, which then swallows the touch.
    child->setLocalZ(-1);
    EXPECT_EQ(tapped(), "back:began back:ended ");
}

TEST_F(InputRouting, HiddenDisabledFlattenedAndClippedWidgetsTakeNoTouch) {
    // Smaller than its child, so the point (50, 50) hits the child outside the parent. That is
    // allowed until clipping is turned on.
    Layout* parent = rig.show(box({0, 0, 40, 40}));
    Widget* child = button("child", parent);
    EXPECT_NE(tapped(), "");

    parent->setVisible(false);
    EXPECT_EQ(tapped(), "");
    EXPECT_THAT(rig.whyUnreachable(child), HasSubstr("hidden"));
    parent->setVisible(true);
    parent->setEnabled(false);
    EXPECT_EQ(tapped(), "");
    parent->setEnabled(true);
    parent->setScale(0);
    // At scale 0 the whole widget shrinks to its origin, and even a touch exactly there must miss.
    EXPECT_EQ(tapped({0, 0}), "");
    parent->setScale(1);
    parent->setClipping(true);
    EXPECT_EQ(tapped(), "");
    EXPECT_NE(tapped({20, 20}), "");
    // The clipped part now spans -60 to -20, left of the screen.
    parent->setPositionX(-60);
    EXPECT_THAT(rig.whyUnreachable(child), HasSubstr("off the screen"));
}

TEST_F(InputRouting, ATouchIsCancelledWhenReleasedOutsideOrInterrupted) {
    Widget* widget = button("a");
    rig.drag({50, 50}, {150, 50});
    EXPECT_EQ(log, "a:began a:cancelled ");
    EXPECT_EQ(widget->touchBeganPosition(), (Vec2{50, 50}));
    EXPECT_EQ(widget->touchEndPosition(), (Vec2{150, 50}));

    log.clear();
    rig.press({50, 50});
    // Ends the touch at once; the release that follows must add nothing to the log. Hiding the
    // widget in mid-touch likewise turns its end into a cancellation.
    input().cancelTouches();
    rig.release({50, 50});
    rig.press({50, 50});
    widget->setVisible(false);
    rig.release({50, 50});
    EXPECT_EQ(log, "a:began a:cancelled a:began a:cancelled ");
}

TEST_F(InputRouting, NodesMayGoInTheMiddleOfATouch) {
    button("behind");
    Widget* front = button("front");
    front->setSwallowTouches(false);
    front->setTouchListener([&](Widget* sender, TouchPhase) {
        // Replaces the listener while it is running, and then uses its captures again, so the
        // engine has to keep the running function alive until it returns.
        sender->setTouchListener(nullptr);
        rig.scene()->removeAllChildren();
        log += "removed ";
    });
    rig.drag({50, 50}, {60, 60});
    // The widget behind was also due to hear this touch, but it has left the scene by then, and
    // neither the move nor the release finds a listener.
    EXPECT_EQ(log, "removed ");
}

TEST_F(InputRouting, ListenersHearFrontFirstAndOnlyInTheScene) {
    const auto listening = [&](const std::string& name, bool consumes) {
        Node* node = rig.show(create<Node>());
        // Captures the name by copy, because the listener outlives this call.
        events::listen(node, "wake", [this, name] { log += name + ":wake "; });
        events::listenForKeys(node, [this, name, consumes](const KeyEvent& event) {
            log += name + (event.pressed ? ":down " : ":up ");
            return consumes;
        });
        return node;
    };
    listening("back", false);
    // Being hidden does not stop a node from hearing keys, and since this one consumes them the
    // back node hears neither press nor release.
    listening("middle", true)->setVisible(false);
    // The strong pointer keeps the node alive after its removal, so its silence below comes from
    // being out of the scene and not from being destroyed.
    const Ptr<Node> front = listening("front", false);
    rig.pressKey(Key::Back);
    EXPECT_EQ(log, "front:down middle:down front:up middle:up ");

    log.clear();
    front->removeFromParent();
    events::dispatch("other");
    events::dispatch("wake");
    EXPECT_EQ(log, "middle:wake back:wake ");
}

} // namespace
} // namespace engine
