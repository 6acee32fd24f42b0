/*
 * Plays the celebration of a winning hand: a light and a hand's name that rise and fade while a
 * comet passes, or a jackpot skeleton over a burst of coins. init loads the view, then setupView
 * must hang it in the board and move the light into the reel area before an effect is shown. The
 * light and the name are reused from run to run, while the comet, skeleton and coins are created
 * anew and remove themselves.
 */
#include "games/slots/minipoker_effects.h"

#include "app/atlas_cache.h"
#include "games/slots/rules/minipoker_rules.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/effects/particle_effect.h"
#include "platform/engine/effects/skeleton.h"
#include "ui/view.h"
#include "ui/widgets/image_view.h"

namespace act = engine::act;
namespace mp = slots::minipoker;

namespace {
constexpr char atlas[] = "pack/minipoker.plist";
constexpr float lightBelow = -300;
constexpr float cometFrom = 160;
constexpr float cometTo = 420;
/// The jackpot animation flips over as it fades out.
constexpr float jackpotEndScale = -0.2f;
} // namespace

bool MinipokerEffects::init() {
    CommonGameCardController::init();
    setView(ui::load("xml/game/minipoker/effects.xml", this));
    light_ = ui::find(this, "light");
    return true;
}

void MinipokerEffects::setupView(engine::Node* machineView) {
    // Over the whole board, from its corner.
    getView()->setAnchor({0, 0});
    getView()->setPosition({0, 0});
    ui::find(machineView, "layout_main")->addChild(getView());
    engine::Node* bound = ui::find(machineView, "bound");
    // Keeps the light alive between its two parents; light_ is a bare pointer, so removeFromParent
    // could otherwise free the node.
    engine::Ptr<engine::Node> light = light_;
    light_->removeFromParent();
    light_->setPosition({bound->width() / 2, lightBelow});
    bound->addChild(light_, 1);
}

void MinipokerEffects::showEffect(int type, float) {
    switch (type) {
    case mp::straight:
        return showEffectFiveCards("txt_straight.png");
    case mp::flush:
        return showEffectFiveCards("txt_flush.png");
    case mp::fullHouse:
        return showEffectFiveCards("txt_fullhouse.png");
    case mp::straightFlush:
        return showEffectFiveCards("txt_straightflush.png");
    case mp::royalFlush:
        return showEffectJackpot();
    default:
        return;
    }
}

void MinipokerEffects::showEffectFiveCards(const char* picture) {
    auto* name = ui::find<CustomUIImageView>(this, "txt");
    name->setSpriteFrame(atlas_cache::getSpriteFrame(atlas, picture));
    engine::Node* view = getView();
    view->setLocalZ(1);
    // With a view 400 high, base is 180: the light climbs from 60 to 120 and the name from 120 to
    // 180.
    const float base = view->height() / 2 - 20;

    // An unfinished run must be cancelled and the start values restored, or two sequences would
    // move the same node. The light's 1 + 0.2 seconds and the name's 0.9 + 0.2 + 0.1 both end at
    // 1.2.
    light_->stopAllActions();
    light_->setPositionY(base - 120);
    light_->setOpacity(0);
    light_->setScale(0.6f);
    light_->runAction(act::sequence({act::together({act::moveTo(1, {light_->position().x, base - 60}),
                                                    act::fadeIn(0.2f), act::scaleTo(0.4f, 1)}),
                                     act::fadeOut(0.2f)}));
    name->stopAllActions();
    name->setPositionY(base - 60);
    name->setOpacity(0);
    name->runAction(
        act::sequence({act::together({act::moveTo(0.9f, {name->position().x, base}), act::fadeIn(0.1f)}),
                       act::delay(0.2f), act::fadeOut(0.1f)}));

    auto* comet = engine::create<engine::ParticleEffect>("effects/comet.plist");
    comet->setPosition({cometFrom, base - 120});
    view->addChild(comet);
    comet->runAction(act::sequence({act::moveTo(0.4f, {cometTo, base - 120}), act::removeSelf()}));
}

void MinipokerEffects::showEffectJackpot() {
    engine::Node* view = getView();
    const engine::Vec2 centre{view->width() / 2, view->height() / 2};
    auto* jackpot = engine::create<engine::Skeleton>("animations/Jackpot.json", "animations/Jackpot.atlas");
    jackpot->setPosition(centre);
    view->addChild(jackpot, 2);
    // Weak, because the skeleton stores the callback: a strong reference there would keep it alive
    // through itself.
    const engine::Weak<engine::Skeleton> held(jackpot);
    jackpot->setOnComplete([held] {
        if (engine::Skeleton* done = held.get()) {
            done->runAction(act::sequence(
                {act::together({act::scaleBy(0.1f, jackpotEndScale, jackpotEndScale), act::fadeOut(0.1f)}),
                 act::call([held] {
                     // Removal is posted so that the skeleton is not destroyed inside its own
                     // running action; it may be gone by then, hence the second check.
                     engine::postToMainThread([held] {
                         if (engine::Skeleton* gone = held.get())
                             gone->removeFromParent();
                     });
                 })}));
        }
    });
    jackpot->play("jackpot", false);

    auto* coins = engine::create<engine::ParticleEffect>("effects/volcanocoin.plist");
    coins->setPosition(centre);
    coins->setRemoveWhenFinished(true);
    view->addChild(coins, 1);
}

// Fades the light only if it is still moving, but the name in either case. A comet, skeleton or
// coin burst already started plays to its end.
void MinipokerEffects::stopEffects() {
    if (light_->runningActionCount() > 0) {
        light_->stopAllActions();
        light_->runAction(act::fadeOut(0.1f));
    }
    engine::Node* name = ui::find(this, "txt");
    name->stopAllActions();
    name->runAction(act::fadeOut(0.1f));
}
