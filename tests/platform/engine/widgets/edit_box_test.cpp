/*
 * Types, taps and presses keys in an EditBox through the rig, then compares its text, its shown
 * text and the calls its delegate received. The fixture focuses the box before each test, so
 * typing works at once and the recorded log starts with "begin ". Other boxes are laid over or
 * beside the field to see who gets touches and keys.
 */
#include "platform/engine/widgets/edit_box.h"

#include "platform/engine/input/clipboard.h"
#include "platform/engine/input/events.h"
#include "platform/engine/input/input.h"
#include "platform/engine/text/label.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::box;

// Writes each call down as a word and a space, so comparing one string checks which calls came,
// how often and in what order.
struct Recorder : Object, EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { log += "begin "; }
    void editBoxEditingDidEnd(EditBox*) override { log += "end "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log += text + ' '; }
    void editBoxReturn(EditBox*) override { log += "return "; }

    std::string log;
};

struct EditBoxes : testing::Test {
    // The members below are initialised before this body runs, so the rig, the recorder and the
    // field exist by the time of the tap.
    EditBoxes() {
        field->setDelegate(recorder.get());
        rig.tap(field);
    }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            rig.pressKey(key);
    }

    test::EngineRig rig;
    Ptr<Recorder> recorder = make<Recorder>();
    Ptr<EditBox> field = rig.show(box<EditBox>({100, 100, 300, 60}));
};

TEST_F(EditBoxes, EditsByCharacterAtTheCaret) {
    rig.type("Tie\u0302\u0301n lên");
    EXPECT_EQ(field->text(), "Tiến lên");
    // Left puts the caret before the last "n", so Backspace takes the "ê" and "ớ" replaces it.
    press({Key::Left, Key::Backspace});
    rig.type("ớ");
    // At the start Backspace and Left do nothing. Two steps right pass "Ti", and Delete removes
    // "ế" whole, accents included.
    press({Key::Home, Key::Backspace, Key::Left, Key::Right, Key::Right, Key::Delete});
    EXPECT_EQ(field->text(), "Tin lớn");
    press({Key::End, Key::Delete, Key::Right});
    // The line break at the end of the pasted text is dropped, as the box holds one line.
    clipboard::setText(" quá\r\n");
    press({Key::Paste});
    EXPECT_EQ(field->text(), "Tin lớn quá");

    // The tap lands where "Tin" ends, so "h" goes in after it.
    rig.tapAt({104 + Label::measure("Tin", {}).width, 130});
    rig.type("h");
    EXPECT_EQ(field->text(), "Tinh lớn quá");
}

