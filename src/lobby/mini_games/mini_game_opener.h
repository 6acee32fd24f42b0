#pragma once

#include "lobby/mini_games/play_request.h"

namespace engine {
class Node;
}

/// Asks for a mini game, joins its room and floats it over the screen as a sub-controller of `owner`: what
/// the bottom bar, the room list's tiles and the launcher have in common.
class MiniGameOpener {
public:
    enum class Place { BesideOwnView, InOwnView };

    explicit MiniGameOpener(Controller* owner, Place place = Place::BesideOwnView)
        : owner_(owner), place_(place), request_(owner) {}

    /// Does nothing for a game that is open already, or that is no mini game.
    void open(int gameId);
    /// The same, unless another game is on its way.
    void openWhenIdle(int gameId);
    bool isWaiting() const { return request_.isPending(); }

    /// For the owner's functions of the same names.
    void listen(const engine::Object* message);
    void update(float dt) { request_.update(dt); }

private:
    void show(const join_room_output& room);
    engine::Node* container() const;

    Controller* owner_;
    Place place_;
    PlayRequest request_;
    int game_id = -1;
};

/// Whether the server offers that mini game.
bool isMiniGameActive(int gameId);
