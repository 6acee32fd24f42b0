#pragma once

#include "net/connection_object.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}
class CustomUIImageView;

/// What the profiles show of a player's games and transactions, and how. Main thread only.
namespace services::profile {

/// The records of a "get_user_statistic" reply, in the server's order, of the games that this client plays.
std::vector<connection_object> keptStatistics(const connection_object& reply);
/// Those that have been played, the most played first, at most six.
std::vector<connection_object> mostPlayed(std::vector<connection_object> records);

/// "3 / 7 (42%)": the wins, the matches and the share of wins; "0" before the first match.
std::string winLine(int wins, int matches);

/// The game's small icon in `icon`, or `icon` hidden for a game that has none. The view keeps its size.
void showSmallIcon(CustomUIImageView* icon, int gameId);

/// Writes the record into the fields of a statistics row or page: "game_name", "game_icon", "game_level",
/// "game_win", "game_draw", "game_lose", "game_most_win", "game_loi_lo" and "game_percentage".
void showStatistic(engine::Node* row, const connection_object& record);

/// The template of a transaction's row, and its labels.
struct TransactionRow {
    const char* templateKey = "giao_dich_item";
    const char* detail = "item_detail";
    const char* type = "item_type";
    const char* time = "item_time";
};

/// Empties `container` and fills it with a row per transaction of the reply's `list`, from a template of
/// `view`, in the server's order.
void showTransactions(engine::Node* view, engine::Node* container, const connection_object& reply,
                      const std::string& list, const TransactionRow& look = {});

/// Shows the default picture in `avatar`, then the picture at `url` once it has come, at the size that the
/// layout gave. An address shorter than two characters shows nothing new.
void loadAvatarInto(CustomUIImageView* avatar, const std::string& url, const std::string& defaultPicture);

} // namespace services::profile
