#pragma once

#include "platform/engine/widgets/layout.h"

/// A number written with the digit pictures of "pack/numbers.plist".
class TextNumber : public engine::Layout {
public:
    enum class NumberType { Plain, Big, Dark, Yellow };

    static TextNumber* create();
    bool init() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setNumberType(NumberType type);
    /// The digits stand edge to edge whatever the padding.
    void setPadding(float padding, bool refresh);
    float getPadding() const { return padding_; }

private:
    void layOutDigits();

    NumberType type_ = NumberType::Yellow;
    float padding_ = 4;
    std::string text_;
};
