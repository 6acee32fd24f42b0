#pragma once

#include "scenarios/faults/fault_scenario.h"

#include <deque>
#include <map>

namespace test {

/// Says again what the server said on a visit, damaged, between random taps, and watches that nothing is left
/// behind afterwards. KAVREL5_TEST_SEEDS names the seeds to run: one ("7") or a range ("1-60"); without it,
/// the first `defaultSeeds`.
class DamageScenario : public FaultScenario {
protected:
    static constexpr std::uint32_t defaultSeeds = 2;
    /// A visit's few replies are told over and over.
    static constexpr std::size_t leastReplies = 40;

    static std::vector<std::uint32_t> seeds();

    /// Starts a seed: other taps and damage here, and other deals at the server.
    void reseed(std::uint32_t seed, std::string_view name);
    Dice& dice() { return dice_; }

    /// Keeps every reply and chat line from now on at the end of `into`, as it is sent.
    void recordInto(std::vector<kit::Message>& into);
    /// From now on all that the server says is damaged.
    void damageFromNowOn();
    void sayAsItIs() { server().tap().setFilter({}); }

    /// Mostly the replies in order, at least `leastReplies` of them; but rarer ones of `all` get more turns,
    /// and on screens that do not expect them.
    std::deque<const kit::Message*> script(const std::vector<kit::Message>& replies,
                                           const std::vector<const std::vector<kit::Message>*>& all);
    /// Says a reply, lets a few frames pass at either pace, and sometimes does something.
    void harass(const kit::Message& reply);

    /// Every controller in the tree, the root first.
    std::vector<Controller*> controllers() const;
    /// Notes what the trees hold now, to be found gone by `expectNoLeaks`.
    void watchForLeaks();
    /// The trees hold as many controllers as `expected`, and whatever was taken out of them is gone.
    void expectNoLeaks(std::size_t expected);

private:
    Dice dice_{1, ""};
    std::map<const engine::Object*, engine::Weak<engine::Object>> seen_;
};

} // namespace test
