#include "ui/dismantle.h"

#include "app/app_function.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/system/memory.h"

#include <memory>

namespace ui {
namespace {

class LeftTrees {
public:
    LeftTrees(std::vector<engine::Ptr<engine::Node>> trees, std::vector<engine::Ptr<Controller>> controllers)
        : trees_(std::move(trees)), controllers_(std::move(controllers)) {}
    LeftTrees(const LeftTrees&) = delete;
    LeftTrees& operator=(const LeftTrees&) = delete;
    ~LeftTrees() { dismantle(); }

    void dismantle() {
        const size_t pooled = engine::releasePoolSize();
        for (const auto& tree : trees_) {
            if (!tree->parent())
                app_function::destroyTree(tree);
        }
        trees_.clear();
        controllers_.clear();
        // Nothing in a frame can reach them any more.
        engine::drainReleasePoolFrom(pooled);
        // The next screen's pictures, which come in its first frames, take blocks of their own from the
        // system rather than these pages, which would otherwise stay held beside them until the next purge.
        engine::memory::giveBackFreed();
    }

private:
    std::vector<engine::Ptr<engine::Node>> trees_;
    std::vector<engine::Ptr<Controller>> controllers_;
};

} // namespace

void dismantleLater(std::vector<engine::Ptr<engine::Node>> trees,
                    std::vector<engine::Ptr<Controller>> controllers) {
    if (trees.empty() && controllers.empty())
        return;
    for (const auto& controller : controllers)
        engine::scheduler().cancelAll(controller.get());
    auto left = std::make_shared<LeftTrees>(std::move(trees), std::move(controllers));
    engine::mainLoop().inSpareTime([left] { left->dismantle(); });
}

} // namespace ui
