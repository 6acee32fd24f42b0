/*
 * Runs two views of the slot jackpots: a banner with scrolling news and a floating icon. The
 * banner moves its text by changing a margin on every tick, pauses after each pass by unscheduling
 * itself, and gets new text from a win message. The icon's touch handler tells drags from taps; a
 * tap asks to play, and the room name in the reply leads to a join request. The icon's place and
 * last amounts are kept in a static object, so a new icon takes up where the previous one left
 * off.
 */
#include "games/slots/no_hu_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "games/slots/schedule_label.h"
#include "net/messages.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/widgets/layout.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace act = engine::act;
using engine::Node;

namespace {

constexpr char stringTable[] = "config/slot.plist";
// Names the scroll callback both when it is scheduled and when it is unscheduled, so the two must
// use the same key.
constexpr char scrollKey[] = "nohu";

} // namespace

// The banner

NoHu_Controller* NoHu_Controller::create(bool inGame) {
    return engine::createAndInit<NoHu_Controller>(inGame);
}

// The flag picks the layout here and, later, how long the win effect stays up.
bool NoHu_Controller::init(bool inGame) {
    GameRoomController::init();
    inGame_ = inGame;
    setView(ui::load(inGame ? "xml/game/slot/no_hu_in_game.xml" : "xml/game/slot/no_hu.xml"));
    command_handlers.add(cmd::__WIN_JACKPOT_SLOTMACHINE__, this, &NoHu_Controller::win_jackpot);
    schedule(ui::find(this, "nohu_text"));
    return true;
}

void NoHu_Controller::onRemove() {
    Listening<Updating<GameRoomController>>::onRemove();
    ui::closeView(this);
}

void NoHu_Controller::schedule(Node* node) {
    // The callback holds plain pointers to the controller and the node, which is why it is wrapped
    // in whileAlive for this controller.
    node->schedule(scrollKey, engine::whileAlive(this, [this, node](float dt) { on_nohu_run(dt, node); }));
}

void NoHu_Controller::on_nohu_run(float dt, Node* node) {
    // The scroll position is the left margin, so a node that is no widget or has no layout
    // parameter is left alone.
    auto* text = dynamic_cast<engine::Widget*>(node);
    if (!text || !text->layoutParameter())
        return;
    if (announced_)
        engine::wantFrame();
    float left = text->layoutParameter()->margin.left - scrollSpeed * dt;
    // The text has to pass the left edge by its whole width plus "offset_margin". With a width of
    // 300 and an offset of 20 it wraps once left drops below -320, and goes back to "from_margin".
    const bool wrapped = left < -text->width() - ui::number(text, "offset_margin", 0);
    if (wrapped)
        left = ui::number(text, "from_margin", 0);
    text->layoutParameter()->margin.left = left;
    // A changed margin takes effect through the layout, so the parent is asked to place its
    // children again.
    if (auto* parent = dynamic_cast<engine::Layout*>(text->parent()))
        parent->requestLayout();
    if (wrapped) {
        // It waits at its start before it runs on.
        node->unschedule(scrollKey);
        // Calling schedule() after the pause registers the same key again, so the scroll is taken
        // off first and no movement happens during the wait.
        node->runAction(
            act::sequence({act::delay(pauseSeconds),
                           act::call(engine::whileAlive(this, [this, node] { schedule(node); }))}));
    }
}

void NoHu_Controller::win_jackpot(const connection_object& reply) {
    // All three keys are checked before anything on screen changes; the dereference of "nick_name"
    // below relies on this.
    if (const char* key = reply.missingKey({"money_win_jackpot", "nick_name", "bet"}))
        return engine::log::warning("A jackpot without \"{}\" is not announced", key);
    const auto text = [](const char* key) { return app_string::text(stringTable, key); };
    const std::string news = text("congratulate_win_jackpot") + *reply.getString("nick_name") + text("jp") +
                             app_utils::getSplitMoney3(reply.getInt("bet")) + ")" + text("money_jp") +
                             app_utils::getSplitMoney3(reply.getMoney("money_win_jackpot"));
    // From now on each scroll tick also asks for a frame.
    announced_ = true;
    ui::find(this, "nohu_strip")->setVisible(true);
    for (const char* key : {"nohu_text", "nohu_text_2"}) {
        Node* label = ui::find(this, key);
        // The still copy is made to fit its place.
        if (ui::hasAttribute(label, "fit_width"))
            ui::setFittedText(this, key, news);
        else
            ui::setText(this, key, news);
        label->setVisible(true);
        // Starts from clear, so the fade-in also plays when the label was already showing earlier
        // news.
        label->setOpacity(0);
        label->runAction(act::fadeIn(0.25f));
    }
    Node* effect = ui::find(this, "effect_hu");
    effect->setVisible(true);
    // Each announcement hides it in its time, also over a later one.
    effect->runAction(
        act::sequence({act::delay(inGame_ ? tableEffectSeconds : lobbyEffectSeconds), act::hide()}));
}

