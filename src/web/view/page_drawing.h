#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/text/text_style.h"
#include "web/view/page.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class SpriteFrame;
} // namespace engine

namespace web {

/// Turns what a page draws into nodes: a label for each run of text, a filled box for each background and
/// border, a sprite for each picture. A page pixel is a unit of the node that holds them, whose origin is at
/// the bottom left. Pictures come through the picture cache, and are kept for the next pages.
class PageDrawing final : public PageHost {
public:
    /// `pictureCame` runs on the main thread, while `owner` lives, when a picture has come.
    PageDrawing(const engine::Object* owner, std::function<void()> pictureCame);
    ~PageDrawing();

    /// Replaces the children of `into` by the page, which is `height` high.
    void paint(Page& page, engine::Node& into, int height);

    std::uintptr_t openFont(const PageFont& font, PageFontMetrics& metrics) override;
    int textWidth(std::string_view text, std::uintptr_t font) override;
    void drawText(std::string_view text, std::uintptr_t font, PageColor color, PageBox box) override;
    void fillBox(PageBox box, PageColor color) override;
    void drawPicture(const std::string& address, PageBox box) override;
    void loadPicture(const std::string& address) override;
    PageBox pictureSize(const std::string& address) override;

private:
    struct Font {
        engine::TextStyle style;
        PageFontMetrics metrics;
        bool italic;
        bool underline;
        bool lineThrough;
    };
    /// The text that the last `drawText` began or went on with, which the next may continue.
    struct Run {
        engine::Label* label = nullptr;
        std::uintptr_t font = 0;
        PageColor color;
        int y = 0;
        int end = 0;
    };

    const Font* fontOf(std::uintptr_t handle) const;
    /// Places a node by its page box.
    void place(engine::Node* node, PageBox box);

    const engine::Object* owner_;
    std::function<void()> pictureCame_;
    std::vector<Font> fonts_;
    /// Null for one that did not come.
    std::map<std::string, engine::Ptr<engine::SpriteFrame>> pictures_;
    engine::Node* target_ = nullptr;
    int height_ = 0;
    Run run_;
};

} // namespace web
