#include "games/banker/blackjack_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/media_cache.h"
#include "app/navigation.h"
#include "games/banker/rules/blackjack.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/slider.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace key = extparamskey;
namespace act = engine::act;
using common_game_card::noSeat;

namespace {

constexpr char layout[] = "xml/game/newblackjack/newblackjack.xml";
constexpr char texts[] = "config/blackjack.plist";
constexpr std::uint8_t enabledOpacity = 255;
constexpr std::uint8_t dimmedOpacity = 150;
/// A button takes a touch above this opacity: a dimmed or hidden one does not.
constexpr std::uint8_t pressableOpacity = 250;
constexpr float panelFadeSeconds = 0.2f;
constexpr float rebetFadeSeconds = 0.1f;
constexpr float betLabelDelay = 0.1f;

constexpr char sliderTrack[] = "images/sliderblackjack/track.png";
constexpr char sliderKnob[] = "images/sliderblackjack/join_board_slider_knob.png";
constexpr char sliderProgress[] = "images/sliderblackjack/progress.png";
constexpr char sliderBoard[] = "images/sliderblackjack/raise_board_background.png";
constexpr engine::Vec2 sliderPlace{200, -220};
constexpr float sliderLabelOffset = -25;
constexpr float sliderLabelInset = 10;
constexpr engine::Color sliderLabelColour{255, 255, 0};
constexpr char sliderFont[] = "fontgame/font20.fnt";
constexpr float sliderLabelSize = 20;

/// The insurance caption's beat.
constexpr float insuranceDelay = 1.5f;
constexpr float insuranceBeat = 0.5f;
constexpr float insuranceShown = insuranceDelay + 4 * insuranceBeat;

constexpr float splitTurnDelay = 1;

/// The buttons of each panel, in the order of `control_buttons`' opacities.
constexpr std::array<std::array<const char*, 4>, 3> panelButtons{{
    {"bt_bet_min", "bt_bet_max", "bt_bet", "bt_rebet"},
    {"bt_split", "bt_stand", "bt_hit", "bt_doubledown"},
    {"bt_khong", "button_temp3", "button_temp5", "bt_co"},
}};
constexpr std::array<const char*, 3> panelNodes{"bottom_control_bet", "bottom_control_play",
                                                "bottom_control_insurance"};

int seconds(int milliseconds) {
    return milliseconds / 1000;
}

} // namespace

NewBlackJackController* NewBlackJackController::create() {
    return engine::createAndInit<NewBlackJackController>();
}

bool NewBlackJackController::init() {
    loadView(layout);
    ownState_ = idle;
    bindHandlers();
    initSlider();
    initButtons();
    initCommon();
    initCards();
    visibleAllButtons(false);
    return true;
}

std::string NewBlackJackController::text(const std::string& key) const {
    return app_string::text(texts, key);
}

void NewBlackJackController::bindHandlers() {
    using Self = NewBlackJackController;
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__GET_TABLE_INFO__, &Self::on_table_info},
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
        {cmd::__NEW_PLAYER__, &Self::on_new_player},
        {cmd::__BEGIN_BET__, &Self::on_begin_bet},
        {cmd::__BET__, &Self::on_bet},
        {cmd::__DEAL_CARD__, &Self::on_deal_card},
        {cmd::__BET_OPTION_TURN__, &Self::on_bet_option_turn},
        {cmd::__STAND_OPTION__, &Self::on_stand_option},
        {cmd::__HIT_OPTION__, &Self::on_hit_option},
        {cmd::__DOUBLE_OPTION__, &Self::on_double_option},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__BEGIN_BET_INSURANCE__, &Self::on_begin_bet_insurance},
        {cmd::__BET_INSURANCE__, &Self::on_bet_insurance},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__SPLIT__, &Self::on_split},
        {cmd::__PROCESS_WHEN_SPLIT__, &Self::on_process_when_split},
        {cmd::__STAND_OPTION_WHEN_SPLIT__, &Self::on_stand_option_when_split},
        {cmd::__HIT_OPTION_WHEN_SPLIT__, &Self::on_hit_option_when_split},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // A match joined under way shows from its next "new_match", so a reset changes nothing.
    for (const char* ignored : {cmd::__RESET_MATCH__, cmd::__UPDATE_MONEY__, cmd::__NETWORK_SLOW__})
        command_handlers.add(ignored, [](const Reply&) {});

    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    const std::pair<const char*, void (Self::*)()> touches[]{
        {"bt_bet_min_touch", &Self::on_bt_bet_min_touch},
        {"bt_bet_max_touch", &Self::on_bt_bet_max_touch},
        {"bt_bet_touch", &Self::on_bt_bet_touch},
        {"bt_rebet_touch", &Self::on_bt_rebet_touch},
        {"bt_split_touch", &Self::on_bt_split_touch},
        {"bt_stand_touch", &Self::on_bt_stand_touch},
        {"bt_hit_touch", &Self::on_bt_hit_touch},
        {"bt_doubledown_touch", &Self::on_bt_doubledown_touch},
        {"bt_khong_touch", &Self::on_bt_khong_touch},
        {"bt_co_touch", &Self::on_bt_co_touch},
    };
    for (const auto& [delegate, handler] : touches)
        ui::onTap(this, delegate, [this, handler] { (this->*handler)(); });
}