// The floating icon

namespace {

// What outlives a single icon: its last place and the last amount of each level, with a starting
// place and zeros until something is stored.
struct Remembered {
    engine::Vec2 position{1100, 420};
    std::array<std::int64_t, 3> jackpots{};
};

Remembered& remembered() {
    static Remembered kept;
    return kept;
}

} // namespace

bool IconSlot_Hover_Controller::init() {
    GameRoomController::init();
    setView(ui::load("xml/game/slot/slot_hover.xml"));
    Node* icon = ui::find(this, "icon");
    icon->setPosition(remembered().position);
    for (int level = 0; level < 3; ++level)
        ui::setText(this, fmt::format("moneyJackpot{}", level + 1),
                    app_utils::getSplitMoney3(remembered().jackpots[static_cast<size_t>(level)]));
    ui::onTouch(this, "touch", &IconSlot_Hover_Controller::on_touch);
    command_handlers.add(cmd::__UPDATE_JACKPOT_SLOTMACHINE__, this,
                         &IconSlot_Hover_Controller::update_jackpot);
    command_handlers.add(cmd::__PLAY_SLOT_MACHINE__, this, &IconSlot_Hover_Controller::on_play);
    return true;
}

void IconSlot_Hover_Controller::update(float dt) {
    Node* icon = ui::find(this, "icon");
    // Time is added only below the limit, so the fade starts once, on the tick that crosses 3
    // seconds. A touch sets idle_ back to 0 and arms it again.
    if (idle_ < idleSeconds && (idle_ += dt) >= idleSeconds)
        icon->runAction(act::fadeTo(0.5f, 150));
}

void IconSlot_Hover_Controller::on_touch(engine::Widget* sender, engine::TouchPhase phase) {
    if (!sender)
        return;
    Node* icon = ui::find(this, "icon");
    idle_ = 0;
    // The fade is stopped before the opacity is restored, or it would go on dimming the icon under
    // the finger.
    icon->stopAllActions();
    icon->setOpacity(255);
    if (phase == engine::TouchPhase::Began) {
        // Later moves are measured from these two starting points and not from the previous event,
        // so the icon keeps its offset to the finger and clamping at an edge does not add up.
        touchStart_ = sender->touchBeganPosition();
        grabbed_ = icon->position();
        dragging_ = false;
        return;
    }
    const engine::Vec2 at =
        phase == engine::TouchPhase::Moved ? sender->touchMovePosition() : sender->touchEndPosition();
    const engine::Vec2 moved = at - touchStart_;
    const float distance = std::hypot(moved.x, moved.y);
    if (phase == engine::TouchPhase::Moved) {
        // Once the finger has gone 10 units the drag stays on, even if it comes back near its
        // start.
        dragging_ = dragging_ || distance >= dragStart;
        if (dragging_ && icon->parent()) {
            // It stays inside its parent.
            const engine::Size room = icon->parent()->contentSize();
            const engine::Vec2 next = grabbed_ + moved;
            // In a parent 1280 wide, a next.x of 1300 becomes 1280. The clamped place is the one
            // remembered.
            icon->setPosition({std::clamp(next.x, 0.0f, room.width), std::clamp(next.y, 0.0f, room.height)});
            remembered().position = icon->position();
        }
        return;
    }
    // asked_ holds back further requests until on_play gets a reply without a room or listen sees
    // the join answered.
    if (phase == engine::TouchPhase::Ended && distance < tapLimit && !asked_) {
        asked_ = true;
        net::sendToZone(this, cmd::__LOBBY__, cmd::__PLAY_SLOT_MACHINE__);
    }
}

void IconSlot_Hover_Controller::update_jackpot(const connection_object& reply) {
    const auto list =
        reply.containsKey("arr_jackpot") ? reply.getObjects("arr_jackpot") : std::vector<connection_object>{};
    // Amounts go to levels by their place in the list. A missing list changes nothing, and entries
    // past the third are ignored.
    for (size_t level = 0; level < std::min<size_t>(list.size(), 3); ++level) {
        const std::int64_t amount = list[level].getMoney("jackpot");
        // Counts from the remembered amount, so the new one may be stored only after this call.
        slots::scheduleLabel(ui::find(this, fmt::format("moneyJackpot{}", level + 1)),
                             {.from = remembered().jackpots[level], .to = amount, .step = 0.2f, .count = 20});
        remembered().jackpots[level] = amount;
    }
}

// With a room name asked_ stays set, as the join is still to be answered; without one the icon can
// be tapped again at once.
void IconSlot_Hover_Controller::on_play(const connection_object& reply) {
    if (reply.containsKey("room_name"))
        net::send<join_room_input>(this, *reply.getString("room_name"));
    else
        asked_ = false;
}

void IconSlot_Hover_Controller::listen(Observer* from, engine::Object* data) {
    if (dynamic_cast<const join_room_output*>(data))
        asked_ = false;
    Listening<Updating<GameRoomController>>::listen(from, data);
}
