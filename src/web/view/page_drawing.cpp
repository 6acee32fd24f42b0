/*
 * Gives a page its font metrics, text widths and pictures, and builds nodes from its drawing
 * calls. paint sets the target node and the height, and page.draw then leads to drawText, fillBox
 * and drawPicture, which do nothing while there is no target. Neighbouring pieces of text are
 * joined into one label through run_, which the other drawing calls end. Fonts are handed out as
 * handles into a list that only grows. A picture is first noted as null and filled in when it has
 * come, after which the owner is told to paint again.
 */
#include "web/view/page_drawing.h"

#include "app/app_configuration.h"
#include "platform/engine/render/shape.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/label.h"
#include "web/image_cache.h"
#include "web/view/page_address.h"

#include <algorithm>
#include <cmath>

namespace web {
namespace {

constexpr char readingFont[] = "fontgame/text.otf";
constexpr char boldFont[] = "fontgame/bold.otf";
constexpr int boldWeight = 600;
/// Of the font's size: how far below the baseline an underline lies, and how thick a line is.
constexpr float underlineDrop = 0.1f;
constexpr float lineThickness = 0.07f;
/// The fonts have no italics, so a slanted text leans by this many degrees.
constexpr float italicSlant = 12;

int rounded(float length) {
    return static_cast<int>(std::lround(length));
}

} // namespace

PageDrawing::PageDrawing(const engine::Object* owner, std::function<void()> pictureCame)
    : owner_(owner), pictureCame_(std::move(pictureCame)) {}

PageDrawing::~PageDrawing() = default;

void PageDrawing::paint(Page& page, engine::Node& into, int height) {
    into.removeAllChildren();
    target_ = &into;
    height_ = height;
    // The label of the last paint went with the children removed above, so no new text may
    // continue it.
    run_ = {};
    page.draw();
    // From here on a drawing call finds no target and returns, so the node may go before this
    // object does.
    target_ = nullptr;
    run_ = {};
}

std::uintptr_t PageDrawing::openFont(const PageFont& font, PageFontMetrics& metrics) {
    engine::TextStyle style;
    style.font = font.weight >= boldWeight ? boldFont : readingFont;
    style.size = static_cast<float>(std::max(1, font.size));
    style.outsideText = true;
    engine::Font& face = engine::Font::named(style.font);
    const float em = face.emFor(style.size);
    // An empty text still has the height of a line, which is what the page needs to stack its
    // lines.
    metrics.height = rounded(engine::Label::measure("", style).height);
    metrics.ascent = rounded(face.ascent() * em);
    // The descent is what the ascent leaves of the line: with a height of 24 and an ascent of 18
    // it is 6. Rounding or an odd font cannot make it negative.
    metrics.descent = std::max(0, metrics.height - metrics.ascent);
    metrics.xHeight = rounded(style.size / 2);
    fonts_.push_back({style, metrics, font.italic, font.underline, font.lineThrough});
    // The size after the push is the handle, so the first font gets 1 and 0 stays free for no
    // font.
    return fonts_.size();
}

const PageDrawing::Font* PageDrawing::fontOf(std::uintptr_t handle) const {
    // Handle 1 is entry 0; handle 0 and those beyond the list give null, which the callers take as
    // nothing to measure or draw. The pointer holds only until the next openFont, which may move
    // the list.
    return handle >= 1 && handle <= fonts_.size() ? &fonts_[handle - 1] : nullptr;
}

int PageDrawing::textWidth(std::string_view text, std::uintptr_t font) {
    const Font* face = fontOf(font);
    return face ? rounded(engine::Label::measure(text, face->style).width) : 0;
}

void PageDrawing::place(engine::Node* node, PageBox box) {
    node->setAnchor({0, 0});
    // The page counts y from the top and the node from the bottom: on a page 500 high, a box at y
    // 20 with a height of 30 gets its lower edge at 450.
    node->setPosition({static_cast<float>(box.x), static_cast<float>(height_ - box.y - box.height)});
    target_->addChild(node);
}

void PageDrawing::drawText(std::string_view text, std::uintptr_t font, PageColor color, PageBox box) {
    const Font* face = fontOf(font);
    if (!target_ || !face || text.empty())
        return;
    const auto sameColor = [&color](const PageColor& other) {
        return other.red == color.red && other.green == color.green && other.blue == color.blue &&
               other.alpha == color.alpha;
    };
    // A piece joins the last label only in the same font, colour and row, and where that one
    // ended. One pixel of slack takes up rounded widths: after an end at 100, a piece at 99 or 101
    // still goes on.
    if (run_.label && run_.font == font && sameColor(run_.color) && run_.y == box.y &&
        std::abs(run_.end - box.x) <= 1) {
        run_.label->setText(run_.label->text() + std::string(text));
    } else {
        auto* label = engine::create<engine::Label>(text, face->style);
        label->setColor({color.red, color.green, color.blue});
        label->setOpacity(color.alpha);
        if (face->italic)
            label->setSkew({italicSlant, 0});
        // The label is placed by the height of its font rather than that of the box, so that the
        // baseline agrees with the ascent used for the lines below.
        place(label, {box.x, box.y, box.width, face->metrics.height});
        run_ = {label, font, color, box.y, box.x};
    }
    // Both branches need this: the end is that of the page's box, not of the label, so that
    // rounding does not add up over many pieces.
    run_.end = box.x + box.width;

    // At size 20 this is 1.4, rounded to 1; the lower bound keeps the line of a tiny font from
    // vanishing.
    const int thickness = std::max(1, rounded(face->style.size * lineThickness));
    // fillBox ends the run, so the run is put back after the lines are drawn. Otherwise each
    // underlined piece would need a label of its own.
    const Run kept = run_;
    if (face->underline)
        fillBox({box.x, box.y + face->metrics.ascent + rounded(face->style.size * underlineDrop), box.width,
                 thickness},
                color);
    if (face->lineThrough)
        fillBox({box.x, box.y + face->metrics.ascent - face->metrics.xHeight / 2, box.width, thickness},
                color);
    run_ = kept;
}

void PageDrawing::fillBox(PageBox box, PageColor color) {
    if (!target_ || box.width <= 0 || box.height <= 0 || color.alpha == 0)
        return;
    auto* shape = engine::create<engine::Shape>(
        engine::Size{static_cast<float>(box.width), static_cast<float>(box.height)});
    shape->setColor({color.red, color.green, color.blue});
    shape->setOpacity(color.alpha);
    place(shape, box);
    // Text added to an earlier label would lie beneath this box, so the next piece has to start a
    // new one.
    run_ = {};
}

void PageDrawing::drawPicture(const std::string& address, PageBox box) {
    const auto found = pictures_.find(address);
    if (!target_ || found == pictures_.end() || !found->second || box.width <= 0 || box.height <= 0)
        return;
    auto* sprite = engine::create<engine::Sprite>(found->second.get());
    const engine::Size size = found->second->size();
    // Each side is scaled by itself: a picture of 200 by 100 in a box of 100 by 100 gets 0.5 and
    // 1. The lower bound avoids a division by zero.
    sprite->setScale(static_cast<float>(box.width) / std::max(1.0f, size.width),
                     static_cast<float>(box.height) / std::max(1.0f, size.height));
    place(sprite, box);
    run_ = {};
}

void PageDrawing::loadPicture(const std::string& address) {
    if (!isPageAddress(address) || pictures_.contains(address))
        return;
    // The entry is made before the request, so that a page naming the picture twice asks once. A
    // picture that fails stays null and is not asked for again by this object.
    pictures_[address] = nullptr;
    // The owner's life stands in for that of this object, which the callback uses, so the owner
    // must not outlive it.
    const auto came = engine::whileAlive(owner_, [this, address](bool ok, const std::string& path) {
        engine::SpriteFrame* frame = ok ? engine::SpriteFrame::load(path) : nullptr;
        pictures_[address] = frame;
        if (frame && pictureCame_)
            pictureCame_();
    });
    crosspromotion::loadImage(address, came, true, app_configuration::__IMAGE_LOCAL_PATH__, true, nullptr);
}

PageBox PageDrawing::pictureSize(const std::string& address) {
    const auto found = pictures_.find(address);
    // An empty box says that the size is not known yet; the page is laid out again once the
    // picture has come.
    if (found == pictures_.end() || !found->second)
        return {};
    const engine::Size size = found->second->size();
    return {0, 0, rounded(size.width), rounded(size.height)};
}

} // namespace web
