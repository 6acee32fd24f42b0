#include "ui/widgets/rich_text_label.h"

#include "platform/engine/files/files.h"

CustomUIRichTextLabel* CustomUIRichTextLabel::createWithTTF(std::string_view text, const std::string& font,
                                                            float fontSize, float glyphScale, float width,
                                                            engine::TextAlign align) {
    if (!engine::files::exists(font))
        return nullptr;
    return engine::create<CustomUIRichTextLabel>(
        text,
        engine::TextStyle{
            .font = font, .size = fontSize, .glyphScale = glyphScale, .wrapWidth = width, .align = align});
}