void NewBlackJackController::initButtons() {
    const std::pair<const char*, const char*> captions[]{
        {"bt_bet_min", "TOI_THIEU"},
        {"bt_bet_max", "TOI_DA"},
        {"bt_bet", "DAT_CUOC"},
        {"bt_rebet", "DAT_LAI"},
        {"bt_split", "TACH_BAI"},
        {"bt_stand", "DUNG"},
        {"bt_hit", "RUT_BAI"},
        {"bt_doubledown", "NHAN_DOI"},
        {"button_temp1", "button_temp"},
        {"button_temp2", "button_temp"},
        {"button_temp3", "button_temp"},
        {"button_temp4", "button_temp"},
        {"button_temp5", "button_temp"},
        {"bt_khong", "NO"},
        {"bt_co", "YES"},
    };
    for (const auto& [node, caption] : captions) {
        auto* button = ui::drive<BlackJack_Button_Controller>(this, ui::find(this, node));
        button->setText(text(caption));
        buttons_[node] = button;
    }
}

void NewBlackJackController::setButtonText(const std::string& button, const std::string& words) {
    if (const auto found = buttons_.find(button); found != buttons_.end())
        found->second->setText(words);
}

void NewBlackJackController::initSlider() {
    slider_ = engine::create<engine::Slider>();
    slider_->loadBarTexture(sliderTrack);
    slider_->loadKnobTexture(sliderKnob);
    slider_->loadProgressBarTexture(sliderProgress);
    slider_->setAnchor({0, 0.5f});
    const float width = slider_->width();
    auto* board = engine::create<engine::Sprite>(engine::SpriteFrame::load(sliderBoard));
    board->setRotation(90);
    board->setPosition({width * 0.5f, slider_->height() / 2});
    slider_->addChild(board, -1);
    sliderBoard_ = board;
    const std::array<std::pair<const char*, float>, 3> labels{
        {{"0", sliderLabelInset}, {"50", width * 0.5f}, {"100", width - sliderLabelInset}}};
    for (size_t i = 0; i < labels.size(); ++i) {
        auto* label = engine::create<engine::Label>(
            labels[i].first, engine::TextStyle{.font = sliderFont, .size = sliderLabelSize});
        label->setColor(sliderLabelColour);
        label->setRotation(90);
        label->setPosition({labels[i].second, sliderLabelOffset});
        slider_->addChild(label);
        sliderLabels_[i] = label;
    }
    slider_->setPosition(sliderPlace);
    slider_->setRotation(-90);
    slider_->setVisible(false);
    slider_->setEventListener([this](engine::Slider* sender, engine::Slider::EventType event) {
        // Letting go keeps the amount that the last move chose.
        if (event != engine::Slider::EventType::Released)
            sliderEvent(sender->percent());
    });
    gameCenter()->addChild(slider_, 710);
}

void NewBlackJackController::sliderEvent(int percent) {
    // In 64 bits, as the limits' span times a hundred may not fit in 32.
    selectedBet_ = betMin_ + (betMax_ - betMin_) * percent / engine::Slider::fullPercent;
    sliderLabels_[1]->setText(app_utils::checkDisplayMoney(selectedBet_));
}

