/*
 * Tests the helpers that work on engine nodes: tearing down a tree, hit tests, parabolic movement
 * and the sprite pool. Those that need a scene or passing time use an EngineRig, while the
 * movement test calls update on its node directly.
 */
#include "app/app_function.h"
#include "app/movement_component.h"
#include "app/sprite_pool.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/widgets/layout.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(NodeHelpers, NothingOfADestroyedTreeRunsAgain) {
    test::EngineRig rig;
    int runs = 0;
    const Ptr<Node> root = rig.show(create<Node>());
    const Ptr<Node> child = create<Node>();
    root->addChild(child);
    for (Node* node : {root.get(), child.get()}) {
        node->schedule("job", [&](float) { ++runs; });
        node->runAction(act::call([&] { ++runs; }));
        node->addComponent(create<Component>("state"));
    }

    app_function::destroyTree(root);
    app_function::destroyTree(nullptr);
    // Two seconds in which a surviving schedule or action would raise runs.
    rig.step(2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(root->children().empty() && root->components().empty() && child->components().empty());
}

TEST(NodeHelpers, OnlyTouchEnabledWidgetsAreHit) {
    test::EngineRig rig;
    auto* widget = rig.show(create<Layout>());
    widget->setContentSize({100, 100});
    // The point lies inside the widget, so only the touch flag can make this false.
    EXPECT_FALSE(app_function::checkHit(rig.scene(), rig.scene(), {50, 50}));
    widget->setTouchEnabled(true);
    EXPECT_TRUE(app_function::checkHit(rig.scene(), rig.scene(), {50, 50}));
    EXPECT_FALSE(app_function::checkHit(rig.scene(), rig.scene(), {150, 50}));
}

TEST(NodeHelpers, MovementFollowsTheParabolaInAnyNumberOfSteps) {
    auto* node = create<Node>();
    auto* movement = createAndInit<MovementComponent>();
    node->addComponent(movement);
    movement->velocity = {10, 0, 1};
    movement->acceleration = {0, -2, 0};
    // Each step takes the whole update time, so three steps of 1 make t = 3: x = 10 * 3 = 30, y =
    // -2 * 3 * 3 / 2 = -9, depth = 1 * 3. Adding velocity and then position step by step would
    // give -12 for y.
    movement->stepsPerFrame = 3;
    node->update(1);
    EXPECT_EQ(node->position(), (Vec2{30, -9}));
    EXPECT_EQ(node->depth(), 3);
}

TEST(NodeHelpers, APooledSpriteComesBackReset) {
    auto* pool = SpritePool::getInstance();
    auto* sprite = pool->get();
    sprite->setScale(2);
    sprite->setVisible(false);
    pool->push(sprite);
    // The pool must hold its own reference, or the sprite would be gone after this.
    drainReleasePool();

    ASSERT_EQ(pool->get(), sprite);
    EXPECT_TRUE(sprite->visible() && sprite->scaleX() == 1);
    // The only returned sprite is out again, so the pool must give another.
    EXPECT_NE(pool->get(), sprite);
}

} // namespace
