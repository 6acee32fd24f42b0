/*
 * Shows one player at a table: name, money, avatar, host flag and the ring that runs during a
 * turn. `open` and `close` animate a helper node, whose rotation and opacity `update` copies to
 * the view. The ring has two separate switches: `open` and `close` fade its opacity, while a
 * turn's start and end set its visibility. Avatars arrive later through a callback, which is
 * checked against the address wanted by then.
 */
#include "table/player_controller.h"

#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "app/navigation.h"
#include "app/player_text.h"
#include "app/user_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/log.h"
#include "platform/engine/effects/particle_effect.h"
#include "platform/engine/render/picture_sheet.h"
#include "table/common_game_card_controller.h"
#include "table/common_point.h"
#include "table/ratio_circle.h"
#include "table/text_number.h"
#include "ui/adapter.h"
#include "ui/alignment.h"
#include "ui/view.h"
#include "ui/widgets.h"
#include "web/image_cache.h"

using common_point::eased;
namespace act = engine::act;

namespace {

constexpr const char* ringJob = "time";
constexpr engine::Color ringColor{0, 255, 0};
constexpr std::uint8_t ringOpacity = 240;
constexpr float fullTurn = 360;

constexpr float flipSeconds = 0.35f;
constexpr float fadeInSeconds = 0.25f;
constexpr float fadeOutSeconds = 0.15f;
constexpr float ringFadeOutSeconds = 0.2f;
constexpr float avatarFadeSeconds = 0.1f;
constexpr engine::Vec3 quarterTurn{0, 90, 0};

constexpr int levelUpZ = 1000;
constexpr float levelUpRiseSeconds = 0.5f;
constexpr float levelUpStaySeconds = 3;

engine::Node* makeLevelUp(int level) {
    auto* picture = Adapter::getCustomImageView("pack/ui.plist", "level_up.png");
    picture->setScale(0);
    picture->runAction(act::scaleTo(0.3f, 1.5f));

    auto* number = TextNumber::create();
    number->setText(std::to_string(level));
    number->setScale(1.6f);

    auto* sparks = engine::create<engine::ParticleEffect>("graphics/effects/levelup.plist");
    sparks->setRemoveWhenFinished(true);
    // This adds to the rise of 100 that `upLevel` gives the whole group over the same half second,
    // so the sparks climb 220 in all.
    sparks->runAction(act::moveBy(levelUpRiseSeconds, {0, 120}));

    auto* group = engine::create<engine::Layout>();
    group->addChild(picture);
    group->addChild(number);
    group->addChild(sparks);
    return group;
}

} // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

bool PlayerController::init() {
    money_ = 0;
    return true;
}

// The base call comes first because the lookups below go through the controller's view. A null
// view ends here, before anything is built.
void PlayerController::setView(engine::Node* view) {
    Controller::setView(view);
    if (!view)
        return;
    ring_ = RatioCircle::create(engine::Texture::load("images/scene/border.png"), view->contentSize());
    ring_->setPosition(view->contentSize().center());
    ring_->setScale(ui::number(view, "rotation_around_scale"));
    ring_->setColor(ringColor);
    ring_->setOpacity(0);
    ring_->setVisible(false);
    ring_->setRotation(-180);
    view->addChild(ring_);

    // An empty node that draws nothing; it only carries the flip's actions and the values they
    // reach.
    flip_ = engine::create<engine::Node>();
    view->addChild(flip_);
    ui::onTouch(this, "onclick", &PlayerController::onclick);
    ui::find<CustomRichText>(this, "name")->setOutsideText(true);
}

// Overwrites the view's rotation and opacity, so a change to either must be made on `flip_` to
// last.
void PlayerController::update(float) {
    if (!getView())
        return;
    getView()->setRotation3D(flip_->rotation3D());
    getView()->setOpacity(flip_->opacity());
}