void NewBlackJackController::showSlider(bool shown) {
    slider_->setVisible(shown);
}

// Replies

void NewBlackJackController::on_table_info(const Reply& reply) {
    const auto amount = [&](const char* name) { return reply.containsKey(name) ? reply.getLong(name) : 0; };
    const std::int64_t least = amount(key::__BET_MIN__);
    const std::int64_t most = amount(key::__BET_MAX__);
    if (least > 0 && most >= least) {
        betMin_ = least;
        betMax_ = most;
    } else {
        engine::log::warning("Kept the bet limits for a minimum of {} and a maximum of {}", least, most);
    }
    selectedBet_ = betMin_;
    slider_->setPercent(0);
    const auto setLabel = [this](size_t index, std::int64_t value) {
        sliderLabels_[index]->setText(app_utils::checkDisplayMoney(value));
    };
    setLabel(0, betMin_);
    setLabel(1, selectedBet_);
    setLabel(2, betMax_);
    setButtonText("bt_bet_min", text("TOI_THIEU") + " " + app_utils::checkDisplayMoney(betMin_));
    setButtonText("bt_bet_max", text("TOI_DA") + " " + app_utils::checkDisplayMoney(betMax_));
    seatListed(reply);
}

void NewBlackJackController::on_player_seat(const Reply& reply) {
    seatGranted(reply);
}

void NewBlackJackController::removeDataUserOnTable(int seat) {
    if (!isOwnSeat(seat))
        return;
    visibleAllButtons(false);
    showSlider(false);
    lastBet_ = 0;
}

void NewBlackJackController::on_player_leave(const Reply& reply) {
    if (seatLeft(reply))
        ownState_ = idle;
}

void NewBlackJackController::on_begin_bet(const Reply& reply) {
    const auto betSeconds = static_cast<float>(seconds(reply.intOr(key::__TIME_BET__, 0)));
    optionTime_ = seconds(reply.intOr(key::__TIME_OPTION__, 0));
    for (int seat = 0; seat < seatCount; ++seat)
        setTimerToPlayer(seat, fullRing, betSeconds);
    if (seated() && ownState_ == idle) {
        ownState_ = betting;
        openBetPanel();
    }
}

void NewBlackJackController::openBetPanel() {
    control_buttons(
        betPanel, true,
        {enabledOpacity, enabledOpacity, enabledOpacity, lastBet_ > 0 ? enabledOpacity : dimmedOpacity});
}

void NewBlackJackController::on_bet(const Reply& reply) {
    if (reply.intOr(key::__CAN_BET__, 0) != 1) {
        navigation::toast(reply.textOr(key::__MESSAGE__, ""), toastSeconds);
        ownState_ = betting;
        visibleAllButtons(false);
        showSlider(false);
        openBetPanel();
        return;
    }
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    const std::int64_t amount = reply.containsKey(key::__BET_MONEY__) ? reply.getLong(key::__BET_MONEY__) : 0;
    setTimerToPlayer(seat, 0, 0);
    seatBets_[static_cast<size_t>(seat)] = amount;
    media_cache::play("POST_BET");
    betCoin(amount, seat, betKey);
    engine::Node* label = betLabels_[static_cast<size_t>(seat)][0];
    label->stopAllActions();
    label->runAction(act::sequence({act::delay(betLabelDelay), act::call([label, amount] {
                                        showPlate(label, app_utils::checkDisplayMoneyBlackjack(amount));
                                    })}));
    if (reply.containsKey(key::__MONEY__))
        setPlayerMoney(seat, reply.getLong(key::__MONEY__));
    if (isOwnSeat(seat)) {
        ownState_ = choosing;
        lastBet_ = amount;
        visibleAllButtons(false);
        showSlider(false);
    }
}

