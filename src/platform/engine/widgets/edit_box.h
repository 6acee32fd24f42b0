#pragma once

#include "platform/engine/input/key.h"
#include "platform/engine/widgets/widget.h"

namespace engine {

class EditBox;
class EditLine;
class ImageView;

/// Hears what the player does in an edit box.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    /// Return was pressed. The box keeps the focus.
    virtual void editBoxReturn(EditBox*) {}

protected:
    ~EditBoxDelegate() = default;
};

/// Which characters a box accepts. A phone would also choose its keyboard by it.
enum class InputMode { Any, Email, Numeric, Phone, Url, Decimal, SingleLine };
/// `Sentence` is a hint for on-screen keyboards and changes nothing that is typed.
enum class InputFlag { None, Password, Sentence };
/// The caption of an on-screen keyboard's return key.
enum class ReturnKey { Default, Done, Send, Search, Go };

/// One line of text that the player edits. A touch gives it the keyboard, until a touch elsewhere, the back
/// key, or its being hidden or leaving the scene. Touch is on from the start.
class EditBox : public Widget, public Typable {
public:
    EditBox();
    ~EditBox() override;

    const std::string& text() const { return text_; }
    /// Puts the caret at the end. The delegate is not told.
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text);
    /// What the player sees: the text, its mask, or the placeholder.
    std::string shownText() const;

    /// The font file and size serve the placeholder too.
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string_view file);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setFontColor(Color color) { fontColor_ = color; }
    void setPlaceholderColor(Color color) { placeholderColor_ = color; }
    /// A picture stretched over the box, made on first use.
    ImageView* backgroundImage();

    /// In characters; negative, as at first, for no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    InputMode inputMode() const { return mode_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputFlag inputFlag() const { return flag_; }
    void setInputFlag(InputFlag flag);
    ReturnKey returnKey() const { return returnKey_; }
    void setReturnKey(ReturnKey key) { returnKey_ = key; }

    /// The delegate must be a counted object as well: the box watches it and does not hold it.
    template <class Delegate>
    void setDelegate(Delegate* delegate) {
        delegate_ = delegate;
        delegateOwner_ = delegate;
    }

    bool focused() const;
    void focus();
    void blur();

    bool onTouchBegan(const Touch& touch) override;
    bool onKeyPressed(Key key) override;
    void onTextTyped(std::string_view text) override;
    void onTextComposed(std::string_view text) override;
    void onFocusChanged(bool focused) override;
    void adaptRenderers() override;

protected:
    void onExit() override;

private:
    EditBoxDelegate* delegate() const { return delegateOwner_ ? delegate_ : nullptr; }
    std::u32string shownCharacters() const;
    bool accepts(char32_t character) const;
    void replace(size_t first, size_t count, std::u32string_view inserted);
    void moveCaret(size_t index);
    void focusNeighbour(int step);

    std::string text_;
    std::string placeholder_;
    std::string composed_;
    /// In characters.
    size_t caret_ = 0;

    std::string fontName_;
    float fontSize_ = 30;
    Color fontColor_ = white;
    Color placeholderColor_{166, 166, 166};
    int maxLength_ = -1;
    InputMode mode_ = InputMode::SingleLine;
    InputFlag flag_ = InputFlag::None;
    ReturnKey returnKey_ = ReturnKey::Default;

    EditBoxDelegate* delegate_ = nullptr;
    Weak<Object> delegateOwner_;
    Ptr<EditLine> line_;
    Ptr<ImageView> backgroundImage_;
    bool lineStale_ = true;
};

} // namespace engine
