/*
 * Records the server's messages through a filter on its tap, mixes them into a script, and sends
 * them back one at a time with random gestures between. Recording, damaging and passing through
 * all use the same filter, so starting one ends the other. `dice_` decides both script and
 * gestures, so adding or moving a draw changes what every seed does. Each `harass` notes the live
 * objects in `seen_`, which `expectNoLeaks` later checks and empties.
 */
#include "scenarios/faults/damage_scenario.h"

#include "scenarios/faults/garbler.h"

#include <cstdlib>
#include <set>
#include <string>

namespace test {

std::vector<std::uint32_t> DamageScenario::seeds() {
    std::uint32_t first = 1;
    std::uint32_t last = defaultSeeds;
    if (const char* asked = std::getenv("KAVREL5_TEST_SEEDS")) {
        const std::string range = asked;
        const auto dash = range.find('-');
        first = static_cast<std::uint32_t>(std::stoul(range.substr(0, dash)));
        last = dash == std::string::npos ? first
                                         : static_cast<std::uint32_t>(std::stoul(range.substr(dash + 1)));
    }
    std::vector<std::uint32_t> all;
    for (std::uint32_t seed = first; seed <= last; ++seed)
        all.push_back(seed);
    return all;
}

void DamageScenario::reseed(std::uint32_t seed, std::string_view name) {
    dice_ = Dice(seed, name);
    server().dice().seed(seed);
}

void DamageScenario::recordInto(std::vector<kit::Message>& into) {
    // The filter holds a reference, so `into` has to outlive it or the next `setFilter`.
    server().tap().setFilter([&into](kit::Message message) {
        if (message.action == kit::action::extension || message.action == kit::action::publicMessage)
            into.push_back(message);
        return std::vector{std::move(message)};
    });
}

void DamageScenario::damageFromNowOn() {
    server().tap().setFilter(Garbler(dice_));
}

std::deque<const kit::Message*>
DamageScenario::script(const std::vector<kit::Message>& replies,
                       const std::vector<const std::vector<kit::Message>*>& all) {
    std::map<std::string, std::vector<const kit::Message*>> kinds;
    // The script points into the recorded vectors, so they must not change until it has been said.
    for (const auto* recorded : all) {
        for (const kit::Message& reply : *recorded)
            kinds[practice::Tap::nameOf(reply)].push_back(&reply);
    }
    std::deque<const kit::Message*> said;
    if (replies.empty())
        return said;
    for (std::size_t next = 0; next < std::max(replies.size(), leastReplies); ++next) {
        // A kind is drawn first, then one message of it, so a kind heard once comes up as often as
        // one heard a hundred times. These are extras: 40 rounds give about 50 entries.
        if (dice_.oneIn(4)) {
            const auto kind = std::next(kinds.begin(), static_cast<long>(dice_.below(kinds.size())));
            said.push_back(dice_.pick(kind->second));
        }
        said.push_back(&replies[next % replies.size()]);
    }
    return said;
}

void DamageScenario::harass(const kit::Message& reply) {
    session().send(reply.action, reply.params);
    setPace(dice_.oneIn(3) ? slowFrame : frameTime);
    step(static_cast<int>(dice_.below(3)));
    if (dice_.oneIn(3))
        fiddle(dice_);
    watchForLeaks();
}

std::vector<Controller*> DamageScenario::controllers() const {
    std::vector<Controller*> all{root()};
    for (std::size_t next = 0; next < all.size(); ++next)
        std::ranges::copy(all[next]->getSubControllers(), std::back_inserter(all));
    return all;
}

void DamageScenario::watchForLeaks() {
    // Assigning matters: a new object may get the address of a dead one, whose stale handle would
    // otherwise stay.
    for (Controller* part : controllers())
        seen_.insert_or_assign(part, part);
    for (engine::Node* node : nodes())
        seen_.insert_or_assign(node, node);
}

void DamageScenario::expectNoLeaks(std::size_t expected) {
    step(40, slowFrame);
    EXPECT_EQ(controllers().size(), expected);
    for (Controller* part : controllers())
        seen_.erase(part);
    for (engine::Node* node : nodes())
        seen_.erase(node);
    std::multiset<std::string> leaked;
    // Only what has left the trees remains here. Emptying `seen_` lets the next visit start
    // afresh.
    for (const auto& [_, handle] : std::exchange(seen_, {})) {
        if (const engine::Object* alive = handle.get())
            leaked.insert(typeid(*alive).name());
    }
    EXPECT_THAT(leaked, testing::IsEmpty());
}

} // namespace test
