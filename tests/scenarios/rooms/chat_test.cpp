/*
 * Drives the chat at a table from both sides: hear lets the practice server speak for someone in
 * the room, while the box, the button and the Return key send the player's own words. The tests
 * then read the ticker and the rows of the chat list, and judge sides and edges by rectangles in
 * the scene. They cover a normal conversation, the limit on kept lines, and text that is hard to
 * lay out.
 */
#include "lobby/table_shell/chat_controller.h"
#include "practice_server/chat.h"
#include "scenarios/rooms/room_scenario.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace test {
namespace {

using testing::SizeIs;

class Chat : public RoomScenario {
protected:
    void SetUp() override { enter(threeBots); }

    // Steps twice after speaking, so that the message has arrived before the caller reads the
    // rows.
    void hear(const std::string& nick, const std::string& said) {
        practice::say(served(threeBots).room(), nick, said, 0);
        step(2);
    }

    const auto& lines() const { return ui::find(controller<ChatController>(), "content")->children(); }
    CustomUIListView& list() const {
        return *ui::find<CustomUIListView>(controller<ChatController>(), "list");
    }

    /// From the list's left edge to the bubble, and from the bubble to the right edge.
    std::pair<float, float> gapsBeside(engine::Node* line) const {
        const engine::Rect bubble = ui::find(line, "message_bound")->boundsInScene();
        const engine::Rect box = list().boundsInScene();
        // With a list from x 100 to 500 and a bubble at 100 that is 150 wide, this gives {0, 250}.
        // A first value of 0 means the bubble touches the left edge, a second of 0 the right.
        return {bubble.x - box.x, box.x + box.width - bubble.x - bubble.width};
    }

    void expectLastLineAtTheBottom() {
        stepSeconds(1);
        EXPECT_NEAR(lines().back()->boundsInScene().y, list().boundsInScene().y, 1);
    }
};

TEST_F(Chat, ShowsBothSidesOfAConversation) {
    EXPECT_FALSE(shows("ticker"));
    tap("chat_button");
    stepSeconds(2);
    snap("shell_chat_empty");
    tap("close_chat_button");
    hear("Minh Anh", "Chào cả bàn!");
    hear("Minh Anh", "Ván này ai thua thì khao trà đá cho cả bàn nhé, không được chạy đâu đấy");
    EXPECT_EQ(textOf("current_name"), "Minh Anh :");
    stepSeconds(2);
    snap("shell_ticker");

    tap("ticker");
    fill("box", "   ");
    // A message of spaces alone is not sent, and the box keeps it; a real one is trimmed and
    // empties the box.
    tap("send_button");
    EXPECT_EQ(textOf("box"), "   ");
    fill("box", "  Nhất trí! ");
    tap("send_button");
    EXPECT_EQ(textOf("box"), "");
    hear("Thu Hà", "Để xem nào");
    expectLastLineAtTheBottom();
    snap("shell_chat");

    ASSERT_THAT(lines(), SizeIs(4));
    EXPECT_EQ(ui::text(lines()[0], "name"), " \nMinh Anh");
    // The second message in a row from one speaker goes without a name, and so does the player's
    // own after it.
    EXPECT_EQ(ui::text(lines()[1], "name"), "");
    EXPECT_EQ(ui::text(lines()[2], "name"), "");
    EXPECT_EQ(ui::text(lines()[2], "message"), "Nhất trí!");
    EXPECT_NEAR(gapsBeside(lines()[1]).first, 0, 1);
    EXPECT_NEAR(gapsBeside(lines()[2]).second, 0, 1);
    EXPECT_NE(ui::find(lines()[1], "message_bound")->color(), ui::find(lines()[2], "message_bound")->color());

    // The line at the top gives the table back a while after the last message.
    tap("close_chat_button");
    stepSeconds(3);
    EXPECT_TRUE(shows("ticker"));
    stepSeconds(3);
    EXPECT_FALSE(shows("ticker"));
}

TEST_F(Chat, KeepsTheLastHundredAndLeavesAReaderInPeace) {
    // Messages 0 and 1 are the player's own. With 102 sent and 100 kept, exactly these two fall
    // out, so the list begins with "2".
    for (int count = 0; count < 102; ++count)
        hear(count < 2 ? ownNick : count % 2 ? "Minh Anh" : "Thu Hà", std::to_string(count));
    stepSeconds(5);
    tap("chat_button");
    expectLastLineAtTheBottom();
    ASSERT_THAT(lines(), SizeIs(100));
    EXPECT_EQ(ui::text(lines().front(), "message"), "2");
    // The last line was once an own and repeated message.
    EXPECT_EQ(ui::find(lines().back(), "middle")->contentSize(),
              ui::find(lines().front(), "middle")->contentSize());
    // A row used again must lose the layout of its former message, or it would keep the height and
    // side of an own line.
    EXPECT_EQ(lines().back()->height(), lines().front()->height());
    EXPECT_NEAR(gapsBeside(lines().back()).first, 0, 1);

    // Scrolls away from the end, as a reader would. The new message must leave the offset where it
    // is.
    list().jumpTo(500);
    hear("Quốc Bảo", "Có ai không?");
    stepSeconds(1);
    EXPECT_EQ(list().offset(), 500);
}

TEST_F(Chat, AnyBytesLeaveTheWindowWhole) {
    tap("chat_button");
    // In turn: a nick and a text with no place to break, bytes that are not valid UTF-8 mixed with
    // line breaks and format marks, and nothing at all.
    const std::pair<std::string, std::string> messages[] = {
        {std::string(3000, 'W'), std::string(20'000, 'W')},
        {"\xff\xfe\n\n", "\xc3\x28\x01 😀 \\n\\n\n\n%s {}"},
        {"", ""}};
    for (const auto& [nick, said] : messages) {
        hear(nick, said);
        expectLastLineAtTheBottom();
        // A negative gap would mean that the bubble sticks out past the list's right edge.
        EXPECT_GE(gapsBeside(lines().back()).second, 0);
        EXPECT_LE(ui::find(lines().back(), "name")->width(), list().width());
        EXPECT_LE(find("current_message")->height(), find("ticker")->height());
    }
    snap("shell_chat_odd");
    // After the odd messages an ordinary one must still get through.
    fill("box", "vẫn ổn");
    pressKey(engine::Key::Return);
    step(2);
    EXPECT_EQ(textOf("current_message"), "vẫn ổn");
}

} // namespace
} // namespace test