// Compares the full name, not the shortened text on the label. A negative "max_character" counts
// as 0, since the cast to `size_t` would turn it into a huge length.
void PlayerController::setName(const std::string& name) {
    if (name == displayName_)
        return;
    displayName_ = name;
    const float longest = ui::number(ui::find(this, "name"), "max_character");
    ui::setText(this, "name", shortName(name, static_cast<size_t>(std::max(longest, 0.0f))));
}

// The status uses the name's label. Forgetting the name lets the next `setName` write it again
// even if it is the same one.
void PlayerController::setStatus(const std::string& status) {
    displayName_.clear();
    ui::setText(this, "name", status);
}

// An amount equal to the stored one, which is 0 after `init`, leaves the label as it is.
void PlayerController::setMoney(std::int64_t money) {
    if (money == money_)
        return;
    money_ = money;
    ui::setText(this, "money", app_utils::checkDisplayMoney(money));
}

void PlayerController::setHost(bool host) {
    ui::setVisible(this, "host_flag", host);
}

CustomUIImageView* PlayerController::avatar() const {
    return ui::find<CustomUIImageView>(this, "avatar");
}

void PlayerController::showAvatar(const std::string& path) {
    // Players upload pictures of any size. A downloaded one shares a page with the other seats', and they
    // are drawn together.
    CustomUIImageView* image = avatar();
    // The layout's size is put back after the frame changes, so that the picture's own size
    // doesn't decide the widget's.
    const engine::Size size = image->contentSize();
    image->setSpriteFrame(engine::picture_sheet::load(path));
    image->setContentSize(size);
}

// An address shorter than two characters counts as none and leaves the default picture. A new
// address shows the default until its picture arrives; the same address is requested again without
// that step back.
void PlayerController::loadAvatar(const std::string& url) {
    const bool isAddress = url.size() >= 2;
    if (url != avatarUrl_) {
        avatarUrl_ = url;
        if (!isAddress)
            engine::log::debug("load default avatar");
        // A fade for the earlier picture may be under way: it would still swap that picture in,
        // and stopping it may leave the widget half transparent, hence the full opacity.
        avatar()->stopAllActions();
        avatar()->setOpacity(engine::opaque);
        showAvatar(game_model::defaultAvatar);
    }
    if (isAddress)
        requestAvatar();
}

void PlayerController::requestAvatar() {
    const std::string& folder = app_configuration::__IMAGE_LOCAL_PATH__;
    // Asked before loading, because afterwards the picture may be in the folder either way. A
    // picture that was there is shown directly, another one fades in.
    const bool cached = crosspromotion::hasImage(avatarUrl_, folder);
    const auto arrived = [this, cached, url = avatarUrl_](bool ok, const std::string& path) {
        // By now the widget may show somebody else.
        if (!ok || url != avatarUrl_ || !avatar()->inScene())
            return;
        if (cached)
            return showAvatar(path);
        const auto change = engine::whileAlive(this, [this, path] { showAvatar(path); });
        // The picture is swapped between the two fades, while the widget is transparent.
        avatar()->runAction(act::sequence(
            {act::fadeOut(avatarFadeSeconds), act::call(change), act::fadeIn(avatarFadeSeconds)}));
    };
    crosspromotion::loadImage(avatarUrl_, engine::whileAlive(this, arrived), true, folder, !cached, avatar());
}

void PlayerController::open(float delay) {
    // Whoever was shown before may have left in the middle of a turn.
    stopPlayTimeAnimation();
    const engine::Action wait = act::delay(delay);
    ring_->stopAllActions();
    ring_->runAction(act::sequence({wait, act::fadeTo(fadeInSeconds, ringOpacity)}));

    // Sets the rotation to exactly zero, as the small steps of the turn may not add up to it.
    const auto straighten = [](engine::Node& node) { node.setRotation3D({}); };
    flip_->stopAllActions();
    flip_->setOpacity(0);
    // Starts edge-on at -90 degrees, and the turn by 90 brings it to face the viewer. The fade
    // runs beside it after the same wait.
    flip_->setRotation3D(quarterTurn * -1);
    flip_->runAction(
        act::sequence({wait, eased(act::rotateBy(flipSeconds, quarterTurn)), act::callWithNode(straighten)}));
    flip_->runAction(act::sequence({wait, eased(act::fadeIn(fadeInSeconds))}));

    getView()->setVisible(true);
    // Copies the starting pose at once, or the view could show for a frame as it was left.
    update(0);
}

