/*
 * Keeps one record for each registered game in a process-wide list and makes the games' screens
 * from it. Registration goes through put(), and the makers look a record up with find() and call
 * the creator it holds. Where that creator is null they turn to navigation::absent, though
 * createBoard does so only for a record that names its board. The list has no lock of its own, and
 * a game must be registered before its makers can work.
 */
#include "app/game_registry.h"

#include "app/absent.h"
#include "app/game_type.h"
#include "platform/engine/core/log.h"

#include <algorithm>
#include <memory>

namespace game_model {
namespace {

/// Each record lives on its own, so that a replaced one stays where its readers hold it.
std::vector<std::unique_ptr<GameRecord>>& records() {
    // Made on first use and never deleted, so record pointers stay valid even while static objects
    // are destroyed at exit.
    static auto* all = new std::vector<std::unique_ptr<GameRecord>>;
    return *all;
}

GameRecord* find(const GameType* type) {
    // Compares addresses, which is enough because a GameType cannot be copied. A null type finds
    // nothing, since put() refuses records without one.
    const auto found = std::ranges::find(records(), type, [](const auto& record) { return record->type; });
    return found != records().end() ? found->get() : nullptr;
}

void put(const GameRecord& record, bool warnIfKnown) {
    if (!record.type) {
        engine::log::warning("A game record without a game");
        return;
    }
    // A known record is overwritten in place, so pointers handed out earlier see the new contents.
    if (GameRecord* known = find(record.type)) {
        if (warnIfKnown)
            engine::log::warning("The game {} is registered twice", record.type->code);
        *known = record;
        return;
    }
    records().push_back(std::make_unique<GameRecord>(record));
}

} // namespace

void registerGame(const GameRecord& record) {
    put(record, true);
}

void replaceGame(const GameRecord& record) {
    put(record, false);
}

const GameRecord* gameRecord(const GameType* type) {
    return find(type);
}

const GameRecord* gameRecord(int gameId) {
    return find(GameType::withId(gameId));
}

const GameRecord& recordOf(const GameType* type) {
    // Shared by all games without a record; its type is null, so callers must not read the game
    // from it.
    static const GameRecord defaults;
    const GameRecord* record = find(type);
    return record ? *record : defaults;
}

const GameRecord* gameWithOwnRoom(const std::string& roomName) {
    // Compares the setting's present text on each call, so a changed room name counts at once.
    const auto found = std::ranges::find_if(records(), [&](const auto& record) {
        return record->ownRoom.name && *record->ownRoom.name == roomName;
    });
    return found != records().end() ? found->get() : nullptr;
}

std::vector<const GameRecord*> gameRecords() {
    std::vector<const GameRecord*> inOrder;
    // Walks the types rather than the records, so the order in which games register has no effect.
    for (const GameType* type : GameType::allTypes()) {
        if (const GameRecord* record = find(type))
            inOrder.push_back(record);
    }
    return inOrder;
}

GameRoomController* createTable(const GameType* type, int seats) {
    const GameRecord* record = find(type);
    return record && record->createTable ? record->createTable(seats)
                                         : navigation::absent(type->code + " table");
}

GameRoomController* createScreen(const GameType* type) {
    const GameRecord* record = find(type);
    if (record && record->createScreen)
        return record->createScreen();
    // A game without a record, or whose record has no absentAs, is reported by its code, so type
    // must not be null here.
    return navigation::absent(record && record->absentAs ? record->absentAs : type->code);
}

GameRoomController* createBoard(const GameType* type, const std::string& roomName) {
    const GameRecord* record = find(type);
    if (record && record->floating.create)
        return record->floating.create(roomName);
    // A game that floats nothing, such as the slot machine, has nothing to miss.
    if (record && record->floating.absentAs)
        navigation::absent(record->floating.absentAs);
    return nullptr;
}

GameRoomController* createMachine(const GameType* type, int money, int bet, int machine) {
    const GameRecord* record = find(type);
    if (record && record->createMachine)
        return record->createMachine(money, bet, machine);
    return navigation::absent(record && record->absentAs ? record->absentAs : type->code);
}

Controller* createJackpotBanner(bool atTable) {
    // The search ends at the first record with a creator, in the order of the types, whatever that
    // creator returns.
    for (const GameRecord* record : gameRecords()) {
        if (record->createJackpotBanner)
            return record->createJackpotBanner(atTable);
    }
    return navigation::absent("jackpot banner");
}

} // namespace game_model
