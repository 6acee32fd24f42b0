// Blackjack's buttons: the panels of the bets, the play and the insurance, the slider of a chosen bet, and
// what a touch on each sends.
#include "games/banker/blackjack_controller.h"

#include "app/app_utils.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/slider.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <algorithm>
#include <array>
#include <limits>

namespace key = extparamskey;
namespace act = engine::act;

namespace {

// Opacity doubles as the enabled state: control_buttons writes these values and pressable reads
// them back. The enabled value must stay above pressableOpacity and the dimmed one below it, as
// 255 and 150 are around 250.
constexpr std::uint8_t enabledOpacity = 255;
constexpr std::uint8_t dimmedOpacity = 150;
/// A button takes a touch above this opacity: a dimmed or hidden one does not.
constexpr std::uint8_t pressableOpacity = 250;
// A button fading in from 0 refuses touches until its opacity has passed 250, so a longer fade
// also delays the first touch that counts.
constexpr float panelFadeSeconds = 0.2f;
constexpr float rebetFadeSeconds = 0.1f;

constexpr char sliderTrack[] = "images/sliderblackjack/track.png";
constexpr char sliderKnob[] = "images/sliderblackjack/join_board_slider_knob.png";
constexpr char sliderProgress[] = "images/sliderblackjack/progress.png";
constexpr char sliderBoard[] = "images/sliderblackjack/raise_board_background.png";
constexpr engine::Vec2 sliderPlace{200, -220};
// Measured in the slider's own axes, before initSlider turns it upright, so on the screen this
// shifts the labels sideways from the bar.
constexpr float sliderLabelOffset = -25;
constexpr float sliderLabelInset = 10;
constexpr engine::Color sliderLabelColour{255, 255, 0};
constexpr char sliderFont[] = "fontgame/font20.fnt";
constexpr float sliderLabelSize = 20;

/// The buttons of each panel, in the order of `control_buttons`' opacities.
constexpr std::array<std::array<const char*, 4>, 3> panelButtons{{
    {"bt_bet_min", "bt_bet_max", "bt_bet", "bt_rebet"},
    {"bt_split", "bt_stand", "bt_hit", "bt_doubledown"},
    {"bt_khong", "button_temp3", "button_temp5", "bt_co"},
}};
// Indexed by Panel, like panelButtons: the order of both tables must follow the enum's values 0, 1
// and 2.
constexpr std::array<const char*, 3> panelNodes{"bottom_control_bet", "bottom_control_play",
                                                "bottom_control_insurance"};

} // namespace

// Buttons

void NewBlackJackController::initButtons() {
    // Pairs of a node's name and the key of its caption. The node's name is also the key in
    // buttons_, by which setButtonText finds the button later.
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
    // A name that is not in buttons_ is passed over silently, so a caption set before initButtons
    // has run is lost.
    if (const auto found = buttons_.find(button); found != buttons_.end())
        found->second->setText(words);
}