void PlayerController::close() {
    flip_->stopAllActions();
    flip_->runAction(eased(act::rotateTo(flipSeconds, quarterTurn)));
    // The fade waits 0.35 - 0.15 = 0.2 seconds and so ends together with the turn. The avatar goes
    // back to the default only then, when the change can't be seen.
    flip_->runAction(
        act::sequence({act::delay(flipSeconds - fadeOutSeconds), eased(act::fadeOut(fadeOutSeconds)),
                       act::call(engine::whileAlive(this, [this] { loadAvatar(""); }))}));
    getView()->runAction(act::sequence({act::delay(flipSeconds), act::hide()}));
    ring_->stopAllActions();
    ring_->runAction(act::fadeOut(ringFadeOutSeconds));
}

// `percent` is the share of the ring still to run, and `seconds` the time it takes. For 25 and 5
// the sweep is 90 degrees, from 270 to 360, at 18 degrees a second. A time of zero or less returns
// before the division and leaves a running ring alone.
void PlayerController::playTimeAnimation(float percent, float seconds) {
    if (seconds <= 0)
        return;
    const float sweep = percent * fullTurn / 100;
    ringStart_ = fullTurn - sweep;
    ring_->setAngle(ringStart_, fullTurn);
    ring_->setVisible(true);
    // The job asks for a frame each time, as the ring changes without an action. It ends itself
    // once the start reaches the full turn.
    getView()->schedule(ringJob, engine::whileAlive(this, [this, speed = sweep / seconds](float dt) {
                            engine::wantFrame();
                            ring_->setAngle(ringStart_, fullTurn);
                            ringStart_ += dt * speed;
                            if (ringStart_ >= fullTurn)
                                stopPlayTimeAnimation();
                        }));
}

// Leaves the ring's opacity alone, so the next turn needs only to make it visible.
void PlayerController::stopPlayTimeAnimation() {
    ringStart_ = 0;
    getView()->unschedule(ringJob);
    ring_->setVisible(false);
}

// The effect is added to the view's parent, so that it neither turns nor fades with the player. It
// removes itself after 0.5 + 3 seconds. A view without a parent shows none.
void PlayerController::upLevel(int level) {
    engine::Node* table = getView()->parent();
    if (!table)
        return;
    engine::Node* effect = makeLevelUp(level);
    effect->setPosition(Alignment::getPosition(getView(), Align::Bottom));
    effect->runAction(act::sequence(
        {act::moveBy(levelUpRiseSeconds, {0, 100}), act::delay(levelUpStaySeconds), act::removeSelf()}));
    table->addChild(effect, levelUpZ);
}

void PlayerController::onclick(engine::Widget*, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended)
        return;
    // The table's, so that it goes with the table.
    Controller* owner = getParent() ? getParent() : getRoot();
    // The own seat is the table's by its number: a user id that the server writes as a number may read like
    // somebody's account name.
    const auto* table = dynamic_cast<const CommonGameCardController*>(getParent());
    // The cast gives null for a missing parent or one of another kind, and the click then opens
    // the profile by `userId_`.
    if (table && table->seated() && table->playerAt(table->ownSeat()) == this)
        return navigation::openProfile(owner, game_model::__user_cache__->account, userName_, avatarUrl_,
                                       true);
    navigation::openProfile(owner, userId_, userName_, avatarUrl_, false);
}
