#pragma once

#include "app/controller.h"
#include "app/updating.h"
#include "net/game_room_controller.h"
#include "net/listening.h"

#include <string>
#include <vector>

/// A symbol cell of the reels and of the paytable. Its view holds the symbol picture "slotItem" and the line
/// frame "bound", whose attributes name their faces.
class SlotItemController : public Listening<Updating<Controller>> {
public:
    static SlotItemController* create();

    void setID(int symbol);
    int getID() const { return symbol_; }
    /// The symbol pulses three times.
    void effect();
    /// Frames the cell in the colour of a line for a moment; line 0 takes the frame away.
    void setLine(int line);

    static constexpr float frameSeconds = 1.5f;

private:
    int symbol_ = 0;
};

/// A line's button beside the reels: at rest "image_end", pressed "image_began", lit "image_win".
class LineController : public Listening<Updating<Controller>> {
public:
    static LineController* create();

    /// Gives the three pictures the faces of that line; a number that is no line changes none.
    void setLine(int line);
    int getLine() const { return line_; }
    void touchDown();
    void touchUp();
    void win();
    void setDisable();
    void setEnable();

private:
    void show(bool atRest, bool pressed, bool lit);

    int line_ = 0;
};

/// A row of the paytable: a symbol and what two to five of it pay, or a text.
class InfoItemController : public Controller {
public:
    static InfoItemController* create();

    /// The row's symbol cell is its child "item".
    void setItem(SlotItemController* item) { item_ = item; }
    void setIDitem(int symbol);
    /// What five, four, three and two pay, from `five` on; nothing shows for 0. With `freeSpins` they are
    /// free spins.
    void setMoney(int two, int three, int four, int five, bool freeSpins);
    void setDes(const std::string& text);

private:
    int symbol_ = 0;
    SlotItemController* item_ = nullptr;
};

/// The mark over the play button while the player has free spins granted by the server.
class FreeSpin_Controller : public Listening<GameRoomController> {
public:
    static FreeSpin_Controller* create();
    bool init() override;
    void onRemove() override;
    void showFreespinButton(bool) {}
    /// Whether a table information grants spins that can be played: a count, a line number and a bet.
    static bool grantsSpins(const connection_object& reply);

private:
    void on_get_table_info(const connection_object& reply);
    void on_bet(const connection_object& reply);
    void onClickFreeSpin();
};

/// The burst of the player's own jackpot over the reels.
class NoHuEffect : public Listening<Updating<Controller>> {
public:
    static NoHuEffect* create();
    /// Finds its parts among the nodes of the screen's layout.
    void initObject(engine::Node* screen);
    void startEffect();

private:
    engine::Node* basao_ = nullptr;
    engine::Node* text_ = nullptr;
    engine::Node* bigstar_ = nullptr;
    std::vector<engine::Node*> stars_;
    std::vector<engine::Node*> small_;
};
