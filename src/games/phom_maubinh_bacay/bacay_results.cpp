// The end of a match: the hands still closed open, each seat is settled, and the result table opens.
#include "games/phom_maubinh_bacay/bacay_controller.h"

#include "app/media_cache.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/betting_model.h"
#include "table/betting_widgets.h"
#include "table/common_effect_controller.h"
#include "table/result_table.h"
#include "ui/view.h"

#include <fmt/core.h>

using namespace bacay_namespace;
using common_game_card::noSeat;
namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr int effectTag = 0;
constexpr float popSeconds = 0.2f;
constexpr float peakScale = 2;
constexpr float numberScale = 1.25f;
constexpr float numberSeconds = 3;
constexpr float pictureScale = 1.5f;
constexpr float pictureSeconds = 2.5f;
// Counted from the moment the table is attached; it outlasts the floating numbers, which are gone
// after 3.4 seconds.
constexpr float resultTableSeconds = 6;
/// Over the seats and cards, under the floating results.
constexpr int resultTableZ = 900;
/// A longer result text goes on in a second line.
constexpr size_t longestStatusLine = 33;
constexpr const char* effectsAtlas = "pack/effects.plist";

// The four labels match the four texts that showResultTable gives for each line.
const ResultTableDesign resultDesign{"xml/game/bacay/bacay_sumary.xml",
                                     {"label_1", "label_2", "label_3", "label_4"},
                                     {"new_match", "reset_match"}};

// Grows to peakScale, settles at `scale`, rests and removes itself, so the caller keeps no pointer
// to clean up. A number is up for 0.2 + 0.2 + 3 = 3.4 seconds, a picture for 2.9.
engine::Action popAndGo(float scale, float seconds) {
    return act::sequence({act::scaleTo(popSeconds, peakScale), act::scaleTo(popSeconds, scale),
                          act::delay(seconds), act::removeSelf()});
}

/// The text broken after its first `longest` characters, counted as letters rather than bytes.
std::string brokenAfter(const std::string& text, size_t longest) {
    size_t letters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // A byte of the form 10xxxxxx continues a UTF-8 letter. Passing over it keeps the count in
        // letters and the break from splitting one.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        // With `longest` 33 the break goes in front of the 34th letter; a text of exactly 33
        // letters comes back whole.
        if (letters++ == longest)
            return text.substr(0, at) + "\n" + text.substr(at);
    }
    return text;
}

// One seat's record of the server's result, read the same way for the floating effects and for the
// result table.
struct Settlement {
    int seat = noSeat;
    std::int64_t change = 0;
    std::int64_t total = 0;
    int points = 0;
};

Settlement readSettlement(const connection_object& record) {
    // A record without a seat gets noSeat, which the callers' seat checks have to turn away;
    // missing points count as 0.
    return {record.intOr(key::__SEAT__, noSeat), record.getMoney(key::__MONEY_CHANGE__),
            record.getMoney(key::__TOTAL_MONEY__), record.intOr(key::__TOTAL_POINT__, 0)};
}

} // namespace

// The state of the deal, the clock and the buttons are put away before the reply is looked at, so
// a reply without results still ends the match on the table.
void BacayController::on_finish_match(const Reply& reply) {
    cards_dealt = false;
    dragging = false;
    showTimeBoard(false, 0);
    setVisibleAllButton();
    if (!reply.containsKey(key::__GAME_RESULT__))
        return;
    // Leaves the idle value -1, which starts the time until the point labels hide.
    point_label_timer = 0;
    // Runs up to and including seatCount, because id 6 is the stack of the centre.
    for (int id = 0; id <= seatCount; ++id)
        hideStack(id);
    const auto records = reply.getObjects(key::__GAME_RESULT__);
    for (const connection_object& record : records) {
        const Settlement settlement = readSettlement(record);
        // A record that fails the check is passed over alone; the remaining seats are still
        // settled.
        if (!checkPlayer(settlement.seat, "game_result"))
            continue;
        // Hands opened during the match are left as they are. When the cards can't be read the
        // hand stays closed, but the money below is shown all the same.
        if (!cards_opened[settlement.seat]) {
            if (const auto hand = readHand(record))
                openCard(*hand, settlement.seat, settlement.points);
        }
        showResult(settlement.seat, settlement.change, settlement.total);
    }
    for (int seat = 0; seat < seatCount; ++seat)
        table_data.bet_labels[seat]->getView()->setVisible(false);
    // Gets the full list, including records skipped above, and checks the seats itself.
    showResultTable(records);
}

