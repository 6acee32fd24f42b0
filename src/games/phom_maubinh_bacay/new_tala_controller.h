#pragma once

#include "games/phom_maubinh_bacay/tala_namespace.h"
#include "table/common_game_card_controller.h"
#include "table/in_game_panel_delegate.h"
#include "table/seat_marks.h"

class ClockWaitingController;
class ResultTable;
class CommonEffectController;

/// The table of Phỏm (Tá lả). In turn each player draws from the deck or eats the card that the one before
/// played, then plays a card; at the end each shows their melds and lays cards on those of the others, unless
/// somebody wins at once (ù). The server judges every move; the table shows it, checks the local player's
/// card against the server's lists, and arranges the hand into melds on request. Every view is made once
/// and serves all matches.
class New_TaLa_Controller : public CommonGameCardController, public InGamePanelDelegate {
public:
    using Reply = connection_object;
    using Cards = tala_namespace::Cards;

    static New_TaLa_Controller* create(const long& maxPlayer);
    using CommonGameCardController::init;
    virtual bool init(const long& maxPlayer);

    void on_stand_clicked() override {}
    void on_leave_clicked() override {}
    void on_close_clicked() override {}
    void on_back_clicked(bool) override {}

    const tala_namespace::tala_data& data() const { return data_; }
    /// The cards on the own hand's points, from the first.
    Cards hand();
    /// The melds of the other players, as they lie on the table.
    std::vector<Cards> shownMelds();

    // Seats and players (new_tala_controller.cpp)

    void on_table_info(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_new_player(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_update_host(const Reply& reply);
    void on_new_level(const Reply& reply);
    void on_update_state(const Reply& reply);
    void on_update_money(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_reset_match(const Reply& reply);
    void on_move_fight_card(const Reply& reply);

    // The course of a match (new_tala_turns.cpp)

    void on_phom_deal_card(const Reply& reply);
    void on_fight_turn(const Reply& reply);
    void on_draw(const Reply& reply);
    void on_player_eat(const Reply& reply);
    void on_fight(const Reply& reply);
    void on_request_show_phom(const Reply& reply);
    void on_show_phom(const Reply& reply);
    void on_finish_show_phom(const Reply& reply);
    void on_bocbai_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_anbai_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_danhbai_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_haphom_touch(engine::Widget* sender, engine::TouchPhase phase);
    void eat_card();

    // The hand (new_tala_hand.cpp)

    void on_xepbai_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_logic_touch(engine::Widget* sender, engine::TouchPhase phase);

    // The end of a match (new_tala_results.cpp)

    void on_show_deposit(const Reply& reply);
    void on_finish_match(const Reply& reply);
    void on_finish_by_u(const Reply& reply);
    void showDeltaMoney(const int& seat, const std::int64_t& change);
    void showRank(const int& seat, const int& rank, const bool& has_phom, const bool& is_u, const int& u_type,
                  const bool& pays_all);

private:
    void bindHandlers();
    void initButtons();
    void initPlayerInfo();
    void initCards();
    void initSeats();
    /// Puts the view where the stand-in is, or last under the table's centre without one.
    CardController* addCard(bool faceDown, engine::Node* standIn = nullptr);

    /// The y of the screen's bottom edge in the table's space.
    float visibleBottom() const;
    /// Lays the own hand, widget and money at the bottom of the screen.
    void placeAtTheBottom();
    void showBottom(bool show, bool immediately);
    void rearrage();
    void hideAllArrows();
    void manageFakeCard();
    void setButtons(std::initializer_list<std::pair<const char*, bool>> states);
    /// Enters a phase of a turn, another's or one's own, and lights its buttons: arranging always, drawing
    /// and eating in `drawOrEat`, playing in `playCard`.
    void enterPhase(int state, bool canEat);
    void stopTimers();
    void startTimer(int seat, int milliseconds);
    int timing(const char* key) const;
    void movePlayersToPlay();
    void movePlayersToView();
    void restoreMatch(const connection_object& match);
    void stopCountdown();
    /// Both resets: the hand's touch, the selection, the match's records and the cards.
    void clearMatch();
    void takeAway(CardController* card);

    /// Drops the card from the selection and, when it was under the finger, ends the touch.
    void unselect(int card);
    void clearSelection();
    void lower(int card);
    void arrange();
    void touchBegan(engine::Vec2 at);
    void touchMoved(engine::Vec2 at);
    void touchEnded(engine::Vec2 began, engine::Vec2 ended, bool tapped);
    /// Null when no card of the hand lies under the point.
    engine::Node* handCardAt(engine::Vec2 at);
    void dragAlong(engine::Node* card, engine::Vec2 finger, bool rightward);

    bool mayPlay(int card) const;
    /// The first card of the last "fight", or `noCard`.
    int eatableCard() const;
    /// The seat holds a player whose record says so.
    bool seatTakesPart(int seat) const;
    struct ResultEntry {
        int seat;
        std::int64_t change;
        std::int64_t eaten;
        std::int64_t total;
    };
    static ResultEntry readEntry(const connection_object& entry);
    /// The popup, bound to this table's room.
    ResultTable* openResults();
    /// Shows the seat's change and new money; false for a seat without a player.
    bool settle(const ResultEntry& entry);
    void writeResultLine(ResultTable& results, int& line, const ResultEntry& entry,
                         const std::string& outcome);
    void endOfMatch();
    engine::Node* viewOf(int card) const;

    tala_namespace::tala_data data_;
    CommonEffectController* effects = nullptr;
    ClockWaitingController* wait_clock = nullptr;
    SeatMarks seatMarks_;
    engine::Node* bottomBar_ = nullptr;
    /// The card of the last "game.fight", until the server answers it.
    int sentPlay_ = -1;
};
