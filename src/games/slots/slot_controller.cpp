/*
 * Runs one slot machine screen, from loading its layout to leaving the room. init binds touches
 * and server replies, then builds reels, buttons and lines. Touches change the lines or the kind
 * of money, or lead to spin, which sends the request and marks it as out. on_bet checks the
 * answer, stores balance and result and goes on to SPINNING, or has refuseSpin put the buttons
 * back. The line list and the bet pages hold the player's choice themselves, read back by
 * getLineCurrent and getBetCurrent. state_, requestOut_ and isFreeSpinMode_ decide which touches
 * take effect.
 */
#include "games/slots/slot_controller.h"

#include "app/analytics.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "games/slots/button_controller.h"
#include "games/slots/rules/line_path.h"
#include "games/slots/slot_widgets.h"
#include "games/slots/spin_frames.h"
#include "net/app_connector.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/random.h"
#include "platform/engine/effects/particle_effect.h"
#include "platform/engine/render/segments.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <algorithm>
#include <fmt/core.h>

namespace act = engine::act;
using engine::Node;

namespace {

constexpr char stringTable[] = "config/slot.plist";
// One blank item stands at each end, so item n carries line n.
constexpr int lineItems = SlotController::lineTotal + 2;
constexpr int betPages = 3;
// After 2.5 s the button grows to 1.25 and back in 0.6 s, three times over, 1.8 s in all.
constexpr float attentionPause = 2.5f;
constexpr float attentionScale = 1.25f;
constexpr float attentionSeconds = 0.3f;
constexpr int attentionTimes = 3;
/// The auto mark's pulse: a half second each way, in steps a twentieth of a second apart. Between them it
/// needs no frame, where a smooth fade of so small a label would want sixty a second.
constexpr float autoMarkFadeSeconds = 0.5f;
constexpr float autoMarkStepsPerSecond = 20;

} // namespace

SlotController* SlotController::create(TypeMoney kind, int bet, SlotGameType tier) {
    return engine::createAndInit<SlotController>(kind, bet, tier);
}

// The order matters: the view is set before any node is looked up, buildReels runs before a line
// is drawn because showLine measures a reel's cell, and buildButtons runs before the free-spin
// marker is hung on the play button.
bool SlotController::init(TypeMoney kind, int bet, SlotGameType tier) {
    __log_game_screen("play_slot_screen");
    // showFixedBet and getBetCurrent go by these two, so a screen opened for coins takes its bet
    // from here and not from the pages.
    openingKind_ = kind;
    openingBet_ = bet;
    CommonGameCardController::init();
    setView(ui::load(kind == REAL_MONEY ? "xml/game/slot/slotscene.xml" : "xml/game/slot/slotscene_free.xml",
                     this));

    const char* const titles[] = {"title_mega", "title_super", "title_big"};
    // A tier outside the three leaves the titles as the layout has them.
    if (tier >= MEGA_SLOT && tier <= BIG_SLOT) {
        for (int each = 0; each < 3; ++each)
            ui::setVisible(this, titles[each], each == tier);
    }
    showFixedBet();

    bindTouches();
    bindHandlers();
    buildReels();
    buildButtons();
    buildLines();
    for (const char* hidden : {"lbwin", "lbBonus", "text_autospin", "icon_freespins", "text_freespins",
                               "text_win", "text_bigwin", "text_superwin", "text_megawin"}) {
        // Two layouts share this list of names, and one that the loaded layout lacks is passed
        // over.
        if (Node* node = ui::findOptional(this, hidden))
            node->setVisible(false);
    }
    for (const char* notice : {"notifreespine", "lbnotispine"})
        ui::find(this, notice)->setOpacity(0);
    Node* info = ui::find(this, "infoboard");
    info->setCascadeOpacity(true);
    // Scaled to nothing and not hidden, because touchInfo opens the board by scaling it to 1 and
    // closeInfo takes it back to 0.
    info->setScale(0);
    Node* bonusBoard = ui::find(this, "bonusboard");
    bonusBoard->setOpacity(0);
    bonusBoard->setScale(0);
    buildBonusBoard();

    jackpotEffect_ = NoHuEffect::create();
    jackpotEffect_->setView(ui::find(this, "effect_nohu"));
    jackpotEffect_->initObject(getView());
    addSubController(jackpotEffect_);

    // The money-kind button draws attention to itself once.
    Node* kindNode = ui::find(this, "typeMoney");
    const engine::Action beat =
        act::sequence({act::scaleTo(attentionSeconds, attentionScale), act::scaleTo(attentionSeconds, 1)});
    kindNode->runAction(act::sequence({act::delay(attentionPause), act::repeat(beat, attentionTimes)}));

    auto* lines = ui::find<CustomUIListView>(this, "list_line");
    // The layout's own children go first. One left in front would shift the numbers and upset the
    // offset arithmetic of getLineCurrent and setLineCurent.
    lines->innerContainer()->removeAllChildren();
    for (int item = 0; item < lineItems; ++item) {
        Node* row = ui::buildRow(this, "line_element");
        const bool edge = item == 0 || item == lineItems - 1;
        ui::setText(row, "line", edge ? "" : fmt::format("{}", item));
        lines->addChild(row);
    }
    ui::find<CustomUIPageView>(this, "list_bet")->innerContainer()->removeAllChildren();
    jackpotValues_ = {};

    freeSpinMarker_ = FreeSpin_Controller::create();
    ui::attach(this, freeSpinMarker_, playButton_->getView());
    // Half the width and the full height put the marker on the middle of the play button's top
    // edge.
    freeSpinMarker_->getView()->setPosition(
        {playButton_->getView()->width() / 2, playButton_->getView()->height()});
    return true;
}