void NewBlackJackController::on_deal_card(const Reply& reply) {
    for (auto& seatHands : hands_) {
        for (Cards& cards : seatHands)
            cards.clear();
    }
    dealerHand_.clear();
    for (auto& seatWidgets : handWidgets_) {
        for (auto& widgets : seatWidgets)
            widgets.clear();
    }
    dealerWidgets_.clear();
    hideBetLabels();
    visibleAllButtons(false);
    // Betting is over, whether the slider was used or not.
    showSlider(false);

    const int upCard = reply.intOr(key::__DEALER_UP_CARD__, -1);
    if (!blackjack::isCard(upCard))
        return engine::log::warning("A deal with the dealer's card {}", upCard);
    const auto entries = reply.getObjects(key::__ARR_CARD__);
    if (entries.size() > seatCount)
        return engine::log::warning("A deal of {} hands", entries.size());
    std::vector<DealtHand> hands;
    for (const auto& entry : entries) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        Cards cards = entry.containsKey(key::__CARDS__) ? *entry.getIntArray(key::__CARDS__) : Cards{};
        if (!checkSeat(seat))
            continue;
        if (cards.size() < 2 || !std::ranges::all_of(cards, blackjack::isCard)) {
            engine::log::warning("Left out a dealt hand of seat {} with {} cards", seat, cards.size());
            continue;
        }
        cards.resize(2);
        hands.push_back({seat, std::move(cards)});
    }
    dealCards(dealingOrder(std::move(hands)), upCard);
}

void NewBlackJackController::readOptions(const Reply& reply) {
    options_.clear();
    if (reply.containsKey(key::__OPTIONS__))
        options_ = *reply.getIntArray(key::__OPTIONS__);
}

void NewBlackJackController::on_bet_option_turn(const Reply& reply) {
    const int seat = reply.intOr(key::__BET_OPTION_TURN__, noSeat);
    if (!checkSeat(seat))
        return;
    readOptions(reply);
    stopTimers();
    const bool first = turnSeat_ == -1;
    turnSeat_ = seat;
    // A first turn that comes while the cards are still being dealt shows at the end of the deal.
    if (first && dealing_)
        return;
    showTurn(seat);
}

void NewBlackJackController::showTurn(int seat) {
    setTimerToPlayer(seat, fullRing, static_cast<float>(optionTime_));
    if (!isOwnSeat(seat))
        return;
    visibleAllButtons(false);
    showOption(options_);
    ownState_ = choosing;
}

void NewBlackJackController::on_hit_option(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int card = reply.intOr(key::__PLAYER_CARD__, -1);
    if (!checkSeat(seat))
        return;
    if (!blackjack::isCard(card))
        return engine::log::warning("A hit of card {}", card);
    readOptions(reply);
    if (isOwnSeat(seat))
        ownState_ = choosing;
    hitCard(seat, 0, card, false, false, false);
}

void NewBlackJackController::on_stand_option(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    showScore(seat, 0, true);
    showCaption(seat, text("DUNG_2"));
    if (isOwnSeat(seat)) {
        ownState_ = finished;
        visibleAllButtons(false);
    }
}

void NewBlackJackController::on_double_option(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int card = reply.intOr(key::__PLAYER_CARD__, -1);
    if (!checkSeat(seat))
        return;
    if (!blackjack::isCard(card))
        return engine::log::warning("A double of card {}", card);
    showCaption(seat, text("NHAN_DOI_2"));
    if (isOwnSeat(seat)) {
        ownState_ = finished;
        visibleAllButtons(false);
    }
    // The reply carries no stake: the seat's own bet is drawn again.
    media_cache::play("POST_BET");
    betCoin(seatBets_[static_cast<size_t>(seat)], seat, betKey);
    if (reply.containsKey(key::__MONEY__))
        setPlayerMoney(seat, reply.getLong(key::__MONEY__));
    hitCard(seat, 0, card, true, false, false);
}

void NewBlackJackController::on_finish_match(const Reply& reply) {
    stopTimers();
    Cards dealer =
        reply.containsKey(key::__DEALER_CARDS__) ? *reply.getIntArray(key::__DEALER_CARDS__) : Cards{};
    if (dealer.size() < 2 || !std::ranges::all_of(dealer, blackjack::isCard)) {
        engine::log::warning("The dealer's hand of {} cards is not one to show", dealer.size());
        dealer.clear();
    }
    const int point = reply.intOr(key::__DEALER_POINT__, 0);
    const bool dealerBlackjack = reply.boolOr(key::__DEALER_BLACKJACK__, false);
    auto results = reply.getObjects(key::__ARR_RESULT__);
    gameCenter()->stopAllActions();
    gameCenter()->runAction(act::sequence(
        {act::delay(2), act::call([=, this] { showFinish(dealer, point, dealerBlackjack, results); })}));
}

