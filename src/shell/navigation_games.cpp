// The ways to the dice games and the slot machines.

#include "app/absent.h"
#include "app/navigation.h"

namespace navigation {

// Attaches nothing: both arguments are ignored, and `absent` gets only the feature's name.
void addJackpotBanner(Controller*, bool) {
    absent("jackpot banner");
}

GameRoomController* createTaiXiu() {
    return absent("Tài xỉu");
}

// The three numbers are not read; the caller receives whatever `absent` yields as a controller
// pointer.
GameRoomController* createSlotMachine(int, int, int) {
    return absent("slot machine");
}

GameRoomController* createMiniTaiXiu() {
    return absent("floating Tài xỉu");
}

GameRoomController* createBauCua() {
    return absent("Bầu cua");
}

GameRoomController* createXeng() {
    return absent("Xèng");
}

GameRoomController* createMiniPoker(const std::string&) {
    return absent("mini poker");
}

} // namespace navigation