void SlotController::onRemove() {
    freeBets_.clear();
    coinBets_.clear();
    Updating<CommonGameCardController>::onRemove();
    ui::closeView(this);
}

void SlotController::bindTouches() {
    ui::onTap(this, "playtouch", &SlotController::playtouch);
    ui::onTap(this, "autotouch", &SlotController::autotouch);
    ui::onTouch(this, "max_bet", [this](engine::Widget*, engine::TouchPhase phase) { maxBet(phase); });
    ui::onTouch(this, "clearAll", [this](engine::Widget*, engine::TouchPhase phase) { clearLine(phase); });
    ui::onTouch(this, "touch_line", &SlotController::touchLine);
    ui::onTouch(this, "info", [this](engine::Widget*, engine::TouchPhase phase) { touchInfo(phase); });
    ui::onTouch(this, "closeInfo", [this](engine::Widget*, engine::TouchPhase phase) { closeInfo(phase); });
    ui::onTouch(this, "exit", [this](engine::Widget*, engine::TouchPhase phase) { exit(phase); });
    ui::onTap(this, "clickbox", &SlotController::touchBox);
    ui::onTouch(this, "closeBonus", [this](engine::Widget*, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled)
            closeBonus();
    });
    ui::onTap(this, "changeType", &SlotController::changeTypeTouch);
    ui::onTouch(this, "touch_line_list", [] {});
    ui::onTouch(this, "touch_bet", [] {});
    ui::onTap(this, "history", &SlotController::open_history);
    ui::onTap(this, "close_history", &SlotController::close_history);
}

// spin and exit only send; their effects come later, when the replies arrive at on_bet and
// on_leave_room.
void SlotController::bindHandlers() {
    command_handlers.add(cmd::__SLOT_MACHINE_GET_TABLE_INFO__, this, &SlotController::on_get_table_info);
    command_handlers.add(cmd::__SLOT_MACHINE_BET__, this, &SlotController::on_bet);
    command_handlers.add(cmd::__SLOT_MACHINE_LEAVE_ROOM__, this, &SlotController::on_leave_room);
    command_handlers.add(cmd::__SLOTMACHINE_UPDATE_JACKPOT__, this, &SlotController::update_jackpot);
    command_handlers.add(cmd::__WIN_JACKPOT_SLOTMACHINE__, this, &SlotController::win_jackpot);
    command_handlers.add(cmd::__SLOTMACHINE_JACKPOT_LOG__, this, &SlotController::on_jackpot_log);
}

void SlotController::buildReels() {
    Node* center = ui::find(this, "game_center");
    board_ = ui::buildRow(this, "board");
    boardWidth_ = board_->width();
    boardHeight_ = board_->height();
    // The same row height goes to ReelSet and to stripCellY, so that the motion and the drawn
    // cells keep one scale.
    const float row = boardHeight_ / slots::rowCount;

    // Only the window of three rows shows: the cells above it are clipped away.
    auto* window = CustomUILayout::create();
    window->setClipping(true);
    window->setContentSize({boardWidth_, boardHeight_});
    window->setAnchor({0.5f, 0.5f});
    window->setPosition({0, 0});
    board_->setAnchor({0.5f, 0.5f});
    board_->setPosition({boardWidth_ / 2, boardHeight_ / 2});
    window->addChild(board_);
    center->addChild(window);

    reelSet_ = std::make_unique<slots::ReelSet>(row);
    for (int reel = 0; reel < slots::reelCount; ++reel) {
        for (int cell = 0; cell < slots::stripLength; ++cell) {
            Node* item = ui::buildRow(this, "item");
            item->setVisible(true);
            item->setAnchor({0.5f, 0.5f});
            board_->addChild(item);
            auto* symbol = SlotItemController::create();
            symbol->setView(item);
            addSubController(symbol);
            // Spreads the reels by fifths of the width: on a board 500 wide they stand at 45, 145,
            // 245, 345 and 445.
            const float x = boardWidth_ * ((static_cast<float>(reel) - 2) * 0.2f + 0.5f) - 5;
            // At the resting offset cells 3 to 5 fill the window and cells 0 to 2 wait above it,
            // clipped.
            item->setPosition({x, slots::stripCellY(cell, slots::restingOffset(row), row)});
            symbol->setID(engine::random::integer(0, slots::symbolCount - 2));
            reels_[static_cast<size_t>(reel)][static_cast<size_t>(cell)] = symbol;
        }
    }
}

