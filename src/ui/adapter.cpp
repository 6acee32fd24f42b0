/*
 * Builds picture widgets from atlas frames and gives widgets their touch behaviour. For a number,
 * the character and style are first turned into a frame name, which getCustomImageView then looks
 * up in the atlas cache. The click listeners copy what they capture, because they run long after
 * the call that set them.
 */
#include "ui/adapter.h"

#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "ui/widgets/image_view.h"

#include <fmt/core.h>

namespace {

constexpr const char* numberAtlas = "pack/numbers.plist";
constexpr engine::Size gapSize{20, 10};

constexpr float pressShrink = 0.05f;
constexpr float pressSeconds = 0.05f;
constexpr float releaseSeconds = 0.1f;
constexpr int pressTag = 1;

/// Empty for a digit.
std::string_view signName(char character) {
    constexpr std::pair<std::string_view, std::string_view> signs[] = {
        {".", "dot"}, {"-", "minus"}, {"+", "plus"}, {"kK", "k"}, {"mM", "m"}, {"bB", "b"}};
    // A letter matches in either case: 'K' is found in "kK" and gives "k".
    for (const auto& [characters, name] : signs) {
        if (characters.find(character) != characters.npos)
            return name;
    }
    return {};
}

std::string_view digitPrefix(int style) {
    switch (style) {
    case Adapter::bigNumbers:
        return "big_numbers_";
    case Adapter::darkNumbers:
        return "dark_number_";
    case Adapter::yellowNumbers:
        return "yellow_number_";
    default:
        return {};
    }
}

std::string numberFrameName(char character, int style) {
    // Signs come in two colours only, so the big style borrows the dark ones: in bigNumbers '-'
    // gives "dark_minus.png", while '7' gives "big_numbers_7.png".
    if (const std::string_view sign = signName(character); !sign.empty())
        return fmt::format("{}_{}.png", style == Adapter::yellowNumbers ? "yellow" : "dark", sign);
    return fmt::format("{}{}.png", digitPrefix(style), character);
}

} // namespace

CustomUIImageView* Adapter::getNumberFrame(char character, int style) {
    if (character != ' ')
        return getCustomImageView(numberAtlas, numberFrameName(character, style));
    // A space has no frame, so an empty view with a fixed size keeps the place in the row.
    CustomUIImageView* gap = CustomUIImageView::create();
    gap->setContentSize(gapSize);
    return gap;
}

CustomUIImageView* Adapter::getCustomImageView(const std::string& atlas, const std::string& frame) {
    CustomUIImageView* view = CustomUIImageView::create();
    view->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, frame));
    view->setAnchor(engine::centerAnchor);
    view->setIgnoresAnchor(false);
    return view;
}

void Adapter::addOnClickListener(engine::Widget* widget, float scale, std::function<void()> action) {
    namespace act = engine::act;
    widget->setTouchEnabled(true);
    widget->setTouchListener([=](engine::Widget* sender, engine::TouchPhase phase) {
        // A shrinking that is still under way would undo the return to rest.
        sender->stopAction(pressTag);
        switch (phase) {
        case engine::TouchPhase::Began:
            // With a rest scale of 1 the widget shrinks to 0.95. The tag lets the next touch event
            // stop this action.
            return sender->runAction(act::scaleTo(pressSeconds, scale - pressShrink), pressTag);
        case engine::TouchPhase::Moved:
            // A moving finger puts the widget back to rest at once, without an animation.
            return sender->setScale(scale);
        case engine::TouchPhase::Cancelled:
            return sender->runAction(act::scaleTo(releaseSeconds, scale));
        case engine::TouchPhase::Ended:
            // The sequence delays the action until the widget is back at its rest scale. It is
            // started without pressTag, so the stopAction of a new touch is not aimed at it.
            return sender->runAction(act::sequence({act::scaleTo(releaseSeconds, scale), act::call(action)}));
        }
    });
}

void Adapter::addOnClickListener(engine::Widget* widget, std::function<void()> action) {
    widget->setTouchEnabled(true);
    widget->setTouchListener([=](engine::Widget*, engine::TouchPhase phase) {
        // An empty action is allowed here and makes the touch do nothing.
        if (phase == engine::TouchPhase::Ended && action)
            action();
    });
}

std::string Adapter::getCardName(int card) {
    return fmt::format("card_{}.png", card);
}

std::string Adapter::getDotMoney(std::int64_t amount) {
    return app_utils::getSplitMoneyByDot(amount);
}
