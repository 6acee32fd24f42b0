#pragma once

#include "app/updating.h"
#include "lobby/home/back_panel.h"
#include "net/game_room_controller.h"
#include "net/listening.h"

#include <cstdint>
#include <memory>
#include <optional>

class CustomRichText;
namespace game_model {
struct GameRecord;
}

/// The screen after the login: the games that the server offers, the administrator's notice and the slot
/// machine's jackpot, over the bottom bar. It is bound to a room only on its way to Tài xỉu.
class LobbyController : public Updating<Listening<GameRoomController>> {
public:
    bool init() override;
    void onLinked() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

    /// One step of the marquee.
    virtual void on_advertise_run(float dt, CustomRichText* text);

private:
    // The games
    void bindGameButtons();
    void on_game_view(const connection_object& reply);
    void on_gamebutton_touch(const game_model::GameRecord& game);
    void on_new_gamebutton_touch(const game_model::GameRecord& game);
    void on_minigamebutton_touch();
    void saveScrollPosition();
    void restoreScrollPosition();
    void enterLobbyRoom();
    void on_join_room_input(const join_room_output& result);
    /// The screen of the game whose own room has been joined, in the lobby's place.
    void openOwnScreen(const game_model::GameRecord& game, int roomId);

    // The notice and the jackpot
    void runMarquee(CustomRichText* text);
    void on_message_title(const connection_object& params);
    void on_advertise_touch();
    void setJackpots(std::shared_ptr<const connection_array> list);
    void updateJackpot();
    void writeJackpot();

    // The top row
    void bindButtons();
    void on_back();
    void on_mail_touch();
    void on_help_touch();
    void on_setting();
    void on_facebook_touch();

    void addSubControllers();

    BackPanel backPanel_;
    std::optional<connection_object> message_params;
    bool joiningLobbyRoom_ = false;
    /// The game buttons open nothing until then.
    bool game_view_received = false;
    /// Null until a list with entries is known.
    std::shared_ptr<const connection_array> jackpots;
    std::int64_t topJackpot_ = 0;
    std::int64_t jackpot_shown = 0;
};
