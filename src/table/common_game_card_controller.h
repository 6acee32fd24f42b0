#pragma once

#include "table/common_game_card.h"
#include "table/common_point_controller.h"

#include <cstdint>

/// A table with players: who sits where, the holders of the empty seats, and the cards by their ids. Seats
/// are always the server's numbers; `rotateSeats` decides where each is shown.
class CommonGameCardController : public CommonPointController {
public:
    using Slot = common_game_card::player_info;

    bool init() override;
    /// Players and cards glide to their new places, the seat holders jump.
    void set_id_relevance(const std::vector<common_point::id_relavance>& relevance) override;
    /// Shows `bottomSeat` at bundle 0 and the others in order after it. The shared bundles stay where they
    /// are.
    void rotateSeats(int bottomSeat, int seatCount, std::initializer_list<int> sharedBundles = {});

    void addPlayerInfo(std::shared_ptr<Slot> slot);
    /// A widget with the keys "seat" and "invite", which the table links to its seat's `_seat_key`.
    void addSeatNodes(engine::Widget* holder);
    void addCardController(int id, CardController* card);

    const common_game_card::game_card_data& getTableData() const { return tableData_; }
    /// Null for an empty seat.
    std::shared_ptr<Slot> get_player_info_at(long seat) const;
    PlayerController* playerAt(int seat) const;
    /// Null for an id that was not added.
    CardController* cardWithId(int id) const;
    bool isOwnSeat(int seat) const;

    // Each takes the server's reply of that kind.

    /// Everybody at the table: whoever is not listed has left.
    void setPlayerDatas(const std::vector<connection_object>& records);
    void addPlayer(connection_object record);
    void playerSeat(connection_object reply);
    void removePlayer(const connection_object& record);
    void updatePlayerState(const std::vector<connection_object>& records);

    void setPlayerObject(Slot& slot, const connection_object& record);
    /// A new balance: for the widget, the record and, at the own seat, the user cache.
    void setPlayerMoney(int seat, std::int64_t money);
    /// While on, the own widget follows the user cache, which other screens write too.
    void setUpdateMoneyWithCache(bool on);
    void showHostMark();
    void refreshSeats();
    /// Asks for the holder's seat or, when the local player has one, opens the invitations.
    virtual void on_seat_touch(engine::Widget* holder, engine::TouchPhase phase);

    /// Show the card and link it.
    void move_card(int card, int id, int key, bool force, const engine::Action& leading = {},
                   float duration = common_point::byDistance, const Callback& arrived = {});
    void move_card_with_start(int card, int id, int key, const common_point::play_point& start,
                              const engine::Action& leading = {}, float duration = common_point::byDistance,
                              const Callback& arrived = {});

protected:
    /// By default there is one seat for each slot, counted from 0.
    virtual bool isSeat(int seat) const;
    /// `isSeat` for a number that the server sent: it warns of a bad one.
    bool checkSeat(int seat) const;

    common_game_card::game_card_data tableData_;

private:
    void refreshPlayer(const std::shared_ptr<Slot>& slot, const std::vector<connection_object>& records);
    bool seatNewcomer(const connection_object& record, float delay);
    engine::Node* showCard(int card);
};