void SlotController::buildButtons() {
    const auto button = [this](const char* key) {
        return ui::drive<ButtonController>(this, ui::find(this, key));
    };
    playButton_ = button("button_play");
    autoButton_ = button("button_auto");
    maxButton_ = button("max_bet");
    oneLineButton_ = button("clearAll");
    exitButton_ = button("exit");
    kindButton_ = button("typeMoney");
    infoButton_ = button("info");
}

void SlotController::buildLines() {
    lineDrawing_ = engine::create<engine::Segments>();
    // Local depths: the lines at 3, the number buttons at 4 and showLine's comet at 5.
    lineDrawing_->setLocalZ(3);
    ui::find(this, "game_center")->addChild(lineDrawing_);
    for (int line = 1; line <= lineTotal; ++line) {
        LineController* button = LineController::create();
        addSubController(button);
        button->setView(ui::find(this, fmt::format("num{}", line)));
        button->getView()->setLocalZ(4);
        button->setLine(line);
        button->touchUp();
        lineButtons_[static_cast<size_t>(line - 1)] = button;
    }
}

void SlotController::buildPageDots() {
    // Where the layout puts them, once it has.
    dotPositions_.clear();
    // Index 0 is the place of "pageon", the dot of the current page, and index n that of "pageoff"
    // with number n. followPageDots moves these nodes about later, so their places are read once
    // and kept.
    dotPositions_.push_back(ui::find(this, "pageon")->position());
    const int pages = ui::find<CustomUIPageView>(this, "pageview")->pageCount();
    for (int dot = 1; dot < pages; ++dot)
        dotPositions_.push_back(ui::find(this, fmt::format("pageoff{}", dot))->position());
}

void SlotController::followPageDots() {
    const int page = ui::find<CustomUIPageView>(this, "pageview")->currentPage();
    if (page != shownPage_ && dotPositions_.empty())
        buildPageDots();
    if (page == shownPage_ || page < 0 || page >= static_cast<int>(dotPositions_.size()))
        return;
    shownPage_ = page;
    ui::find(this, "pageon")->setPosition(dotPositions_[static_cast<size_t>(page)]);
    // Hands the places left over to the other dots, skipping the current page's. With three dots
    // and page 1, the first goes to place 0, `next` then equals the page and moves on to 2, and
    // the second goes there.
    int next = 0;
    for (int dot = 1; dot < static_cast<int>(dotPositions_.size()); ++dot) {
        if (next == page)
            ++next;
        ui::find(this, fmt::format("pageoff{}", dot))
            ->setPosition(dotPositions_[static_cast<size_t>(next++)]);
    }
}

// Lines and bets

int SlotController::getLineCurrent() const {
    auto* list = ui::find<CustomUIListView>(this, "list_line");
    const auto items = list->items();
    if (items.size() < 2 || items[1]->width() <= 0)
        return lineCount_;
    const int lines = static_cast<int>(list->offset() / items[1]->width()) + 1;
    return std::clamp(lines, 1, lineTotal);
}

void SlotController::setLineCurent(int lines) {
    auto* list = ui::find<CustomUIListView>(this, "list_line");
    const auto items = list->items();
    if (items.size() < 2)
        return;
    list->jumpTo(static_cast<float>(std::clamp(lines, 1, lineTotal) - 1) * items[1]->width());
}

std::vector<int>& SlotController::betsOfKind(int kind) {
    return kind == FREE_MONEY ? freeBets_ : coinBets_;
}

// Three sources in order: the bet of the spins on the house, the fixed bet of a coin machine, then
// the page that shows. Only the last updates currentBet_, so asking can change the state. A page
// out of range keeps the last bet known, and no pages at all give 0.
int SlotController::getBetCurrent() {
    // Spins on the house are at the bet they were granted at, whatever page shows.
    if (isFreeSpinMode_)
        return freeSpinBet_;
    if (openingKind_ == REAL_MONEY)
        return openingBet_;
    auto* pages = ui::find<CustomUIPageView>(this, "list_bet");
    if (pages->pageCount() == 0)
        return 0;
    const std::vector<int>& bets = betsOfKind(typeMoney_);
    const int page = pages->currentPage();
    if (page >= 0 && page < static_cast<int>(bets.size()))
        currentBet_ = bets[static_cast<size_t>(page)];
    return currentBet_;
}

void SlotController::setBetCurent(int bet) {
    const std::vector<int>& bets = betsOfKind(typeMoney_);
    int page = 0;
    // Searches from the last page down to the second and falls back on the first. With bets of
    // 100, 500 and 1000, 500 gives page 1, while 300 is not among them and gives page 0.
    for (int level = std::min<int>(static_cast<int>(bets.size()), betPages) - 1; level > 0; --level) {
        if (bets[static_cast<size_t>(level)] == bet) {
            page = level;
            break;
        }
    }
    ui::find<CustomUIPageView>(this, "list_bet")->jumpToPage(page);
}