// Shows the outcome at the seat for everybody, and large in the middle with a sound when it is the
// local player's own.
void BacayController::showResult(int seat, std::int64_t money_change, std::int64_t total_money) {
    // The total is the server's figure and replaces the old one; the change is never added up
    // here.
    setPlayerMoney(seat, total_money);
    const engine::Vec2 numberAt = get_map_points(seat, _money_win)->front().position();
    effects->showNumber(money_change, numberAt, Align::Center, effectTag,
                        popAndGo(numberScale, numberSeconds));
    const char* small = money_change > 0   ? "thang_small.png"
                        : money_change < 0 ? "thua_small.png"
                                           : "hoa_small.png";
    effects->showTextImage(effectsAtlas, small, get_map_points(seat, _center_bundle)->front().position(),
                           Align::Center, effectTag, popAndGo(pictureScale, pictureSeconds));
    // A spectator, or a player who sat this match out, sees just the effects at the seats.
    if (!isOwnSeat(seat) || !seatedAndPlaying())
        return;
    // Amounts are whole, so this is the same test as above zero. At 0 neither flag is set, and the
    // draw gets the dark back, its own picture and its own sound.
    const bool won = money_change >= 1;
    const bool lost = money_change < 0;
    effects->showTextImage(effectsAtlas, won ? "light_back.png" : "dark_back.png", {}, Align::Center,
                           effectTag, popAndGo(pictureScale, pictureSeconds));
    effects->showTextImage(effectsAtlas,
                           won    ? "thang.png"
                           : lost ? "thua.png"
                                  : "hoa.png",
                           {}, Align::Center, effectTag, popAndGo(pictureScale, pictureSeconds));
    media_cache::play(won ? "NHAT" : lost ? "MOM" : "BA");
}

void BacayController::showResultTable(const std::vector<connection_object>& results) {
    ResultTable* table = ResultTable::create(resultDesign);
    // Bound to this table's room, so that no other room's "new_match" closes it.
    table->updateRoomId(getRoomId(), false);
    ui::attach(this, table, game_center);
    table->getView()->setLocalZ(resultTableZ);
    table->getView()->runAction(act::sequence({act::delay(resultTableSeconds), act::removeSelf()}));
    for (size_t index = 0; index < results.size(); ++index) {
        const Settlement settlement = readSettlement(results[index]);
        // The seat is checked before the lookup, so a number outside the table never reaches
        // get_player_info_at.
        const auto slot = checkSeat(settlement.seat) ? get_player_info_at(settlement.seat) : nullptr;
        if (!slot || !slot->record->containsKey(key::__NICK__))
            continue;
        const bool master = settlement.seat == master_seat;
        const char* outcome = settlement.change > 0 ? "WIN" : settlement.change < 0 ? "LOSE" : "DRAW";
        // The master's texts have the bare outcome as key, such as "WIN"; the other seats take
        // "WIN_HOST" and its like.
        const std::string status = getString(master ? std::string(outcome) : std::string(outcome) + "_HOST");
        table->setLine(static_cast<int>(index),
                       {*slot->record->getString(key::__NICK__),
                        fmt::format("{} {}", settlement.points, getString("POINT")),
                        fmt::format("{}", settlement.change), brokenAfter(status, longestStatusLine)},
                       isOwnSeat(settlement.seat));
    }
}
