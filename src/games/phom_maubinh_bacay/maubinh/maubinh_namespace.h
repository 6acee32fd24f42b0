#pragma once

#include "games/phom_maubinh_bacay/casino/maubinh_constants.h"
#include "games/phom_maubinh_bacay/maubinh/finish_match_model.h"
#include "net/connection_object.h"
#include "table/common_game_card.h"

#include <map>
#include <string>
#include <vector>

class CardController;
class TaLa_Button_Controller;

/// What the Mậu binh table shares between its files: layout keys, its record and texts.
namespace maubinh {

/// The table's size; the layout has four seats at every size.
extern int MAX_PLAYER;
inline constexpr int BACK_CARD = 52;

inline constexpr int _center_bundle = 4;

// The keys of a seat's bundle (the first three are those of common_game_card).
inline constexpr int _player_view_key = 0;
inline constexpr int _remain_card_key = 0;
inline constexpr int _player_play_key = 1;
inline constexpr int _user_play_key = 2;
inline constexpr int _seat_key = 3;
inline constexpr int _on_hand_card_key = 4;
inline constexpr int _card_show_branch_1_key = 5;
inline constexpr int _card_user_sorting_branch_1_key = 8;
inline constexpr int _card_user_play_branch_1_key = 11;
// A branch while every player's same branch is compared.
inline constexpr int _three_card_show_key = 14;
inline constexpr int _five_card_show_key = 15;
inline constexpr int _card_type_branch_1_sorting_key = 17;
inline constexpr int _card_type_branch_1_sort_done_key = 20;
inline constexpr int _three_card_type_show = 23;
inline constexpr int _effect_money_change_key = 24;
inline constexpr int _effect_result_key = 25;
inline constexpr int _effect_number_chi_key = 26;
// The local player's money, result and chi of each compared branch.
inline constexpr int _effect_user_money_change_key = 27;
inline constexpr int _effect_user_result_key = 28;
inline constexpr int _effect_user_number_chi_key = 29;
inline constexpr int _five_card_type_show = 30;
/// The local player's widget while the branches are compared.
inline constexpr int _user_play_compare_key = 31;

// Groups of the effect layer.
inline constexpr int TAG_FINISH_MATCH = 1;
inline constexpr int TAG_USER_BRANCH_TYPE = 2;
inline constexpr int TAG_BRANCH_COMPARING_TYPE = 3;
inline constexpr int TAG_EFFECT_SUP_HAM = 4;
inline constexpr int TAG_EFFECT_SPECIAL = 7;

inline constexpr int PLAY_STATE_DEFAULT = -1;
inline constexpr int PLAY_STATE_SORTING = 0;
inline constexpr int PLAY_STATE_SORT_DONE = 2;

inline constexpr int LEAVE_REASON_TIME_OUT = 0;
inline constexpr int LEAVE_REASON_STAND_UP = 3;
inline constexpr int LEAVE_REASON_NOT_ENOUGH_MONEY = 4;
inline constexpr int LEAVE_REASON_NETWORK_SLOW = 6;
inline constexpr int LEAVE_REASON_KICKED = 9;

inline constexpr int noHost = -3333;

/// The local player's place in the sorting.
enum SortState { sortIdle = 0, sortSorting = 1, sortDone = 2, sortDeclared = 3 };

struct maubinh_data {
    int selected_card = -1;
    /// As "table_info" gave it; a leave keeps it.
    int table_fee = 1;
    bool is_playing = false;
    int host_seat = noHost;
    bool is_sorting = false;
    bool reseat_pending = false;
    /// Branch 1 at 0 to 4, branch 2 at 5 to 9, the three-card branch at 10 to 12.
    std::vector<int> user_cards;
    std::map<std::string, TaLa_Button_Controller*, std::less<>> buttons;
    int hand_state = 0;
};

struct maubinh_player_info : common_game_card::player_info {
    /// Face down, for the hand of a player during a match.
    CardController* back_card = nullptr;
};

/// A text of the table's string table.
std::string getStringByKey(std::string_view key);
/// The positions of a branch in an arrangement: 5i up to 5i + 4, cut at its end.
std::vector<int> branchOf(const std::vector<int>& arrangement, int index);
/// Thirteen distinct card numbers of the deck, or empty with a warning.
std::vector<int> checkedHand(const std::vector<int>& cards);

} // namespace maubinh
