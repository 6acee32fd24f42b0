#include "shell/app_delegate.h"

#include "app/app_configuration.h"
#include "app/device_info.h"
#include "app/user_cache.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/input/events.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/render/texture.h"
#include "services/rate/rate_controller.h"
#include "shell/game_families.h"
#include "shell/root_view_controller.h"
#include "shell/shell_screens.h"
#include "ui/ui_parser.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr float designWidth = 1200;
constexpr float frameInterval = 1.0f / 60;
constexpr float sizeTolerance = 0.016f;
constexpr int layoutPasses = 4;

struct Picture {
    const char* path;
    /// The largest and the smallest scale at which it shows.
    float scale = 1;
    float smallest = scale;
};

/// What the loading screen shows: of the atlas, also the small turning mark.
constexpr Picture firstPictures[] = {{"images/room.png", 2},
                                     {"images/entrance/drum.png"},
                                     {"images/entrance/emblem.png"},
                                     {"pack/ui.png", 1, 0.55f}};

/// False when the string table that the settings start from is missing or damaged.
bool loadSettings() {
    try {
        app_configuration::setup();
    } catch (const std::out_of_range&) {
        return false;
    }
    app_configuration::__PACKAGE_NAME__ = DeviceInfo::getPackageName();
    game_model::load_user_cache();
    return true;
}

bool openWindow(engine::Size size) {
    // Decoded while OpenGL starts, which takes longer. Not sooner: the OpenGL libraries load while the
    // display is reached, which takes longer beside threads that fill memory.
    const auto prefetch = [size] {
        const float pixelsPerUnit = size.width / designWidth;
        for (const auto& [path, scale, smallest] : firstPictures) {
            if (engine::files::exists(path))
                engine::Texture::prefetch(path, smallest * pixelsPerUnit, scale * pixelsPerUnit);
        }
    };
    return engine::mainLoop().openWindow("Kavrel5", size, prefetch);
}

bool failForMissingData() {
    engine::log::error("The client's data is missing from {}", engine::files::dataRoot());
    return false;
}

void fill(engine::Node* node, engine::Size size) {
    node->setContentSize(size);
    node->setAnchor(engine::centerAnchor);
    node->setPosition(size.center());
}

void fitToWindow(engine::Node* rootNode, engine::Node* rootView) {
    const engine::Size size = engine::mainLoop().visibleSize();
    rootNode->parent()->setContentSize(size);
    fill(rootNode, size);
    fill(rootView, size);
    UIParser::refreshAllViewConstraint(layoutPasses);
}

void resizeWatcher(engine::Node* rootNode, engine::Node* rootView) {
    const engine::Size size = engine::mainLoop().visibleSize();
    if (std::abs(size.width - rootNode->width()) > sizeTolerance ||
        std::abs(size.height - rootNode->height()) > sizeTolerance)
        fitToWindow(rootNode, rootView);
}

} // namespace

bool AppDelegate::onLaunched() {
    games::registerFamilies();
    // A test may have installed stand-ins already.
    if (!navigation::installed())
        navigation::install(std::make_unique<ShellScreens>());
    auto& loop = engine::mainLoop();
    for (const char* folder : {"data/", "graphics/", "layout/"})
        engine::files::addSearchPath(folder);
    if (!loop.window() && !openWindow(windowSize_))
        return false;
    loop.setFrameInterval(frameInterval);
    loop.setDesignWidth(designWidth);
    if (!loadSettings())
        return failForMissingData();
    // Counted once the first pictures show, since storing the count waits for the disk.
    loop.inSpareTime([] { RateController::openApp(); });

    // The scene runs from the start: constraints hold only for views that are in it.
    engine::Node* scene = loop.createScene();
    auto* rootNode = engine::create<engine::Node>();
    scene->addChild(rootNode);
    loop.runScene(scene);

    root_ = engine::Ptr(RootViewController::create()).detach();
    if (!root_)
        return failForMissingData();
    engine::Node* rootView = root_->getView();
    rootNode->addChild(rootView);
    root_->onLinked();
    rootNode->schedule("resize", [rootNode, rootView](float) { resizeWatcher(rootNode, rootView); });
    fitToWindow(rootNode, rootView);
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::mainLoop().stopAnimation();
}

void AppDelegate::onEnterForeground() {
    engine::mainLoop().startAnimation();
    engine::events::dispatch("enter_foreground");
}