void NewBlackJackController::on_begin_bet_insurance(const Reply& reply) {
    const int insuranceSeconds = seconds(reply.intOr(key::__TIME_BET_INSURANCE__, 0));
    for (const auto& entry : reply.getObjects(key::__INFO_BET_INSURANCE__)) {
        const int seat = entry.intOr(key::__SEAT__, noSeat);
        if (!checkSeat(seat))
            continue;
        setTimerToPlayer(seat, fullRing, static_cast<float>(insuranceSeconds));
        if (!isOwnSeat(seat))
            continue;
        ownState_ = insuring;
        insuranceBet_ = entry.containsKey(key::__BET_INSURANCE__) ? entry.getLong(key::__BET_INSURANCE__) : 0;
        engine::Node* caption = ui::find(this, "text_insurance");
        caption->stopAllActions();
        caption->setScale(1);
        caption->runAction(
            act::sequence({act::delay(insuranceDelay), act::show(), act::scaleTo(insuranceBeat, 1.1f),
                           act::scaleTo(insuranceBeat, 1), act::scaleTo(insuranceBeat, 1.1f),
                           act::scaleTo(insuranceBeat, 1),
                           act::delay(std::max(0.0f, static_cast<float>(insuranceSeconds) - insuranceShown)),
                           act::hide()}));
    }
}

void NewBlackJackController::on_bet_insurance(const Reply& reply) {
    if (reply.intOr(key::__CAN_BET__, 0) != 1)
        return navigation::toast(reply.textOr(key::__MESSAGE__, ""), toastSeconds);
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    if (isOwnSeat(seat))
        ui::setVisible(this, "text_insurance", false);
    const std::int64_t amount =
        reply.containsKey(key::__BET_INSURANCE__) ? reply.getLong(key::__BET_INSURANCE__) : 0;
    media_cache::play("POST_BET");
    if (amount < betMin_)
        betCoinMin(seat, insuranceKey);
    else
        betCoin(amount, seat, insuranceKey);
    if (reply.containsKey(key::__MONEY__))
        setPlayerMoney(seat, reply.getLong(key::__MONEY__));
}

void NewBlackJackController::on_new_match(const Reply&) {
    ownState_ = idle;
    clearTable();
    visibleAllButtons(false);
    showSlider(false);
    seatBets_ = {};
    setButtonText("bt_bet", text("DAT_CUOC"));
}

void NewBlackJackController::on_split(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const auto cardsOf = [&](const char* name) {
        Cards cards = reply.containsKey(name) ? *reply.getIntArray(name) : Cards{};
        return cards.size() >= 2 && std::ranges::all_of(cards, blackjack::isCard) ? cards : Cards{};
    };
    const Cards first = cardsOf(key::__SPLIT_CARD_1__);
    const Cards second = cardsOf(key::__SPLIT_CARD_2__);
    if (!checkSeat(seat))
        return;
    if (first.empty() || second.empty())
        return engine::log::warning("A split at seat {} without two cards for each hand", seat);
    if (isOwnSeat(seat)) {
        setButtonText("bt_split", text("TACH_BAI"));
        ownState_ = choosingSplit;
        visibleAllButtons(false);
    }
    const std::int64_t stake = reply.containsKey(key::__BET_SPLIT__) ? reply.getLong(key::__BET_SPLIT__) : 0;
    // The balance after the second stake shows with the settlement: the split's "money" is not read.
    auto& seatHands = hands_[static_cast<size_t>(seat)];
    seatHands[0] = {first[0]};
    seatHands[1] = {second[0]};
    moveSplitCard(seat, stake);
    std::vector<engine::Action> steps{act::delay(0.1f)};
    twitch(steps, [this, seat, card = first[1]] {
        dealTo(seat, 0, card, [this, seat] { showScore(seat, 0, false); });
    });
    twitch(steps, [this, seat, card = second[1]] {
        dealTo(seat, 1, card, [this, seat] { showScore(seat, 1, false); });
    });
    runOnMarker(std::move(steps));
}

