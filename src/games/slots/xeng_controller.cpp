// The Xèng machine's setup: its ring of lamps and its slots, the table's reply with both kinds of money, the
// labels, and the states that the spin (xeng_play.cpp) and the touches (xeng_controls.cpp) move it through.
#include "games/slots/xeng_controller.h"

#include "app/app_utils.h"
#include "app/user_cache.h"
#include "games/slots/button_controller.h"
#include "games/slots/level_label.h"
#include "games/slots/xeng_widgets.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace xeng = slots::xeng;

namespace {

// A grid of nine by five has 2 * 9 + 2 * 3 = 24 cells on its edge, one for each lamp.
constexpr int columns = 9;
constexpr int rows = 5;
constexpr int bundles = 9;
// A slot's button, counter and payout label are linked under the same slot number; these keys tell
// the three apart.
constexpr int buttonKey = 0;
constexpr int counterKey = 1;
constexpr int payoutKey = 3;
constexpr int decorationZ = 4;
constexpr double doubleResultSeconds = 2;

/// The grid cell of a lamp: clockwise from the bottom left, round the edge of nine columns by five rows.
std::pair<float, float> lampCell(int lamp) {
    // Lamps 0 to 3 climb the left column, 4 to 11 cross the top, 12 to 15 come down the right and
    // 16 to 23 return along the bottom. Each corner belongs to one run only. The halves are cell
    // centres: lamp 5 gives (1.5, 4.5) and lamp 14 gives (8.5, 2.5).
    if (lamp < 4)
        return {0.5f, static_cast<float>(lamp) + 0.5f};
    if (lamp < 12)
        return {static_cast<float>(lamp - 4) + 0.5f, 4.5f};
    if (lamp < 16)
        return {8.5f, static_cast<float>(16 - lamp) + 0.5f};
    return {static_cast<float>(24 - lamp) + 0.5f, 0.5f};
}

} // namespace

// Tests only that the keys are present; a caller that indexes into the arrays has to check their
// sizes and values itself, as on_get_table_info() does.
bool XengController::complete(const connection_object& reply, std::initializer_list<const char*> keys,
                              const char* what) {
    const char* missing = reply.missingKey(keys);
    if (missing)
        engine::log::warning("A Xèng {} without \"{}\" counts as damaged", what, missing);
    return !missing;
}

// The order matters: the view comes first because the later steps look nodes up in it by name, and
// the first changeState() comes last because enterBetting() uses the buttons and slots without
// null checks.
bool XengController::init() {
    CommonGameCardController::init();
    std::vector<common_point::id_relavance> relevance;
    for (int id = 0; id < bundles; ++id)
        relevance.push_back({id, id});
    set_id_relevance(relevance);
    setView(ui::load("xml/game/xeng/xeng.xml", this));
    initBoardAnimation();
    bindTouches();
    bindHandlers();
    wrapButtons();
    changeState(betting);
    return true;
}

void XengController::bindTouches() {
    ui::onTouch(this, "bet_item", &XengController::bet_item);
    ui::onTouch(this, "add_all_bet",
                [this](engine::Widget*, engine::TouchPhase phase) { add_all_bet(phase); });
    ui::onTouch(this, "clear_bet", [this](engine::Widget*, engine::TouchPhase phase) { clear_bet(phase); });
    ui::onTap(this, "choice_bet", [this](engine::Widget* row) { touch_choiceBet(row); });
    ui::onTap(this, "change_type", [this] { touch_changeType(); });
    ui::onTouch(this, "touch_play", [this](engine::Widget*, engine::TouchPhase phase) { touch_play(phase); });
    ui::onTap(this, "touch_auto", [this] { touch_auto(); });
    // Both halves of the double-up share one handler; the flag is true for the small one.
    ui::onTouch(this, "bet_small",
                [this](engine::Widget*, engine::TouchPhase phase) { bet_side(true, phase); });
    ui::onTouch(this, "bet_big",
                [this](engine::Widget*, engine::TouchPhase phase) { bet_side(false, phase); });
    ui::onTouch(this, "exit", [this](engine::Widget*, engine::TouchPhase phase) { touch_exit(phase); });
}

void XengController::bindHandlers() {
    command_handlers.add(cmd::__XENG_GET_TABLE_INFO__, this, &XengController::on_get_table_info);
    command_handlers.add(cmd::__XENG_BET__, this, &XengController::on_bet);
    command_handlers.add(cmd::__XENG_DOUBLE_UP__, this, &XengController::on_double_up);
    command_handlers.add(cmd::__XENG_LEAVE_ROOM__, this, &XengController::on_leave_room);
}

