#pragma once

#include "games/tienlen/seat_result.h"
#include "table/common_game_card_controller.h"
#include "table/play_pile.h"
#include "table/seat_marks.h"
#include "table/turn_button.h"

#include <map>

class ClockWaitingController;
class CommonEffectController;

namespace game_model {
class GameType;
}

/// The table of the games in which players beat the last play or pass until somebody is out of cards. The
/// server deals, judges and pays; the table shows it and helps to pick cards. It works as Tiến lên đếm lá
/// does unless a game overrides a step. Every view is made once and serves all matches.
class TienLenTable : public CommonGameCardController {
public:
    using Cards = tienlen::Cards;

    using CommonGameCardController::init;
    virtual bool init(long maxPlayer);

    /// In the order shown.
    const Cards& getHand() const { return hand_; }
    /// The raised cards, in the order in which they will be sent.
    const Cards& getSelection() const { return selection_; }
    /// The play to beat.
    const Cards& getTableCards() const { return tableCards_; }

protected:
    using Reply = connection_object;
    using SeatResult = tldl_namespace::SeatResult;
    using SummaryLine = tldl_namespace::SummaryLine;

    /// What tells one game's table from another's.
    struct Variant {
        const game_model::GameType* game;
        const char* screenName;
        const char* layout;
        int handSize = 13;
        /// The number of "bg_control_N" nodes.
        int controlCount = 5;
        /// For one who walks in on a match: the players stand in place at once instead of gliding there.
        bool joinsAtOnce = false;
    };

    /// A text box beside a player's widget.
    struct Caption {
        float seconds;
        float scale;
    };

    /// The "bg_control_N" that hold the two buttons of a turn.
    static constexpr int passControl = 2;
    static constexpr int playControl = 5;
    static constexpr int effectTag = 0;
    /// The "reason" of a refused play that lacks the card with which the match must open.
    static constexpr int mustPlayCard = 5;

    explicit TienLenTable(const Variant& variant) : variant_(variant) {}

    // Building and leaving (tienlen_table.cpp)

    void initPlayerInfo();
    void initCards();
    void initSeats();
    void visibleAllButtonControl(bool visible);
    void setControlVisible(int number, bool visible);
    /// Lights or dims the turn button under the key.
    void enableButton(std::string_view key, bool enabled);
    /// A touch ended on the button while it was lit.
    bool isPressed(std::string_view key, engine::TouchPhase phase) const;
    /// Null when nobody sits there.
    engine::Node* showCaption(int seat, const std::string& text, const Caption& caption);
    void on_request_leave(const Reply& reply);
    void on_get_full_list_table(const Reply& reply);

    // Seats and players (tienlen_table_seats.cpp)

    void on_table_info(const Reply& reply);
    void on_player_seat(const Reply& reply);
    void on_new_player(const Reply& reply);
    void on_player_leave(const Reply& reply);
    void on_update_host(const Reply& reply);
    void on_update_money(const Reply& reply);
    void on_update_state(const Reply& reply);
    void on_new_level(const Reply& reply);
    /// For a match that is joined under way: takes one entry of "list_player_state", and gives its card
    /// count.
    virtual int restorePlayer(int seat, const connection_object& state);

    void reseating(int ownSeat);
    void movePlayerToSeat(int seat);
    void movePlayerToPlayingSeat(int seat, bool force = false);
    void manageFakeCard();
    void setTimerToPlayer(int seat, float percent, float seconds);
    void stopTimers();

    // The own hand (tienlen_table_hand.cpp)

    virtual Cards sortListCard(const Cards& cards) const;
    /// A play of the hand that beats `table`.
    virtual Cards findAnswer(const Cards& table) const;
    /// Raises the rest of the combination that the player seems to be picking.
    virtual void suggetsSelectedCard(const Cards& selection, int touched);
    virtual void dealCards(const Cards& cards);
    virtual void on_card_touch(engine::Widget* sender, engine::TouchPhase phase);
    /// Raises the suggestion, unless another card is raised.
    virtual void showSuggest();

