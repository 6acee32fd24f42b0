#pragma once

#include "app/controller.h"
#include "app/updating.h"
#include "lobby/mini_games/mini_game_opener.h"
#include "net/listening.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The strip under the lobby and the room choosers: the player's name, avatar and money, the ways to the
/// player services, and a board of mini games. Its view is "xml/lobby/bottom_bar.xml", which its host embeds
/// as a child of its own root and keeps.
///
/// What belongs to the top of the screen is in the host's layout, and may be absent: "logo_icon",
/// "back_button", "mail_button" and the quick-play buttons. A host's settings button is bound here when it
/// reports to "setting_click".
class LobbyBottomBarController : public Updating<Listening<Controller>> {
public:
    /// Builds a bar on the node "lobbybottombar" of the host's view, as the host's sub-controller.
    static LobbyBottomBarController* addTo(Controller* host);

    bool init() override;
    void setView(engine::Node* view) override;
    void onLinked() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

    void show_logo(bool shown);
    void show_back(bool shown);
    void show_minigame_button(bool shown);
    void show_quickplay_button(bool shown);
    void show_quickplay_button_intopbar(bool shown);
    /// Swaps the two balances, so that the label "money" shows the free chips, or swaps them back.
    void putChipsFirst(bool first);

    void updateMoney();
    void updateFreeMoney();
    void updateInfo();
    void updatePayment();

private:
    engine::Node* findHereOrInHost(std::string_view key) const;
    void show(std::string_view key, bool shown);
    void bindTouches();
    void updateNickName();
    void updateAvatar();
    void updateMiniGameBoard();

    void on_user_touch();
    void on_setting_touch();
    void on_touch_xep_hang();
    void on_payment_touch();
    void on_iap_touch();
    void on_download_payment_touch();
    void on_event_click();
    void on_vip_click();
    void on_nhan_xu_click();
    void on_present_touch();
    void on_mini_game_click();
    /// Opens a game of the mini-game board, and closes the board.
    void pickMiniGame(int game);
    void on_bau_cua_click();
    void on_tai_xiu_click();
    void on_mini_poker_click();
    void on_external_link(const connection_object& reply);

    MiniGameOpener miniGames_{this};
    std::int64_t shown_money = 0;
    std::int64_t shown_free_chip_money = 0;
    std::string shown_avatar;
    bool chipsFirst_ = false;
};
