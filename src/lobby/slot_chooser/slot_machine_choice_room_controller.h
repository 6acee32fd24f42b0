#pragma once

#include "app/controller.h"
#include "app/updating.h"
#include "lobby/home/jackpots.h"
#include "lobby/mini_games/play_request.h"
#include "net/listening.h"

#include <optional>

class CustomUILayout;
class CustomUIPageView;

/// The way into the slot machine: a page for free play, then one for each bet level, with its jackpot. Only
/// the page in the middle of the screen is lit and can be chosen.
class SlotMachineChoiceRoomController : public Updating<Listening<Controller>> {
public:
    static SlotMachineChoiceRoomController* create();

    bool init() override;
    void onLinked() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

private:
    enum Money { freePlay = 0, coins = 1 };
    enum SlotType { megaSlot = 0, superSlot = 1, bigSlot = 2, freeSlot = 3 };

    struct Machine {
        Money money_type = coins;
        int bet = 0;
        SlotType slot_type = megaSlot;
    };

    CustomUIPageView* pages() const;
    void buildPages();
    void addCoinPage(size_t level);
    CustomUILayout* addPage(const char* templateKey, const Machine& machine, engine::Node* effect);
    float distanceFromCenter(engine::Node* page) const;
    void shade(engine::Node* page, engine::Node* effect) const;

    void on_slotmachine_update_jackpot(const connection_object& params);
    void restartCounters();
    void update_jackpot();
    void writeJackpot(size_t level);

    void choose(engine::Node* page, const Machine& machine);
    void openSlotMachine(int roomId);
    void on_back();
    void on_mail();

    /// The highest bet first; absent until the server has sent a list.
    std::optional<std::vector<Jackpot>> jackpots;
    /// One for each coin page.
    std::vector<std::int64_t> shown_jackpots;
    PlayRequest request_{this};
    Machine chosen_;
};
