#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Widget;
}
class CustomUIImageView;

/// Small widgets that are made in code rather than from a layout. They are pool-owned.
class Adapter {
public:
    enum NumberStyle { bigNumbers = 1, darkNumbers = 2, yellowNumbers = 3 };

    /// One character of an amount as a picture of the number atlas; a space is an empty gap.
    static CustomUIImageView* getNumberFrame(char character, int style);
    /// A frame of an atlas, anchored at its centre.
    static CustomUIImageView* getCustomImageView(const std::string& atlas, const std::string& frame);

    /// Makes the widget shrink from its rest `scale` while pressed, and runs `action` once it has grown back.
    static void addOnClickListener(engine::Widget* widget, float scale, std::function<void()> action);
    static void addOnClickListener(engine::Widget* widget, std::function<void()> action);

    static std::string getCardName(int card);
    /// 100.000
    static std::string getDotMoney(std::int64_t amount);
};