void SlotController::showFixedBet() {
    // A coin machine's bet, or that of the spins on the house while they last.
    if (openingKind_ == REAL_MONEY)
        ui::setText(this, "real_muccuoc", app_utils::getSplitMoney(openingBet_));
}

std::int64_t SlotController::totalBet() {
    // Widened before the multiplication, so that the product is worked out in 64 bits.
    return std::int64_t{getLineCurrent()} * getBetCurrent();
}

void SlotController::showTotalBet() {
    ui::setText(this, "total_bet", app_utils::getSplitMoney3(totalBet()));
    // The page that shows is the bet.
    ui::setText(this, "bet", app_utils::checkDisplayMoney(getBetCurrent()));
}

void SlotController::releaseLines() {
    for (LineController* button : lineButtons_)
        button->touchUp();
    lineDrawing_->clear();
}

void SlotController::setLine(int lines) {
    lineCount_ = std::clamp(lines, 1, lineTotal);
    ui::setText(this, "line", fmt::format("{}", lineCount_));
    releaseLines();
    for (int line = 1; line <= lineCount_; ++line)
        showLine(line, false, false);
    showTotalBet();
}

// The path is worked out from the place of the line's button. Segments and comet moves come from
// the same pairs of points, so the comet keeps to the drawn line. Four points, for instance, give
// moves of 0.25, 0.25 and 0.15 s. A number that is no line does nothing.
void SlotController::showLine(int line, bool clear, bool animate) {
    if (!slots::isLine(line))
        return;
    if (clear)
        lineDrawing_->clear();
    LineController* button = lineButtons_[static_cast<size_t>(line - 1)];
    button->win();
    const engine::Vec2 start = button->getView()->position();
    const float cellWidth = reels_[0][0]->getView()->width();
    const auto path = slots::linePath(line, {start.x, start.y}, {boardWidth_, boardHeight_, 0, cellWidth});
    const slots::Colour colour = slots::lineColours[static_cast<size_t>(line - 1)];
    std::vector<engine::Action> moves;
    for (size_t point = 1; point < path.size(); ++point) {
        const engine::Vec2 from{path[point - 1].x, path[point - 1].y};
        const engine::Vec2 to{path[point].x, path[point].y};
        lineDrawing_->add(from, to, lineRadius, {colour.r, colour.g, colour.b});
        moves.push_back(act::moveTo(point + 1 == path.size() ? 0.15f : 0.25f, to));
    }
    if (!animate || path.empty())
        return;
    auto* comet = engine::create<engine::ParticleEffect>("graphics/effects/comet.plist");
    comet->setPosition({path.front().x, path.front().y});
    comet->setLocalZ(5);
    ui::find(this, "game_center")->addChild(comet);
    // The last action takes the comet off the scene; without it each animated line would leave one
    // behind.
    moves.push_back(act::removeSelf());
    comet->runAction(act::sequence(std::move(moves)));
}

void SlotController::addLine() {
    if (state_ == READY || state_ == SHOW_LINES) {
        // At the upper limit the count stays and the same lines are drawn again.
        lineCount_ = std::min(lineCount_ + 1, lineTotal);
        setLine(lineCount_);
        setLineCurent(lineCount_);
    }
}

void SlotController::removeLine() {
    if (state_ == READY || state_ == SHOW_LINES) {
        lineCount_ = std::max(lineCount_ - 1, 1);
        setLine(lineCount_);
        setLineCurent(lineCount_);
    }
}

void SlotController::changeBet() {}

void SlotController::boxEffect(Node* box) {
    if (box)
        box->runAction(act::sequence({act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1)}));
}

// Money

Node* SlotController::balanceLabel() const {
    // The free layout's labels are the other way round: "lbMoney" shows the free chips.
    return ui::find(this, typeMoney_ == FREE_MONEY ? "lbMoney" : "lbMoneyFree");
}

void SlotController::showBalance(std::int64_t amount) {
    Node* label = balanceLabel();
    // A count still running on the label would write over the amount at its next step, so it is
    // stopped first.
    label->stopAllActions();
    if (auto* text = dynamic_cast<CustomRichText*>(label))
        text->setString(0, app_utils::getSplitMoney3(amount));
}

