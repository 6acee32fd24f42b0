// The player's eyes and hands.
#include "screens/core/message_dialog_controller.h"
#include "screens/core/toast_controller.h"
#include "support/client/client_rig.h"
#include "support/view/shown.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/format.h>

namespace test {
namespace {

// Spent up to twice by one tap: first until the target shows, then until it rests within reach.
constexpr float secondsToReach = 3;
constexpr float secondsToOpen = 0.55f;

} // namespace

engine::Node* ClientRig::find(std::string_view key) const {
    return findShown(key);
}

engine::Node* ClientRig::findText(std::string_view text) const {
    return findShownText(text);
}

std::vector<std::string> ClientRig::shownTexts() const {
    // The namespace is needed: the bare name would find this member and recurse without end.
    return test::shownTexts();
}

std::string ClientRig::textOf(std::string_view key) const {
    // A missing node falls through both casts, as a cast of null gives null, and ends at the
    // failure below. That failure does not stop the test, so the caller goes on with an empty
    // string.
    engine::Node* node = find(key);
    if (const auto* label = dynamic_cast<CustomRichText*>(node))
        return label->getString();
    if (const auto* box = dynamic_cast<CustomUIEditBox*>(node))
        return box->getString();
    if (node)
        return ui::text(node, "text");
    ADD_FAILURE() << "Nothing shows under the key " << key;
    return {};
}

std::string ClientRig::toast() const {
    const auto* shared = ToastController::getInstance();
    return shared->getView()->visible() ? ui::text(shared, "content") : "";
}

// Walks the tree level by level, with the vector as its queue. A root with children A and B, where
// A holds C, is read as root, A, B, C. The loop goes by index because the vector grows, and may
// move, as it runs.
std::vector<std::string> ClientRig::messages() const {
    std::vector<std::string> texts;
    std::vector<Controller*> all{root()};
    for (size_t next = 0; next < all.size(); ++next) {
        for (const auto& child : all[next]->getSubControllers())
            all.push_back(child.get());
        if (auto* message = dynamic_cast<MessageDialogController*>(all[next]))
            texts.push_back(ui::text(message, "content"));
    }
    return texts;
}

testing::AssertionResult ClientRig::await(const std::function<bool()>& condition, float seconds,
                                          std::string_view what) {
    // The condition is tested before the first frame, so something that already holds costs no
    // time. The screen's texts are gathered only after a failure.
    if (stepUntil(condition, seconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Waited " << seconds << " s for " << what << ". The screen says "
                                       << fmt::format("{}", fmt::join(shownTexts(), " | "));
}

testing::AssertionResult ClientRig::waitFor(std::string_view key, float seconds) {
    return await([&] { return shows(key); }, seconds, key);
}

testing::AssertionResult ClientRig::waitForText(std::string_view text, float seconds) {
    return await([&] { return showsText(text); }, seconds, text);
}

// The target is a function, not a node, because the screen may replace the node between frames; it
// is asked again at each check and once more for the tap.
void ClientRig::tapWhenReachable(const std::function<engine::Node*()>& target, std::string_view name) {
    ASSERT_TRUE(await([&] { return target() != nullptr; }, secondsToReach, name));
    // A board that is still growing would slide away under the finger.
    engine::Rect lastBounds;
    // Each check stores the present bounds and compares them with those of the check before. A
    // node at y 100, 120 and 120 is at rest on the third check, and only then is its reach
    // examined.
    const auto atRestInReach = [&] {
        engine::Node* node = target();
        return node && std::exchange(lastBounds, node->boundsInScene()) == node->boundsInScene() &&
               whyUnreachable(node).empty();
    };
    // The result is dropped because the tap below examines the reach again and fails with the
    // exact reason.
    std::ignore = stepUntil(atRestInReach, secondsToReach);
    SCOPED_TRACE(name);
    tap(target());
    // The tap's last frame may have sent a request; this frame's hook delivers the answer before
    // the frame handles it.
    step();
}

void ClientRig::tap(std::string_view key) {
    tapWhenReachable([&] { return find(key); }, key);
}

void ClientRig::tapText(std::string_view text) {
    tapWhenReachable([&] { return findText(text); }, text);
}

void ClientRig::fill(std::string_view key, std::string_view text) {
    // The tap has to come first, since typing goes to whichever box has the focus. Clearing the
    // box directly leaves only the new text to be typed.
    tap(key);
    auto* box = dynamic_cast<CustomUIEditBox*>(find(key));
    ASSERT_TRUE(box) << key << " is no edit box";
    box->setString("");
    type(text);
}

void ClientRig::snap(std::string_view name) {
    stepSeconds(secondsToOpen);
    savePicture(name);
}

} // namespace test
