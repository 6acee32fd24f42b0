#include "platform/engine/actions/action_runner.h"

#include "platform/engine/scene/node.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Frame times that should add up to a duration fall short of it by rounding.
constexpr double timeTolerance = 1e-5;

std::uint64_t currentPass = 0;

std::vector<Ptr<ActionRunner>>& busyRunners() {
    static auto* runners = new std::vector<Ptr<ActionRunner>>;
    return *runners;
}

} // namespace

void ActionRunner::run(const Action& action, int tag) {
    if (!action)
        return;
    runs_.push_back(std::make_unique<Run>(Run{action, tag, currentPass}));
    if (!std::exchange(listed_, true))
        busyRunners().emplace_back(this);
}

void ActionRunner::stop(int tag) {
    for (const auto& run : runs_)
        run->over |= run->tag == tag;
}

void ActionRunner::stopAll() {
    for (const auto& run : runs_)
        run->over = true;
}

size_t ActionRunner::count() const {
    return static_cast<size_t>(std::ranges::count(runs_, false, &Run::over));
}

void ActionRunner::advanceAll(float dt) {
    ++currentPass;
    // Runners that become busy meanwhile enter the emptied list.
    for (Ptr<ActionRunner>& runner : std::exchange(busyRunners(), {})) {
        runner->advance(dt);
        runner->listed_ = !runner->runs_.empty();
        if (runner->listed_)
            busyRunners().push_back(std::move(runner));
    }
}

double ActionRunner::stillForAll() {
    double still = std::numeric_limits<double>::infinity();
    for (const Ptr<ActionRunner>& runner : busyRunners())
        still = std::min(still, runner->stillFor());
    return still;
}

double ActionRunner::stillFor() const {
    double still = std::numeric_limits<double>::infinity();
    // The node is alive for as long as a run is not over.
    if (count() == 0 || !node_.running())
        return still;
    const bool shown = node_.visibleInScene();
    for (const auto& run : runs_) {
        // One that has yet to start takes its first step in the next frame.
        if (!run->over && (shown || !run->action.ownOnly()))
            still =
                std::min({still, run->playback ? run->playback->stillFor(node_, run->elapsed, shown) : 0.0,
                          run->action.duration() - run->elapsed});
    }
    return std::max(still, 0.0);
}

void ActionRunner::advance(float dt) {
    // The node is alive for as long as a run is not over.
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& run = *runs_[i];
        if (!run.over && run.startedInPass != currentPass && node_.running())
            step(run, dt);
    }

    // Ended runs die outside the list, since what their callbacks hold may come back here as it goes.
    std::vector<std::unique_ptr<Run>> ended;
    for (auto& run : runs_) {
        if (run->over)
            ended.push_back(std::move(run));
    }
    std::erase(runs_, nullptr);
}

void ActionRunner::step(Run& run, float dt) {
    const Ptr<Node> keep = &node_;
    const Playback::Stage stage{node_, run.over};
    if (!run.playback)
        run.playback = run.action.start(node_);
    run.elapsed += dt;
    if (run.elapsed + timeTolerance < run.action.duration()) {
        run.playback->seek(stage, run.elapsed);
        return;
    }
    run.playback->finish(stage);
    run.over = true;
}

} // namespace engine