// Brings the balance and the bets of one kind into the display. money_ is overwritten with the
// stored balance of that kind, so a caller that wants to keep the present one must store it first,
// as changeTypeTouch does. A kind that is neither of the two changes nothing.
void SlotController::changeTypeMoney(int kind) {
    if (kind == FREE_MONEY) {
        typeMoney_ = FREE_MONEY;
        money_ = freeMoney_;
    } else if (kind == REAL_MONEY) {
        typeMoney_ = REAL_MONEY;
        money_ = coinMoney_;
    } else {
        return;
    }
    const bool free = typeMoney_ == FREE_MONEY;
    ui::setVisible(this, "coinFree", free);
    ui::setVisible(this, "coinReal", !free);
    ui::setVisible(this, "lbMoney", free);
    ui::setVisible(this, "lbMoneyFree", !free);
    ui::setVisible(this, "chip_bonus", free);
    ui::setVisible(this, "coin_bonus", !free);

    auto* pages = ui::find<CustomUIPageView>(this, "list_bet");
    pages->innerContainer()->removeAllChildren();
    const std::vector<int>& bets = betsOfKind(typeMoney_);
    // No more than three pages are built, however many bets the server sends; setBetCurent
    // searches under the same limit.
    for (size_t level = 0; level < std::min<size_t>(bets.size(), betPages); ++level) {
        Node* page = ui::buildRow(this, "bet_element");
        ui::setText(page, "bet", fmt::format("{}", bets[level]));
        pages->addPage(dynamic_cast<engine::Widget*>(page));
    }
    ui::refresh(1);
    currentBet_ = bets.empty() ? 0 : bets.front();
    setBetCurent(currentBet_);
    ui::setText(this, "bet", app_utils::checkDisplayMoney(getBetCurrent()));
    showBalance(money_);
    ui::setText(this, "total_bet", fmt::format("{}", std::int64_t{currentBet_} * lineCount_));
}

void SlotController::changeTypeTouch() {
    // The answer to a spin is of the kind it was asked in.
    if ((state_ != READY && state_ != SHOW_LINES) || requestOut_)
        return;
    // What shows is what the server last said of each kind, so the switch keeps both as they are.
    if (typeMoney_ == FREE_MONEY) {
        freeMoney_ = money_;
        changeTypeMoney(REAL_MONEY);
        // The button serves as a switch: up for coins, down for free chips.
        kindButton_->touchUp();
        AppsFlyerManager::trackingEventJNI("SLOTMACHINE_CHOICE_COIN");
    } else {
        coinMoney_ = money_;
        changeTypeMoney(FREE_MONEY);
        kindButton_->touchDown();
        AppsFlyerManager::trackingEventJNI("SLOTMACHINE_CHOICE_CHIP");
    }
}

// Touches

void SlotController::playtouch() {
    if (state_ != READY && state_ != SHOW_LINES)
        return;
    // A tap asks for a spin only when none is waiting, auto play is off and no won free spins are
    // left.
    if (!waiting_ && !isAuto_ && numFreeSpin_ == 0) {
        playButton_->touchDown();
        waiting_ = true;
        spin();
        // When the money is short, spin calls refuseSpin, which clears waiting_; playPressed_ is
        // therefore true only if the request went out.
        playPressed_ = waiting_;
    } else if (!playPressed_) {
        playButton_->touchUp();
    }
}

void SlotController::showAutoMark(bool show) {
    Node* mark = ui::find(this, "text_autospin");
    // The old pulse is stopped first so that two never run together. The opacity goes back to 255
    // below because a stopped pulse can leave the mark part faded.
    mark->stopAllActions();
    mark->setVisible(show);
    if (show) {
        mark->setOpacity(255);
        mark->runAction(slots::blinking(autoMarkFadeSeconds, autoMarkStepsPerSecond));
    }
}

void SlotController::stopAuto() {
    // waiting_ and requestOut_ are left alone, so a spin already asked for goes on.
    isAuto_ = false;
    autoButton_->touchUp();
    showAutoMark(false);
}

void SlotController::autotouch() {
    if (!isAuto_ && numFreeSpin_ == 0 && (state_ == READY || state_ == SHOW_LINES)) {
        // Flag, button and mark are set before spin, because spin may refuse for want of money and
        // refuseSpin then has to undo them. With a spin already waiting, no second one is sent.
        isAuto_ = true;
        autoButton_->touchDown();
        showAutoMark(true);
        if (!waiting_) {
            waiting_ = true;
            spin();
        }
        // A second tap right away does nothing: switching off needs a count above 0 here, or won
        // free spins left.
        stateChanges_ = 0;
    } else if (isAuto_ && (stateChanges_ > 0 || numFreeSpin_ > 0)) {
        // Only ever off: a tap during the free spins must not switch it on under a released button.
        stopAuto();
    }
}

void SlotController::chooseLines(ButtonController* button, engine::TouchPhase phase, int lines) {
    if (phase == engine::TouchPhase::Began) {
        button->touchDown();
        return;
    }
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled)
        return;
    // The button comes up after every finished touch, even one that may not change the lines. The
    // change itself needs READY or SHOW_LINES, no request out and no spins on the house, whose
    // line count is fixed.
    button->touchUp();
    if ((state_ == READY || state_ == SHOW_LINES) && !requestOut_ && !isFreeSpinMode_) {
        lineCount_ = lines;
        setLine(lines);
        setLineCurent(lines);
    }
}

