#pragma once

#include "app/updating.h"
#include "games/phom_maubinh_bacay/bacay_namespace.h"
#include "table/betting_widgets.h"
#include "table/common_game_card_controller.h"

#include <array>
#include <cstdint>

class ClockWaitingController;
class CommonEffectController;

/// The table of Ba cây, for six. One seated player is the master, the bank; everybody else bets against
/// the bank within the server's limits, is dealt three cards, squeezes them open by dragging the top card off
/// twice or opens them with the button, and is settled with the master by the server. The table computes
/// only the points of the own hand, the amount under the slider and the moment of the automatic bet. Every
/// view is made once and serves all matches.
///
/// Bets and limits are kept in 64 bits; the server reads a bet as a 32-bit number, to which it is clamped.
class BacayController : public Updating<CommonGameCardController> {
public:
    using Reply = connection_object;
    using Hand = std::array<int, bacay_namespace::handSize>;

    static BacayController* create();
    bool init() override;
    void update(float dt) override;

    // For the tests, which look at what the table shows.
    const bacay_namespace::bacay_data& data() const { return table_data; }
    int masterSeat() const { return master_seat; }
    std::int64_t betMin() const { return bet_min; }
    std::int64_t betMax() const { return bet_max; }
    std::int64_t raiseAmount() const { return raise_board.amount(); }
    bool raiseBoardOpen() const { return raise_board_open; }
    bool betSent() const { return bet_sent; }
    bool cardsDealt() const { return cards_dealt; }
    int squeezeStep() const { return squeeze_step; }
    bool cardsOpened(int seat) const;
    const Hand& ownCards() const { return own_cards; }
    ButtonControllController* openCardButton() const { return open_card_button; }
    ButtonControllController* betButton() const { return bet_button; }
    PlayerPokerController* seatWidget(int seat) const;
    /// Seated, and taking part in the match.
    bool seatedAndPlaying() const;

    // Seats, players and the course of a match (bacay_controller.cpp)

    void on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) override;
    void on_player_seat(const Reply& reply);
    void on_new_player(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_table_info(const Reply& reply);
    void on_update_master(const Reply& reply);
    void on_update_host(const Reply& reply);
    void on_new_match(const Reply& reply);
    void on_reset_match(const Reply& reply);
    void on_start_bet_money(const Reply& reply);

    // Bets and the phase clock (bacay_bets.cpp)

    void on_bet_master(const Reply& reply);
    void betClick(engine::Widget* sender, engine::TouchPhase phase);
    void raiseTouch(engine::Widget* sender, engine::TouchPhase phase);
    void showRaiseBoard(bool open);
    void sendBet(int seat, std::int64_t amount);
    void betMoney(int seat, std::int64_t amount);
    void showTimeBoard(bool visible, int mode);
    void updateTimeBoard(float dt);

    // The deal, squeezing and opening (bacay_cards.cpp)

    void on_deal_card(const Reply& reply);
    void on_show_cards(const Reply& reply);
    void dealCard();
    void dragCard(engine::Widget* sender, engine::TouchPhase phase);
    void openCardClick(engine::Widget* sender, engine::TouchPhase phase);
    void openCard(const Hand& cards, int seat, int points);

    // The end of a match (bacay_results.cpp)

    void on_finish_match(const Reply& reply);
    void showResult(int seat, std::int64_t money_change, std::int64_t total_money);
    void showResultTable(const std::vector<connection_object>& results);

protected:
    void on_choose_seat(const Reply& reply) override;

private:
    void bindHandlers();
    void initPlayerInfo();
    void initSeats();
    void initValue();
    void initObject();
    void initRaiseBoard();
    void initTimeBoard();
    void initPools();

    void rearrage();
    void updateMaster(int seat);
    void updateHost(int seat, bool playing);
    void showCuopChuong(int seat);
    void setPlayState(int seat, int state);
    void setHostFlag(int seat, bool host);
    /// Hides both buttons and folds the raise board.
    void setVisibleAllButton();
    /// Lights or dims a button, which takes touches only while lit.
    void lightButton(ButtonControllController* button, bool lit);
    void stopWaiting();
    void resetMatch();
    void standup();
    void hideStack(int id);
    void hideCards(int seat);
    engine::Node* gameCenter() const { return game_center; }
    /// The seat's cards, when `seat` is one.
    const std::vector<CardController*>* cardsOf(int seat) const;
    /// The three cards of a reply's "cards", or nothing with a warning.
    std::optional<Hand> readHand(const Reply& reply) const;
    /// "%d %s" of points, or "sáp".
    std::string pointsText(const Hand& cards, int points) const;
    bool onSquezeSpot(engine::Vec2 scenePoint);
    void finishSqueeze();

    bacay_namespace::bacay_data table_data;
    engine::Node* game_center = nullptr;
    /// Its amount is the bet that the second touch sends.
    RaiseBoard raise_board;
    LabelController* card_hint_label = nullptr;
    LabelController* cuop_chuong_label = nullptr;
    engine::Node* begin_text = nullptr;
    ButtonControllController* open_card_button = nullptr;
    ButtonControllController* bet_button = nullptr;
    engine::Node* time_board = nullptr;
    engine::Node* time_progress = nullptr;
    float progress_width = 0;
    ClockWaitingController* wait_clock = nullptr;
    CommonEffectController* effects = nullptr;

    int squeeze_step = 0;
    bool dragging = false;
    bool cards_dealt = false;
    int master_seat = common_game_card::noSeat;
    std::int64_t bet_max = 0;
    std::int64_t bet_min = 0;
    /// A match was under way when the table was described.
    bool playing_ = false;
    bool bet_sent = false;
    /// When in the betting phase the automatic bet goes; 0 or less while none is chosen.
    float auto_bet_at = 0;
    std::array<bool, bacay_namespace::seatCount> cards_opened{};
    bool raise_board_open = false;
    int chosen_seat = common_game_card::noSeat;
    Hand own_cards{};
    float bet_time = -1;
    float show_card_time = -1;
    /// Since the end of the match, until the point labels hide; -1 while idle.
    float point_label_timer = -1;
    float time_elapsed = 0;
    /// 0 the betting phase, 1 the opening.
    int time_board_mode = 0;
};
