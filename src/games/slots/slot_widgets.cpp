/*
 * Puts state into nodes of XML layouts: symbol cells, line buttons, paytable rows, the free-spin
 * mark and the jackpot burst. The controllers find their nodes by name, then switch visibility,
 * face, text or opacity, or run timed actions on them. A paytable row passes its symbol on to a
 * symbol cell it was given. The free-spin mark follows the server's table information, while the
 * burst needs initObject to collect its nodes before startEffect can play.
 */
#include "games/slots/slot_widgets.h"
#include "games/slots/slot_easings.h"

#include "games/slots/rules/paylines.h"
#include "net/cmd.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/attribute_frames.h"
#include "ui/closing_view.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <cmath>
#include <fmt/core.h>

namespace act = engine::act;

namespace {

constexpr int pulses = 3;
constexpr float pulseSeconds = 0.2f;
constexpr float pulseScale = 1.15f;
constexpr std::uint8_t disabledLineOpacity = 190;

} // namespace

// A symbol cell

SlotItemController* SlotItemController::create() {
    return engine::createAndInit<SlotItemController>();
}

// The symbol is kept before the view is checked, so getID answers with it even when there is no
// picture to change.
void SlotItemController::setID(int symbol) {
    symbol_ = symbol;
    if (!getView()) {
        engine::log::warning("view null");
        return;
    }
    ui::setVisible(this, "slotItem", true);
    showAttributeFrame(getView(), "slotItem", symbol);
}

// One pulse grows for 0.2 s and shrinks for 0.2 s, so the three take 1.2 s.
void SlotItemController::effect() {
    engine::Node* picture = ui::find(this, "slotItem");
    const engine::Action pulse =
        act::sequence({act::ease(act::scaleTo(pulseSeconds, pulseScale), slots::sineOut),
                       act::ease(act::scaleTo(pulseSeconds, 1), slots::sineIn)});
    // A pulse cut off halfway leaves the picture enlarged; going back to scale 1 keeps a repeated
    // call from starting at that size.
    picture->stopAllActions();
    picture->setScale(1);
    picture->runAction(act::repeat(pulse, pulses));
}

void SlotItemController::setLine(int line) {
    engine::Node* frame = ui::find(this, "bound");
    // Drops the hide still pending from an earlier call. Without this, a line set 1 s after
    // another would lose its frame after 0.5 s instead of 1.5 s.
    frame->stopAllActions();
    if (line == 0) {
        frame->setVisible(false);
        return;
    }
    frame->setVisible(true);
    showAttributeFrame(getView(), "bound", line - 1);
    frame->runAction(act::sequence({act::delay(frameSeconds), act::hide()}));
}

// A line button

LineController* LineController::create() {
    return engine::createAndInit<LineController>();
}

void LineController::setLine(int line) {
    line_ = line;
    if (!slots::isLine(line))
        return;
    for (const char* picture : {"image_end", "image_began", "image_win"})
        showAttributeFrame(getView(), picture, line - 1);
}

// The callers pass exactly one true, so the three pictures replace one another.
void LineController::show(bool atRest, bool pressed, bool lit) {
    ui::setVisible(this, "image_end", atRest);
    ui::setVisible(this, "image_began", pressed);
    ui::setVisible(this, "image_win", lit);
}

void LineController::touchDown() {
    show(false, true, false);
}

void LineController::touchUp() {
    show(true, false, false);
}

void LineController::win() {
    show(false, false, true);
}

void LineController::setDisable() {
    // The pictures are children of the view, so its opacity reaches them only with the cascade on.
    // setEnable needs just the opacity, as the cascade stays on.
    getView()->setCascadeOpacity(true);
    getView()->setOpacity(disabledLineOpacity);
}

void LineController::setEnable() {
    getView()->setOpacity(255);
}

// A row of the paytable

InfoItemController* InfoItemController::create() {
    return engine::createAndInit<InfoItemController>();
}

// setItem does not pass on a symbol set earlier, so the cell has to be given first for its picture
// to follow.
void InfoItemController::setIDitem(int symbol) {
    symbol_ = symbol;
    if (item_)
        item_->setID(symbol);
}