void SlotController::maxBet(engine::TouchPhase phase) {
    chooseLines(maxButton_, phase, lineTotal);
}

void SlotController::clearLine(engine::TouchPhase phase) {
    chooseLines(oneLineButton_, phase, 1);
}

void SlotController::touchLine(engine::Widget* sender, engine::TouchPhase phase) {
    int line = 0;
    try {
        // The widget's name is the line number. stoi throws when there is no number or one too
        // large for an int, which covers a missing sender as well, and the touch is then ignored.
        line = std::stoi(sender ? sender->name() : std::string());
    } catch (const std::exception&) {
        return;
    }
    if (!slots::isLine(line))
        return;
    LineController* button = lineButtons_[static_cast<size_t>(line - 1)];
    if (phase == engine::TouchPhase::Began) {
        if (state_ == READY || state_ == SHOW_LINES)
            button->touchDown();
        return;
    }
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled)
        return;
    // While a spin is asked for, or spins on the house are left, the lines stay as they are.
    if (requestOut_ || isFreeSpinMode_) {
        // The button went down when the touch began, so it comes up again although the choice is
        // dropped.
        if (state_ == READY || state_ == SHOW_LINES)
            button->touchUp();
        return;
    }
    // Leaves SHOW_LINES first, so that the test for READY below can pass and the same touch still
    // chooses the line.
    if (state_ == SHOW_LINES)
        changeState(READY);
    if (state_ == READY) {
        button->touchUp();
        lineCount_ = line;
        setLine(line);
        setLineCurent(line);
    }
}

void SlotController::touchInfo(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began)
        return infoButton_->touchDown();
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) {
        infoButton_->touchUp();
        Node* board = ui::find(this, "infoboard");
        // Stops a closing that is still under way; two scalings at once would pull the board both
        // ways.
        board->stopAllActions();
        board->runAction(act::scaleTo(0.2f, 1));
    }
}

void SlotController::closeInfo(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) {
        Node* board = ui::find(this, "infoboard");
        board->stopAllActions();
        board->runAction(act::scaleTo(0.2f, 0));
    }
}

void SlotController::exit(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began)
        return exitButton_->touchDown();
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) {
        exitButton_->touchUp();
        // The screen stays until the server answers; on_leave_room does the leaving.
        net::sendToRoom(this, cmd::__SLOT_MACHINE__, cmd::__SLOT_MACHINE_LEAVE_ROOM__);
    }
}

// Spinning

void SlotController::refuseSpin() {
    // Undoes what a tap or auto play set before asking, and ends auto play so that it does not ask
    // again. requestOut_ is left to the callers: spin calls this before setting it, on_bet after
    // clearing it.
    stopAuto();
    playButton_->touchUp();
    waiting_ = false;
    playPressed_ = false;
}

void SlotController::spin() {
    const int lines = getLineCurrent();
    const int bet = getBetCurrent();
    // Spins on the house skip the money test. Others need lines × bet, so 20 lines at 100 need
    // 2000.
    const bool credit = isFreeSpinMode_ && freeSpinCount_ > 0;
    if (!credit && money_ < std::int64_t{lines} * bet) {
        refuseSpin();
        navigation::toast(app_string::text(stringTable, "fail_money"), poorToastSeconds);
        return;
    }
    // Until on_bet clears this, the line buttons and the switch of money kind change nothing, so
    // the answer meets the choice it was asked for.
    requestOut_ = true;
    waiting_ = true;
    // Kept for on_bet, which takes it off the shown balance: the sum as asked, not as the controls
    // read by then.
    stake_ = std::int64_t{lines} * bet;
    net::sendToRoom(
        this, cmd::__SLOT_MACHINE__, cmd::__SLOT_MACHINE_BET__,
        {{"bet_number_lines", lines}, {"bet_money", bet}, {"type", static_cast<int>(typeMoney_)}});
    AppsFlyerManager::trackingEventJNI(
        "SLOTMACHINE_SPIN",
        fmt::format("number_line:{} - money_bet:{} type:{}", lines, bet, static_cast<int>(typeMoney_)));
}

// Replies

