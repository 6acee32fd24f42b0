/*
 * Shows the slot machines as pages and opens the one that is chosen. Nothing is built until a
 * jackpot list is there, either at linking or from a later server message; update() then builds
 * the pages once and runs the counters up. Page order ties the parts together, as a jackpot level
 * is found by its place after the free page. A tap stores the machine and asks for a room, and the
 * answer, caught in listen(), opens the slot.
 */
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/device_info.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "lobby/home/fit.h"
#include "lobby/home/lobby_bottom_bar_controller.h"
#include "net/game_room_controller.h"
#include "platform/engine/actions/actions.h"
#include "services/mail/mail_requests.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

using engine::Node;
using Chooser = SlotMachineChoiceRoomController;

namespace {

constexpr const char* texts = "config/slot.plist";
constexpr const char* coinTemplates[] = {"slotmachine_item_mega", "slotmachine_item_super",
                                         "slotmachine_item_big"};
// Page 0 is the free one, so jackpot level 0 is on page 1.
constexpr int firstCoinPage = 1;
constexpr int layoutPasses = 4;
constexpr float choosableDistance = 100;

constexpr float brightnessGain = 1.25f;
constexpr float darkest = 0.25f;
constexpr float smallestScale = 0.75f;
constexpr float scaleEasing = 0.075f;

// Expects 0 to 1 and drops the remainder: 0.25 gives 63.
std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(fraction * 255);
}

Node* createMachineEffect() {
    auto* effect = engine::create<engine::Skeleton>("images/slot_machine/effect_slot/effect_slot.json",
                                                    "images/slot_machine/effect_slot/effect_slot.atlas");
    effect->play("effect_slot", true);
    effect->setCascadeOpacity(true);
    return effect;
}

} // namespace

Chooser* Chooser::create() {
    return engine::createAndInit<Chooser>();
}

bool Chooser::init() {
    setView(ui::load("xml/slotmachine_choice_room.xml"));
    command_handlers.add(cmd::__SLOTMACHINE_UPDATE_JACKPOT__, this, &Chooser::on_slotmachine_update_jackpot);
    ui::onTap(this, "touchback", &Chooser::on_back);
    ui::onTap(this, "mail_touch", &Chooser::on_mail);

    auto* bar = LobbyBottomBarController::addTo(this);
    bar->show_back(true);
    bar->show_logo(false);
    bar->show_minigame_button(true);
    bar->show_quickplay_button(false);
    return true;
}

// If no list is at hand yet, jackpots stays empty and the loading sign shows until the server
// sends one.
void Chooser::onLinked() {
    Updating::onLinked();
    requestMail(this);
    if (const auto list = navigation::jackpotList(this))
        jackpots = readJackpots(*list);
}

void Chooser::update(float dt) {
    fitBetweenBars(pages(), getView());
    // The page count makes this happen once; a list that arrives later changes just the numbers.
    if (jackpots && pages()->pageCount() == 0)
        buildPages();
    update_jackpot();
    request_.update(dt);
    ui::setVisible(this, "loading", !jackpots || request_.isPending());
}

void Chooser::listen(Observer*, engine::Object* data) {
    // The pending request sees the data first. What it does not take as its answer goes to the
    // command handlers.
    if (const join_room_output* room = request_.listen(data))
        openSlotMachine(room->roomId);
    else
        command_handlers.dispatch(data);
}

// The pages

CustomUIPageView* Chooser::pages() const {
    return ui::find<CustomUIPageView>(this, "slot_layout");
}

void Chooser::buildPages() {
    Node* freePage = addPage("slotmachine_item_free", {freePlay, 0, freeSlot}, nullptr);
    ui::setText(freePage, "bet", app_string::text(texts, "FREE"));
    for (size_t level = 0; level < jackpots->size(); ++level)
        addCoinPage(level);
    // Must come before restartCounters(), which goes no further than the shorter of the two lists
    // and would write nothing while this one is empty.
    shown_jackpots.resize(jackpots->size());
    restartCounters();

    pages()->runAction(engine::act::call([list = pages()] { list->scrollToPage(firstCoinPage); }));
    ui::refresh(layoutPasses);
}

void Chooser::addCoinPage(size_t level) {
    const int bet = (*jackpots)[level].bet;
    // Levels 0, 1 and 2 match the enum. Level 3 would turn into freeSlot if cast, so levels past
    // bigSlot use megaSlot, while their look stays that of the last template.
    const SlotType type = level <= bigSlot ? static_cast<SlotType>(level) : megaSlot;
    const char* look = coinTemplates[std::min<size_t>(level, bigSlot)];
    Node* page = addPage(look, {coins, bet, type}, createMachineEffect());
    ui::setText(page, "bet", fmt::format("{} {}", app_string::text(texts, "MUC_CUOC"), bet));
}

