#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"
#include "net/listening.h"
#include "platform/engine/widgets/widget.h"

/// The news of the machine's jackpots outside it: a text that runs from right to left without end, and that
/// congratulates whoever hits a jackpot. It stands over the lobby and the room list, or, in its own look,
/// over a table. It only listens.
class NoHu_Controller : public Listening<Updating<GameRoomController>> {
public:
    /// Units a second.
    static constexpr float scrollSpeed = 100;
    static constexpr float pauseSeconds = 3;
    static constexpr float tableEffectSeconds = 20;
    static constexpr float lobbyEffectSeconds = 60;

    static NoHu_Controller* create(bool inGame);
    using GameRoomController::init;
    virtual bool init(bool inGame);
    void onRemove() override;
    /// One frame of the scroll of `node`.
    virtual void on_nohu_run(float dt, engine::Node* node);

private:
    void schedule(engine::Node* node);
    void win_jackpot(const connection_object& reply);

    bool inGame_ = false;
    /// Until the first news the strip stands hidden, and its empty line scrolls without asking for frames.
    bool announced_ = false;
};

/// A floating slot icon with the three jackpots, which drags, dims when left alone and asks to play.
/// Nothing in the hall makes one.
class IconSlot_Hover_Controller : public Listening<Updating<GameRoomController>> {
public:
    static constexpr float dragStart = 10;
    static constexpr float tapLimit = 100;
    static constexpr float idleSeconds = 3;

    bool init() override;
    void update(float dt) override;
    /// A tap asks once, until the join is answered.
    void listen(Observer* from, engine::Object* data) override;

private:
    void on_touch(engine::Widget* sender, engine::TouchPhase phase);
    void update_jackpot(const connection_object& reply);
    void on_play(const connection_object& reply);

    engine::Vec2 touchStart_;
    engine::Vec2 grabbed_;
    bool dragging_ = false;
    bool asked_ = false;
    float idle_ = 0;
};
