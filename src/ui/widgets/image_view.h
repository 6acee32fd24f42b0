#pragma once

#include "platform/engine/render/blend.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/widgets/image_view.h"
#include "ui/custom_ui_data.h"

/// The picture of the "img" tag. It may own a region of a shared atlas, into which `setImage` copies files:
/// a list of avatars then needs no textures of its own and is drawn in one go.
class CustomUIImageView : public engine::ImageView, public CustomUIData, public CustomUIInterface {
public:
    using Done = std::function<void()>;

    static CustomUIImageView* create();
    void attach_node(engine::Node* node) override { addChild(node); }

    /// Shows the frame and takes its size. Null shows nothing and keeps the size.
    void setSpriteFrame(engine::SpriteFrame* frame);
    virtual void setBlendFunc(engine::Blend blend);

    /// Shows a picture file, then calls `done`. Without a reserved region the view takes the picture's size.
    /// With one it takes the region's, and with `redraw` the picture is centred there, unscaled; `queued`
    /// then spreads the copying of many pictures over frames.
    void setImage(const std::string& path, bool redraw = true, bool queued = false, Done done = {});
    /// Copies the picture into the reserved region now.
    void doSetImage(const std::string& path, bool redraw, bool queued, const Done& done);

    /// The reserved region, used when both names are given.
    void setPreserve(std::string atlas, std::string frame);
    const std::string& getPreserveAtlas() const { return preserveAtlas_; }
    const std::string& getPreserveFrame() const { return preserveFrame_; }
    /// Cuts what is redrawn into the region to a circle.
    void setClipCircle(bool clip) { clipCircle_ = clip; }
    /// The full path at which the last redrawn picture was saved; empty when none was.
    const std::string& getOffscreenFile() const { return offscreenFile_; }

private:
    engine::SpriteFrame* region() const;
    /// The picture around its centre: cropped where it is larger, transparent where it is smaller.
    engine::Image drawOffscreen(engine::Texture* picture, engine::Size size, float pixelsPerUnit);
    /// Covers that much of the region, from its origin, and shows the region.
    void writeInto(engine::SpriteFrame& reserved, const engine::Image& picture, engine::Size size);
    void redrawOnForeground(const std::string& path);
    void queueImage(const std::string& path, bool redraw, Done done);

    std::string preserveAtlas_;
    std::string preserveFrame_;
    std::string lastOffscreenSource_;
    std::string offscreenFile_;
    bool clipCircle_ = false;
    bool hearsForeground_ = false;
};
