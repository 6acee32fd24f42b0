// Building the table.
#include "games/poker/betting_table.h"

#include "app/analytics.h"
#include "app/app_string.h"
#include "platform/engine/core/log.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace poker_namespace;
using poker_rules::Spot;

namespace {

constexpr float handCardScale = 0.5f;

/// The buttons and boxes in the order of `Button` and `Box`, with the texts they start with.
constexpr std::pair<const char*, const char*> buttonNodes[]{
    {"foldbutton", "FOLD"},    {"checkorfoldbutton", "FOLDCHECK"}, {"checkbutton", "CHECK"},
    {"callbutton", "CALL"},    {"raiseminbutton", nullptr},        {"raisebutton", "RAISE"},
    {"allinbutton", "ALL_IN"},
};
constexpr std::pair<const char*, const char*> boxNodes[]{
    {"foldcheckbox", "FOLD"}, {"checkorfoldcheckbox", "FOLDCHECK"}, {"checkcheckbox", "CHECK"},
    {"callcheckbox", "CALL"}, {"callanycheckbox", "CALL_ANY"},
};

} // namespace

// The order matters: the view must be loaded before anything is looked up in it, and `gameCenter_`
// must be found before `initObject`, which hangs the coins, cards and bet labels on it.
bool BettingTable::init() {
    __log_game_screen(variant_.screenName);
    CommonGameCardController::init();
    bindReplies();
    // A provisional order that starts from seat 0; `rearrage` makes the same call with the
    // player's own seat once there is one.
    rotateSeats(0, variant_.seats, {centre()});
    setView(ui::load(variant_.layout, this));
    gameCenter_ = ui::find(this, "game_center");

    using Self = BettingTable;
    ui::onTouch(this, "seat_touch", &Self::on_seat_touch);
    ui::onTouch(this, "foldClick", &Self::foldClick);
    ui::onTouch(this, "callClick", &Self::callClick);
    ui::onTouch(this, "checkClick", &Self::checkClick);
    ui::onTouch(this, "raiseClick", &Self::raiseClick);
    ui::onTouch(this, "raiseminClick", &Self::raiseminClick);
    ui::onTouch(this, "allinClick", &Self::allinCLick);
    // The five boxes share one handler, so each lambda supplies the box that was tapped.
    ui::onTap(this, "foldCheck", [this] { toggleBox(Box::Fold); });
    ui::onTap(this, "checkorfoldCheck", [this] { toggleBox(Box::CheckOrFold); });
    ui::onTap(this, "checkCheck", [this] { toggleBox(Box::Check); });
    ui::onTap(this, "callCheck", [this] { toggleBox(Box::Call); });
    ui::onTap(this, "callanyCheck", [this] { toggleBox(Box::CallAny); });
    ui::onTap(this, "exchange", &Self::exchangeTouch);
    ui::onTap(this, "ok_join", &Self::okJoin);
    ui::onTap(this, "no_join", &Self::cancelJoin);
    ui::onTap(this, "ok_exchange", &Self::okExchange);
    ui::onTap(this, "no_exchange", &Self::cancelExchange);
    ui::onTouch(this, "raisetouch", &Self::raiseTouch);
    ui::onTouch(this, "jointouch", &Self::joinTouch);
    ui::onTouch(this, "exchangetouch", &Self::exchangeDrag);

    initPlayerInfo();
    initSeats();
    initValue();
    initObject();
    initJoinBoard();
    initRaiseBoard();
    initExchangeBoard();
    return true;
}

void BettingTable::bindReplies() {
    using Self = BettingTable;
    // The handlers share one signature, so a new command needs just a row here and a method of
    // that form.
    const std::pair<const char*, void (Self::*)(const Reply&)> handlers[]{
        {cmd::__PLAYER_SEAT__, &Self::on_player_seat},
        {cmd::__NEW_PLAYER__, &Self::on_new_player},
        {cmd::__PLAYER_LEAVE__, &Self::on_player_leave},
        {cmd::__TABLE_INFO__, &Self::on_table_info},
        {cmd::__DEAL_CARD__, &Self::on_deal_card},
        {cmd::__BET_TURN__, &Self::on_bet_turn},
        {cmd::__CARD_HINT__, &Self::on_card_hint},
        {cmd::__NEW_ROUND__, &Self::on_new_round},
        {cmd::__PLAYER_BET__, &Self::on_player_bet},
        {cmd::__FINISH_BY_FOLD__, &Self::on_finish_by_fold},
        {cmd::__FINISH_MATCH__, &Self::on_finish_match},
        {cmd::__NEW_MATCH__, &Self::on_new_match},
        {cmd::__RESET_MATCH__, &Self::on_reset_match},
        {cmd::__EXCHANGE__, &Self::on_request_exchange_money},
        {cmd::__UPDATE_STATE__, &Self::on_update_state},
    };
    for (const auto& [command, handler] : handlers)
        command_handlers.add(command, this, handler);
    // The level of a VIP is read and has no effect here.
    command_handlers.add(cmd::__ASK_VIP__, [](const Reply&) {});
}

