#pragma once

#include "platform/engine/widgets/layout.h"

#include <functional>
#include <string>
#include <vector>

namespace crosspromotion {

/// An advertisement's picture over a scene, which stands still until the popup is gone.
class AdsPopup : public engine::Layout {
public:
    /// `onClosed` runs once the popup has left the scene.
    AdsPopup(std::function<void()> onClicked, std::function<void()> onClosed);

    void showOver(engine::Node& scene, const std::string& picturePath);

protected:
    void onExit() override;

private:
    void pauseTree(engine::Node& node);
    engine::Widget* addPicture(const char* name, const std::string& path, engine::Vec2 center);
    void bindTouches();
    void close();

    std::function<void()> onClicked_;
    std::function<void()> onClosed_;
    /// The nodes whose jobs and actions wait for the popup to go.
    std::vector<engine::Weak<engine::Node>> __listScheduled__;
    engine::Widget* picture_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    engine::Widget* acceptButton_ = nullptr;
};

} // namespace crosspromotion