void XengController::wrapButtons() {
    play_ = ui::drive<ButtonController>(this, ui::find(this, "playButton"));
    autoButton_ = ui::drive<ButtonController>(this, ui::find(this, "autoButton"));
    small_ = ui::drive<ButtonController>(this, ui::find(this, "betSmall"));
    big_ = ui::drive<ButtonController>(this, ui::find(this, "betBig"));
    changeType_ = ui::drive<ButtonController>(this, ui::find(this, "change_type"));
    exit_ = ui::drive<ButtonController>(this, ui::find(this, "exit"));
}

// Fills the lamps, counters, buttons and payout labels by index, so that lamp and slot numbers can
// be used directly as positions in those containers everywhere else.
void XengController::initBoardAnimation() {
    engine::Node* center = ui::find(this, "game_center");
    engine::Node* ring = ui::find(this, "animation-layout");
    const float cw = ring->width() / columns;
    const float ch = ring->height() / rows;
    for (int lamp = 0; lamp < xeng::lampCount; ++lamp) {
        engine::Node* view = ui::buildRow(this, "item");
        view->setVisible(true);
        auto* item = XengItemController::create();
        item->setView(view);
        const auto [x, y] = lampCell(lamp);
        // lampCell() counts in cells, so the position is scaled here: in a ring 900 wide a cell is
        // 100 wide, and lamp 5 stands at x = 150.
        view->setPosition({x * cw, y * ch});
        ring->addChild(view);
        addSubController(item);
        // Pushed in lamp order, which the table's "order_item_arr" relies on: its n-th id goes to
        // lamps_[n].
        lamps_.push_back(item);
    }
    for (int slot = 0; slot < xeng::slotCount; ++slot) {
        engine::Node* view = ui::buildRow(this, "infobet");
        auto* counter = engine::createAndInit<InfoBetController>();
        counter->setView(view);
        addSubController(counter);
        center->addChild(view);
        link_node(view, slot, counterKey, true);
        counter->setBet(0);
        counters_[static_cast<size_t>(slot)] = counter;
        engine::Node* decoration = ui::buildRow(this, "oso");
        // Read after link_node(), so the decoration lands wherever the counter stands by then.
        decoration->setPosition(view->position());
        center->addChild(decoration, decorationZ);
        bets_[static_cast<size_t>(slot)] = 0;
    }
    clear_ = ui::drive<ButtonController>(this, ui::find(this, "clear_bet"));
    addAll_ = ui::drive<ButtonController>(this, ui::find(this, "add_all"));
    for (int slot = 0; slot < xeng::slotCount; ++slot) {
        // The layout and the button numbers count from 1, the arrays from 0: slot 0 is "betitem_1"
        // with number 1.
        engine::Node* node = ui::find(this, fmt::format("betitem_{}", slot + 1));
        auto* button = ui::drive<ItemXengButton>(this, node);
        button->setNumber(slot + 1);
        link_node(node, slot, buttonKey, true);
        buttons_[static_cast<size_t>(slot)] = button;
    }
    for (int slot = 0; slot < xeng::slotCount; ++slot) {
        engine::Node* label = ui::buildRow(this, "money-win");
        // A first text only; on_get_table_info() replaces it with the factor of the slot's odd
        // symbol.
        ui::setText(label, "text", "10");
        center->addChild(label);
        link_node(label, slot, payoutKey, true);
        payouts_[static_cast<size_t>(slot)] = label;
    }
    totalBet_ = 0;
    resultItem_ = ui::drive<XengItemController>(this, ui::find(this, "resultItem"));
    resultItem_->setID(0);
    ui::find(this, "double-result")->setCascadeOpacity(true);
    dot_ = ui::drive<DotEffect>(this, ui::find(this, "doteffect"));
    dot_->setColor(0);
    auto_ = false;
    doubleOffered_ = false;
}

// The table