// Layout names count from 1. A layout may lack some of the widgets, and no slot is added for
// those.
void BettingTable::initPlayerInfo() {
    for (int number = 1; number <= variant_.seats; ++number) {
        engine::Node* widget = ui::findOptional(this, fmt::format("player_{}", number));
        if (!widget)
            continue;
        auto slot = std::make_shared<common_game_card::player_info>();
        // `seatWidget` casts to this type without a check, so the slots must go on getting this
        // controller.
        slot->controller = ui::drive<PlayerPokerController>(this, widget);
        addPlayerInfo(std::move(slot));
    }
}

// Seats count from 0 and their layout names from 1, so seat 0 is `seat_1`. A holder that the
// layout lacks is skipped.
void BettingTable::initSeats() {
    for (int seat = 0; seat < variant_.seats; ++seat) {
        if (auto* holder = ui::findOptional<engine::Widget>(this, fmt::format("seat_{}", seat + 1))) {
            link_node(holder, seat, common_game_card::_seat_key, common_point::atOnce);
            addSeatNodes(holder);
        }
    }
}

// Sets the values of a table where nothing has happened yet: no seat has the turn, has bet or is
// chosen. The lists are sized by the variant, with one entry per card of the own hand and one per
// seat for shown hands and winners.
void BettingTable::initValue() {
    chipUnit_ = 1;
    turnTime_ = 20000;
    betOption_ = -1;
    turnSeat_ = lastBettor_ = chosenSeat_ = common_game_card::noSeat;
    ownCards_.assign(variant_.handSize, missingCard);
    coinCounts_ = {};
    shownHands_.assign(variant_.seats, {});
    winners_.assign(variant_.seats, {});
}

void BettingTable::initObject() {
    // One stack more than there are seats: five seats make six stacks. `initLabels` makes the same
    // number of bet labels, so the two counts must change together.
    const int stacks = variant_.seats + 1;
    data_.coins.assign(stacks, {});
    for (auto& stack : data_.coins) {
        for (int i = 0; i < MAX_NUMBER_COIN; ++i) {
            stack.keepPlace(gameCenter_, [this](engine::Node* standIn) {
                engine::Node* view = ui::buildCopy(this, "coin");
                view->setVisible(false);
                view->takePlaceOf(standIn);
                return ui::drive<CoinController>(this, view);
            });
        }
    }
    data_.cards.assign(variant_.seats, {});
    for (auto& hand : data_.cards) {
        for (int i = 0; i < variant_.handSize; ++i) {
            hand.keepPlace(gameCenter_, [this](engine::Node* standIn) {
                engine::Node* view = ui::buildCopy(this, "card");
                view->setVisible(false);
                view->setScale(handCardScale);
                view->takePlaceOf(standIn);
                auto* card = ui::drive<CardController>(this, view);
                // Each card gets a model of its own; with a shared one, changing a card would
                // change the others.
                card->setModel(std::make_shared<game_model::Card>());
                card->setDownFlop(true);
                return card;
            });
        }
    }
    initButtons();
    initLabels();
}

// The index ties everything together: entry i of `buttonNodes` names the node of `buttons_[i]`,
// and `button(...)` looks controls up by their enum value. A change to either order must be made
// in both. The boxes work the same way.
void BettingTable::initButtons() {
    for (int i = 0; i < poker_rules::buttonCount; ++i) {
        const auto [key, text] = buttonNodes[i];
        buttons_[i] = ui::drive<ButtonControllController>(this, ui::find(this, key));
        // The smallest raise has no starting text here and keeps what its node came with.
        if (text)
            buttons_[i]->setText(getString(text));
        buttons_[i]->getView()->setCascadeColor(true);
    }
    for (int i = 0; i < poker_rules::boxCount; ++i) {
        const auto [key, text] = boxNodes[i];
        boxes_[i] = ui::drive<ButtonControllController>(this, ui::find(this, key));
        // Every box says what it will do, the fold box too, as at the Liêng and Xì tố tables.
        boxes_[i]->setText(getString(text));
        // All but the fold box, which is box 0, are switched to check boxes.
        if (i > 0)
            boxes_[i]->setCheckBox(true);
        boxes_[i]->setChecked(false);
    }
    // The layout's own x positions are remembered as the spots for the buttons, and are read
    // before the controls are first hidden. The check-or-fold and smallest-raise buttons
    // contribute no spot.
    spotX_[static_cast<int>(Spot::Fold)] = button(Button::Fold)->getView()->position().x;
    spotX_[static_cast<int>(Spot::Call)] = button(Button::Call)->getView()->position().x;
    spotX_[static_cast<int>(Spot::Check)] = button(Button::Check)->getView()->position().x;
    spotX_[static_cast<int>(Spot::Raise)] = button(Button::Raise)->getView()->position().x;
    spotX_[static_cast<int>(Spot::AllIn)] = button(Button::AllIn)->getView()->position().x;
    // One height serves the whole row, taken from the fold button.
    rowY_ = button(Button::Fold)->getView()->position().y;
    hideBothControls();
}

