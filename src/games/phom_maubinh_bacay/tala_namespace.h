#pragma once

#include "games/phom_maubinh_bacay/rules/phom_arrangement.h"
#include "net/connection_object.h"
#include "platform/engine/core/geometry.h"
#include "table/card_stock.h"
#include "table/common_game_card.h"

#include <map>
#include <string>

class CardController;
class PlayingCardsController;
class TaLa_Button_Controller;

/// What the Phỏm table and its companions share: layout keys, records and texts.
namespace tala_namespace {

inline constexpr int seatCount = 4;
/// The most cards a hand holds: the starter's, before the first play.
inline constexpr int handSize = 10;
inline constexpr int othersHandSize = 9;

inline constexpr int _center_bundle = 4;
inline constexpr int _user_bundle = 5;

// The keys of a seat's bundle, beside those of common_game_card.
inline constexpr int _on_hand_card_key = 4;
inline constexpr int _eat_card_key = 5;
inline constexpr int _fight_card_key = 6;
inline constexpr int _ha_phom_1_key = 7;
inline constexpr int _ha_phom_2_key = 8;
inline constexpr int _ha_phom_3_key = 9;
inline constexpr int _ngua_bai_key = 10;
inline constexpr int _numbers_key = 100;
// The centre's, and the local player's own.
inline constexpr int _remain_card_key = 0;
inline constexpr int _user_play_key = 0;
inline constexpr int _user_cards_key = 1;

/// The key of a player's meld by its place: the third and any later share the last.
int phomKey(int index);

/// Written into a player's record while the player takes part in a match.
inline constexpr char tala_player_state[] = "tala_player_state";

/// The local player's phase.
enum State {
    beforeAnyPhase = 0,
    othersTurn = 1,
    drawOrEat = 2,
    drawOrEatSent = 3,
    playCard = 4,
    cardPlayed = 5,
    showPhase = 6,
    showOver = 7,
};

struct tala_player_info : common_game_card::player_info {
    /// Face down, for the hand of another player during a match.
    CardController* hand_card = nullptr;
};

struct tala_data {
    std::map<std::string, TaLa_Button_Controller*, std::less<>> buttons;
    connection_object table_params;
    /// Shows another player's draw.
    CardController* draw_card = nullptr;
    PlayingCardsController* deck = nullptr;
    /// The 52 cards by their numbers.
    CardStock cards;
    /// Fly to the other players in the deal.
    CardStock fake_cards;
    long max_player = seatCount;
    bool playing = false;
    /// The last is the card under the current touch, and the one that the play button plays.
    Cards selected_cards;
    bool touch_on_selected = false;
    bool card_held = false;
    bool drag_pending = false;
    engine::Vec2 touch_position;
    Cards eaten_cards;
    phom_S best_arrangement;
    int state = beforeAnyPhase;
    /// The last "fight_turn", empty when there is none to go by.
    connection_object turn_info;
    /// The last "fight": its first card is the one that may be eaten.
    connection_object last_fight;
    /// "draw_time", "fight_time", "show_phom_time" and "fight_turn" of the match.
    connection_object match_timing;
    connection_object show_phom_request;
};

/// A text of the table's string table.
std::string text(std::string_view key);
/// The cards of the list `key`, without those outside the deck or repeated; warns of each dropped.
Cards readCards(const connection_object& reply, const std::string& key);
/// The same for a list that is already read.
Cards checkedCards(const std::vector<int>& cards, std::string_view what);
/// The melds of the list of lists `key`, each as `readCards` reads it; a meld of fewer than three cards is
/// warned of and left empty, so that the others keep their places.
std::vector<Cards> readMelds(const connection_object& reply, const std::string& key);

} // namespace tala_namespace
