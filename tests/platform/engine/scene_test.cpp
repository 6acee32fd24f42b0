/*
 * Runs small scene graphs through whole frames and checks node lifetime, coordinate conversion,
 * draw order, actions and hooks. The fixture owns a root that is marked as in the scene, and
 * addNode hangs named nodes under it. A call to step stands for one or more frames: actions
 * advance first, then scheduled jobs run, and the release pool is drained last. That final drain
 * is why a removed node can still be used until its frame ends, and why tests of lifetime step
 * between their checks.
 */
#include "platform/engine/actions/action_runner.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/scene/node.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace engine;

class SceneGraph : public testing::Test {
protected:
    // The root exists by now although it is declared last, since member initializers run before
    // the constructor's body.
    SceneGraph() { root->setInScene(true); }

    Node* addNode(Node* parent, std::string name = {}) {
        auto* node = create<Node>();
        node->setName(std::move(name));
        parent->addChild(node);
        return node;
    }

    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ActionRunner::advanceAll(dt);
            scheduler().update(dt);
            drainReleasePool();
        }
    }

    Ptr<Node> root = make<Node>();
};

TEST_F(SceneGraph, ARemovedNodeLivesToTheEndOfTheFrame) {
    const Weak<Node> node = addNode(root);
    // Empties the pool first, so that what keeps the node alive further down is its removal and
    // not something left from its making.
    step(0);
    node->removeFromParent();
    EXPECT_TRUE(node);
    step(0);
    EXPECT_FALSE(node);
}

TEST_F(SceneGraph, APartOfThePoolCanBeDrainedBeforeTheEndOfTheFrame) {
    const Weak<Node> earlier = addNode(root);
    const Weak<Node> later = addNode(addNode(root));
    step(0);
    earlier->removeFromParent();
    // Marks the pool's end: the earlier node lies before the mark and stays, while what the next
    // removal adds lies after it and is drained.
    const size_t pooled = releasePoolSize();
    later->parent()->removeFromParent();
    drainReleasePoolFrom(pooled);
    EXPECT_FALSE(later) << "nor what it held";
    EXPECT_TRUE(earlier);
    step(0);
    EXPECT_FALSE(earlier);
}

TEST_F(SceneGraph, PointsConvertThroughAnchorScaleAndRotation) {
    Node* parent = addNode(root);
    parent->setPosition({100, 50});
    parent->setScale(2);
    Node* child = addNode(parent);
    child->setContentSize({40, 20});
    child->setAnchor(centerAnchor);
    child->setPosition({10, 0});
    child->setRotation(90);

    // This point is 10 above the centre anchor, and the clockwise quarter turn puts it 10 to the
    // right. That is (20, 0) in the parent, then 100 + 2 * 20 = 140 and 50 in the scene.
    const Vec2 topCenter{20, 20};
    EXPECT_LT(distance(child->toScene(topCenter), {140, 50}), 0.001f);
    EXPECT_LT(distance(child->fromScene({140, 50}), topCenter), 0.001f);

    child->setRotation3D({0, 60, 0});
    EXPECT_NEAR(child->boundsInParent().width, 20, 0.001f);
}

TEST_F(SceneGraph, SiblingsDrawByLocalZThenByArrival) {
    addNode(root, "a")->setLocalZ(1);
    Node* b = addNode(root, "b");
    addNode(root, "c")->setLocalZ(1);
    addNode(root, "d")->setLocalZ(-1);
    // Changing the z counts as a new arrival: b was added before c but now draws after it.
    b->setLocalZ(1);

    std::string order;
    for (const Node* node : root->drawOrder())
        order += node->name();
    EXPECT_EQ(order, "dacb");
}

TEST_F(SceneGraph, ANodeMadeLateDrawsWhereItsStandInWas) {
    addNode(root, "a");
    const Ptr<Node> standIn = addNode(root);
    addNode(root, "c");
    Node* raised = addNode(root);
    raised->setLocalZ(2);
    addNode(root, "e")->setLocalZ(2);

    auto* late = create<Node>();
    late->setName("b");
    // Taking a place covers the rank among siblings of equal z as well as the z itself, so b lands
    // between a and c, and d comes before e at z 2.
    late->takePlaceOf(standIn.get());
    auto* lateRaised = create<Node>();
    lateRaised->setName("d");
    lateRaised->takePlaceOf(raised);

    std::string order;
    for (const Node* node : root->drawOrder())
        order += node->name();
    EXPECT_EQ(order, "abcde");
    EXPECT_EQ(standIn->parent(), nullptr);
    EXPECT_EQ(lateRaised->localZ(), 2);
    EXPECT_EQ(root->children().size(), 5u);
}

TEST_F(SceneGraph, DetachingHoldsActionsAndJobsWhileRemovingEndsThem) {
    // Held by a Ptr, since no parent owns the node while it is detached.
    const Ptr<Node> node = addNode(root);
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; });
    node->runAction(act::moveTo(1, {100, 0}));
    step(0.25f);
    // The detached quarter second counts for nothing. The frames before and after it give two
    // ticks and half of the move, x = 50; removal then ends both, so the last frame adds nothing.
    node->detachFromParent();
    step(0.25f);
    root->addChild(node);
    step(0.25f);
    node->removeFromParent();
    root->addChild(node);
    step(0.25f);

    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->position().x, 50);
}

