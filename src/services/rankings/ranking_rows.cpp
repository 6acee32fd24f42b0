/*
 * Turns a ranking reply into rows on the screen. The list that rankedPlayers takes from the reply
 * goes to showRows, which clears the container, copies one row per player from the view's template
 * and fills it in. A player's rank is the place in the list, so the order of the reply decides
 * medals and numbers. RowLook.popup passes down through showMedal and showAvatar and picks one of
 * two drawings in each. Pictures from the web arrive later through a callback, when the row may
 * already be gone.
 */
#include "services/rankings/ranking_rows.h"

#include "app/app_configuration.h"
#include "app/app_function.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/user_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"
#include "ui/transitions.h"
#include "ui/view.h"
#include "ui/widgets.h"
#include "web/image_cache.h"

#include <algorithm>
#include <string>

namespace services::rankings {
namespace {

constexpr char playersKey[] = "top";
constexpr char popupAtlas[] = "pack/top_dai_gia.plist";
constexpr char stripAtlas[] = "pack/ui.plist";
/// The popup has medals for the first three; the strip's fourth stands for every rank after.
constexpr long popupMedals = 3;
// A long like the rank, since std::min takes two arguments of one type.
constexpr long stripMedals = 4;
/// Shorter addresses mean that the player has no picture.
constexpr size_t shortestAvatarUrl = 2;
constexpr float rowStaggerSeconds = 0.1f;
constexpr float rowFadeSeconds = 0.2f;
constexpr float avatarFadeSeconds = 0.1f;

/// Each rank may have a region of its own in a shared atlas, named by the avatar's attributes.
void reserveRegion(CustomUIImageView* avatar, long rank) {
    // All three attributes must be set; with one missing the avatar gets no region. With the
    // prefix "a_", the postfix ".png" and rank 2, the frame is "a_2.png".
    const std::string atlas = ui::attribute(avatar, "custom_preserve_atlas", "");
    const std::string prefix = ui::attribute(avatar, "custom_preserve_frame_prefix", "");
    const std::string postfix = ui::attribute(avatar, "custom_preserve_frame_posfix", "");
    if (!atlas.empty() && !prefix.empty() && !postfix.empty())
        avatar->setPreserve(atlas, prefix + std::to_string(rank) + postfix);
}

/// Shows the picture transparent, and fades it in once drawn, at the size that the layout gave.
void fadeInPicture(CustomUIImageView* avatar, const std::string& path) {
    // The size is read before the new picture is set and copied into the callback, which runs
    // after this function has returned.
    const engine::Size size = avatar->contentSize();
    avatar->setOpacity(0);
    avatar->setImage(path, true, true, [avatar, size] {
        avatar->runAction(engine::act::fadeIn(avatarFadeSeconds));
        avatar->setContentSize(size);
    });
}

// Without a usable address the popup fades in the default picture and the strip leaves the avatar
// as it is. With one, the popup first shows the default picture at once, and the loaded picture
// replaces it later.
void showAvatar(CustomUIImageView* avatar, const std::string& url, long rank, bool popup) {
    reserveRegion(avatar, rank);
    // Kept so that the default picture set below does not change the avatar's size in the layout.
    const engine::Size size = avatar->contentSize();
    // An empty address or one of a single character ends here, before any request is made.
    if (url.size() < shortestAvatarUrl) {
        if (popup)
            fadeInPicture(avatar, game_model::defaultAvatar);
        return;
    }
    if (popup) {
        avatar->setImage(game_model::defaultAvatar, true, false);
        avatar->setContentSize(size);
    }
    // A failed load changes nothing: the popup keeps the default picture set above, the strip the
    // picture of its layout.
    const auto arrived = [avatar](bool ok, const std::string& path) {
        // The list may have closed, or been rebuilt, while the picture travelled.
        if (ok && avatar->inScene())
            fadeInPicture(avatar, path);
    };
    // The callback is tied to the avatar's life, because the next showRows destroys the rows while
    // a load may still be under way.
    crosspromotion::loadImage(url, engine::whileAlive(avatar, arrived), true,
                              app_configuration::__IMAGE_LOCAL_PATH__, true, avatar);
}

// In the popup, rank 3 shows "rank_3.png", while rank 4 hides the medal and writes "4" in
// "medal_low". In the strip, ranks 4 and 9 both show "top4.png", and no number is written.
void showMedal(engine::Node* row, long rank, bool popup) {
    auto* medal = ui::find<CustomUIImageView>(row, "medal");
    if (popup) {
        const bool hasMedal = rank <= popupMedals;
        // Exactly one of the two nodes shows. Both are set for each row, whatever the template's
        // own visibility is.
        medal->setVisible(hasMedal);
        ui::setVisible(row, "medal_low", !hasMedal);
        if (hasMedal)
            medal->setSpriteFrame(
                atlas_cache::getSpriteFrame(popupAtlas, "rank_" + std::to_string(rank) + ".png"));
        else
            ui::setText(row, "medal_low", std::to_string(rank));
        return;
    }
    // Read before the frame changes and put back after it, so the strip's medal keeps the size
    // from the layout.
    const engine::Size size = medal->contentSize();
    medal->setSpriteFrame(atlas_cache::getSpriteFrame(
        stripAtlas, "top" + std::to_string(std::min(rank, stripMedals)) + ".png"));
    medal->setContentSize(size);
}

} // namespace

// A reply without the key gives an empty list, which callers take as nothing to draw.
std::vector<connection_object> rankedPlayers(const connection_object& reply) {
    return reply.containsKey(playersKey) ? reply.getObjects(playersKey) : std::vector<connection_object>{};
}

void showRows(engine::Node* view, engine::Node* container, const std::vector<connection_object>& players,
              const RowLook& look) {
    // The old rows go first, so a second call replaces the list and does not append to it.
    app_function::destroyTree(container);
    for (size_t index = 0; index < players.size(); ++index) {
        const connection_object& player = players[index];
        // Ranks start at 1 and the index at 0. Two players with equal money still get different
        // ranks.
        const long rank = static_cast<long>(index) + 1;
        engine::Node* row = ui::buildCopy(view, "rich_person");
        container->addChild(row);
        if (look.popup) {
            // Stripes alternate: ranks 1, 3 and 5 take the first background, ranks 2 and 4 the
            // second. A row that is not a CustomUILayout goes without one.
            if (auto* layout = dynamic_cast<CustomUILayout*>(row))
                layout->setCustomBackground(atlas_cache::getSpriteFrame(
                    popupAtlas, index % 2 == 0 ? "rankline_user1.png" : "rankline_user2.png"));
            // The two marks exclude each other, so each popup row shows one currency.
            const bool chips = look.currency == Currency::freeChips;
            ui::setVisible(row, "money_chip", chips);
            ui::setVisible(row, "money_xu", !chips);
        }
        showMedal(row, rank, look.popup);
        // Missing fields do not drop the row: the name becomes empty and the money 0.
        ui::setFittedText(row, "name", player.textOr("fb_name", ""));
        ui::setText(row, "money", app_utils::getSplitMoney(player.moneyOr("money", 0)));
        showAvatar(ui::find<CustomUIImageView>(row, "avatar"), player.textOr("avatar", ""), rank, look.popup);
        ui::fadeInRow(row, static_cast<int>(index), rowStaggerSeconds, rowFadeSeconds);
    }
}

} // namespace services::rankings
