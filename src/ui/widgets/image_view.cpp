/*
 * Shows a picture either as a frame of its own or by copying its pixels into a reserved region of
 * a shared atlas. `setImage` picks the way: without a region it loads a frame, with one it calls
 * `doSetImage` at once or from a scheduled job. `doSetImage` writes a fitting picture straight
 * into the region, or draws it offscreen first when a redraw is asked for or the picture is too
 * large. Waiting views share one time budget, and the path of the last offscreen picture is kept
 * so that it can be drawn again on return to the foreground.
 */
#include "ui/widgets/image_view.h"

#include "app/atlas_cache.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/input/events.h"
#include "platform/engine/render/clip_node.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/render/shape.h"
#include "platform/engine/render/sprite.h"

#include <cmath>

using engine::Image;
using engine::Size;

namespace {

constexpr std::string_view queuedJob = "queued_set_image";
constexpr const char* offscreenName = "cache_preserve_image.png";
constexpr int circleSegments = 45;

/// The seconds of frame time that the waiting views must spend together before the next one is drawn.
float queueBudget = 0;
constexpr float costOfPicture = 1;

/// A circle as wide as `size`, through which its children show.
engine::Node* circularWindow(Size size) {
    engine::log::debug("test clip circle");
    auto* window = engine::create<engine::ClipNode>(
        engine::Shape::circle(size.center(), size.width / 2, circleSegments));
    window->setContentSize(size);
    return window;
}

} // namespace

CustomUIImageView* CustomUIImageView::create() {
    return engine::createAndInit<CustomUIImageView>();
}

void CustomUIImageView::setSpriteFrame(engine::SpriteFrame* frame) {
    // Another frame ends the redrawing on foreground; whoever draws offscreen must record the path
    // after this call.
    lastOffscreenSource_.clear();
    setFrame(frame);
    if (frame)
        setContentSize(frame->size());
}

void CustomUIImageView::setBlendFunc(engine::Blend blend) {
    sprite()->setBlend(blend);
}

void CustomUIImageView::setPreserve(std::string atlas, std::string frame) {
    preserveAtlas_ = std::move(atlas);
    preserveFrame_ = std::move(frame);
}

void CustomUIImageView::setImage(const std::string& path, bool redraw, bool queued, Done done) {
    // A picture that still waits must not come to cover this newer one.
    unschedule(queuedJob);
    if (!region()) {
        // Both names are set but the lookup found nothing: they are dropped, so later calls load
        // frames without searching the atlas again.
        if (!preserveAtlas_.empty() && !preserveFrame_.empty())
            setPreserve({}, {});
        setSpriteFrame(engine::SpriteFrame::load(path));
        if (done)
            done();
    } else if (queued) {
        queueImage(path, redraw, std::move(done));
    } else {
        doSetImage(path, redraw, false, done);
    }
}

void CustomUIImageView::doSetImage(const std::string& path, bool redraw, bool, const Done& done) {
    engine::SpriteFrame* reserved = region();
    if (auto picture = reserved ? Image::load(path) : std::nullopt) {
        const float density = engine::files::isShipped(path) ? engine::shippedPixelsPerUnit : 1;
        const Size size{picture->width / density, picture->height / density};
        const Size room = reserved->size();
        // For a region of 100 x 100, a picture of 80 x 60 is written directly if `redraw` is
        // false. One of 120 x 60 always goes offscreen and loses 10 on the left and right.
        if (!redraw && size.width <= room.width && size.height <= room.height) {
            writeInto(*reserved, *picture, size);
        } else {
            // Rounded down so that the copy cannot reach past the region: 64.5 becomes 64.
            const Size whole{std::floor(room.width), std::floor(room.height)};
            auto* texture = engine::create<engine::Texture>(std::move(*picture), density);
            writeInto(*reserved, drawOffscreen(texture, whole, reserved->texture()->pixelsPerUnit()), whole);
            // Must follow `writeInto`, whose `setSpriteFrame` clears the recorded path.
            redrawOnForeground(path);
        }
    }
    if (done)
        done();
}

Image CustomUIImageView::drawOffscreen(engine::Texture* picture, Size size, float pixelsPerUnit) {
    auto* sprite = engine::create<engine::Sprite>(
        engine::create<engine::SpriteFrame>(picture, engine::Rect::of(picture->size())));
    sprite->setPosition(size.center());
    engine::Node* root = clipCircle_ ? circularWindow(size) : engine::create<engine::Node>();
    root->addChild(sprite);

    // Drawn at the density of the region's texture, so that the pixels match those they replace.
    engine::RenderTexture target(size, pixelsPerUnit);
    target.draw(*root);
    Image drawn = target.toImage();

    // The region is filled from `drawn` and not from the file, which every running client writes to.
    const std::string file = engine::files::writableDirectory() + offscreenName;
    offscreenFile_ = drawn.savePng(file) ? file : "";
    return drawn;
}

void CustomUIImageView::writeInto(engine::SpriteFrame& reserved, const Image& picture, Size size) {
    engine::log::debug("update texture");
    reserved.texture()->write({reserved.rect().x, reserved.rect().y, size.width, size.height}, picture);
    engine::log::debug("update texture finish");
    setSpriteFrame(&reserved);
}

engine::SpriteFrame* CustomUIImageView::region() const {
    if (preserveAtlas_.empty() || preserveFrame_.empty())
        return nullptr;
    return atlas_cache::findSpriteFrame(preserveAtlas_, preserveFrame_);
}

void CustomUIImageView::redrawOnForeground(const std::string& path) {
    lastOffscreenSource_ = path;
    if (std::exchange(hearsForeground_, true))
        return;
    engine::events::listen(this, "enter_foreground", [this] {
        if (lastOffscreenSource_.empty() || frame() != region())
            return;
        const Size size = contentSize();
        // The path is copied because `doSetImage` clears `lastOffscreenSource_` on its way and
        // still needs the path afterwards to record it again. It also sets the region's size,
        // hence the size restored below.
        doSetImage(std::string(lastOffscreenSource_), true, false, {});
        setContentSize(size);
    });
}

void CustomUIImageView::queueImage(const std::string& path, bool redraw, Done done) {
    schedule(queuedJob, [this, path, redraw, done = std::move(done)](float dt) {
        engine::wantFrame();
        // Each waiting view takes off its own `dt`: ten views at 0.02 seconds a frame use up 0.2
        // per frame, so a picture is drawn about every fifth frame.
        queueBudget -= dt;
        if (queueBudget > 0)
            return;
        queueBudget += costOfPicture;
        // Ends the job before drawing; otherwise a new picture queued by `done` would be cancelled
        // here.
        unschedule(queuedJob);
        doSetImage(path, redraw, true, done);
    });
}
