/*
 * Turns the records of server replies into filled layout nodes and labels, for the profile
 * controllers that call it. The statistics path runs in steps: a reply is first filtered to the
 * client's own games, then written record by record into rows, or sorted and cut down to the most
 * played. Nothing here keeps state between calls apart from a constant icon table, so each result
 * depends on the arguments, the configuration and the resources. Absent record fields mostly fall
 * back to 0 or an empty text, which lets a sparse record still fill its whole row.
 */
#include "services/profile/profile_rows.h"

#include "app/app_configuration.h"
#include "app/app_function.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/game_type.h"
#include "net/extparamskey.h"
#include "platform/engine/scene/node.h"
#include "ui/view.h"
#include "ui/widgets.h"
#include "web/image_cache.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace services::profile {
namespace {

constexpr char iconAtlas[] = "pack/user_info.plist";
constexpr char texts[] = "config/tradehistory.plist";
constexpr size_t mostPlayedGames = 6;
// Also what a record without a "type" reads as, since number() falls back to 0.
constexpr int smsType = 0;
/// Shorter addresses mean that the player has no picture.
constexpr size_t shortestAvatarUrl = 2;

// The table is built on the first call and then shared. A game number without an entry, such as 1
// or 9, has its icon hidden by showSmallIcon.
const std::map<int, const char*>& smallIcons() {
    static const std::map<int, const char*> icons{
        {0, "icon_tala_small.png"},    {2, "icon_tldl_small.png"},    {3, "icon_3cay_small.png"},
        {4, "icon_poker_small.png"},   {5, "icon_xito_small.png"},    {6, "icon_lieng_small.png"},
        {7, "icon_sam_small.png"},     {8, "icon_maubinh_small.png"}, {10, "icon_tlmn_small.png"},
        {11, "icon_xocdia_small.png"}, {12, "icon_taixiu_small.png"}, {19, "icon_minipoker_small.png"},
        {23, "icon_baucua_small.png"}};
    return icons;
}

int number(const connection_object& record, const std::string& key) {
    return record.intOr(key, 0);
}

} // namespace

// A reply without the statistics key gives an empty list, which callers can loop over as it is.
std::vector<connection_object> keptStatistics(const connection_object& reply) {
    std::vector<connection_object> kept;
    if (!reply.containsKey(extparamskey::__STATISTIC__))
        return kept;
    const std::vector<int>& active = app_configuration::__LIST_ACTIVE_ID_GAME_CLIENT__;
    for (const connection_object& record : reply.getObjects(extparamskey::__STATISTIC__)) {
        // The key is tested first, so getInt is not reached for a record that has no game number;
        // such a record is dropped.
        if (record.containsKey("game_id") && std::ranges::count(active, record.getInt("game_id")))
            kept.push_back(record);
    }
    return kept;
}

// Takes its own copy, so sorting and cutting leave the caller's list in the server's order. The
// sort is stable: games with equal counts keep the order in which the server sent them.
std::vector<connection_object> mostPlayed(std::vector<connection_object> records) {
    std::ranges::stable_sort(records, [](const connection_object& left, const connection_object& right) {
        return number(left, "number_matchs") > number(right, "number_matchs");
    });
    // Relies on the descending sort: the first record without matches starts a tail in which no
    // record has any. Counts of 0, 5, 12 and 5 become 12, 5, 5 and 0, and the erase then drops the
    // last one.
    const auto unplayed = std::ranges::find_if(
        records, [](const connection_object& record) { return number(record, "number_matchs") <= 0; });
    records.erase(unplayed, records.end());
    // The minimum keeps resize from growing a short list with blank records.
    records.resize(std::min(records.size(), mostPlayedGames));
    return records;
}

std::string winLine(int wins, int matches) {
    // Also keeps the division below from dividing by zero.
    if (matches < 1)
        return "0";
    // The product is formed in 64 bits, because wins times 100 passes the int range from about
    // 21.5 million wins. The division drops the fraction: 2 wins in 3 matches give 200 / 3, shown
    // as 66%.
    return fmt::format("{} / {} ({}%)", wins, matches, static_cast<std::int64_t>(wins) * 100 / matches);
}

void showSmallIcon(CustomUIImageView* icon, int gameId) {
    const auto found = smallIcons().find(gameId);
    engine::SpriteFrame* frame =
        found == smallIcons().end() ? nullptr : atlas_cache::getSpriteFrame(iconAtlas, found->second);
    icon->setVisible(frame != nullptr);
    if (!frame)
        return;
    // Read before the frame is set and written back afterwards, so that the frame's own dimensions
    // cannot change the layout.
    const engine::Size size = icon->contentSize();
    icon->setSpriteFrame(frame);
    icon->setContentSize(size);
}

void showStatistic(engine::Node* row, const connection_object& record) {
    const int game = number(record, "game_id");
    ui::setText(row, "game_name", game_model::GameType::getGameName(game));
    showSmallIcon(ui::find<CustomUIImageView>(row, "game_icon"), game);
    ui::setText(row, "game_level", "Level " + std::to_string(number(record, "level")));
    ui::setText(row, "game_win", winLine(number(record, "win"), number(record, "number_matchs")));
    ui::setText(row, "game_draw", std::to_string(number(record, "draw")));
    ui::setText(row, "game_lose", std::to_string(number(record, "lose")));
    ui::setText(row, "game_most_win", std::to_string(number(record, "best_hand")));
    ui::setText(row, "game_loi_lo", std::to_string(record.moneyOr("money_change", 0)));
    // Limits the bar to its full length: 130 becomes 100 and a scale of 1, while 45 gives 0.45.
    // Without the cast below, integer division would give 0 for everything under 100.
    const int percent = std::clamp(number(record, "level_percent"), 0, 100);
    ui::find(row, "game_percentage")->setScaleX(static_cast<float>(percent) / 100);
}

void showTransactions(engine::Node* view, engine::Node* container, const connection_object& reply,
                      const std::string& list, const TransactionRow& look) {
    // Comes before the key test, so a reply without the list leaves the container empty instead of
    // showing old rows.
    app_function::destroyTree(container);
    if (!reply.containsKey(list))
        return;
    for (const connection_object& record : reply.getObjects(list)) {
        engine::Node* row = ui::buildRow(view, look.templateKey);
        container->addChild(row);
        ui::setFittedText(row, look.detail, record.textOr("des", ""));
        // Every type other than 0 is labelled with the "CARD" text.
        ui::setText(row, look.type,
                    app_string::text(texts, number(record, "type") == smsType ? "SMS" : "CARD"));
        ui::setText(row, look.time,
                    app_utils::getTimeFromMiliseconds(
                        record.containsKey("gen_date") ? record.getLong("gen_date") : 0));
    }
}

void loadAvatarInto(CustomUIImageView* avatar, const std::string& url, const std::string& defaultPicture) {
    if (url.size() < shortestAvatarUrl)
        return;
    const engine::Size size = avatar->contentSize();
    avatar->setImage(defaultPicture, true, false);
    avatar->setContentSize(size);
    // Runs when the load ends, perhaps much later. A failed load keeps the default picture, and an
    // avatar that is out of the scene is left alone.
    const auto arrived = [avatar, size](bool ok, const std::string& path) {
        if (!ok || !avatar->inScene())
            return;
        avatar->setImage(path, true, false);
        avatar->setContentSize(size);
    };
    // The callback holds a bare pointer to the avatar, which is why it is tied to that node's life
    // here.
    crosspromotion::loadImage(url, engine::whileAlive(avatar, arrived), true,
                              app_configuration::__IMAGE_LOCAL_PATH__, true, avatar);
}

} // namespace services::profile