    /// Shows the hint to pass when the hand cannot beat `table`.
    void suggestionCard(const Cards& table);
    void showSuggestFight();
    void cardsUnTouch();
    /// `noCard` unless the view is that of a card in the hand.
    int handCardOf(const engine::Node* view) const;
    engine::Node* viewOf(int card) const;
    void toggleCard(int card);
    void raiseCards(Cards cards);
    /// The one place where a card's mark, its height and the selection change, so that they always agree.
    void setRaised(int card, bool raised);
    void turnHandFaceUp();

    // The course of a match (tienlen_table_turn.cpp)

    virtual void on_new_match(const Reply& reply);
    virtual void on_reset_match(const Reply& reply);
    virtual void on_deal_card(const Reply& reply);
    virtual void on_fight(const Reply& reply);
    void on_fight_turn(const Reply& reply);
    void on_skip(const Reply& reply);
    void on_new_round(const Reply& reply);
    void on_danh_touch(engine::Widget* sender, engine::TouchPhase phase);
    void on_boluot_touch(engine::Widget* sender, engine::TouchPhase phase);

    virtual void showRefusal(const Reply& reply);
    virtual void dimBeatenCards();
    virtual Cards arrangePlay(const Cards& play) const { return play; }
    /// Clears the table and deals to everybody.
    void deal(const Reply& reply);
    /// Starts the seat's ring, and at the own seat the play button.
    void giveTurn(int seat);

    // The end of a match (tienlen_table_results.cpp)

    virtual void on_finish_match(const Reply& reply) = 0;
    virtual void on_finish_match_special(const Reply& reply);
    virtual void showResultSpecial(const SeatResult& result, int finishType);
    virtual SummaryLine specialSummaryLine(const SeatResult& result) const;
    virtual int specialHandKey(int size) const;

    /// Pays out "game_result" and opens the summary. `show` presents one seat's result and words its line.
    void settle(const Reply& reply, const std::function<SummaryLine(const SeatResult&)>& show);
    void present(const SeatResult& result, const tldl_namespace::ResultLook& look);
    void showPicture(const std::string& frame, engine::Vec2 position);
    /// The small picture of how the match ended for the seat, beside its widget.
    void showMedal(const std::string& frame, int seat);
    /// Lays the reply's list `key` out at the centre, `lift` above its row.
    void showSpecialCard(const Reply& reply, const std::string& key, float lift = 0);
    void showDeltaMoney(int seat, std::int64_t amount);

    const Variant variant_;
    Cards hand_;
    Cards selection_;
    Cards tableCards_;

private:
    void bindHandlers();
    /// Puts the view where the stand-in is.
    CardController* addCard(engine::Node* view, engine::Node* standIn);
    CardController* addFaceDownCard(engine::Node* standIn);

    void restoreMatch(const connection_object& match);
    void returnToWatching();
    void setCardCount(int seat, int count);
    void showBadge(const Slot& slot);
    void hideBadge(const Slot& slot);
    void hideBadges();

    void flyFromDeck(engine::Node* card, int order, int seat, int key, const Callback& arrived);
    void dealToOpponents();
    void layDown(int seat, int card);
    /// The play to beat in front, the earlier ones of the round behind it.
    void layOnPile(const Cards& play, float seconds);
    void takeAway(CardController* card);
    void takeAwayCenterCards();
    void clearCards();
    void clearMatch();
    void disableTurnButtons();
    void showStartText();
    void stopStartText();

    void showCardsLeft(const SeatResult& result, bool withCount);
    /// Puts an effect on a point without keeping the point from the next one.
    void placeEffect(engine::Node* effect, int id, int key);

    tldl_namespace::tldl_data data_;
    CommonEffectController* effects_ = nullptr;
    SeatMarks seatMarks_;
    PlayPile pile_;
    ClockWaitingController* countdown_ = nullptr;
    std::map<std::string, TurnButton, std::less<>> turnButtons_;
    long maxPlayer_ = 0;
    /// The seat that is shown at the bottom, or will be from the next match on.
    int rotatedSeat_ = 0;
    float turnSeconds_ = 20;
    std::array<int, tldl_namespace::seatCount> cardCounts_{};
    /// Everything that has been played in this round.
    Cards roundCards_;
    Cards suggestion_;
    int lastTouched_ = tienlen::noCard;
};
