#include "ui/widgets/image_view.h"

#include "app/atlas_cache.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "platform/engine/input/events.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/sprite.h"

#include <algorithm>

using engine::Image;

namespace {

constexpr std::string_view queuedJob = "queued_set_image";
constexpr int bytesPerPixel = 4;
constexpr int alphaByte = 3;

/// The seconds of frame time that the waiting views must spend together before the next one is drawn.
float queueBudget = 0;
constexpr float costOfPicture = 1;

size_t offsetOf(const Image& image, int x, int y) {
    return (static_cast<size_t>(y) * image.width + x) * bytesPerPixel;
}

/// The picture around its centre: cropped where it is larger, transparent where it is smaller.
Image centered(const Image& picture, int width, int height) {
    Image result{width, height};
    result.pixels.resize(offsetOf(result, 0, height));
    const int shiftX = (width - picture.width) / 2;
    const int shiftY = (height - picture.height) / 2;
    const int left = std::max(shiftX, 0);
    const int rowBytes = std::min(width, picture.width) * bytesPerPixel;
    for (int y = std::max(shiftY, 0); y < std::min(height, picture.height + shiftY); ++y)
        std::copy_n(picture.pixels.data() + offsetOf(picture, left - shiftX, y - shiftY), rowBytes,
                    result.pixels.data() + offsetOf(result, left, y));
    return result;
}

void cutToCircle(Image& image) {
    const engine::Vec2 center{image.width / 2.0f, image.height / 2.0f};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float inside = center.x - engine::distance({x + 0.5f, y + 0.5f}, center);
            std::uint8_t& alpha = image.pixels[offsetOf(image, x, y) + alphaByte];
            alpha = static_cast<std::uint8_t>(alpha * std::clamp(inside + 0.5f, 0.0f, 1.0f));
        }
    }
}

} // namespace

CustomUIImageView* CustomUIImageView::create() {
    return engine::createAndInit<CustomUIImageView>();
}

void CustomUIImageView::setSpriteFrame(engine::SpriteFrame* frame) {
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
        // The picture keeps its own pixels: a shipped one is as dense as the atlas, any other has one to a
        // unit.
        const float density = engine::files::isShipped(path) ? reserved->texture()->pixelsPerUnit() : 1;
        const int width = static_cast<int>(reserved->rect().width * density);
        const int height = static_cast<int>(reserved->rect().height * density);
        const bool redrawn = redraw || picture->width > width || picture->height > height;
        engine::Rect area = reserved->rect();
        if (redrawn) {
            picture = centered(*picture, width, height);
            if (clipCircle_)
                cutToCircle(*picture);
        } else {
            area = {area.x, area.y, picture->width / density, picture->height / density};
        }

        engine::log::debug("update texture");
        reserved->texture()->write(area, *picture);
        engine::log::debug("update texture finish");
        setSpriteFrame(reserved);
        if (redrawn)
            redrawOnForeground(path);
    }
    if (done)
        done();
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
        if (lastOffscreenSource_.empty())
            return;
        const engine::Size size = contentSize();
        doSetImage(std::string(lastOffscreenSource_), true, false, {});
        setContentSize(size);
    });
}

void CustomUIImageView::queueImage(const std::string& path, bool redraw, Done done) {
    schedule(queuedJob, [this, path, redraw, done = std::move(done)](float dt) {
        queueBudget -= dt;
        if (queueBudget > 0)
            return;
        queueBudget += costOfPicture;
        unschedule(queuedJob);
        doSetImage(path, redraw, true, done);
    });
}