CustomUILayout* Chooser::addPage(const char* templateKey, const Machine& machine, Node* effect) {
    // The cast is to a reference, so a template that is not a layout throws here instead of giving
    // a null page.
    auto* page = &dynamic_cast<CustomUILayout&>(*ui::buildCopy(this, templateKey));
    pages()->attach_node(page);
    if (effect) {
        effect->setPosition(page->contentSize().center());
        page->addChild(effect);
    }
    // Lets the grey that shade() sets on the page reach the machine drawn inside it.
    page->setCascadeColor(true);
    ui::find(page, "main_machine")->setCascadeColor(true);
    page->schedule("color", engine::whileAlive(this, [this, page, effect](float) { shade(page, effect); }));
    // The machine is captured by value, since callers pass a temporary that is gone before any
    // touch.
    page->addTouchAction(engine::TouchPhase::Ended, engine::whileAlive(this, [this, machine](Node* touched) {
                             choose(touched, machine);
                         }));
    return page;
}

float Chooser::distanceFromCenter(Node* page) const {
    return std::abs(ui::find(page, "main_machine")->toScene(page->contentSize().center()).x -
                    getView()->contentSize().center().x);
}

// Nearness is 1 at the centre, 0 half a screen away and negative beyond. With a half width of 640
// and a page 320 off, it is 0.5: grey 159, target scale 0.75, effect opacity 15.
void Chooser::shade(Node* page, Node* effect) const {
    const float nearness = 1 - distanceFromCenter(page) / getView()->contentSize().center().x;
    const std::uint8_t grey = toByte(std::clamp(nearness * brightnessGain, darkest, 1.0f));
    page->setColor({grey, grey, grey});

    Node* machine = ui::find(page, "main_machine");
    // Each call covers 7.5% of what is left to the target, so the size glides: from 1 towards 0.75
    // the first step gives 0.98125.
    machine->setScale(std::lerp(machine->scaleX(), std::clamp(nearness, smallestScale, 1.0f), scaleEasing));
    // The free page has no effect. The clamp must come before the power, because a negative
    // nearness to the fourth would be positive and light up far pages.
    if (effect)
        effect->setOpacity(toByte(std::pow(std::clamp(nearness, 0.0f, 1.0f), 4.0f)));
}

// The jackpots. A later list adds and removes no pages.

void Chooser::on_slotmachine_update_jackpot(const connection_object& params) {
    jackpots = readJackpots(*params.getArray(extparamskey::__ARR_JACKPOT__));
    // Before the pages exist shown_jackpots is empty, so this writes nothing and buildPages()
    // starts the counters later.
    restartCounters();
    update_jackpot();
}

void Chooser::restartCounters() {
    for (size_t level = 0; level < std::min(shown_jackpots.size(), jackpots->size()); ++level) {
        // Starts short of the amount so that the number is seen to climb; an amount below runUp
        // starts from 0.
        shown_jackpots[level] = std::max<std::int64_t>((*jackpots)[level].amount - Jackpot::runUp, 0);
        writeJackpot(level);
    }
}

// Adds at most one to each counter per call, and update() calls it every frame, so the climb takes
// as many frames as the counter is behind.
void Chooser::update_jackpot() {
    if (!jackpots)
        return;
    for (size_t level = 0; level < std::min(shown_jackpots.size(), jackpots->size()); ++level) {
        if (shown_jackpots[level] < (*jackpots)[level].amount) {
            ++shown_jackpots[level];
            writeJackpot(level);
        }
    }
}

void Chooser::writeJackpot(size_t level) {
    ui::setFittedText(pages()->children()[firstCoinPage + level], "money",
                      app_utils::getSplitMoney(shown_jackpots[level]));
}

// Leaving

void Chooser::choose(Node* page, const Machine& machine) {
    // A second tap is ignored while a room is being asked for. A page 99 from the centre can be
    // chosen, one at 100 cannot.
    if (request_.isPending() || distanceFromCenter(page) >= choosableDistance)
        return;
    // Kept because openSlotMachine() gets no more than a room id from the answer and needs the bet
    // and type from here.
    chosen_ = machine;
    request_.send(cmd::__PLAY_SLOT_MACHINE__, join_room_input::leaveNoRoom);
}

void Chooser::openSlotMachine(int roomId) {
    GameRoomController* slot = game_model::createMachine(&game_model::GameType::__SLOT_MACHINE__,
                                                         chosen_.money_type, chosen_.bet, chosen_.slot_type);
    if (!slot)
        return;
    // The slot gets its room id before the request below is sent to the room in its name.
    slot->updateRoomId(roomId, true);
    ui::swapScreen(this, slot);
    net::sendToRoom(slot, cmd::__SLOT_MACHINE__, cmd::__SLOT_MACHINE_GET_TABLE_INFO__);
    DeviceInfo::setDeviceScreenMode(DeviceInfo::KeepScreenOn);
}

void Chooser::on_back() {
    navigation::showLobby(this);
}

void Chooser::on_mail() {
    navigation::openMail(this);
}