void SlotController::on_get_table_info(const Reply& reply) {
    // Without the array nothing changes. Each kind with a usable list of bets replaces its balance
    // and bets; one without is skipped and keeps what it had. Lines, kind and bet are then shown
    // from the stored values. Spins on the house come last, since the defaults set before them
    // would otherwise overwrite their lines and bet.
    const auto kinds = reply.containsKey("bets_arr") ? reply.getArray("bets_arr") : nullptr;
    if (!kinds) {
        engine::log::warning("A slot machine's table information without \"bets_arr\" is dropped");
        return;
    }
    std::shared_ptr<const connection_object> coins;
    for (const connection_object& kind : kinds->objects()) {
        const auto bets = kind.containsKey("bets") ? kind.getIntArray("bets") : nullptr;
        if (!bets || bets->empty() || std::ranges::any_of(*bets, [](int bet) { return bet <= 0; })) {
            engine::log::warning("A slot machine's bet list that is missing or not above 0 is skipped");
            continue;
        }
        // Any type but FREE_MONEY is taken as coins.
        if (kind.intOr("type", -1) == FREE_MONEY) {
            freeMoney_ = kind.getMoney("money");
            freeBets_ = *bets;
            game_model::__user_cache__->free_chip_money = freeMoney_;
        } else {
            coinMoney_ = kind.getMoney("money");
            coinBets_ = *bets;
            // The server's word on the coins, which the balance then follows.
            game_model::__user_cache__->money = coinMoney_;
            serverCoins_ = coinMoney_;
            haveServerCoins_ = true;
            coins = std::make_shared<connection_object>(kind);
        }
    }
    if (coins)
        setJackpots(*coins, false);
    if (reply.containsKey("factor_arr"))
        fillPaytable(*reply.getIntArray("factor_arr"));
    // All lines are chosen at the start. The list is moved before setLine, whose total is worked
    // out from the list's position.
    setLineCurent(lineTotal);
    setLine(lineTotal);
    // Coins first, then the kind the screen was opened for; an opening kind that is neither of the
    // two leaves the coins showing.
    changeTypeMoney(REAL_MONEY);
    if (!coinBets_.empty())
        setBetCurent(coinBets_.front());
    changeTypeMoney(openingKind_);
    if (FreeSpin_Controller::grantsSpins(reply))
        startCredit(reply);
    else if (reply.containsKey("free_spin") && reply.containsKey("bet_number_lines") &&
             reply.getInt("free_spin") > 0)
        engine::log::warning("Free spins at {} lines and a bet of {} are no spins",
                             reply.getInt("bet_number_lines"), reply.intOr("bet_money", 0));
}

void SlotController::startCredit(const Reply& reply) {
    const int lines = reply.getInt("bet_number_lines");
    const int bet = reply.getInt("bet_money");
    freeSpinCount_ = reply.getInt("free_spin");
    navigation::toast(fmt::format("Bạn có {} lượt quay miễn phí", freeSpinCount_), toastSeconds);
    lineCount_ = lines;
    setLineCurent(lines);
    setLine(lines);
    // The lists and both line buttons are closed, since the grant fixes the lines and the bet.
    // endCredit is the counterpart.
    ui::find<engine::Widget>(this, "list_line")->setTouchEnabled(false);
    ui::find<engine::Widget>(this, "list_bet")->setTouchEnabled(false);
    maxButton_->setDisable();
    oneLineButton_->setDisable();
    freeSpinBet_ = bet;
    // Read before openingBet_ and isFreeSpinMode_ change. After that getBetCurrent could return
    // the granted bet, and endCredit would have no bet of the player's to go back to.
    savedBet_ = getBetCurrent();
    openingBet_ = freeSpinBet_;
    showFixedBet();
    setBetCurent(freeSpinBet_);
    currentBet_ = freeSpinBet_;
    // From here on getBetCurrent returns freeSpinBet_, which the total on the next line needs.
    isFreeSpinMode_ = true;
    showTotalBet();
}

void SlotController::endCredit() {
    // Cleared first, so that the total at the end is worked out from the restored bet and no
    // longer from freeSpinBet_.
    isFreeSpinMode_ = false;
    freeSpinCount_ = 0;
    setBetCurent(savedBet_);
    openingBet_ = savedBet_;
    currentBet_ = savedBet_;
    showFixedBet();
    // While the reels of the last spin on the house turn, the scroller waits for them.
    if (state_ == READY || state_ == SHOW_LINES) {
        ui::find<engine::Widget>(this, "list_line")->setTouchEnabled(true);
        ui::find<engine::Widget>(this, "list_bet")->setTouchEnabled(true);
        maxButton_->setEnable();
        oneLineButton_->setEnable();
    }
    showTotalBet();
    freeSpinMarker_->getView()->setVisible(false);
}

std::optional<SlotController::Result> SlotController::readResult(const Reply& reply, const char* winKey,
                                                                 const char* bonusKey, const char* linesKey) {
    // All or nothing: three rows of exactly five known symbols, well-formed line pairs and a win
    // amount are needed, or the caller gets nullopt and nothing half read. The names of the
    // amounts and of the line list are parameters, so that replies which name them differently can
    // share the checks.
    Result result;
    const char* const rows[] = {"line_1", "line_2", "line_3"};
    for (size_t row = 0; row < std::size(rows); ++row) {
        const auto symbols = reply.containsKey(rows[row]) ? reply.getIntArray(rows[row]) : nullptr;
        if (!symbols || symbols->size() != slots::reelCount || std::ranges::any_of(*symbols, [](int symbol) {
                return symbol < 0 || symbol >= slots::symbolCount;
            }))
            return std::nullopt;
        std::ranges::copy(*symbols, result.rows[row].begin());
    }
    std::vector<std::int64_t> pairs;
    // No list at all means no winning lines; one that is there but cannot be read spoils the
    // result.
    if (reply.containsKey(linesKey)) {
        if (const auto numbers = reply.getIntArray(linesKey))
            pairs.assign(numbers->begin(), numbers->end());
        else
            return std::nullopt;
    }
    auto wins = slots::lineWins(pairs);
    if (!wins || !reply.containsKey(winKey))
        return std::nullopt;
    result.wins = std::move(*wins);
    // A negative amount counts as 0. So does a missing bonus, while a missing win has already
    // failed above.
    result.win = std::max<std::int64_t>(reply.getMoney(winKey), 0);
    result.bonus = reply.containsKey(bonusKey) ? std::max<std::int64_t>(reply.getMoney(bonusKey), 0) : 0;
    return result;
}

