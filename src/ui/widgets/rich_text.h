#pragma once

#include "platform/engine/widgets/widget.h"
#include "ui/custom_ui_data.h"
#include "ui/widgets/rich_element.h"

namespace engine {
struct TextStyle;
}

/// The text of the "label" tag: a row of elements, broken into lines. The widget shrinks to its lines, but
/// remembers the width that it was given and breaks every later text there.
class CustomRichText : public engine::Widget, public CustomUIData, public CustomUIInterface {
public:
    static CustomRichText* create();
    std::string getDescription() const { return "CustomRichText"; }
    void attach_node(engine::Node* node) override { addChild(node); }

    /// Replaces the text of an element and lays the label out at once. Nearly free when the text is the same.
    void setString(int index, std::string_view text);
    /// The texts of all the elements, joined.
    std::string getString() const;
    /// Recolours a text element. `setColor`, in contrast, tints the whole label.
    void setTextColor(int index, engine::Color color);

    const std::vector<engine::Ptr<CustomRichElement>>& getElements() const { return elements_; }
    /// Null when there is no text element at that index.
    CustomRichElementText* getTextElement(int index) const;
    void pushBackElement(CustomRichElement* element);
    void insertElement(CustomRichElement* element, int index);
    void removeElement(int index);
    void removeElement(CustomRichElement* element);

    /// Lays the label out again if it was given another width or, with `force`, if anything has changed.
    void updateText(bool force);
    /// Lays the label out if it is marked as changed.
    void formatText();

    void setContentSize(engine::Size size) override;
    /// Gives the label a width and runs `updateText(false)`.
    void layOutInWidth(float width);
    /// The width that the label had been given when it was last laid out.
    float getLastWidth() const { return lastWidth_; }
    /// Lines break here, whatever width the label is given.
    void setMaxWidth(float width);
    void setNoWrap(bool noWrap);
    void setVerticalSpace(float space);
    /// For texts written by players, in which a character that the font lacks is nothing to warn of.
    void setOutsideText(bool outside) { outsideText_ = outside; }

    /// True puts all the elements on one line, without limits or line breaks.
    void ignoreContentAdaptWithSize(bool ignore) override;
    engine::Size naturalSize() const override { return textSize_; }
    void adaptRenderers() override { formatText(); }

private:
    using Line = std::vector<engine::Ptr<engine::Node>>;

    bool elementsChanged() const;
    CustomRichElementText* requireTextElement(int index) const;
    unsigned revisions() const;
    float lineWidth() const;
    engine::TextStyle styleOf(const CustomRichElementText& element) const;

    void handleElement(const CustomRichElement& element);
    void handleOneLineElement(const CustomRichElement& element);
    void handleTextRenderer(const CustomRichElementText& element, std::string_view text);
    void do_handleTextRenderer(const CustomRichElementText& element, std::string_view text);
    void flowText(const CustomRichElementText& element, std::string_view text);
    void handleImageRenderer(const CustomRichElementImage& element);
    void handleCustomRenderer(engine::Node* node);
    void pushToContainer(engine::Node* node);
    void addNewLine();
    void formarRenderers();

    std::vector<engine::Ptr<CustomRichElement>> elements_;
    float givenWidth_ = 0;
    float maxWidth_ = -1;
    float verticalSpace_ = 0;
    bool noWrap_ = false;
    bool outsideText_ = false;

    // The last layout
    bool formatDirty_ = true;
    float lastWidth_ = 0;
    unsigned lastRevisions_ = 0;
    engine::Size textSize_;

    // Only during a layout
    std::vector<Line> lines_;
    float leftSpace_ = 0;
};

/// Where the "n" of a line break is, if the text's first backslash begins one; otherwise `npos`.
size_t find_break_line(std::string_view text);