TEST_F(EditBoxes, TellsItsDelegateWhileThatLives) {
    field->setText("a");
    rig.type("b");
    press({Key::Delete, Key::Return});
    rig.tapAt({600, 400});
    rig.tap(field);
    field->removeFromParent();
    // Setting the text from code is not reported, nor is Delete at the end, which changes nothing.
    // The tap elsewhere gives the first "end", and removing the focused box the second.
    EXPECT_EQ(recorder->log, "begin ab return end begin end ");

    // The recorder dies here while the field still has it as delegate; editing must go on without
    // it.
    recorder = nullptr;
    rig.tap(rig.show(field.get()));
    rig.type("c");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(EditBoxes, KeepsToItsModeAndLength) {
    const std::pair<InputMode, const char*> cases[] = {{InputMode::Numeric, "125"},
                                                       {InputMode::Decimal, "12.5"},
                                                       {InputMode::Phone, "+1 25"},
                                                       {InputMode::Email, "+12.5đ"},
                                                       {InputMode::Any, "+1 2.5đ"}};
    for (const auto& [mode, kept] : cases) {
        field->setText("");
        field->setInputMode(mode);
        // One input for every mode: Phone drops the point, Email the space, and even Any drops the
        // tab.
        rig.type("+1 2.5\tđ");
        EXPECT_EQ(field->text(), kept);
    }
    field->setText("đủ");
    field->setMaxLength(4);
    press({Key::Left});
    // The limit counts characters, not bytes: "đủ" is 2 of the 4 though it takes 5 bytes in UTF-8.
    // Room is left for "ầy", and the rest is cut.
    input().typeText("ầyyy");
    EXPECT_EQ(field->text(), "đầyủ");
}

TEST_F(EditBoxes, ShowsThePlaceholderComposedTextAndTheMask) {
    field->setPlaceholder("Mật khẩu");
    EXPECT_EQ(field->shownText(), "Mật khẩu");
    input().composeText("đi");
    // Composed text hides the placeholder but is no part of the text until it is typed, which
    // replaces it.
    EXPECT_EQ(field->shownText(), "đi");
    EXPECT_EQ(field->text(), "");
    input().typeText("điều");
    EXPECT_EQ(field->shownText(), "điều");
    field->setInputFlag(InputFlag::Password);
    EXPECT_EQ(field->shownText(), "••••");
}

TEST_F(EditBoxes, KeepsKeysFromListenersOnlyWhileFocused) {
    int heard = 0;
    events::listenForKeys(rig.scene(), [&](const KeyEvent&) { return ++heard > 0; });
    press({Key::Backspace, Key::Delete, Key::Back});
    // The focused field takes all three keys, and Back also ends its focus.
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(field->focused());

    rig.tap(field);
    // A hidden field no longer holds keys back, so Backspace reaches the listener.
    field->setVisible(false);
    press({Key::Backspace});
    EXPECT_EQ(heard, 2);
}

TEST_F(EditBoxes, AHeldReturnSubmitsOnce) {
    for (const bool repeated : {false, true, true})
        input().pressKey(Key::Return, repeated);
    EXPECT_EQ(recorder->log, "begin return ");
}

TEST_F(EditBoxes, LeavesTheKeysToAPopupThatCoversIt) {
    // This box covers part of the field, x from 200 to 400, and the field still accepts typing.
    rig.show(box({200, 100, 200, 60}))->setTouchEnabled(true);
    rig.type("a");

    Layout* popup = rig.show(box({0, 0, 800, 600}));
    popup->setTouchEnabled(true);
    events::listenForKeys(popup, [&](const KeyEvent& event) {
        if (event.key == Key::Back)
            popup->removeFromParent();
        return true;
    });
    rig.type("b");
    press({Key::Return, Key::Back});
    rig.type("c");
    // Neither "b" nor Return reached the field under the popup. Back removed the popup, and "c"
    // arrived without a new "begin", so the focus was never lost.
    EXPECT_EQ(recorder->log, "begin a ac ");
}

TEST_F(EditBoxes, TabGoesRoundTheBoxesThatCanBeReached) {
    rig.show(box<EditBox>({100, 200, 300, 60}));
    // Lies exactly over the box added before it, so Tab must skip that one.
    rig.show(box({100, 200, 300, 60}))->setTouchEnabled(true);
    const EditBox* second = rig.show(box<EditBox>({100, 300, 300, 60}));
    const EditBox* third = rig.show(box<EditBox>({100, 400, 300, 60}));
    press({Key::Tab});
    EXPECT_TRUE(second->focused());
    // The first step back returns to the field, the second wraps round to the last box.
    press({Key::BackTab, Key::BackTab});
    EXPECT_TRUE(third->focused());
}

TEST_F(EditBoxes, ALongTextSlidesWithinTheBox) {
    // The trailing spaces fill the visible part and push every "M" out to the left, leaving the
    // caret as the one thing lit.
    rig.type(std::string(60, 'M') + std::string(60, ' '));
    const Image picture = rig.picture();
    const float unitsPerPixel = rig.visibleSize().width / static_cast<float>(picture.width);
    int lit = 0;
    for (size_t pixel = 0; pixel < picture.pixels.size() / 4; ++pixel) {
        if (picture.pixels[pixel * 4] == 0)
            continue;
        ++lit;
        // The box ends at x = 100 + 300 = 400, so the caret must stand within its last 10 units.
        ASSERT_NEAR(static_cast<float>(pixel % picture.width) * unitsPerPixel, 395, 5)
            << "only the caret shows";
    }
    // Without this, a picture with nothing lit would pass the loop.
    EXPECT_GT(lit, 0);
}

} // namespace
} // namespace engine
