/*
 * Tests how controllers are linked and dismantled, and how Observer delivers to its destinations.
 * Each Probe writes what happens to it into the shared diary as a mark and its name, and the tests
 * compare the order of the entries. A probe's reaction runs inside a callback, so a test can
 * change the tree or the list of destinations while it is being walked.
 */
#include "app/controller.h"

#include "platform/engine/core/scheduler.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::vector<std::string> diary;

struct Probe : Controller {
    explicit Probe(std::string name) : name(std::move(name)) {}

    // Writes directly instead of through note, so that being linked does not use up the reaction.
    void onLinked() override { diary.push_back("+" + name); }
    void onRemove() override { note("-"); }
    void listen(Observer*, engine::Object*) override { note("?"); }
    void update(float) override { note("~"); }

    void note(const char* mark) {
        // The reaction is taken out before it runs, so one that leads back to this probe does not
        // start again. The probe has to survive it, since its name is read afterwards.
        if (const auto once = std::exchange(reaction, {}))
            once();
        diary.push_back(mark + name);
    }

    std::string name;
    std::function<void()> reaction;
};

// Once the local pointer is gone, the parent's reference keeps the child alive, so the result is
// valid only while the child stays linked.
Probe* addProbe(Controller* parent, const char* name) {
    const auto child = engine::make<Probe>(name);
    parent->addSubController(child);
    return child;
}

TEST(Controller, LinksOnceAndIgnoresStrangers) {
    const auto root = engine::make<Probe>("root");
    const auto stranger = engine::make<Probe>("stranger");
    Probe* child = addProbe(root, "child");
    root->addSubController(child);
    // The stranger is not the child's parent and has none itself, so neither of these calls may
    // change anything.
    stranger->removeSubController(child, true);
    stranger->removeSelf(true);
    EXPECT_THAT(diary, ElementsAre("+child"));
    // The second addSubController must not have taken another reference.
    EXPECT_EQ(child->referenceCount(), 1);
    child->removeSelf(false);
}

TEST(Controller, DismantlesDeepestAndLatestFirstAndFreesAtTheEndOfTheFrame) {
    const auto root = engine::make<Probe>("root");
    Probe* screen = addProbe(root, "screen");
    addProbe(screen, "first");
    Probe* second = addProbe(screen, "second");
    const engine::Weak<Probe> inner = addProbe(second, "inner");
    // If dismantling left the update scheduled, the scheduler call below would add "~inner" to the
    // diary.
    inner->scheduleUpdate();
    EXPECT_EQ(inner->getRoot(), root.get());
    // Asks for the same removal again from the middle of it; each controller must still be
    // dismantled once.
    inner->reaction = [&] { screen->removeSelf(true); };

    diary.clear();
    screen->removeSelf(true);
    // The weak pointer still holds here, as the controllers are released through the pool, which
    // is drained next.
    EXPECT_TRUE(inner);
    engine::drainReleasePool();
    engine::scheduler().update(1);
    EXPECT_FALSE(inner);
    EXPECT_EQ(root->referenceCount(), 1);
    EXPECT_THAT(diary, ElementsAre("-inner", "-second", "-first", "-screen"));
}

TEST(Observer, ReachesEverybodyWhileDestinationsComeAndGo) {
    Observer sender;
    auto leaver = engine::make<Probe>("leaver");
    const auto next = engine::make<Probe>("next");
    const auto removed = engine::make<Probe>("removed");
    const auto late = engine::make<Probe>("late");
    // next is added twice, but the diary has it once.
    for (Probe* probe : {leaver.get(), next.get(), removed.get(), next.get()})
        sender.addDestination(probe, true);

    const engine::Weak<Probe> watched = leaver.get();
    // Runs while the sender is delivering to the first destination. One that has not had its turn
    // is removed and must not be reached, and one added now must still be.
    leaver->reaction = [&] {
        sender.removeDestination(leaver);
        // Gives up the test's own reference, so only the sender can keep the probe alive until its
        // callback ends.
        leaver = nullptr;
        EXPECT_TRUE(watched);
        sender.removeDestination(removed);
        sender.addDestination(late, true);
    };
    const auto message = engine::make<engine::Object>();
    // detach hands over a reference of its own for sendData to release; the 1 at the end is the
    // one that message holds.
    sender.sendData(engine::Ptr(message).detach(), true);
    EXPECT_THAT(diary, ElementsAre("?leaver", "?next", "?late"));
    EXPECT_FALSE(watched);
    EXPECT_EQ(message->referenceCount(), 1);
}

TEST(Observer, SkipsAbandonedAndDestroyedDestinations) {
    Observer sender;
    const auto watched = engine::make<Probe>("watched");
    sender.addDestination(nullptr, true);
    // The sender keeps a reference to this one, but nobody else does, so it counts as abandoned.
    sender.addDestination(engine::make<Probe>("abandoned"), true);
    // No reference is kept here, so the probe is destroyed at the end of this statement while
    // still on the list.
    sender.addDestination(engine::make<Probe>("destroyed"), false);
    sender.addDestination(watched, false);
    sender.sendData(nullptr, false);
    EXPECT_THAT(diary, ElementsAre("?watched"));
}

} // namespace