void XengController::on_get_table_info(const connection_object& reply) {
    // All checks on the reply as a whole come before the first change, so a table that is dropped
    // leaves the levels, balances and lamps as they were.
    if (!complete(reply,
                  {"bet_info", "factor_money_arr", "order_item_arr", "max_number_double_up",
                   "min_number_double_up"},
                  "table"))
        return;
    const auto factors = reply.getIntArray("factor_money_arr");
    const auto order = reply.getIntArray("order_item_arr");
    // The loops below index the factors by symbol and the order by lamp without further checks, so
    // both sizes must match exactly. One id outside 0 to symbolCount - 1 drops the whole table.
    if (factors->size() != xeng::symbolCount || order->size() != xeng::lampCount ||
        std::ranges::any_of(*order, [](int id) { return id < 0 || id >= xeng::symbolCount; })) {
        engine::log::warning("A Xèng table of {} factors and {} lamps is dropped", factors->size(),
                             order->size());
        return;
    }
    for (const connection_object& kind : reply.getObjects("bet_info")) {
        // A damaged kind is skipped alone; the other kind in the same reply still counts.
        if (!complete(kind, {"money", "type", "bet_min"}, "money kind"))
            continue;
        // Any type other than freeChips is taken as coins.
        const bool free = kind.getInt("type") == freeChips;
        std::vector<int>& levels = free ? freeLevels_ : coinLevels_;
        for (int level : *kind.getIntArray("bet_min")) {
            // Levels of zero or less are left out, so 0, 100, 500 adds only 100 and 500 and a row
            // never offers an empty stake.
            if (level > 0)
                levels.push_back(level);
        }
        (free ? freeBalance_ : coinBalance_) = kind.getMoney("money");
    }
    // Both balances are the reply's: the first switch has nothing shown to keep.
    ready_ = false;
    changeTypeMoney(freeChips);
    ready_ = true;

    lowest_ = reply.getInt("min_number_double_up");
    highest_ = reply.getInt("max_number_double_up");
    const xeng::Halves halves = xeng::rangeLabels(lowest_, highest_);
    ui::setText(this, "number_min", halves.small);
    ui::setText(this, "number_max", halves.big);
    // The lamps need their symbols before the factors are handed out, because the loop below finds
    // its lamps by getID().
    for (int lamp = 0; lamp < xeng::lampCount; ++lamp)
        lamps_[static_cast<size_t>(lamp)]->setID((*order)[static_cast<size_t>(lamp)]);
    for (int id = 0; id < xeng::symbolCount; ++id) {
        const int value = (*factors)[static_cast<size_t>(id)];
        // An odd symbol's factor is written on the payout label of its slot, an even symbol's on
        // each lamp that shows it.
        if (id % 2 == 1) {
            ui::setText(payouts_[static_cast<size_t>(xeng::slotOfSymbol(id))], "text",
                        fmt::format("{}", value));
            continue;
        }
        for (XengItemController* lamp : lamps_) {
            if (lamp->getID() == id)
                lamp->setNumber(value);
        }
    }
}

const std::vector<int>& XengController::levels() const {
    return type_ == coins ? coinLevels_ : freeLevels_;
}

void XengController::changeTypeMoney(int type) {
    // The running balance is put away under the old kind, so this must come before type_ changes;
    // otherwise it would overwrite the balance of the kind being switched to.
    if (ready_)
        (type_ == coins ? coinBalance_ : freeBalance_) = balance_;
    // Anything but coins falls back to free chips, so type_ holds one of the two kinds.
    type_ = type == coins ? coins : freeChips;
    engine::Node* list = ui::find(this, "list_bet");
    list->removeAllChildren();
    // rows_ holds plain pointers to the rows just taken out of the list, so the two are emptied
    // together.
    rows_.clear();
    const bool free = type_ == freeChips;
    balance_ = free ? freeBalance_ : coinBalance_;
    if (changeType_) {
        if (free)
            changeType_->touchUp();
        else
            changeType_->touchDown();
    }
    for (int icon = 1; icon <= 3; ++icon) {
        ui::setVisible(this, fmt::format("chip_{}", icon), free);
        ui::setVisible(this, fmt::format("coin_{}", icon), !free);
    }
    for (size_t index = 0; index < levels().size(); ++index) {
        engine::Node* row = ui::buildRow(this, "room-item");
        // The tag is the row's index in levels(); highlightRows() compares it with the chosen one.
        row->setTag(static_cast<int>(index));
        ui::setText(row, "lbbet", app_utils::getSplitMoney3(levels()[index]));
        list->addChild(row);
        rows_.push_back(row);
    }
    // The choice carries over by position, not by amount: the second level of one kind becomes the
    // second of the other. If the new list is too short, as with index 3 in a list of three, the
    // first level is taken.
    const int index = static_cast<size_t>(chosenLevel_) < levels().size() ? chosenLevel_ : 0;
    setBet(levels().empty() ? 0 : levels()[static_cast<size_t>(index)]);
    showBalance(balance_);
    // The units on the slots survive the switch, but the stake per unit may differ, so the total
    // is worked out again after setBet().
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
    ui::refresh(1);
}

