/*
 * Shows a table's chat as a ticker with the latest message and a window with a scrolling list.
 * Messages come in through listen() and pass to receive(), which updates the ticker and fills a
 * new or reused line. If the reader was near the end, bringIntoView() starts a countdown, and
 * update() scrolls to the bottom when it runs out. The order within receive() matters, since
 * adding a line changes what the earlier questions would answer.
 */
#include "lobby/table_shell/chat_controller.h"

#include "app/player_text.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "screens/core/form.h"
#include "ui/transitions.h"
#include "ui/ui_parser_utils.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <utility>

namespace act = engine::act;

namespace {

constexpr size_t mostLines = 100;
constexpr float fadeSeconds = 0.2f;
constexpr float growSeconds = 0.5f;
constexpr float scrollSeconds = 0.5f;
/// How long the line at the top shows the last message, so that it does not cover the table for good.
constexpr float tickerSeconds = 5;
constexpr float easeRate = 1.5f;
constexpr int framesBeforeScrolling = 4;
/// A reader who has scrolled further up than this is left in peace.
constexpr float followingDistance = 50;
/// A bubble, its line and the list's content each take their size from what they hold.
constexpr int layoutPasses = 3;

// Changing the gravity does not move the widget by itself, so its parent is asked to lay out
// again.
void setSide(engine::Node* line, const char* key, engine::Gravity side) {
    auto* widget = ui::find<engine::Widget>(line, key);
    if (auto* parameter = dynamic_cast<engine::LinearLayoutParameter*>(widget->layoutParameter()))
        parameter->gravity = side;
    if (auto* column = dynamic_cast<engine::Layout*>(widget->parent()))
        column->requestLayout();
}

} // namespace

ChatController* ChatController::create() {
    return engine::createAndInit<ChatController>();
}

bool ChatController::init() {
    setView(ui::load("xml/chat.xml"));
    ui::setText(this, "current_name", "");
    ui::setText(this, "current_message", "");
    ui::onTap(this, "open", &ChatController::on_open);
    ui::onTap(this, "close", &ChatController::on_close);
    ui::onTap(this, "send", &ChatController::on_send);
    ui::onReturn(this, "box", [this] { on_send(); });
    // nextLine() counts the children here, so whatever the layout file put in must go first.
    ui::find(this, "content")->removeAllChildren();
    return true;
}

void ChatController::listen(Observer*, engine::Object* data) {
    if (const auto* said = dynamic_cast<public_message_output*>(data))
        receive(onOneLine(said->senderName), onOneLine(said->message));
}

// From 4, three calls ask for a further frame and count down to 1; the fourth reaches 0 and
// scrolls. At 0 nothing happens.
void ChatController::update(float) {
    if (scrollCountdown_ > 1)
        engine::wantFrame();
    if (scrollCountdown_ > 0 && --scrollCountdown_ == 0)
        list()->scrollToBottom(scrollSeconds);
}

CustomUIListView* ChatController::list() const {
    return ui::find<CustomUIListView>(this, "list");
}

void ChatController::on_open() {
    engine::Node* window = ui::find(this, "container");
    // A tap during a fade is ignored, so that opening and closing never run against each other.
    if (!window->visible() && window->runningActionCount() == 0)
        ui::reveal(window, act::easeInOut(act::fadeIn(fadeSeconds), easeRate));
}

void ChatController::on_close() {
    engine::Node* window = ui::find(this, "container");
    if (window->visible() && window->runningActionCount() == 0)
        ui::conceal(window, act::easeInOut(act::fadeOut(fadeSeconds), easeRate));
}

// Adds no line itself: the player's own words appear when they come back through listen().
void ChatController::on_send() {
    const std::string text = form::field(this, "box");
    if (text.empty())
        return;
    net::send<public_message_input>(this, game_model::__user_cache__->nick_name, text, getRoomId());
    ui::setText(this, "box", "");
}