void NewBlackJackController::initSlider() {
    slider_ = engine::create<engine::Slider>();
    slider_->loadBarTexture(sliderTrack);
    slider_->loadKnobTexture(sliderKnob);
    slider_->loadProgressBarTexture(sliderProgress);
    slider_->setAnchor({0, 0.5f});
    // Taken once the textures are loaded, because the board and the labels are laid out from the
    // bar's size.
    const float width = slider_->width();
    auto* board = engine::create<engine::Sprite>(engine::SpriteFrame::load(sliderBoard));
    board->setRotation(90);
    board->setPosition({width * 0.5f, slider_->height() / 2});
    slider_->addChild(board, -1);
    sliderBoard_ = board;
    // Places along the bar's length: a width of 300 puts them at 10, 150 and 290. The slider is
    // turned by -90 and each label by 90, so the words still read level.
    const std::array<std::pair<const char*, float>, 3> labels{
        {{"0", sliderLabelInset}, {"50", width * 0.5f}, {"100", width - sliderLabelInset}}};
    for (size_t i = 0; i < labels.size(); ++i) {
        auto* label = engine::create<engine::Label>(
            labels[i].first, engine::TextStyle{.font = sliderFont, .size = sliderLabelSize});
        label->setColor(sliderLabelColour);
        label->setRotation(90);
        label->setPosition({labels[i].second, sliderLabelOffset});
        slider_->addChild(label);
        // Kept because sliderEvent rewrites the middle one, index 1, with the chosen amount.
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

// Turns the knob's place into a bet between the limits, the division rounding down. With limits of
// 105 and 1000 and a fullPercent of 100, 33 percent gives 105 + 895 * 33 / 100 = 105 + 295 = 400.
void NewBlackJackController::sliderEvent(int percent) {
    // In 64 bits, as the limits' span times a hundred may not fit in 32.
    selectedBet_ = betMin_ + (betMax_ - betMin_) * percent / engine::Slider::fullPercent;
    sliderLabels_[1]->setText(app_utils::checkDisplayMoney(selectedBet_));
}

void NewBlackJackController::showSlider(bool shown) {
    slider_->setVisible(shown);
}

// Offers the bets, the repeat only once there is a last bet to repeat. It does not change
// ownState_, which the touch handlers check as well as the opacity.
void NewBlackJackController::openBetPanel() {
    control_buttons(
        betPanel, true,
        {enabledOpacity, enabledOpacity, enabledOpacity, lastBet_ > 0 ? enabledOpacity : dimmedOpacity});
}

// Touches

bool NewBlackJackController::pressable(const std::string& button) const {
    // Both tests are needed: a button can keep its full opacity while a parent is hidden, and a
    // dimmed one is still visible.
    const engine::Node* node = ui::find(this, button);
    return node->visibleInScene() && node->opacity() > pressableOpacity;
}

void NewBlackJackController::sendBet(std::int64_t amount) {
    // The request carries a 32-bit amount: one out of its range is not sent at all.
    if (amount <= 0 || amount > std::numeric_limits<int>::max())
        return engine::log::warning("A bet of {} is out of range", amount);
    // The check above keeps the amount within 1 to the largest int, so the cast cannot change it.
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET__, {{key::__BET_MONEY__, static_cast<int>(amount)}});
}

bool NewBlackJackController::betAtOnce(const char* button, std::int64_t amount) {
    if (ownState_ != betting || !pressable(button))
        return false;
    ui::find(this, "bt_rebet")->runAction(act::fadeTo(rebetFadeSeconds, dimmedOpacity));
    sendBet(amount);
    // ownState_ is still betting here: hiding the panels and setting their buttons to opacity 0 is
    // what keeps a second touch from betting again.
    visibleAllButtons(false);
    return true;
}

void NewBlackJackController::on_bt_bet_min_touch() {
    betAtOnce("bt_bet_min", betMin_);
}

void NewBlackJackController::on_bt_bet_max_touch() {
    betAtOnce("bt_bet_max", betMax_);
}

void NewBlackJackController::on_bt_rebet_touch() {
    // After a split the last bet counts both hands: past the maximum it is halved again.
    const std::int64_t again = lastBet_ > betMax_ ? lastBet_ / 2 : lastBet_;
    // The stored bet changes only when the touch was accepted. With a maximum of 1000, a last bet
    // of 1600 is sent and kept as 800, while one of 1000 goes out unchanged.
    if (betAtOnce("bt_rebet", again))
        lastBet_ = again;
}

// Works in two touches. The first opens the slider and turns the button into the confirmation; the
// second sends selectedBet_, which keeps its earlier value if the slider was not moved in between.
void NewBlackJackController::on_bt_bet_touch() {
    if (!pressable("bt_bet"))
        return;
    if (ownState_ == betting) {
        setButtonText("bt_bet", text("XAC_NHAN"));
        control_buttons(betPanel, true, {dimmedOpacity, dimmedOpacity, enabledOpacity, dimmedOpacity});
        showSlider(true);
        // This makes the next touch on the same button confirm, and makes betAtOnce refuse the
        // minimum, maximum and repeat buttons even before they have faded.
        ownState_ = confirming;
    } else if (ownState_ == confirming) {
        sendBet(selectedBet_);
        visibleAllButtons(false);
        showSlider(false);
    }
}

// The hand's number goes along only for the commands of a split. Hiding every panel after sending
// keeps one offer from being answered twice, since ownState_ is left as it was.
void NewBlackJackController::sendOption(const char* command, bool withHand) {
    connection_object params;
    if (withHand)
        params.putInt(key::__HAND_NUMBER__, splitHand_);
    net::sendToRoom(this, cmd::__GAME__, command, params);
    visibleAllButtons(false);
}

void NewBlackJackController::playOption(const char* button, const char* command,
                                        const char* commandWhenSplit) {
    if (!pressable(button))
        return;
    // control_buttons may have added an amount to this caption when the split was offered; the
    // plain words are put back once another option is taken.
    setButtonText("bt_split", text("TACH_BAI"));
    if (ownState_ == choosing)
        sendOption(command, false);
    else if (ownState_ == choosingSplit)
        sendOption(commandWhenSplit, true);
}

void NewBlackJackController::on_bt_stand_touch() {
    playOption("bt_stand", cmd::__STAND_OPTION__, cmd::__STAND_OPTION_WHEN_SPLIT__);
}

void NewBlackJackController::on_bt_hit_touch() {
    playOption("bt_hit", cmd::__HIT_OPTION__, cmd::__HIT_OPTION_WHEN_SPLIT__);
}

void NewBlackJackController::on_bt_doubledown_touch() {
    // Only choosing passes, not choosingSplit, so a hand of a split cannot be doubled from here.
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
    // Unlike sendBet, which drops an amount out of range, this one is limited to what the request
    // can carry: 3000000000 would go out as 2147483647.
    const std::int64_t amount = std::clamp<std::int64_t>(insuranceBet_, 0, std::numeric_limits<int>::max());
    net::sendToRoom(this, cmd::__GAME__, cmd::__BET_INSURANCE__,
                    {{key::__BET_INSURANCE__, static_cast<int>(amount)}});
    // Leaving insuring makes any further touch on either insurance button fail its first check.
    ownState_ = idle;
    setTimerToPlayer(ownSeat(), 0, 0);
    visibleAllButtons(false);
    showWaitingTurn();
}

// Called after either answer to the insurance. It does nothing while cards are still being dealt
// or when the turn belongs to another seat.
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
    // Insurance is shown only for an amount above 0 and below the table's maximum: with a maximum
    // of 1000, 500 is offered, while 0 and 1000 hide the panel whatever the caller asked.
    if (panel == insurancePanel && !(insuranceBet_ > 0 && insuranceBet_ < betMax_))
        visible = false;
    engine::Node* node = ui::find(this, panelNodes.at(static_cast<size_t>(panel)));
    node->setVisible(visible);
    const auto& buttons = panelButtons.at(static_cast<size_t>(panel));
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Node* button = ui::find(this, buttons[i]);
        // A fade still running would go on changing the opacity after this call, and could bring a
        // button that was just hidden or dimmed back above the pressable limit.
        button->stopAllActions();
        // Showing fades, but hiding sets the opacity at once, so pressable refuses the button from
        // this moment.
        if (visible)
            button->runAction(act::fadeTo(panelFadeSeconds, opacities[i]));
        else
            button->setOpacity(opacities[i]);
    }
    if (!visible)
        return;
    // The first opacity of the play panel is that of bt_split, so the amount is added only when a
    // split is really offered.
    if (panel == playPanel && opacities[0] > pressableOpacity)
        setButtonText("bt_split",
                      text("TACH_BAI") + " " + app_utils::checkDisplayMoneyBlackjack(lastBet_ / 2));
    // Reached only with an amount that passed the check at the top, as otherwise the panel was
    // hidden and the method has returned.
    if (panel == insurancePanel)
        setButtonText("bt_co", text("YES") + " " + app_utils::checkDisplayMoney(insuranceBet_));
}

void NewBlackJackController::visibleAllButtons(bool visible) {
    // Walks the enum's values, so betPanel must stay the first and insurancePanel the last, with
    // no gaps between.
    for (int panel = betPanel; panel <= insurancePanel; ++panel)
        control_buttons(panel, visible, {0, 0, 0, 0});
}

// Options the server did not list stay in view but dimmed. For the list 0 and 1, hit and stand get
// 255, and split and double 150.
void NewBlackJackController::showOption(const std::vector<int>& options) {
    const auto offered = [&](Option option) {
        return std::ranges::find(options, static_cast<int>(option)) != options.end() ? enabledOpacity
                                                                                     : dimmedOpacity;
    };
    // The order is that of the play panel's row in panelButtons, not that of the Option enum;
    // mixing them up would enable the wrong button.
    control_buttons(playPanel, true, {offered(split), offered(stand), offered(hit), offered(doubleDown)});
}
