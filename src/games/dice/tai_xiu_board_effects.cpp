// The shake, the reveal, the strip and the flying amounts of the Tài xỉu board.
#include "app/app_utils.h"
#include "games/dice/tai_xiu_board.h"
#include "games/dice/tai_xiu_widgets.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/random.h"
#include "table/common_effect_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <cmath>

namespace act = engine::act;

namespace {

constexpr char effectsAtlas[] = "pack/effects.plist";
constexpr int effectTag = 0;
constexpr engine::Vec2 plateHome{0, 78};
/// The strip steps aside while the bowl shakes.
constexpr engine::Vec2 stripAside{0, -19.5f};
constexpr float stripSeconds = 0.5f;
constexpr int jitters = 30;
constexpr float jitterSeconds = 0.02f;
// Each blink is a fade out and a fade in of 0.1 seconds, so the door blinks for 8 seconds unless a
// new match stops it.
constexpr int blinks = 40;
constexpr float blinkSeconds = 0.1f;
constexpr float iconSpacing = 45;
constexpr engine::Vec2 firstIcon{-427.5f, -50};
constexpr float diceRadius = 55;
constexpr float amountDrop = 60;

/// Draws from 0 up to but not including `count`.
int draw(int count) {
    return engine::random::integer(0, count - 1);
}

engine::Action shakeSequence(const std::vector<engine::Action>& moves) {
    std::vector<engine::Action> steps{act::show(), act::fadeIn(0.3f), act::delay(0.5f)};
    steps.insert(steps.end(), moves.begin(), moves.end());
    steps.insert(steps.end(), {act::delay(2.0f), act::fadeOut(0.5f), act::hide()});
    return act::sequence(steps);
}

// Runs for 5.3 seconds and then removes its node, so callers have nothing to clean up.
engine::Action riseAndFade(float scale) {
    return act::sequence({act::scaleTo(0.1f, scale), act::delay(2.0f), act::fadeIn(0.2f), act::delay(1.5f),
                          act::moveBy(0.5f, {0, amountDrop}), act::fadeOut(1.0f), act::removeSelf()});
}

} // namespace

engine::Vec2 TaiXiuBoard::effectPoint(std::string_view key) const {
    const engine::Node* node = ui::find(this, key);
    // A node's position is relative to its parent, so it goes through scene coordinates into those
    // of the effect layer. Without a parent there is nothing to convert from, and the position is
    // used as it stands.
    if (!node->parent())
        return node->position();
    return effects_->getView()->fromScene(node->parent()->toScene(node->position()));
}

void TaiXiuBoard::bowlAction() {
    engine::Node* strip = ui::find(this, "history");
    strip->stopAllActions();
    strip->runAction(act::moveTo(stripSeconds, stripHome_ + stripAside));

    engine::Node* plate = ui::find(this, "plate");
    engine::Node* bowl = ui::find(this, "bowl");
    // Ends what is left of an earlier shake, whose later steps would otherwise hide or move the
    // nodes during this one.
    for (engine::Node* node : {plate, bowl})
        node->stopAllActions();
    plate->setPosition(plateHome);
    bowl->setPosition(variant_.bowlHome);
    std::vector<engine::Action> plateMoves;
    std::vector<engine::Action> bowlMoves;
    for (int move = 0; move < jitters; ++move) {
        // Offsets run from -10 to 9. Plate and bowl share each pair, so they shake as one and the
        // bowl keeps covering the plate.
        const float dx = static_cast<float>(draw(20) - 10);
        const float dy = static_cast<float>(draw(20) - 10);
        plateMoves.push_back(act::moveTo(jitterSeconds, plateHome + engine::Vec2{dx, dy}));
        bowlMoves.push_back(act::moveTo(jitterSeconds, variant_.bowlHome + engine::Vec2{dx, dy}));
    }
    // The last move returns to the exact home position, as showResult() takes the plate's position
    // for the centre of the dice.
    plateMoves.push_back(act::moveTo(jitterSeconds, plateHome));
    bowlMoves.push_back(act::moveTo(jitterSeconds, variant_.bowlHome));
    plate->runAction(shakeSequence(plateMoves));
    // Once hidden, the bowl spends half a second moving to the origin, and then the strip is sent
    // home, about 4.4 seconds after the start. The bowl's resting place there does not matter,
    // because the next shake puts it back at bowlHome.
    bowl->runAction(act::sequence(
        {shakeSequence(bowlMoves), act::moveTo(stripSeconds, {0, 0}),
         act::call([strip, home = stripHome_] { strip->runAction(act::moveTo(stripSeconds, home)); })}));
}

