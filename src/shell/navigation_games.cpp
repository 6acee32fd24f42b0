// The ways to the dice games and the slot machines.

#include "app/navigation.h"
#include "shell/absent.h"

namespace navigation {

void addJackpotBanner(Controller*, bool) {
    absent("jackpot banner");
}

GameRoomController* createTaiXiu() {
    return notYet("Tài xỉu");
}

GameRoomController* createSlotMachine(int, int, int) {
    return notYet("slot machine");
}

GameRoomController* createMiniTaiXiu() {
    return notYet("floating Tài xỉu");
}

GameRoomController* createBauCua() {
    return notYet("Bầu cua");
}

GameRoomController* createXeng() {
    return notYet("Xèng");
}

GameRoomController* createMiniPoker(const std::string&) {
    return notYet("mini poker");
}

} // namespace navigation
