/*
 * Registers game records and checks how lookups by game, by id and by room name find them, and
 * what the create functions do when a record has no factory. The exact lists expected from
 * gameRecords need a registry that is empty when a test starts. Records are compared by address,
 * so a test also shows whether one stayed in its place.
 */
#include "app/game_registry.h"
#include "app/game_type.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

namespace {

using game_model::GameRecord;
using game_model::GameType;
using testing::ElementsAre;

// Turns the seat count into the pointer's value, so a comparison with aTable(4) shows both that
// this factory ran and that it was given 4 seats. The pointer leads to no object and must not be
// dereferenced.
GameRoomController* aTable(int seats) {
    return reinterpret_cast<GameRoomController*>(static_cast<std::intptr_t>(seats));
}

TEST(GameRegistry, FindsARecordByGameAndIdAndListsThemInTheOrderOfTheGames) {
    // Registered first but listed last below: the list does not follow the order of registration.
    game_model::registerGame({.type = &GameType::__MINI_POKER__});
    game_model::registerGame({.type = &GameType::__TAI_XIU__, .createTable = aTable});
    const GameRecord* taiXiu = game_model::gameRecord(&GameType::__TAI_XIU__);
    ASSERT_NE(taiXiu, nullptr);
    EXPECT_EQ(game_model::gameRecord(12), taiXiu);
    EXPECT_EQ(game_model::gameRecord(&GameType::__SAM__), nullptr);
    EXPECT_EQ(game_model::gameRecord(999), nullptr);
    EXPECT_THAT(game_model::gameRecords(),
                ElementsAre(taiXiu, game_model::gameRecord(&GameType::__MINI_POKER__)));

    // A game without a record has the defaults: everything stands at its table.
    const GameRecord& sam = game_model::recordOf(&GameType::__SAM__);
    EXPECT_TRUE(sam.hostStartsMatches && sam.invitations && sam.miniGameLauncher && sam.jackpotBanner);
    EXPECT_FALSE(sam.floats());
    EXPECT_EQ(sam.analytics.name, nullptr);
}

TEST(GameRegistry, KeepsARecordInItsPlaceWhenAnotherOfTheSameGameComes) {
    game_model::registerGame({.type = &GameType::__SAM__, .tile = {"sam"}});
    const GameRecord* sam = game_model::gameRecord(&GameType::__SAM__);

    // The new record is written over the old one, so the pointer taken before stays valid and
    // reads the new tile name without another lookup.
    game_model::replaceGame({.type = &GameType::__SAM__, .createTable = aTable, .tile = {"stand-in"}});
    EXPECT_EQ(game_model::gameRecord(&GameType::__SAM__), sam);
    EXPECT_STREQ(sam->tile.name, "stand-in");
    EXPECT_EQ(game_model::createTable(&GameType::__SAM__, 4), aTable(4));

    // A second registration warns, yet the later record wins and the list still has one entry for
    // the game.
    test::expectWarning("The game sam is registered twice");
    game_model::registerGame({.type = &GameType::__SAM__, .tile = {"again"}});
    EXPECT_EQ(game_model::gameRecord(&GameType::__SAM__), sam);
    EXPECT_STREQ(sam->tile.name, "again");
    EXPECT_THAT(game_model::gameRecords(), ElementsAre(sam));

    // A record whose type is null is refused with a warning, and the list stays as it was.
    test::expectWarning("without a game");
    game_model::registerGame({});
    EXPECT_THAT(game_model::gameRecords(), ElementsAre(sam));
}

TEST(GameRegistry, FindsTheGameOfAnOwnRoomByTheNameThatTheSettingHoldsNow) {
    // The record holds this string's address and a lookup compares with its value at that moment,
    // so once it changes below, the old name finds nothing.
    std::string room = "Room Tai Xiu";
    game_model::registerGame({.type = &GameType::__SAM__});
    game_model::registerGame({.type = &GameType::__TAI_XIU__, .ownRoom = {&room, "taixiu"}});
    const GameRecord* taiXiu = game_model::gameRecord(&GameType::__TAI_XIU__);
    EXPECT_EQ(game_model::gameWithOwnRoom("Room Tai Xiu"), taiXiu);
    EXPECT_EQ(game_model::gameWithOwnRoom("The Lobby"), nullptr);
    // Sam is registered without a room of its own, and an empty name must not match it.
    EXPECT_EQ(game_model::gameWithOwnRoom(""), nullptr);
    room = "Phòng Tài xỉu";
    EXPECT_EQ(game_model::gameWithOwnRoom("Room Tai Xiu"), nullptr);
    EXPECT_EQ(game_model::gameWithOwnRoom("Phòng Tài xỉu"), taiXiu);
}

TEST(GameRegistry, SaysWhatThisBuildHasNotAndMakesNothing) {
    game_model::registerGame({.type = &GameType::__TAI_XIU__,
                              .absentAs = "Tài xỉu",
                              .floating = {.playCommand = "play_taixiu", .absentAs = "floating Tài xỉu"}});
    game_model::registerGame(
        {.type = &GameType::__SLOT_MACHINE__, .floating = {.playCommand = "play_slotmachine"}});

    // Poker has no record at all, and the call still gives null and a log line that names the
    // game.
    EXPECT_EQ(game_model::createTable(&GameType::__POKER__, 9), nullptr);
    EXPECT_EQ(game_model::createScreen(&GameType::__TAI_XIU__), nullptr);
    EXPECT_EQ(game_model::createBoard(&GameType::__TAI_XIU__, "Room"), nullptr);
    EXPECT_EQ(game_model::createMachine(&GameType::__SLOT_MACHINE__, 1, 500, 0), nullptr);
    // Of the six calls this one logs nothing: the record has no floating.absentAs. The machine
    // above is still reported, under the name slot_machine, though its record has no absentAs
    // either.
    EXPECT_EQ(game_model::createBoard(&GameType::__SLOT_MACHINE__, "Room"), nullptr);
    EXPECT_EQ(game_model::createJackpotBanner(true), nullptr);
    EXPECT_THAT(test::loggedLines("This build has no"),
                ElementsAre(testing::EndsWith("This build has no poker table"),
                            testing::EndsWith("This build has no Tài xỉu"),
                            testing::EndsWith("This build has no floating Tài xỉu"),
                            testing::EndsWith("This build has no slot_machine"),
                            testing::EndsWith("This build has no jackpot banner")))
        << "The slot machine floats nothing, so there is nothing to miss";
}

} // namespace