void ChatController::receive(const std::string& sender, const std::string& text) {
    ui::setText(this, "current_name", sender + " :");
    ui::setText(this, "current_message", text);
    engine::Node* ticker = ui::find(this, "ticker");
    // Without this the previous message's timer would hide the new one early: after messages at 0
    // and 4 seconds, the ticker would vanish at 5 and not at 9.
    ticker->stopAllActions();
    ticker->setVisible(true);
    ticker->runAction(act::sequence({act::delay(tickerSeconds), act::hide()}));
    ui::setVisible(this, "no_messages", false);

    // Asked before the line is added, because the new line and its layout move the list.
    const bool following = readerFollows();
    // Also asked beforehand: with 99 lines a new one is built, and a count taken afterwards would
    // report it as reused.
    const bool reused = ui::find(this, "content")->children().size() >= mostLines;
    engine::Node* line = nextLine();
    writeLine(line, sender, text);
    if (following)
        bringIntoView(line, reused);
}

// The end of the list is at 0 and scrolling up makes y negative: at -30 the reader still follows,
// at -80 not, unless a scroll to the end is pending or running.
bool ChatController::readerFollows() const {
    const float y = list()->innerPosition().y;
    // In a quick exchange the list is still on its way to the previous message.
    return y >= -followingDistance || scrollCountdown_ > 0 || list()->glidingToEnd();
}

engine::Node* ChatController::nextLine() {
    engine::Node* content = ui::find(this, "content");
    if (content->children().size() < mostLines) {
        engine::Node* line = ui::buildRow(this, "line");
        // Measured on a fresh line, since writeLine() may shrink this gap to nothing and a reused
        // line could no longer tell its size.
        nameGap_ = ui::find(line, "middle")->contentSize();
        content->addChild(line);
        return line;
    }
    // The pointer holds the line while it has no parent, between leaving the top and returning at
    // the bottom.
    const engine::Ptr<engine::Node> oldest = content->children().front();
    oldest->detachFromParent();
    content->addChild(oldest);
    return oldest;
}

void ChatController::writeLine(engine::Node* line, const std::string& sender, const std::string& text) {
    // Compares with the previous sender and stores the new one in a single step. A run of messages
    // from one player shows the name and the gap just once.
    const bool repeated = std::exchange(previousSender_, sender) == sender;
    // The nick is put on one line as the sender's was in listen(), or the two might not match.
    const bool own = sender == onOneLine(game_model::__user_cache__->nick_name);
    ui::setText(line, "name", repeated || own ? "" : " \n" + sender);
    // Set in both cases, as a reused line still has the gap of its former message.
    ui::find(line, "middle")->setContentSize(repeated ? engine::Size{} : nameGap_);
    ui::setText(line, "message", text);

    const engine::Gravity side = own ? engine::Gravity::Right : engine::Gravity::Left;
    setSide(line, "name", side);
    setSide(line, "message_bound", side);
    engine::Node* bubble = ui::find(line, "message_bound");
    bubble->setColor(ui_parser_utils::convertColor(ui::attribute(bubble, own ? "color_2" : "color_1")));
}

void ChatController::bringIntoView(engine::Node* line, bool reused) {
    ui::refresh(layoutPasses);
    // The spacer keeps the first messages at the bottom of the window.
    engine::Node* spacer = ui::find(this, "list_temp_height");
    // A list 400 high with 150 of content gets a spacer of 250; from 400 of content on, it is 0.
    spacer->setContentSize({0, std::max(0.0f, list()->height() - ui::find(this, "content")->height())});
    // Where the list does not grow, start from where it stood, so that the line still slides in.
    if (spacer->height() > 0)
        list()->setInnerSize(list()->contentSize());
    // Placing the list one line's height below its end gives the later scroll a distance to cover.
    // A list that has grown by the new line needs no such shift.
    if (spacer->height() > 0 || reused)
        list()->setInnerPosition({0, -line->height()});

    line->setScale(0);
    line->runAction(act::easeInOut(act::scaleTo(growSeconds, 1), easeRate));
    // Added rather than set, so a second message in the same frame makes the wait 8 and a single
    // scroll serves both.
    scrollCountdown_ += framesBeforeScrolling;
}