void SlotController::takeResult(Result result) {
    // The two lists run in parallel, entry for entry. They are filled before the move at the end,
    // after which `result` can no longer be relied on for its wins.
    lineWins_.clear();
    lineCounts_.clear();
    for (const slots::LineWin& win : result.wins) {
        lineWins_.push_back(win.line);
        lineCounts_.push_back(win.count);
    }
    result_ = std::move(result);
}

void SlotController::on_bet(const Reply& reply) {
    // Cleared by any answer, a refusal included, or the line buttons and the kind switch would
    // stay held back.
    requestOut_ = false;
    std::optional<Result> result;
    // Only 1 means that the bet was taken; a missing value reads as 0, a refusal.
    if (reply.intOr("can_bet", 0) == 1) {
        result = readResult(reply, "money_win", "money_bonus", "arr_line_win");
        if (!result || !reply.containsKey("money"))
            engine::log::warning("A spin's answer that cannot be shown counts as a refusal");
    }
    if (!result || !reply.containsKey("money")) {
        refuseSpin();
        navigation::toast(reply.textOr("message", ""), toastSeconds);
        return;
    }
    ++spinsAnswered_;
    // Remembered before the mode can change: this very answer may grant spins on the house, yet
    // its own stake was paid.
    const bool wasCredit = isFreeSpinMode_;
    // money_ is still the balance from before the spin, so the label drops by the stake at once.
    // This has to come before money_ takes the server's value.
    if (!wasCredit)
        showBalance(money_ - stake_);
    freeSpinCount_ = std::max(reply.intOr("free_spin", 0), 0);
    if (freeSpinCount_ > 0)
        isFreeSpinMode_ = true;

    takeResult(std::move(*result));
    money_ = reply.getMoney("money");
    if (typeMoney_ == REAL_MONEY) {
        coinMoney_ = money_;
        serverCoins_ = money_;
        haveServerCoins_ = true;
        game_model::__user_cache__->money = money_;
    } else {
        freeMoney_ = money_;
        game_model::__user_cache__->free_chip_money = money_;
    }
    // Takes the winnings back out of money_, while the stored balance of the kind and the user
    // cache keep the server's full amount. With 5000 from the server and winnings of 800 and 200,
    // money_ is 4000.
    money_ -= std::max<std::int64_t>(reply.intOr("total_money_win", 0), 0) +
              std::max<std::int64_t>(reply.intOr("total_money_bonus", 0), 0);
    // Cells 0 to 2 stand above the window when the reels rest, so their new symbols are not seen
    // before the reels turn.
    for (auto& reel : reels_) {
        for (int cell = 0; cell < slots::rowCount; ++cell)
            reel[static_cast<size_t>(cell)]->setID(engine::random::integer(0, slots::symbolCount - 1));
    }
    if (reply.containsKey("money_win_jackpot")) {
        jackpotWin_ = reply.getMoney("money_win_jackpot");
        jackpotMark_ = true;
    }
    // Not to be confused with freeSpinCount_: these spins come with their results in this answer,
    // while those of freeSpinCount_ are still to be asked for through spin.
    numFreeSpin_ = 0;
    freeSpinResults_ = nullptr;
    const int won = reply.intOr("number_free_spin", 0);
    if (won > 0 && reply.containsKey("free_spin_result")) {
        freeSpinResults_ = reply.getArray("free_spin_result");
        // The smaller number holds, so that no spin is counted without a result: 10 announced with
        // 8 results give 8.
        numFreeSpin_ = std::min(won, static_cast<int>(freeSpinResults_ ? freeSpinResults_->size() : 0));
    }
    // Comes before endCredit, which looks at the state and leaves the lists closed while the reels
    // turn.
    changeState(SPINNING);
    if (wasCredit && freeSpinCount_ == 0)
        endCredit();
}

void SlotController::on_leave_room(const Reply&) {
    // What the server said last, not what is on the way up on the label.
    if (haveServerCoins_)
        game_model::__user_cache__->money = serverCoins_;
    AppConnectorBuilder::getInstance()->clearRoomCache(getRoomId());
    navigation::showSlotChooser(this);
}
