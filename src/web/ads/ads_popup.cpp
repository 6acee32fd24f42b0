#include "web/ads/ads_popup.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/widgets/image_view.h"

#include <algorithm>
#include <limits>

namespace crosspromotion {
namespace {

namespace act = engine::act;
using engine::TouchPhase;

constexpr std::uint8_t shadeOpacity = 150;
constexpr std::uint8_t pressedOpacity = 150;
constexpr float maxScreenShare = 0.9f;
constexpr float buttonRadius = 32;
constexpr float openingDelay = 0.05f;
constexpr float fadeSeconds = 0.5f;
constexpr float pressSeconds = 0.2f;

void bindButton(engine::Widget& button, std::function<void()> onRelease) {
    button.setTouchEnabled(true);
    button.setTouchListener([onRelease = std::move(onRelease)](engine::Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Moved)
            return;
        sender->stopAllActions();
        sender->runAction(
            act::fadeTo(pressSeconds, phase == TouchPhase::Began ? pressedOpacity : engine::opaque));
        if (phase == TouchPhase::Ended)
            onRelease();
    });
}

} // namespace

AdsPopup::AdsPopup(std::function<void()> onClicked, std::function<void()> onClosed)
    : onClicked_(std::move(onClicked)), onClosed_(std::move(onClosed)) {
    setName("advertisement");
    setCascadeOpacity(true);
    setBackgroundColor(engine::black, shadeOpacity);
    setTouchEnabled(true);
}

void AdsPopup::showOver(engine::Node& scene, const std::string& picturePath) {
    pauseTree(scene);
    setContentSize(scene.contentSize());
    const engine::Vec2 center = contentSize().center();

    // Every advertisement has the same file, so the texture of the last one must go first.
    engine::Texture::purgeUnused();
    picture_ = addPicture("picture", picturePath, center);
    picture_->setScale(std::min({1.0f, maxScreenShare * width() / std::max(picture_->width(), 1.0f),
                                 maxScreenShare * height() / std::max(picture_->height(), 1.0f)}));

    // On the picture's right corners, but never off the screen or on top of each other.
    const auto shown = picture_->boundsInParent().size();
    const float right = std::min(shown.width / 2, center.x - buttonRadius);
    const float top = std::max(std::min(shown.height / 2, center.y - buttonRadius), buttonRadius);
    closeButton_ = addPicture("close", "crosspromotion/no.png", center + engine::Vec2{right, top});
    acceptButton_ = addPicture("accept", "crosspromotion/yes.png", center + engine::Vec2{right, -top});

    scene.addChild(this, std::numeric_limits<int>::max());
    setOpacity(0);
    runAction(act::sequence(
        {act::delay(openingDelay), act::fadeIn(fadeSeconds), act::call([this] { bindTouches(); })}));
}

void AdsPopup::onExit() {
    Layout::onExit();
    for (const auto& node : std::exchange(__listScheduled__, {})) {
        if (node)
            node->resume();
    }
    onClosed_();
}

void AdsPopup::pauseTree(engine::Node& node) {
    if (node.running()) {
        node.pause();
        __listScheduled__.emplace_back(&node);
    }
    for (auto* child : node.drawOrder())
        pauseTree(*child);
}

engine::Widget* AdsPopup::addPicture(const char* name, const std::string& path, engine::Vec2 center) {
    auto* picture = engine::create<engine::ImageView>();
    picture->setName(name);
    picture->loadTexture(path);
    picture->setPosition(center);
    addChild(picture);
    return picture;
}

void AdsPopup::bindTouches() {
    bindButton(*closeButton_, [this] { close(); });
    bindButton(*acceptButton_, onClicked_);
    picture_->setTouchEnabled(true);
    picture_->setTouchListener([this](engine::Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            onClicked_();
    });
}

void AdsPopup::close() {
    setEnabled(false);
    runAction(act::sequence({act::fadeOut(fadeSeconds), act::removeSelf()}));
}

} // namespace crosspromotion
