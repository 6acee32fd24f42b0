// What a node does in a frame: actions, jobs, layout and drawing.
#include "platform/engine/scene/node.h"

#include "platform/engine/actions/action_runner.h"
#include "platform/engine/core/scheduler.h"

namespace engine {
namespace {

constexpr std::string_view updateKey = "node_update";

std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // 255 leaves the other factor unchanged; 128 with 128 gives 16384 / 255, cut to 64.
    return static_cast<std::uint8_t>(a * b / 255);
}

Color modulate(Color a, Color b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

} // namespace

void Node::runAction(const Action& action, int tag) {
    if (!actions_)
        actions_ = make<ActionRunner>(*this);
    actions_->run(action, tag);
}

void Node::stopAction(int tag) {
    if (actions_)
        actions_->stop(tag);
}

void Node::stopAllActions() {
    if (actions_)
        actions_->stopAll();
}

size_t Node::runningActionCount() const {
    return actions_ ? actions_->count() : 0;
}

void Node::schedule(std::string_view key, std::function<void(float)> everyFrame) {
    scheduleEvery(key, 0, std::move(everyFrame));
}

void Node::scheduleEvery(std::string_view key, float interval, std::function<void(float)> job) {
    scheduler().every(this, key, interval, std::move(job));
    hasJobs_ = true;
    // A job scheduled while the node is out of the scene or paused is thereby held until it runs
    // again.
    syncJobs();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> job) {
    scheduler().after(this, key, delay, std::move(job));
    hasJobs_ = true;
    syncJobs();
}

void Node::scheduleUpdate() {
    // The job captures a raw pointer, which holds because the destructor cancels all jobs of the
    // node.
    schedule(updateKey, [this](float dt) { update(dt); });
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().has(this, key);
}

void Node::unschedule(std::string_view key) {
    scheduler().cancel(this, key);
}

void Node::unscheduleAll() {
    // The flag stays set after single jobs end or are cancelled, so it means only that the
    // scheduler may know this node. While false, it spares the call.
    if (std::exchange(hasJobs_, false))
        scheduler().cancelAll(this);
}

void Node::pause() {
    paused_ = true;
    syncJobs();
}

void Node::resume() {
    paused_ = false;
    syncJobs();
}

void Node::syncJobs() {
    if (hasJobs_)
        scheduler().setPaused(this, !running());
}

void Node::update(float dt) {
    // By index with the size read anew, since an update may add components or remove them all.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->update(dt);
}

void Node::layOutTree() {
    if (!visible_)
        return;
    // Before the walk, so that nodes which layOut adds are laid out in the same frame.
    layOut();
    forEachBelow([](Node& node) { node.layOutTree(); });
}

std::uint8_t Node::displayedOpacity() const {
    // Follows the rule of drawContents: a part inherits in any case, a child only if its parent
    // cascades.
    const bool inherits = parent_ && (isPart_ || parent_->cascadesOpacity_);
    return inherits ? modulate(opacity_, parent_->displayedOpacity()) : opacity_;
}

void Node::visit(Canvas& canvas, const DrawState& inherited) {
    if (!visible_ || scale_.x == 0 || scale_.y == 0)
        return;
    drawContents(canvas,
                 {inherited.transform * toParentTransform(), modulate(color_, inherited.color),
                  modulate(opacity_, inherited.opacity), globalZ_ != 0 ? globalZ_ : inherited.globalZ});
}

void Node::drawContents(Canvas& canvas, const DrawState& state) {
    // White and opaque are the neutral factors of modulate, so without cascading a child keeps its
    // own values. Transform and global z are handed down regardless.
    const DrawState forChildren{state.transform, cascadesColor_ ? state.color : white,
                                cascadesOpacity_ ? state.opacity : opaque, state.globalZ};
    const auto& order = drawOrder();
    const auto visitNext = [&](Node* node) { node->visit(canvas, node->isPart_ ? state : forChildren); };

    // The draw order has negative children first, then parts by rising z, then the rest, so one
    // split suffices. With a child at -2, parts at -1 and 1 and a child at 0, the first two go
    // under the node's own picture.
    const auto front = std::ranges::find_if(order, [](const Node* node) { return node->localZ_ >= 0; });
    std::for_each(order.begin(), front, visitNext);
    draw(canvas, state);
    std::for_each(front, order.end(), visitNext);
}

} // namespace engine