// Takes an amount, not an index. With levels 100, 500 and 1000, 500 chooses index 1, while an
// unknown 700 falls back to index 0 and a stake of 100. Without levels the stake is 0. The total
// is not updated here; changeTypeMoney() does that itself afterwards.
void XengController::setBet(int amount) {
    const auto found = std::ranges::find(levels(), amount);
    const int index = found == levels().end() ? 0 : static_cast<int>(found - levels().begin());
    chosenLevel_ = index;
    stake_ = levels().empty() ? 0 : levels()[static_cast<size_t>(index)];
    highlightRows(index);
}

// Goes over all rows, so the earlier choice is switched off in the same pass that marks the new
// one.
void XengController::highlightRows(int index) {
    for (engine::Node* row : rows_) {
        ui::setVisible(row, "room_on", row->tag() == index);
        ui::setVisible(row, "room_off", row->tag() != index);
        slots::showChosenLevel(ui::find<CustomRichText>(row, "lbbet"), row->tag() == index);
    }
}

// The labels

void XengController::setLabel(std::string_view key, std::int64_t amount) {
    ui::setText(this, key, app_utils::getSplitMoney3(amount));
}

void XengController::showTotal() {
    setLabel("money-credit", totalBet_);
}

void XengController::showBalance(std::int64_t amount) {
    setLabel("money-user", amount);
}

void XengController::showSettledBalance() {
    // Writes balance_ to the cached field of the current kind only; the other kind's cached amount
    // is left alone.
    showBalance(balance_);
    // The bar and the screens beneath show the same balance once the light has told the outcome.
    (type_ == coins ? game_model::__user_cache__->money : game_model::__user_cache__->free_chip_money) =
        balance_;
}

// The states

void XengController::changeState(int state) {
    // Stored before the enter method runs, so a further changeState() from inside one is not
    // overwritten on the way back. A value without a case is stored too, but enters nothing.
    state_ = state;
    switch (state) {
    case betting:
        return enterBetting();
    case spinning:
        return enterSpinning();
    case doubleChoice:
        return enterDoubleChoice();
    case doubleWait:
        return enterDoubleWait();
    case result:
        return enterResult();
    case doubleResult:
        return enterDoubleResult();
    default:
        return;
    }
}

// The resting state, entered from init() and again after a double-up without auto play. It undoes
// what the other states may have left: the side buttons and range labels are hidden, and the
// betting buttons work again.
void XengController::enterBetting() {
    for (ButtonController* side : {small_, big_}) {
        side->getView()->setVisible(false);
        side->setDisable();
    }
    // Only the visibility changes; the texts set from the table stay for the next double-up.
    ui::setVisible(this, "number_min", false);
    ui::setVisible(this, "number_max", false);
    play_->setEnable();
    play_->touchUp();
    for (ItemXengButton* button : buttons_)
        button->setEnable();
    clear_->setEnable();
    addAll_->setEnable();
    showTotal();
}

// The board closes when the server's answer arrives; the content of the reply is not read.
void XengController::on_leave_room(const connection_object&) {
    ui::refresh(2);
    ui::close(this);
}

void XengController::onRemove() {
    // Taken down with the screen beneath, it leaves its room all the same, and takes its view along.
    leave_.leave();
    Updating<CommonGameCardController>::onRemove();
    ui::closeView(this);
}

void XengController::update(float dt) {
    // Only these three states need time to pass; in the others a frame changes nothing here.
    if (state_ == spinning)
        runLight(dt);
    else if (state_ == doubleWait)
        flashNumber(dt);
    else if (state_ == doubleResult) {
        // Counts up while the double-up's result is on show. At 0.5 seconds it asks for a frame in
        // 1.5, so the state still ends on time when nothing else calls for frames. After that,
        // auto play goes straight to the next spin.
        timer_ += dt;
        if (timer_ > doubleResultSeconds)
            changeState(auto_ ? spinning : betting);
        else
            engine::wantFrameIn(doubleResultSeconds - timer_);
    }
}