void NewBlackJackController::on_process_when_split(const Reply& reply) {
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (!checkSeat(seat))
        return;
    const int handNumber = reply.intOr(key::__HAND_NUMBER__, 1);
    readOptions(reply);
    const std::vector<int> options = options_;
    engine::Node* arrow = ui::find(this, "arrow");
    arrow->stopAllActions();
    arrow->runAction(act::sequence({act::delay(splitTurnDelay), act::call([=, this] {
                                        setTimerToPlayer(seat, fullRing, static_cast<float>(optionTime_ - 1));
                                        if (isOwnSeat(seat)) {
                                            splitHand_ = handNumber;
                                            showOption(options);
                                            ownState_ = choosingSplit;
                                        }
                                        showArrow(seat, handNumber);
                                    })}));
}

void NewBlackJackController::on_stand_option_when_split(const Reply& reply) {
    ui::find(this, "arrow")->stopAllActions();
    ui::setVisible(this, "arrow", false);
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    if (checkSeat(seat) && isOwnSeat(seat))
        visibleAllButtons(false);
}

void NewBlackJackController::on_hit_option_when_split(const Reply& reply) {
    ui::find(this, "arrow")->stopAllActions();
    ui::setVisible(this, "arrow", false);
    const int seat = reply.intOr(key::__SEAT__, noSeat);
    const int card = reply.intOr(key::__PLAYER_CARD__, -1);
    if (!checkSeat(seat))
        return;
    if (!blackjack::isCard(card))
        return engine::log::warning("A hit of card {} on a split hand", card);
    readOptions(reply);
    if (isOwnSeat(seat))
        visibleAllButtons(false);
    const int index = reply.intOr(key::__HAND_NUMBER__, 1) == 1 ? 0 : 1;
    hitCard(seat, index, card, false, true, isOwnSeat(seat));
}

// Touches

bool NewBlackJackController::pressable(const std::string& button) const {
    const engine::Node* node = ui::find(this, button);
    return node->visibleInScene() && node->opacity() > pressableOpacity;
}

void NewBlackJackController::sendBet(std::int64_t amount) {
    // The request carries a 32-bit amount: one out of its range is not sent at all.
    if (amount <= 0 || amount > std::numeric_limits<int>::max())
        return engine::log::warning("A bet of {} is out of range", amount);
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET__, {{key::__BET_MONEY__, static_cast<int>(amount)}});
}

void NewBlackJackController::on_bt_bet_min_touch() {
    if (ownState_ != betting || !pressable("bt_bet_min"))
        return;
    ui::find(this, "bt_rebet")->runAction(act::fadeTo(rebetFadeSeconds, dimmedOpacity));
    sendBet(betMin_);
    visibleAllButtons(false);
}

void NewBlackJackController::on_bt_bet_max_touch() {
    if (ownState_ != betting || !pressable("bt_bet_max"))
        return;
    ui::find(this, "bt_rebet")->runAction(act::fadeTo(rebetFadeSeconds, dimmedOpacity));
    sendBet(betMax_);
    visibleAllButtons(false);
}

void NewBlackJackController::on_bt_rebet_touch() {
    if (ownState_ != betting || !pressable("bt_rebet"))
        return;
    ui::find(this, "bt_rebet")->runAction(act::fadeTo(rebetFadeSeconds, dimmedOpacity));
    // After a split the last bet counts both hands: past the maximum it is halved again.
    if (lastBet_ > betMax_)
        lastBet_ /= 2;
    sendBet(lastBet_);
    visibleAllButtons(false);
}

void NewBlackJackController::on_bt_bet_touch() {
    if (!pressable("bt_bet"))
        return;
    if (ownState_ == betting) {
        setButtonText("bt_bet", text("XAC_NHAN"));
        control_buttons(betPanel, true, {dimmedOpacity, dimmedOpacity, enabledOpacity, dimmedOpacity});
        showSlider(true);
        ownState_ = confirming;
    } else if (ownState_ == confirming) {
        sendBet(selectedBet_);
        visibleAllButtons(false);
        showSlider(false);
    }
}

void NewBlackJackController::sendOption(const char* command, bool withHand) {
    connection_object params;
    if (withHand)
        params.putInt(key::__HAND_NUMBER__, splitHand_);
    net::sendToRoom(this, cmd::__GAME__, command, params);
    visibleAllButtons(false);
}

