// What every game's folder tells the rest of the client: the same for the games that this build has and for
// those that it has not yet.
#include "app/app_configuration.h"
#include "app/game_registry.h"
#include "app/game_type.h"
#include "shell/game_families.h"

#include <gmock/gmock.h>

namespace {

using game_model::GameRecord;
using game_model::GameType;
using enum GameRecord::Leads;

// Registering twice must leave one record for each game. The count below would be off if the
// second call added its games again.
TEST(GameRecords, EveryFamilyRegistersItsGamesWithTheirTilesAndReports) {
    games::registerFamilies();
    games::registerFamilies();
    // The game is held by reference because records are looked up by the address of their type. A
    // copy would have another address and would not be found.
    struct Case {
        const GameType& game;
        const char* tile;
        GameRecord::Leads leads;
        const char* report;
    };
    // A null tile or report means that the record has none, and the two are independent: __CHAN__
    // has a report but no tile. Some reports end in three underscores, as in "__LIENG___", and are
    // compared exactly as written.
    const Case cases[] = {
        {GameType::__TAI_XIU__, "taixiu", OwnScreen, "__TAI_XIU__"},
        {GameType::__POKER__, "poker", RoomList, "__POKER__"},
        {GameType::__TIEN_LEN_MIEN_NAM__, "tlmn", RoomList, "__TIEN_LEN_MIEN_NAM__"},
        {GameType::__TIEN_LEN_HONG_KONG__, "tlhk", RoomList, "__TIEN_LEN_HONG_KONG__"},
        {GameType::__SAM__, "sam", RoomList, "__SAM__"},
        {GameType::__TIEN_LEN_DEM_LA__, "tldl", RoomList, "__TIEN_LEN_DEM_LA__"},
        {GameType::__BA_CAY__, "bacay", RoomList, "__BA_CAY__"},
        {GameType::__TA_LA__, "tala", RoomList, "__TA_LA__"},
        {GameType::__LIENG__, "lieng", RoomList, "__LIENG___"},
        {GameType::__XI_TO__, "xito", RoomList, "__XI_TO__"},
        {GameType::__MAU_BINH__, "maubinh", RoomList, "__MAU_BINH__"},
        {GameType::__XOC_DIA__, "xocdia", RoomList, "__XOC_DIA__"},
        {GameType::__CHAN__, nullptr, RoomList, "__CHAN___"},
        {GameType::__POKER_THREE_CARD__, "poker_three_card", CoinAndChipList, "__POKER_THREE_CARD__"},
        {GameType::__XENG__, "xeng", SlotChooser, "__XENG__"},
        {GameType::__SLOT_MACHINE__, "slot_machine", SlotChooser, "__SLOT_MACHINE__"},
        {GameType::__ROULETTE__, "roulette", RoomList, "__ROULETTE__"},
        {GameType::__BLACKJACK__, "blackjack", CoinAndChipList, "__BLACKJACK___"},
        {GameType::__BAU_CUA__, nullptr, RoomList, nullptr},
        {GameType::__MINI_POKER__, nullptr, RoomList, nullptr},
    };
    // A newly registered game fails here until it gets a row in the table.
    ASSERT_EQ(game_model::gameRecords().size(), std::size(cases));
    for (const Case& c : cases) {
        const GameRecord* record = game_model::gameRecord(&c.game);
        // Asserted, as the lines below read through the pointer.
        ASSERT_NE(record, nullptr) << c.game.code;
        // Two null strings count as equal here, while a null and an empty string do not.
        EXPECT_STREQ(record->tile.name, c.tile) << c.game.code;
        EXPECT_EQ(record->leads, c.leads) << c.game.code;
        // The value is compared whole, and the name only against its start: LIENG gives
        // "__LIENG__", which "__LIENG___" begins with. Underscores inside a name stay, as in
        // XI_TO.
        EXPECT_STREQ(record->analytics.value, c.report) << c.game.code;
        // The report's name is its value without the underscores.
        if (c.report)
            EXPECT_THAT(c.report, testing::StartsWith(std::string("__") + record->analytics.name + "__"));
        else
            EXPECT_EQ(record->analytics.name, nullptr);
    }
}

// The families are registered again so that the test also works when run alone. The records are
// sorted into lists by their flags and the lists compared whole, so a game that gains or loses a
// flag shows up by its code.
TEST(GameRecords, SayWhatStandsAtEachTableAndWhatFloats) {
    games::registerFamilies();
    // The first four lists collect games that lack something, the last two games that have it.
    std::vector<std::string> noStart, noInvitations, noLauncher, noBanner, floating, miniGames;
    for (const GameRecord* record : game_model::gameRecords()) {
        const std::string& code = record->type->code;
        if (!record->hostStartsMatches)
            noStart.push_back(code);
        if (!record->invitations)
            noInvitations.push_back(code);
        if (!record->miniGameLauncher)
            noLauncher.push_back(code);
        if (!record->jackpotBanner)
            noBanner.push_back(code);
        if (record->floats())
            floating.push_back(code);
        // A mini game must float as well, so this list is a part of the one before. The slot
        // machine floats without being one.
        if (record->floats() && record->floating.isMiniGame)
            miniGames.push_back(code);
    }
    using testing::ElementsAre;
    // ElementsAre also checks the order, which is the order of the records. The codes are not the
    // tile names: "xi_to" here is the tile "xito".
    EXPECT_THAT(noStart, ElementsAre("poker", "lieng", "xi_to", "xoc_dia"));
    EXPECT_THAT(noInvitations, ElementsAre("xoc_dia"));
    EXPECT_THAT(noLauncher, ElementsAre("mau_binh"));
    EXPECT_THAT(noBanner, ElementsAre("tai_xiu", "slot_machine"));
    EXPECT_THAT(floating, ElementsAre("tai_xiu", "xeng", "slot_machine", "baucua", "minipoker"));
    EXPECT_THAT(miniGames, ElementsAre("tai_xiu", "xeng", "baucua", "minipoker"));

    const GameRecord& taiXiu = game_model::recordOf(&GameType::__TAI_XIU__);
    EXPECT_FALSE(taiXiu.floating.acceptsEveryRoom);
    // Joined leaving the table, Xèng would cost the player the seat.
    EXPECT_FALSE(game_model::recordOf(&GameType::__XENG__).floating.leavesLastRoom);
    EXPECT_FALSE(game_model::recordOf(&GameType::__XENG__).floating.inLauncherView);
    EXPECT_EQ(game_model::recordOf(&GameType::__MINI_POKER__).floating.firstRequest, nullptr);

    // Only Tài xỉu has a room of its own, and only Ba cây's start button may start by itself.
    EXPECT_EQ(taiXiu.ownRoom.name, &app_configuration::__TAI_XIU_ROOM__);
    EXPECT_STREQ(taiXiu.ownRoom.group, "taixiu");
    EXPECT_EQ(game_model::gameWithOwnRoom(app_configuration::__TAI_XIU_ROOM__), &taiXiu);
    // The mini room belongs to no game's record, although its name is close to the one above.
    EXPECT_EQ(game_model::gameWithOwnRoom(app_configuration::__MINI_TAI_XIU_ROOM__), nullptr);
    for (const GameRecord* record : game_model::gameRecords()) {
        const bool baCay = record->type == &GameType::__BA_CAY__;
        // The other games must hold null here, so one check covers both sides of the rule.
        EXPECT_EQ(record->startsByItself, baCay ? &app_configuration::__AUTO_BET_BACAY__ : nullptr)
            << record->type->code;
        // Two yes-or-no answers are compared, so it holds both ways: a game that leads to its own
        // screen must have a room, and one that doesn't must have none.
        EXPECT_EQ(record->ownRoom.name != nullptr, record->leads == OwnScreen) << record->type->code;
    }
}

} // namespace