void BettingTable::initLabels() {
    // Emptied first, so that the position in the list stays equal to the index i that each label
    // is linked under.
    data_.labels.clear();
    // The bound is inclusive, which gives one label beyond the seats, as with the coin stacks.
    for (int i = 0; i <= variant_.seats; ++i) {
        engine::Node* view = ui::buildCopy(this, betLabelTemplate(i));
        gameCenter_->addChild(view);
        link_node(view, i, _lbBet, common_point::atOnce);
        view->setVisible(false);
        data_.labels.push_back(ui::drive<LabelController>(this, view));
    }
    hintLabel_ = ui::drive<LabelController>(this, ui::find(this, "lbCardHint"));
    hintLabel_->getView()->setVisible(false);
    // Not every layout has this label. Without it `resultLabel_` is not set here, so its users
    // must allow for that.
    if (engine::Node* result = ui::findOptional(this, "lbResult")) {
        resultLabel_ = ui::drive<LabelController>(this, result);
        result->setVisible(false);
    }
    exchange_ = ui::find(this, "exchange");
    exchange_->setVisible(false);
}

// The index is ignored: all the bet labels are copies of one template.
const char* BettingTable::betLabelTemplate(int) const {
    return "labelbet";
}

void BettingTable::initJoinBoard() {
    // The assignment in the condition is meant: `marquee_` becomes null when the layout has none,
    // and later uses must test it.
    if ((marquee_ = ui::findOptional(this, "marquee")))
        marquee_->setVisible(false);
    joinBoard_ = ui::find(this, "joinBoard");
    joinSlider_ = ui::drive<SliderController>(this, ui::find(this, "sliderJoin"));
    joinSlider_->initView();
    // Hidden in two ways, so opening the board takes both making it visible and scaling it up from
    // 0. The exchange board starts likewise.
    joinBoard_->setScale(0);
    joinBoard_->setVisible(false);
}

void BettingTable::initRaiseBoard() {
    raiseBoard_.init(this);
}

void BettingTable::initExchangeBoard() {
    exchangeBoard_ = ui::find(this, "exchangeBoard");
    exchangeSlider_ = ui::drive<SliderController>(this, ui::find(this, "sliderExchange"));
    exchangeSlider_->initView();
    exchangeBoard_->setScale(0);
    exchangeBoard_->setVisible(false);
}

// The table of texts belongs to the variant, so the same key may read differently at another
// table.
std::string BettingTable::getString(const std::string& key) const {
    return app_string::text(variant_.strings, key);
}

// The result refers to a member that the next call overwrites. Copy it to keep the counts of two
// amounts side by side.
const poker_rules::ChipCounts& BettingTable::convertMoneyToCoin(std::int64_t units) {
    coinCounts_ = poker_rules::convertMoneyToCoin(units);
    return coinCounts_;
}

void BettingTable::rearrage() {
    // A player without a seat has a negative one, and the seats then keep the order they had.
    if (ownSeat() >= 0)
        rotateSeats(ownSeat(), variant_.seats, {centre()});
}

// Gives the place of a seat as counted from the player's own, which is place 0. Without a seat of
// one's own, places equal seat numbers.
int BettingTable::view(int seat) const {
    const int own = std::max(ownSeat(), 0);
    // The number of seats is added because `%` keeps the sign of a negative difference. With five
    // seats and own seat 3, seat 1 gives (1 - 3 + 5) % 5 = 3 instead of -2.
    return (seat - own + variant_.seats) % variant_.seats;
}

PlayerPokerController* BettingTable::seatWidget(int seat) const {
    // The cast is unchecked and rests on `initPlayerInfo`, which puts this type of controller in
    // the slots it adds.
    return static_cast<PlayerPokerController*>(playerAt(seat));
}

// Being visible is not enough: a control at or below half of `MAX_HEIGHT_BUTTON_CONTROL` counts as
// off the screen.
bool BettingTable::onScreen(const ButtonControllController* control) const {
    return control->getView()->position().y > MAX_HEIGHT_BUTTON_CONTROL / 2 && control->getView()->visible();
}

// Every step runs on every call, whatever the phase of the match, so each has to decide for itself
// whether it has work to do. The boards come first and take no time step; the steps that follow
// get `dt`, with the two endings of a match last.
void BettingTable::update(float dt) {
    updateJoinBoard();
    updateRaiseBoard();
    updateExchangeBoard();
    updateWhenBetTurn(dt);
    updateWhenNewRound(dt);
    updateCardHint(dt);
    processFinishMatch(dt);
    processFinishByFold(dt);
}
