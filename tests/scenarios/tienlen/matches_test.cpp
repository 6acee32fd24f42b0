/*
 * Plays three whole matches in a row for each of the four games against three bots, so that
 * whatever one match leaves behind would disturb the next.
 */
#include "scenarios/tienlen/table_scenario.h"

namespace test {
namespace {

struct Match {
    TableScenario::Game game;
    const char* name;
};

// PrintToStringParamName() takes the test's name from this output, so each name may hold only
// letters, digits and underscores.
void PrintTo(const Match& match, std::ostream* out) {
    *out << match.name;
}

class WholeMatches : public TableScenario, public testing::WithParamInterface<Match> {};

TEST_P(WholeMatches, ScreenAndServerAgreeAfterEveryMove) {
    enter(GetParam().game, threeBots);
    sit(0);
    playMatch(GetParam().name);
    playMatch();
    playMatch();
}

INSTANTIATE_TEST_SUITE_P(, WholeMatches,
                         testing::Values(Match{TableScenario::demLa, "dem_la"},
                                         Match{TableScenario::mienNam, "mien_nam"},
                                         Match{TableScenario::hongKong, "hong_kong"},
                                         Match{TableScenario::sam, "sam"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test