void NewBlackJackController::on_bt_stand_touch() {
    if (!pressable("bt_stand"))
        return;
    setButtonText("bt_split", text("TACH_BAI"));
    if (ownState_ == choosing)
        sendOption(cmd::__STAND_OPTION__, false);
    else if (ownState_ == choosingSplit)
        sendOption(cmd::__STAND_OPTION_WHEN_SPLIT__, true);
}

void NewBlackJackController::on_bt_hit_touch() {
    if (!pressable("bt_hit"))
        return;
    setButtonText("bt_split", text("TACH_BAI"));
    if (ownState_ == choosing)
        sendOption(cmd::__HIT_OPTION__, false);
    else if (ownState_ == choosingSplit)
        sendOption(cmd::__HIT_OPTION_WHEN_SPLIT__, true);
}

void NewBlackJackController::on_bt_doubledown_touch() {
    if (ownState_ != choosing || !pressable("bt_doubledown"))
        return;
    setButtonText("bt_split", text("TACH_BAI"));
    sendOption(cmd::__DOUBLE_OPTION__, false);
}

void NewBlackJackController::on_bt_split_touch() {
    if (ownState_ != choosing || !pressable("bt_split"))
        return;
    sendOption(cmd::__SPLIT_OPTION__, false);
}

void NewBlackJackController::on_bt_co_touch() {
    if (ownState_ != insuring || !pressable("bt_co"))
        return;
    const std::int64_t amount = std::clamp<std::int64_t>(insuranceBet_, 0, std::numeric_limits<int>::max());
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET_INSURANCE__,
                    {{key::__BET_INSURANCE__, static_cast<int>(amount)}});
    ownState_ = idle;
    setTimerToPlayer(ownSeat(), 0, 0);
    visibleAllButtons(false);
    showWaitingTurn();
}

void NewBlackJackController::showWaitingTurn() {
    // A turn that came with the deal waited for the insurance's answer.
    if (seated() && !dealing_ && turnSeat_ == ownSeat())
        showTurn(turnSeat_);
}

void NewBlackJackController::on_bt_khong_touch() {
    if (ownState_ != insuring || !pressable("bt_khong"))
        return;
    // Declining sends nothing: the server takes no answer for a no.
    ownState_ = idle;
    if (seated()) {
        setTimerToPlayer(ownSeat(), 0, 0);
        ui::setVisible(this, "text_insurance", false);
    }
    visibleAllButtons(false);
    showWaitingTurn();
}

// Panels

void NewBlackJackController::control_buttons(int panel, bool visible, std::array<std::uint8_t, 4> opacities) {
    if (panel == insurancePanel && !(insuranceBet_ > 0 && insuranceBet_ < betMax_))
        visible = false;
    engine::Node* node = ui::find(this, panelNodes.at(static_cast<size_t>(panel)));
    node->setVisible(visible);
    const auto& buttons = panelButtons.at(static_cast<size_t>(panel));
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Node* button = ui::find(this, buttons[i]);
        button->stopAllActions();
        if (visible)
            button->runAction(act::fadeTo(panelFadeSeconds, opacities[i]));
        else
            button->setOpacity(opacities[i]);
    }
    if (!visible)
        return;
    if (panel == playPanel && opacities[0] > pressableOpacity)
        setButtonText("bt_split",
                      text("TACH_BAI") + " " + app_utils::checkDisplayMoneyBlackjack(lastBet_ / 2));
    if (panel == insurancePanel)
        setButtonText("bt_co", text("YES") + " " + app_utils::checkDisplayMoney(insuranceBet_));
}

void NewBlackJackController::visibleAllButtons(bool visible) {
    for (int panel = betPanel; panel <= insurancePanel; ++panel)
        control_buttons(panel, visible, {0, 0, 0, 0});
}

void NewBlackJackController::showOption(const std::vector<int>& options) {
    const auto offered = [&](Option option) {
        return std::ranges::find(options, static_cast<int>(option)) != options.end() ? enabledOpacity
                                                                                     : dimmedOpacity;
    };
    control_buttons(playPanel, true, {offered(split), offered(stand), offered(hit), offered(doubleDown)});
}

void NewBlackJackController::hideBetLabels() {
    for (const auto& labels : betLabels_) {
        for (engine::Node* label : labels) {
            label->stopAllActions();
            label->setVisible(false);
        }
    }
}
