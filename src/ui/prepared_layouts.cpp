/*
 * Parses layout files ahead of need and hands each finished tree over once. `prepare` discards
 * earlier results, stores the file list and queues `build`, which puts the parsed trees into the
 * shared `State`, where `take` finds them by file name. A queued `build` acts only if its round is
 * still the current one.
 */
#include "ui/prepared_layouts.h"

#include "platform/engine/loop/main_loop.h"
#include "ui/dismantle.h"
#include "ui/ui_parser.h"

#include <algorithm>
#include <utility>

namespace prepared_layouts {
namespace {

struct Prepared {
    std::string file;
    engine::Ptr<engine::Node> tree;
};

struct State {
    std::vector<std::string> waiting;
    std::vector<Prepared> built;
    /// Counts the calls to `forget`, so that a job from before one does nothing.
    unsigned round = 0;
    bool building = false;
    std::vector<std::string>* recording = nullptr;
};

State& state() {
    static auto* const kept = new State;
    return *kept;
}

void build(unsigned round) {
    State& s = state();
    if (round != s.round)
        return;
    // While this is set, `take` returns null and `noteFile` records nothing, so what the parser
    // asks for during the loop neither uses up a prepared tree nor shows up in the recording.
    s.building = true;
    for (std::string& file : std::exchange(s.waiting, {})) {
        engine::Ptr<engine::Node> tree = UIParser::parse(file);
        s.built.push_back({std::move(file), std::move(tree)});
    }
    s.building = false;
}

} // namespace

void prepare(std::vector<std::string> files) {
    forget();
    State& s = state();
    s.waiting = std::move(files);
    if (!s.waiting.empty())
        engine::mainLoop().inSpareTime([round = s.round] { build(round); });
}

engine::Node* take(const std::string& file) {
    State& s = state();
    if (s.building)
        return nullptr;
    const auto found = std::ranges::find(s.built, file, &Prepared::file);
    if (found == s.built.end())
        return nullptr;
    engine::Node* tree = found->tree.get();
    // The erase below drops the list's owning pointer, so the tree has to be kept alive first, or
    // the returned pointer could dangle.
    tree->keepForFrame();
    s.built.erase(found);
    return tree;
}

bool waits(const std::string& file) {
    return std::ranges::find(state().built, file, &Prepared::file) != state().built.end();
}

void forget() {
    State& s = state();
    ++s.round;
    s.waiting.clear();
    std::vector<engine::Ptr<engine::Node>> trees;
    for (Prepared& prepared : std::exchange(s.built, {}))
        trees.push_back(std::move(prepared.tree));
    ui::dismantleLater(std::move(trees));
}

void record(std::vector<std::string>* into) {
    state().recording = into;
}

void noteFile(const std::string& file) {
    if (State& s = state(); s.recording && !s.building)
        s.recording->push_back(file);
}

} // namespace prepared_layouts
