#include "games/slots/xeng_controller.h"

#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "games/slots/button_controller.h"
#include "games/slots/level_label.h"
#include "games/slots/schedule_label.h"
#include "games/slots/spin_frames.h"
#include "games/slots/xeng_widgets.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/render/sprite.h"
#include "ui/view.h"
#include "ui/widgets/rich_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace act = engine::act;
namespace xeng = slots::xeng;

namespace {

constexpr int columns = 9;
constexpr int rows = 5;
constexpr int bundles = 9;
constexpr int buttonKey = 0;
constexpr int counterKey = 1;
constexpr int payoutKey = 3;
constexpr int decorationZ = 4;
constexpr int coinZ = 10;
constexpr float toastSeconds = 1;
/// How high the win banner stands over the number: across it after a spin, when it shows nothing yet; above
/// it after a double-up, so that the number drawn and the half chosen stay in sight.
constexpr float bannerAfterSpin = 32;
constexpr float bannerAfterDoubleUp = 80;
constexpr double stepSound = 0.165;
constexpr float shortestMark = 0.05f;
constexpr int pulses = 4;
constexpr double doubleUpSeconds = 10;
constexpr double leastFlash = 4;
constexpr double doubleResultSeconds = 2;
constexpr char dottedNumber[] = "{:02d}";

void sound(const char* key) {
    media_cache::play(key);
}

/// Whether a reply has every key; warns when not.
bool complete(const connection_object& reply, std::initializer_list<const char*> keys, const char* what) {
    for (const char* key : keys) {
        if (!reply.containsKey(key)) {
            engine::log::warning("A Xèng {} without \"{}\" counts as damaged", what, key);
            return false;
        }
    }
    return true;
}

/// The grid cell of a lamp: clockwise from the bottom left, round the edge of nine columns by five rows.
std::pair<float, float> lampCell(int lamp) {
    if (lamp < 4)
        return {0.5f, static_cast<float>(lamp) + 0.5f};
    if (lamp < 12)
        return {static_cast<float>(lamp - 4) + 0.5f, 4.5f};
    if (lamp < 16)
        return {8.5f, static_cast<float>(16 - lamp) + 0.5f};
    return {static_cast<float>(24 - lamp) + 0.5f, 0.5f};
}

engine::Action pulse(float scale, float seconds, int times) {
    return act::repeat(act::sequence({act::scaleTo(seconds, scale), act::scaleTo(seconds, 1)}), times);
}

} // namespace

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
        view->setPosition({x * cw, y * ch});
        ring->addChild(view);
        addSubController(item);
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
        decoration->setPosition(view->position());
        center->addChild(decoration, decorationZ);
        bets_[static_cast<size_t>(slot)] = 0;
    }
    clear_ = ui::drive<ButtonController>(this, ui::find(this, "clear_bet"));
    addAll_ = ui::drive<ButtonController>(this, ui::find(this, "add_all"));
    for (int slot = 0; slot < xeng::slotCount; ++slot) {
        engine::Node* node = ui::find(this, fmt::format("betitem_{}", slot + 1));
        auto* button = ui::drive<ItemXengButton>(this, node);
        button->setNumber(slot + 1);
        link_node(node, slot, buttonKey, true);
        buttons_[static_cast<size_t>(slot)] = button;
    }
    for (int slot = 0; slot < xeng::slotCount; ++slot) {
        engine::Node* label = ui::buildRow(this, "money-win");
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
    if (!complete(reply,
                  {"bet_info", "factor_money_arr", "order_item_arr", "max_number_double_up",
                   "min_number_double_up"},
                  "table"))
        return;
    const auto factors = reply.getIntArray("factor_money_arr");
    const auto order = reply.getIntArray("order_item_arr");
    if (factors->size() != xeng::symbolCount || order->size() != xeng::lampCount ||
        std::ranges::any_of(*order, [](int id) { return id < 0 || id >= xeng::symbolCount; })) {
        engine::log::warning("A Xèng table of {} factors and {} lamps is dropped", factors->size(),
                             order->size());
        return;
    }
    for (const connection_object& kind : reply.getObjects("bet_info")) {
        if (!complete(kind, {"money", "type", "bet_min"}, "money kind"))
            continue;
        const bool free = kind.getInt("type") == freeChips;
        std::vector<int>& levels = free ? freeLevels_ : coinLevels_;
        for (int level : *kind.getIntArray("bet_min")) {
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
    for (int lamp = 0; lamp < xeng::lampCount; ++lamp)
        lamps_[static_cast<size_t>(lamp)]->setID((*order)[static_cast<size_t>(lamp)]);
    for (int id = 0; id < xeng::symbolCount; ++id) {
        const int value = (*factors)[static_cast<size_t>(id)];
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
    if (ready_)
        (type_ == coins ? coinBalance_ : freeBalance_) = balance_;
    type_ = type == coins ? coins : freeChips;
    engine::Node* list = ui::find(this, "list_bet");
    list->removeAllChildren();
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
        row->setTag(static_cast<int>(index));
        ui::setText(row, "lbbet", app_utils::getSplitMoney3(levels()[index]));
        list->addChild(row);
        rows_.push_back(row);
    }
    const int index = static_cast<size_t>(chosenLevel_) < levels().size() ? chosenLevel_ : 0;
    setBet(levels().empty() ? 0 : levels()[static_cast<size_t>(index)]);
    showBalance(balance_);
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
    ui::refresh(1);
}

void XengController::setBet(int amount) {
    const auto found = std::ranges::find(levels(), amount);
    const int index = found == levels().end() ? 0 : static_cast<int>(found - levels().begin());
    chosenLevel_ = index;
    stake_ = levels().empty() ? 0 : levels()[static_cast<size_t>(index)];
    highlightRows(index);
}

void XengController::highlightRows(int index) {
    for (engine::Node* row : rows_) {
        ui::setVisible(row, "room_on", row->tag() == index);
        ui::setVisible(row, "room_off", row->tag() != index);
        slots::showChosenLevel(ui::find<CustomRichText>(row, "lbbet"), row->tag() == index);
    }
}

void XengController::touch_choiceBet(engine::Widget* row) {
    const int index = row->tag();
    if (index < 0 || static_cast<size_t>(index) >= levels().size())
        return;
    chosenLevel_ = index;
    stake_ = levels()[static_cast<size_t>(index)];
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
    highlightRows(index);
}

void XengController::touch_changeType() {
    if (state_ == betting)
        changeTypeMoney(type_ == coins ? freeChips : coins);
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
    showBalance(balance_);
    // The bar and the screens beneath show the same balance once the light has told the outcome.
    (type_ == coins ? game_model::__user_cache__->money : game_model::__user_cache__->free_chip_money) =
        balance_;
}

// The states

void XengController::changeState(int state) {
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

void XengController::enterBetting() {
    for (ButtonController* side : {small_, big_}) {
        side->getView()->setVisible(false);
        side->setDisable();
    }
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

void XengController::enterSpinning() {
    // A kind without levels has nothing to stake: the machine waits.
    if (!ready_ || stake_ <= 0) {
        auto_ = false;
        autoButton_->touchUp();
        state_ = betting;
        return;
    }
    play_->setDisable();
    for (ItemXengButton* button : buttons_)
        button->setDisable();
    for (ButtonController* button : {clear_, addAll_, small_, big_})
        button->setDisable();
    for (XengItemController* lamp : lamps_)
        lamp->clearMark();
    const auto byId = xeng::betArray(bets_);
    net::sendToRoom(
        this, cmd::__XENG__, cmd::__XENG_BET__,
        {{"bet_arr", std::vector<int>(byId.begin(), byId.end())}, {"type", type_}, {"bet_money", stake_}});
    showBalance(balance_ - totalBet_);
    ui::setText(this, "money-bonus", "0");
    run_.start();
    resultId_ = -1;
    soundTimer_ = 0;
}

void XengController::on_bet(const connection_object& reply) {
    if (state_ != spinning) {
        engine::log::warning("A Xèng bet answer that nothing asked for is dropped");
        return;
    }
    if (!complete(reply, {"can_bet"}, "bet answer"))
        return refuse("");
    if (!reply.getBool("can_bet"))
        return refuse(reply.textOr("message", ""));
    if (!complete(reply, {"item_type", "money_win", "money", "show_double_up"}, "bet answer"))
        return refuse("");
    const int drawn = reply.getInt("item_type");
    if (drawn < 0 || drawn >= xeng::symbolCount) {
        engine::log::warning("A Xèng bet answer that draws {} counts as a refusal", drawn);
        return refuse("");
    }
    resultId_ = drawn;
    won_ = std::max<std::int64_t>(0, reply.getMoney("money_win"));
    balance_ = reply.getMoney("money");
    doubleOffered_ = reply.getInt("show_double_up") == 1;
    run_.answer(std::max(0, lampOf(drawn)), engine::random::integer(0, 3));
}

void XengController::refuse(const std::string& message) {
    if (!message.empty())
        navigation::toast(message, toastSeconds);
    auto_ = false;
    autoButton_->touchUp();
    // The balance was shown less the bets; the server kept it whole.
    showBalance(balance_);
    changeState(betting);
}

int XengController::lampOf(int symbol) const {
    for (size_t lamp = 0; lamp < lamps_.size(); ++lamp) {
        if (lamps_[lamp]->getID() == symbol)
            return static_cast<int>(lamp);
    }
    return -1;
}

void XengController::runLight(float dt) {
    engine::wantFrame();
    soundTimer_ += dt;
    if (!run_.tick(dt))
        return;
    XengItemController* lamp = lamps_[static_cast<size_t>(run_.current)];
    // A symbol that no lamp shows stops the light on the target lamp.
    const bool shown = lampOf(resultId_) >= 0;
    const bool here = shown ? lamp->getID() == resultId_ : run_.current == run_.target;
    const bool stops = run_.stopsOn(here);
    if (soundTimer_ > stepSound) {
        sound("XENG_SPIN");
        soundTimer_ = 0;
    }
    if (stops) {
        lamp->setMark(0, true);
        run_.advance();
        changeState(result);
        resultItem_->setResult(resultId_);
        return;
    }
    resultItem_->setResult(lamp->getID());
    lamp->setMark(std::max(static_cast<float>(run_.interval), shortestMark), false);
    run_.advance();
}

void XengController::enterResult() {
    play_->touchUp();
    resultItem_->getView()->stopAllActions();
    resultItem_->getView()->runAction(
        act::sequence({pulse(0.5f, 0.2f, pulses), act::call([this] { afterResult(); })}));
    showSettledBalance();
    if (!doubleOffered_)
        return;
    showBigWin(2, true);
    burstCoins();
    slots::scheduleLabel(ui::find(this, "money-bonus"), {.from = 0, .to = won_, .step = 0.1f, .count = 10});
}

void XengController::showBigWin(int turns, bool afterSpin) {
    engine::Node* light = ui::find(this, "light");
    light->stopAllActions();
    light->setVisible(true);
    if (afterSpin)
        light->setScale(1.75f);
    light->setOpacity(200);
    light->runAction(act::sequence({act::repeat(act::rotateBy(1, 360), turns), act::hide()}));
    engine::Node* banner = ui::find(this, "bigwin");
    banner->stopAllActions();
    banner->setPositionY(ui::find(this, "double-result")->position().y +
                         (afterSpin ? bannerAfterSpin : bannerAfterDoubleUp));
    banner->setVisible(true);
    banner->runAction(act::sequence({pulse(0.8f, 0.25f, pulses), act::hide()}));
}

void XengController::afterResult() {
    if (state_ != result)
        return;
    if (auto_)
        return changeState(spinning);
    if (doubleOffered_) {
        changeState(doubleChoice);
        sound("XENG_WIN");
        return;
    }
    changeState(betting);
    sound("XENG_LOSE");
}

void XengController::burstCoins() {
    engine::Node* center = ui::find(this, "game_center");
    const engine::Vec2 start = center->fromScene(resultItem_->getView()->boundsInScene().center());
    const bool first = coinPool_.empty();
    if (first) {
        for (int coin = 0; coin < coinCount; ++coin) {
            auto sprite = engine::make<engine::Sprite>("images/coinanimations/coinspin1.png");
            center->addChild(sprite, coinZ);
            coinPool_.push_back(sprite);
        }
    }
    std::vector<std::string> files;
    for (int frame = 2; frame <= 6; ++frame)
        files.push_back(fmt::format("images/coinanimations/coinspin{}.png", frame));
    const slots::Frames frames = slots::fileFrames(files);
    auto spread = [](int reach) {
        const int distance = engine::random::integer(0, reach - 1);
        return static_cast<float>(engine::random::integer(0, 1) == 1 ? -distance : distance);
    };
    for (const auto& coin : coinPool_) {
        coin->stopAllActions();
        coin->setOpacity(255);
        coin->setPosition(start);
        coin->setRotation(10.0f * static_cast<float>(engine::random::integer(0, 35)));
        coin->setScale(0.1f);
        const engine::Vec2 to = start + engine::Vec2{spread(700), spread(400)};
        engine::Action move = act::moveTo(1.2f, to);
        if (first)
            move = act::ease(move, [](double t) { return std::sin(t * M_PI / 2); });
        coin->runAction(act::together(
            {slots::playFrames(frames, 0.2f, false),
             act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.7f, 1), act::fadeOut(0.2f)}), move}));
    }
}

// The double-up

void XengController::enterDoubleChoice() {
    play_->setEnable();
    play_->touchUp();
    for (ItemXengButton* button : buttons_)
        button->setEnable();
    drawnNumber_ = -1;
    for (ButtonController* side : {small_, big_}) {
        side->setEnable();
        side->getView()->setVisible(true);
    }
    ui::setVisible(this, "number_min", true);
    ui::setVisible(this, "number_max", true);
}

void XengController::bet_side(bool small, engine::TouchPhase phase) {
    if (state_ != doubleChoice)
        return;
    if (phase == engine::TouchPhase::Began) {
        (small ? small_ : big_)->touchDown();
        // The chosen half's range lights up; its text keeps that colour.
        ui::find<CustomRichText>(this, small ? "number_min" : "number_max")->setTextColor(0, engine::white);
    } else if (phase == engine::TouchPhase::Ended) {
        net::sendToRoom(this, cmd::__XENG__, cmd::__XENG_DOUBLE_UP__, {{"type", small ? 1 : 0}});
        changeState(doubleWait);
        chosenSide_ = small ? 0 : 1;
    }
}

void XengController::enterDoubleWait() {
    ui::setText(this, "money-bonus", "0");
    setLabel("money-credit", won_);
    showBalance(balance_ - won_);
    sound("XENG_TS_PLAY");
    getView()->runAction(act::sequence({act::delay(1), act::call([] { sound("XENG_TS_PLAY"); })}));
    timer_ = 0;
    duration_ = doubleUpSeconds;
    flashTimer_ = 0;
    ui::find(this, "double-result")->setCascadeOpacity(true);
}

void XengController::flashNumber(float dt) {
    engine::Node* number = ui::find(this, "double-result");
    if (timer_ >= duration_) {
        if (drawnNumber_ < 0)
            return;
        number->stopAllActions();
        number->setOpacity(255);
        ui::setText(this, "double-result", fmt::format(dottedNumber, drawnNumber_));
        return changeState(doubleResult);
    }
    engine::wantFrame();
    timer_ += dt;
    const double period = std::max(0.2, timer_ * 0.25);
    if (flashTimer_ > period) {
        flashTimer_ = 0;
        const auto half = static_cast<float>(period / 2);
        const auto random = static_cast<std::uint32_t>(engine::random::integer(0, INT32_MAX));
        ui::setText(this, "double-result",
                    fmt::format(dottedNumber, xeng::flashNumber(lowest_, highest_, random)));
        number->runAction(act::sequence({act::fadeIn(half), act::fadeOut(half)}));
    } else {
        flashTimer_ += dt;
    }
}

void XengController::on_double_up(const connection_object& reply) {
    if (state_ != doubleWait) {
        engine::log::warning("A Xèng double-up answer that nothing asked for is dropped");
        return;
    }
    auto refused = [this](const std::string& message) {
        if (!message.empty())
            navigation::toast(message, toastSeconds);
        showBalance(balance_);
        changeState(betting);
    };
    if (!complete(reply, {"can_double_up"}, "double-up answer"))
        return refused("");
    if (reply.getInt("can_double_up") == 0)
        return refused(reply.textOr("message", ""));
    if (!complete(reply, {"money_double_up", "money", "result_type", "result_number"}, "double-up answer"))
        return refused("");
    doubleWon_ = std::max<std::int64_t>(0, reply.getMoney("money_double_up"));
    balance_ = reply.getMoney("money");
    drawnBig_ = reply.getInt("result_type") != 0;
    drawnNumber_ = std::max(0, reply.getInt("result_number"));
    ui::setText(this, "double-result", fmt::format(dottedNumber, drawnNumber_));
    duration_ = std::max(timer_, leastFlash);
}

void XengController::enterDoubleResult() {
    small_->touchUp();
    big_->touchUp();
    showSettledBalance();
    engine::Node* number = ui::find(this, "double-result");
    number->stopAllActions();
    number->setOpacity(255);
    ui::setText(this, "double-result", fmt::format(dottedNumber, drawnNumber_));
    timer_ = 0;
    if (drawnBig_ == (chosenSide_ == 1)) {
        sound("XENG_TS_WIN");
        showBigWin(3, false);
        slots::scheduleLabel(ui::find(this, "money-bonus"),
                             {.from = 0, .to = doubleWon_, .step = 0.1f, .count = 10});
    } else {
        sound("XENG_TS_LOSE");
        ui::setText(this, "money-bonus", "0");
    }
}

// Bets

void XengController::bet_item(engine::Widget* sender, engine::TouchPhase phase) {
    if (state_ == doubleChoice)
        changeState(betting);
    if (state_ != betting)
        return;
    const common_point::id_relavance* linked = get_relevance(sender);
    const int slot = linked ? linked->id : -1;
    if (slot < 0 || slot >= xeng::slotCount)
        return;
    ItemXengButton* button = buttons_[static_cast<size_t>(slot)];
    if (phase == engine::TouchPhase::Began) {
        button->touchDown();
        return;
    }
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled)
        return;
    sound("XENG_CLICK");
    addUnit(slot);
    button->touchUp();
}