// The name numbers run from the longest match down. With two = 0, three = 5, four = 20 and five =
// 100, win1 reads "x100", win2 "x20", win3 "x5", and win4 and number4 are hidden.
void InfoItemController::setMoney(int two, int three, int four, int five, bool freeSpins) {
    const int pays[] = {five, four, three, two};
    for (int pair = 1; pair <= 4; ++pair) {
        const int pay = pays[pair - 1];
        const std::string win = fmt::format("win{}", pair);
        const std::string number = fmt::format("number{}", pair);
        ui::setVisible(this, win, pay != 0);
        ui::setVisible(this, number, pay != 0);
        if (pay != 0)
            ui::setText(this, win, freeSpins ? fmt::format("x{} FreeSpin", pay) : fmt::format("x{}", pay));
    }
    if (two == 0 && three == 0 && four == 0 && five == 0)
        ui::find(this, "itemtype")->setPositionX(0);
}

void InfoItemController::setDes(const std::string& text) {
    ui::setText(this, "description", text);
}

// The free-spin mark

FreeSpin_Controller* FreeSpin_Controller::create() {
    return engine::createAndInit<FreeSpin_Controller>();
}

// The view is loaded first because the tap handler and the visibility act on it. The mark starts
// hidden and waits for a table information that grants spins.
bool FreeSpin_Controller::init() {
    GameRoomController::init();
    setView(ui::load("xml/game/slot/freespin.xml"));
    ui::onTap(this, "onclick", &FreeSpin_Controller::onClickFreeSpin);
    command_handlers.add(cmd::__SLOT_MACHINE_GET_TABLE_INFO__, this, &FreeSpin_Controller::on_get_table_info);
    command_handlers.add(cmd::__SLOT_MACHINE_BET__, this, &FreeSpin_Controller::on_bet);
    getView()->setVisible(false);
    return true;
}

void FreeSpin_Controller::onRemove() {
    Listening<GameRoomController>::onRemove();
    ui::closeView(this);
}

// The first two keys are checked before they are read; a missing bet_money counts as 0 and so
// refuses the spins.
bool FreeSpin_Controller::grantsSpins(const connection_object& reply) {
    if (!reply.containsKey("free_spin") || !reply.containsKey("bet_number_lines") ||
        reply.getInt("free_spin") <= 0)
        return false;
    return slots::isLine(reply.getInt("bet_number_lines")) && reply.intOr("bet_money", 0) > 0;
}

// Decided anew on each reply, so a later one without spins hides the mark again.
void FreeSpin_Controller::on_get_table_info(const connection_object& reply) {
    getView()->setVisible(grantsSpins(reply));
}

void FreeSpin_Controller::on_bet(const connection_object&) {}

void FreeSpin_Controller::onClickFreeSpin() {
    engine::log::info("on click free spin");
}

// The jackpot's burst

NoHuEffect* NoHuEffect::create() {
    return engine::createAndInit<NoHuEffect>();
}

void NoHuEffect::initObject(engine::Node* screen) {
    basao_ = ui::find(screen, "basao");
    text_ = ui::find(screen, "text");
    bigstar_ = ui::find(screen, "bigstar");
    // Emptying the lists lets a second call replace the nodes instead of adding to them.
    stars_.clear();
    small_.clear();
    for (int star = 1; star <= 4; ++star)
        stars_.push_back(ui::find(screen, fmt::format("sao{}", star)));
    for (int spark = 1; spark <= 6; ++spark)
        small_.push_back(ui::find(screen, fmt::format("small{}", spark)));
}

// Starts over from scale 0 on every call and has run out after 2 s; the view itself stays visible.
void NoHuEffect::startEffect() {
    if (!basao_)
        return;
    for (engine::Node* part : {basao_, text_, bigstar_}) {
        part->stopAllActions();
        part->setScale(0);
    }
    basao_->runAction(act::easeBackOut(act::scaleTo(0.5f, 1)));
    text_->runAction(act::ease(act::scaleTo(0.5f, 1), slots::sineOut));
    bigstar_->runAction(act::sequence({act::scaleTo(0.5f, 1), act::scaleTo(1.0f, 1.5f)}));
    for (engine::Node* spark : small_) {
        spark->stopAllActions();
        spark->setScale(0);
        spark->runAction(
            act::sequence({act::ease(act::scaleTo(1.0f, 1), slots::sineOut), act::scaleTo(1.0f, 0)}));
    }
    // The last run left the stars faded out, so the opacity is restored first. They turn for 2 s
    // and fade during the last half second, 1.5 + 0.5.
    for (engine::Node* star : stars_) {
        star->stopAllActions();
        star->setOpacity(255);
        star->runAction(
            act::together({act::rotateBy(2.0f, 360), act::sequence({act::delay(1.5f), act::fadeOut(0.5f)})}));
    }
    if (getView())
        getView()->setVisible(true);
}