TEST_F(SceneGraph, ASkewLeansTheEdgesBeforeTheTurn) {
    Node* node = addNode(root);
    node->setContentSize({40, 20});
    node->setSkew({45, 0});
    // The tangent of 45 degrees is 1, so a point 20 up shifts 20 across.
    EXPECT_LT(distance(node->toScene({0, 20}), {20, 20}), 0.001f);
    EXPECT_LT(distance(node->fromScene({20, 20}), {0, 20}), 0.001f);
    node->setSkew({0, 45});
    EXPECT_LT(distance(node->toScene({40, 0}), {40, 40}), 0.001f);

    // Starts from the skew of (0, 45) set above, so halfway through the first part both axes are
    // halfway: 7 and 22.5.
    node->runAction(act::sequence({act::skewTo(0.2f, {14, 0}), act::skewTo(0.1f, {})}));
    step(0.1f);
    EXPECT_NEAR(node->skew().x, 7, 0.01f);
    EXPECT_NEAR(node->skew().y, 22.5f, 0.01f);
    step(0.1f);
    EXPECT_EQ(node->skew(), (Vec2{14, 0}));
    step(0.1f);
    EXPECT_EQ(node->skew(), Vec2{});
}

TEST_F(SceneGraph, ActionsEndExactlyOnTheirTargets) {
    Node* node = addNode(root);
    // Floats near 10000 lie about 0.001 apart, so adding a rounded difference to this start could
    // miss 0.7. The exact comparisons below need the target itself at the end.
    node->setPosition({0.1f, 1e4f});
    node->setRotation(350);
    node->runAction(act::together({act::easeInOut(act::moveTo(0.3f, {33.3f, 0.7f}), 1.5f),
                                   act::easeBackOut(act::scaleTo(0.2f, 1.7f)), act::rotateTo(0.3f, 10),
                                   act::fadeTo(0.1f, 56)}));
    // Nine frames make 0.15 s, half of the turn: 350 to 10 is 20 degrees through 360, so 10 are
    // done. The turn must still end on 10, not 370.
    step(1 / 60.0f, 9);
    EXPECT_GT(node->scaleX(), 1.7f) << "the back easing overshoots";
    EXPECT_NEAR(node->rotation(), 360, 0.01f) << "the shorter way round";

    step(1 / 60.0f, 9);
    EXPECT_EQ(node->position(), (Vec2{33.3f, 0.7f}));
    EXPECT_EQ(node->scaleX(), 1.7f);
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->opacity(), 56);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(SceneGraph, ALongFrameSkipsNoStep) {
    Node* node = addNode(root);
    std::vector<float> seenAt;
    const Action hop = act::sequence(
        {act::moveBy(0.1f, {10, 0}), Action{}, act::call([&] { seenAt.push_back(node->position().x); })});
    node->runAction(act::sequence({act::repeat(hop, 2), act::forever(hop)}));
    // One frame spans four hops of 0.1 s, two from repeat and two from forever, with 0.05 s going
    // into a fifth. Time left over has to pass from step to step, and each call sees the node
    // where its own hop ended. The empty action between them is passed over.
    step(0.45f);
    EXPECT_EQ(seenAt, (std::vector<float>{10, 20, 30, 40}));
}

TEST_F(SceneGraph, ACallbackMayStopItsOwnActionOrDestroyItsNode) {
    bool wentOn = false;
    const auto then = act::call([&] { wentOn = true; });
    Node* stopped = addNode(root);
    // The call stops the sequence that is running it, so the step after it must not run, in this
    // frame or the next.
    stopped->runAction(act::sequence({act::call([&] { stopped->stopAllActions(); }), then}));
    const Weak<Node> removed = addNode(root);
    removed->runAction(act::sequence({act::removeSelf(), then}));

    step(0.1f, 2);
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(removed);
}

TEST_F(SceneGraph, ANodeThatRemovesItselfFromAHookHidesNoSibling) {
    struct Quitter : Node {
        void onEnter() override { quitAt("enter"); }
        void layOut() override { quitAt("layout"); }
        void onExit() override { quitAt("exit"); }
        void quitAt(std::string_view hook) {
            // The views point at string literals, so they stay valid in the set.
            heard.insert(hook);
            if (hook == name())
                removeFromParent();
        }
        std::set<std::string_view> heard;
    };
    const auto group = make<Node>();
    // An unnamed node follows each one that quits. It is the one a walk would miss if the child
    // list closed up under it. No hook has an empty name, so these three stay to the end.
    for (const char* hook : {"enter", "", "layout", "", "exit", ""}) {
        auto* node = create<Quitter>();
        node->setName(hook);
        group->addChild(node);
    }
    // Entering, laying out and leaving follow in turn, each with one node removing itself midway.
    // The Ptr keeps the group for the checks after it has left the scene.
    root->addChild(group);
    root->layOutTree();
    group->removeFromParent();

    ASSERT_EQ(group->children().size(), 3u);
    for (Node* node : group->children())
        EXPECT_EQ(static_cast<Quitter*>(node)->heard.size(), 3u);
}

} // namespace
