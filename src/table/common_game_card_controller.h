#pragma once

#include "net/listening.h"
#include "table/card_stock.h"
#include "table/common_game_card.h"
#include "table/common_point_controller.h"
#include "table/seat_state.h"

#include <cstdint>
#include <string_view>

/// A table with players: who sits where, the holders of the empty seats, and the cards by their ids. Seats
/// are always the server's numbers; `rotateSeats` decides where each is shown.
///
/// It hears its room for every table: it keeps the `SeatState`, relays an accepted "choose_seat" as
/// "player_seat", takes the local player's nick name, avatar, VIP flag and user id from the "player_info"
/// of "table_info", and shows the layout's "viewing" exactly while the local player does not sit. A table
/// derives from it directly and fills `command_handlers` in its `init`, after this class's `init`.
class CommonGameCardController : public Listening<CommonPointController>, private SeatObserver {
public:
    using Slot = common_game_card::player_info;

    CommonGameCardController();
    ~CommonGameCardController() override;

    bool init() override;
    /// A layout's "viewing" shows from the start, as the player does not sit yet.
    void setView(engine::Node* view) override;
    /// Takes each reply into the seat state around the table's own handler. Tables fill `command_handlers`
    /// instead of overriding it.
    void listen(Observer* from, engine::Object* data) final;
    /// Players and cards glide to their new places, the seat holders jump.
    void set_id_relevance(const std::vector<common_point::id_relavance>& relevance) override;
    /// Shows `bottomSeat` at bundle 0 and the others in order after it. The shared bundles stay where they
    /// are.
    void rotateSeats(int bottomSeat, int seatCount, std::initializer_list<int> sharedBundles = {});

    void addPlayerInfo(std::shared_ptr<Slot> slot);
    /// A widget with the keys "seat" and "invite", which the table links to its seat's `_seat_key`.
    void addSeatNodes(engine::Widget* holder);
    void addCardController(int id, CardController* card);
    /// The cards whose ids are the stock's indexes, built as they are first asked for; the stock outlives
    /// the table's use of it.
    void addCardsFrom(CardStock* stock) { cardStock_ = stock; }

    const common_game_card::game_card_data& getTableData() const { return tableData_; }
    /// Null for an empty seat.
    std::shared_ptr<Slot> get_player_info_at(long seat) const;
    PlayerController* playerAt(int seat) const;
    /// Null for an id that was not added. A card of the stock is built here when first asked for.
    CardController* cardWithId(int id) const;

    /// Shared with the shell around the table, which watches it.
    const std::shared_ptr<SeatState>& seatState() const { return seats_; }
    int ownSeat() const { return seats_->ownSeat(); }
    int hostSeat() const { return seats_->hostSeat(); }
    bool seated() const { return seats_->seated(); }
    bool isOwnSeat(int seat) const { return seats_->isOwnSeat(seat); }
    /// Seated, and in the host's seat.
    bool isHost() const { return seats_->isHost(); }
    bool playing() const { return seats_->playing(); }

    // Each takes the server's reply of that kind.

    /// Everybody at the table: whoever is not listed has left.
    void setPlayerDatas(const std::vector<connection_object>& records);
    void addPlayer(connection_object record);
    void playerSeat(connection_object reply);
    void removePlayer(const connection_object& record);
    void updatePlayerState(const std::vector<connection_object>& records);

    void setPlayerObject(Slot& slot, const connection_object& record);
    /// A seat's new money: for the widget, the record and, at the own seat of a game whose seat money is the
    /// account balance, the user cache.
    void setPlayerMoney(int seat, std::int64_t money);
    /// While on, the own widget follows the user cache, which other screens write too, if the seat money is
    /// the account balance.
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
    /// "choose_seat": an accepted seat is asked for with "player_seat", a refusal toasted. A table whose
    /// players buy in first says so here.
    virtual void on_choose_seat(const connection_object& reply);
    /// True where a seat's money is the player's account balance, which the user cache keeps. False where it
    /// is what the player brought to the table (a stack, chips), which must never reach the user cache.
    virtual bool seatMoneyIsBalance() const { return true; }
    /// False where a free seat asks for itself even while the local player sits elsewhere.
    virtual bool offersInvitations() const { return true; }
    /// By default there is one seat for each slot, counted from 0.
    virtual bool isSeat(int seat) const;
    /// `isSeat` for a number that the server sent: it warns of a bad one.
    bool checkSeat(int seat) const;
    /// `checkSeat`, and a player sits there: it warns of an empty seat, naming `what` the server said of it.
    bool checkPlayer(int seat, std::string_view what) const;

    common_game_card::game_card_data tableData_;

private:
    void seatsChanged(const SeatState& seats, const SeatChange& change) override;
    void showWatching();

    void refreshPlayer(const std::shared_ptr<Slot>& slot, const std::vector<connection_object>& records);
    bool seatNewcomer(const connection_object& record, float delay);
    engine::Node* showCard(int card);

    std::shared_ptr<SeatState> seats_;
    CardStock* cardStock_ = nullptr;
};