// Runs when the delay set by startShake() or a snapshot has run out. The flags are set first, so
// that update() does not come back here and pastReveal() holds for anything that settles later.
// The label then catches up with the balance that settle() kept back.
void TaiXiuBoard::showResult() {
    revealed_ = true;
    revealedMatch_ = matchNumber_;
    effectWinLoseMoney();
    showMoney(money_);
    const int total = dice_[0] + dice_[1] + dice_[2];
    ui::setVisible(this, "YellowElip", true);
    ui::setText(this, "totalThreeDice", fmt::format("{}", total));
    addNewHistory(matchNumber_, total > 10);
    updateHistory();
    engine::Node* door = ui::find(this, total > 10 ? "cuaTai" : "cuaXiu");
    door->stopAllActions();
    door->runAction(
        act::repeat(act::sequence({act::fadeOut(blinkSeconds), act::fadeIn(blinkSeconds)}), blinks));

    const engine::Vec2 centre = ui::find(this, "plate")->position();
    // One random start turns the whole group: 30 places the dice at 30, 150 and 270 degrees, so
    // they stay apart however it falls. Each die is then shifted by -5 to 4 on both axes and
    // rotated by itself.
    const int start = draw(360);
    for (size_t die = 0; die < diceViews_.size(); ++die) {
        // The dice lie on a circle around the plate's centre, a third of a turn apart.
        const double angle = (start + 120.0 * static_cast<double>(die)) * 3.14 / 180;
        const auto x = static_cast<float>(centre.x + diceRadius * std::sin(angle));
        const auto y = static_cast<float>(centre.y + diceRadius * std::cos(angle));
        DiceController* shown = diceViews_[die];
        shown->setValue(dice_[die]);
        engine::Node* view = shown->getView();
        view->setVisible(true);
        const float jitterX = static_cast<float>(draw(10) - 5);
        const float jitterY = static_cast<float>(draw(10) - 5);
        view->setPosition({x + jitterX, y + jitterY});
        view->setRotation(static_cast<float>(draw(360)));
    }
}

void TaiXiuBoard::hideResult() {
    ui::setVisible(this, "YellowElip", false);
    for (DiceController* die : diceViews_)
        die->getView()->setVisible(false);
    if (variant_.hideClearsAmounts)
        won_ = refunded_ = lost_ = 0;
}

// A match already in the strip is ignored, so a snapshot and a reveal may both report it.
void TaiXiuBoard::addNewHistory(int match, bool isTai) {
    for (const IconController* icon : icons_) {
        if (icon->getIdSession() == match)
            return;
    }
    const int value = isTai ? tai : xiu;
    if (icons_.size() >= historyLength) {
        // With 20 icons in place the results move one icon to the left and the oldest drops out;
        // the views themselves stay put, and none are created.
        for (size_t older = 0; older + 1 < icons_.size(); ++older)
            icons_[older]->setHistory(icons_[older + 1]->getIdSession(), icons_[older + 1]->getValue());
        icons_.back()->setHistory(match, value);
        return;
    }
    engine::Node* view = ui::buildRow(this, "icon");
    view->setPosition(firstIcon + engine::Vec2{iconSpacing * static_cast<float>(icons_.size()), 0});
    view->setVisible(false);
    ui::find(this, "history")->addChild(view);
    auto* icon = engine::createAndInit<IconController>();
    addSubController(icon);
    icon->setView(view);
    icon->setHistory(match, value);
    view->setVisible(true);
    icons_.push_back(icon);
}

void TaiXiuBoard::updateHistory() {
    // Icons with a result are centred around x = 0: three stand at -45, 0 and 45, and a full strip
    // of 20 starts at -427.5. The height set when the icon was created is kept.
    int shown = 0;
    for (const IconController* icon : icons_)
        shown += icon->getIdSession() != 0 ? 1 : 0;
    for (size_t index = 0; index < icons_.size(); ++index) {
        engine::Node* view = icons_[index]->getView();
        view->setVisible(icons_[index]->getIdSession() != 0);
        const float x = iconSpacing * (static_cast<float>(index) - static_cast<float>(shown - 1) / 2);
        view->setPosition({x, view->position().y});
    }
}

void TaiXiuBoard::effectReturnMoney(bool isTai, std::int64_t money) {
    if (refunded_ <= 0)
        return;
    const engine::Vec2 from = effectPoint(isTai ? "PlayerBetTai_TaiXiu" : "PlayerBetXiu_TaiXiu");
    const engine::Vec2 to = effectPoint("PlayerMoney");
    // A refund that lands after the reveal, or after the next match filed the result, leaves the label on the
    // board's money, which is the settled one.
    auto landed = [this, money, match = matchNumber_] {
        showMoney(pastReveal() || matchNumber_ != match ? money_ : money);
    };
    // The refund reaches the money label after 2.3 seconds and fades for one more before landed
    // runs, at about 3.3 seconds.
    TextNumber* number = effects_->showNumber(
        refunded_, from, Align::Center, effectTag,
        act::sequence({act::scaleTo(0.1f, 1.5f), act::fadeIn(0.2f), act::delay(1.0f), act::moveTo(1.0f, to),
                       act::fadeOut(1.0f), act::call(engine::whileAlive(this, landed)), act::removeSelf()}));
    // Starts invisible, as the sequence fades it in.
    number->setOpacity(0);
}

void TaiXiuBoard::effectWinLoseMoney() {
    const engine::Vec2 plate = effectPoint("plate");
    const engine::Vec2 below = plate - engine::Vec2{0, amountDrop};
    // A player who neither won nor lost gets no picture or number. If both amounts are positive
    // the win is shown; a loss of 500 appears as -500.
    if (won_ <= 0 && lost_ <= 0)
        return;
    effects_->showTextImage(effectsAtlas, won_ > 0 ? "thang.png" : "thua.png", plate, Align::Center,
                            effectTag, riseAndFade(0.7f));
    effects_->showNumber(won_ > 0 ? won_ : -lost_, below, Align::Center, effectTag, riseAndFade(1.5f));
}
