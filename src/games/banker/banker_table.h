#pragma once

#include "table/common_game_card_controller.h"
#include "table/in_game_panel_delegate.h"

#include <array>
#include <cstdint>
#include <string_view>

class ClockWaitingController;
class CoinButtonController;
class CommonEffectController;
class ToastController;

/// What the tables at which the house or a registered player banks have in common: eleven seats that turn
/// so that the local player sits at the bottom, two shared bundles (ids 11 and 12) for what lies on the
/// table, the host's registration and "dealer" mark, five chip buttons and the chosen chip, a toast of the
/// table's own, and the leave lock while the host sells. Each game keeps its own states and bets.
class BankerTable : public CommonGameCardController, public InGamePanelDelegate {
public:
    using Reply = connection_object;

    static constexpr int seatCount = 11;
    static constexpr int tableId = 11;
    static constexpr int landingId = 12;
    /// The key of a seat's bundle that holds the "dealer" mark.
    static constexpr int dealerKey = 4;
    static constexpr int chipCount = 5;
    /// Each chip is worth the table's fee times one of these.
    static constexpr std::array<std::int64_t, chipCount> chipFactors{1, 5, 10, 50, 100};
    static constexpr float toastSeconds = 2;

    void on_stand_clicked() override {}
    void on_leave_clicked() override {}
    void on_close_clicked() override {}
    void on_back_clicked(bool) override {}
    bool can_stand() override { return mayGo(); }
    bool can_leave() override { return mayGo(); }

    /// -1 for none.
    int selectedChip() const { return selectedCoin_; }
    const std::array<std::int64_t, chipCount>& chipValues() const { return coinValues_; }
    /// The value of the chosen chip, 0 when none is.
    std::int64_t chosenValue() const;

protected:
    struct Variant {
        const char* screenName;
        const char* layout;
        const char* texts;
        /// The state in which the host's buttons keep what they show.
        int resultState;
        /// The state in which the host sells, and seated players may not go.
        int sellingState;
    };

    explicit BankerTable(const Variant& variant) : variant_(variant) {}

    /// The steps of `init` that both tables take, after the view has been loaded.
    void initCommon();
    std::string text(std::string_view key) const;
    void tableToast(const std::string& text);
    static bool isValidSeat(int seat) { return seat >= 0 && seat < seatCount; }
    bool seatedHere() const { return isValidSeat(ownSeat()); }
    bool ownIsHost() const { return seatedHere() && isHost(); }
    void setHost(int seat);
    bool hasHost() const { return isValidSeat(hostSeat()); }
    /// Where a seat's chips leave from and arrive at.
    engine::Vec2 playPoint(int seat);
    void send(std::string_view command, const connection_object& params = {});

    // Handlers that both tables register.
    void addCommonHandlers();
    void on_common_table_info(const Reply& reply);
    /// True when the local player sat down.
    bool seatLocalPlayer(const Reply& reply);
    /// True when the local player has no seat any more.
    bool unseat(const Reply& reply);
    void on_register_host(const Reply& reply);
    void on_player_register_host(const Reply& reply);
    void on_update_host(const Reply& reply);
    void on_new_player(const Reply& reply);
    void on_new_level(const Reply& reply);
    void on_update_state(const Reply& reply);
    void on_player_ban_cua(const Reply& reply);
    void on_seat_touch(engine::Widget* holder, engine::TouchPhase phase) override;
    bool offersInvitations() const override { return false; }

    /// Bets open in `state`: a seated player who does not bank gets the chips, the first one chosen.
    void openBets(int state);
    void showPlayButtons();
    /// The host's sale: the countdown, the host, and the host's buttons.
    void startSelling(const Reply& reply);
    void on_select_coin(int index, bool select, bool deselect);
    void showRegisterHost();
    void updateDealer();
    void rearrage();
    /// Sets the chips' values from the fee, and their labels.
    void setChipValues(std::int64_t fee);
    /// Each seated player shows the money of its record.
    void showRecordedMoney();
    void setSeatMoney(int seat, std::int64_t money);
    bool mayGo();

    const Variant variant_;
    int state_ = 0;
    int lastHost_ = common_game_card::noSeat;
    CommonEffectController* effects_ = nullptr;
    ClockWaitingController* clock_ = nullptr;
    ToastController* toast_ = nullptr;
    std::array<CoinButtonController*, chipCount> coinButtons_{};

private:
    void initPlayerInfo();
    void initSeats();

    std::array<std::int64_t, chipCount> coinValues_{100, 500, 1000, 5000, 10000};
    int selectedCoin_ = -1;
};
