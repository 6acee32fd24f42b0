/*
 * Describes the pieces of a label as plain data: styled text, a picture or a ready node. The
 * setters go through `change`, which raises the element's revision when a value really differs. A
 * label adds up these revisions and compares the sum with that of its last layout, so an element
 * needs no link back to its label.
 */
#pragma once

#include "platform/engine/scene/node.h"

/// One piece of a `CustomRichText`. After changing one in place, call the label's `updateText(true)`.
class CustomRichElement : public engine::Object {
public:
    // Says which subclass an element is. `CustomRichText` casts to the text class on the strength
    // of this value alone, so a subclass must pass its own type to the constructor.
    enum class Type { Text, Image, CustomNode };

    Type getType() const { return type_; }
    int getTag() const { return tag_; }
    engine::Color getColor() const { return color_; }
    void setColor(engine::Color color) { change(color_, color); }
    std::uint8_t getOpacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { change(opacity_, opacity); }

    /// Grows with every change, so that a label can tell when there was none.
    unsigned revision() const { return revision_; }

protected:
    CustomRichElement(Type type, int tag, engine::Color color, std::uint8_t opacity)
        : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

    // Setting opacity 255 over 255 leaves the revision alone; going to 200 and back to 255 raises
    // it by two, so a label sees a change although the value is the same again. `Value` is a type
    // of its own so that a `string_view` can be compared with the stored string before anything is
    // copied. New setters must come through here, or labels miss the change.
    template <class Field, class Value>
    void change(Field& field, const Value& value) {
        if (field == value)
            return;
        field = value;
        ++revision_;
    }

private:
    Type type_;
    int tag_;
    engine::Color color_;
    std::uint8_t opacity_;
    // New elements start at zero, so adding one does not alter a label's sum; the label has to
    // mark itself as changed.
    unsigned revision_ = 0;
};

/// A run of text in one style. A backslash followed by "n" breaks the line.
class CustomRichElementText : public CustomRichElement {
public:
    static constexpr long noLimit = -1;

    CustomRichElementText(int tag, engine::Color color, std::uint8_t opacity, std::string_view text,
                          std::string_view font, float fontSize, long maxCharacters)
        : CustomRichElement(Type::Text, tag, color, opacity), text_(text), font_(font), fontSize_(fontSize),
          maxCharacters_(maxCharacters) {}

    static CustomRichElementText* create(int tag, engine::Color color, std::uint8_t opacity,
                                         std::string_view text, std::string_view font, float fontSize,
                                         long maxCharacters = noLimit) {
        return engine::create<CustomRichElementText>(tag, color, opacity, text, font, fontSize,
                                                     maxCharacters);
    }

    const std::string& getText() const { return text_; }
    void setText(std::string_view text) { change(text_, text); }
    const std::string& getFont() const { return font_; }
    void setFont(std::string_view font) { change(font_, font); }
    float getFontSize() const { return fontSize_; }
    // Compared exactly: 20 and 20.0001 are different sizes and cause a new layout.
    void setFontSize(float size) { change(fontSize_, size); }
    /// A longer text is cut and ends in "..."; negative for no limit.
    long getMaxCharacters() const { return maxCharacters_; }
    void setMaxCharacters(long count) { change(maxCharacters_, count); }
    float getGlyphScale() const { return glyphScale_; }
    void setGlyphScale(float scale) { change(glyphScale_, scale); }

private:
    std::string text_;
    std::string font_;
    float fontSize_;
    long maxCharacters_;
    // Not a constructor argument: a scale other than 1 is set afterwards and counts as a change.
    float glyphScale_ = 1;
};

// The path has no setter. To show another picture, replace the element in its label.
class CustomRichElementImage : public CustomRichElement {
public:
    CustomRichElementImage(int tag, engine::Color color, std::uint8_t opacity, std::string_view path)
        : CustomRichElement(Type::Image, tag, color, opacity), path_(path) {}

    static CustomRichElementImage* create(int tag, engine::Color color, std::uint8_t opacity,
                                          std::string_view path) {
        return engine::create<CustomRichElementImage>(tag, color, opacity, path);
    }

    const std::string& getPath() const { return path_; }

private:
    std::string path_;
};

class CustomRichElementCustomNode : public CustomRichElement {
public:
    CustomRichElementCustomNode(int tag, engine::Color color, std::uint8_t opacity, engine::Node* node)
        : CustomRichElement(Type::CustomNode, tag, color, opacity), node_(node) {}

    /// Null without a node.
    static CustomRichElementCustomNode* create(int tag, engine::Color color, std::uint8_t opacity,
                                               engine::Node* node) {
        // The null can be passed on to `insertElement`, which then adds nothing. The constructor
        // itself does not check the node.
        return node ? engine::create<CustomRichElementCustomNode>(tag, color, opacity, node) : nullptr;
    }

    engine::Node* getNode() const { return node_; }

private:
    engine::Ptr<engine::Node> node_;
};