void XengController::addUnit(int slot) {
    if (slot < 0 || slot >= xeng::slotCount)
        return;
    auto& units = bets_[static_cast<size_t>(slot)];
    units += 1;
    counters_[static_cast<size_t>(slot)]->setBet(units);
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
}

void XengController::add_all_bet(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began)
        return addAll_->touchDown();
    if (phase == engine::TouchPhase::Cancelled)
        return addAll_->touchUp();
    if (phase != engine::TouchPhase::Ended)
        return;
    addAll_->touchUp();
    if (state_ != betting && state_ != doubleChoice)
        return;
    for (int slot = 0; slot < xeng::slotCount; ++slot) {
        auto& units = bets_[static_cast<size_t>(slot)];
        units += 1;
        counters_[static_cast<size_t>(slot)]->setBet(units);
    }
    totalBet_ = xeng::totalBet(bets_, stake_);
    showTotal();
}

void XengController::clear_bet(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began)
        return clear_->touchDown();
    if (phase == engine::TouchPhase::Cancelled)
        return clear_->touchUp();
    if (phase != engine::TouchPhase::Ended)
        return;
    clear_->touchUp();
    if (state_ != betting && state_ != doubleChoice)
        return;
    bets_.fill(0);
    for (InfoBetController* counter : counters_)
        counter->setBet(0);
    totalBet_ = 0;
    ui::setText(this, "money-credit", "0");
}

void XengController::touch_play(engine::TouchPhase phase) {
    if (state_ != betting && state_ != doubleChoice)
        return;
    if (phase == engine::TouchPhase::Began)
        play_->touchDown();
    else if (phase == engine::TouchPhase::Ended)
        changeState(spinning);
}

void XengController::touch_auto() {
    auto_ = !auto_;
    if (auto_)
        autoButton_->touchDown();
    else
        autoButton_->touchUp();
    if (state_ == betting || state_ == doubleChoice)
        changeState(spinning);
}

void XengController::touch_exit(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        exit_->touchDown();
    } else if (phase == engine::TouchPhase::Ended) {
        exit_->touchUp();
        leave_.close(this);
    }
}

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
    if (state_ == spinning)
        runLight(dt);
    else if (state_ == doubleWait)
        flashNumber(dt);
    else if (state_ == doubleResult) {
        timer_ += dt;
        if (timer_ > doubleResultSeconds)
            changeState(auto_ ? spinning : betting);
        else
            engine::wantFrameIn(doubleResultSeconds - timer_);
    }
}
