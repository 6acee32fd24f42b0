/*
 * Tests the texts made from amounts of money and times, and the helpers that trim, split, replace
 * and check strings, with inputs at the edges of their rules.
 */
#include "app/app_function.h"
#include "app/app_utils.h"

#include <gmock/gmock.h>

namespace {

using namespace app_utils;

TEST(Money, ReadsTheSameInEveryForm) {
    // The short form rounds to two decimals and the whole form cuts: 1,999 becomes 2K and 1K. The
    // unit is chosen before rounding, so 999,999 gives 1000K, not 1M. Negative amounts get no
    // unit, and INT64_MIN is there because its sign cannot be turned without overflow.
    const struct {
        std::int64_t amount;
        const char *shortForm, *whole, *grouped;
    } cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {1'000, "1K", "1K", "1,000"},
        {1'010, "1.01K", "1K", "1,010"},
        {1'100, "1.1K", "1K", "1,100"},
        {1'999, "2K", "1K", "1,999"},
        {100'000, "100K", "100K", "100,000"},
        {999'999, "1000K", "999K", "999,999"},
        {1'000'000, "1M", "1M", "1,000,000"},
        {7'654'321, "7.65M", "7M", "7,654,321"},
        {2'500'000'000'000, "2500B", "2500B", "2,500,000,000,000"},
        {-123'456, "-123456", "-123456", "-123,456"},
        {INT64_MIN, "-9223372036854775808", "-9223372036854775808", "-9,223,372,036,854,775,808"},
    };
    for (const auto& money : cases) {
        EXPECT_EQ(checkDisplayMoney(money.amount), money.shortForm);
        EXPECT_EQ(checkDisplayMoneyBlackjack(money.amount), money.whole);
        EXPECT_EQ(getSplitMoney(money.amount), money.grouped);
    }
    EXPECT_EQ(getSplitMoney2(7'654'321), "7 654 321");
    EXPECT_EQ(getSplitMoneyByDot(7'654'321), "7.654.321");
}

TEST(Time, IsShownInTheLocalZone) {
    // This notation counts the hours west of Greenwich, so ICT-7 is seven hours ahead of UTC. The
    // C library takes up a changed TZ with tzset.
    setenv("TZ", "ICT-7", 1);
    tzset();
    EXPECT_EQ(getTimeFromMiliseconds(0), "01/01/70 07:00");
    // It is 17:25 in UTC, so the seven hours cross midnight and the day must change too.
    EXPECT_EQ(getTimeFromMiliseconds(1'522'776'300'999), "04/04/18 00:25");
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(getTimeFromMiliseconds(1'500'000'000'000), "14/07/17 02:40");
    EXPECT_EQ(getTimeFromMiliseconds(4'102'444'799'000), "31/12/99 23:59") << "the year's last two digits";
}

TEST(Texts, AreTrimmedSplitAndReplaced) {
    // In UTF-8 the last byte of à is A0, a space in some one-byte character sets, and it must not
    // be trimmed.
    for (auto [text, trimmed] : {std::pair<std::string, const char*>{"\t\v bà \r\n", "bà"}, {" \f", ""}}) {
        app_function::trim(text);
        EXPECT_EQ(text, trimmed);
    }

    // The piece already there shows that split appends, and the empty pieces between separators
    // are dropped.
    std::vector<std::string> pieces{"kept"};
    app_function::split(",a,,b", ',', pieces);
    EXPECT_THAT(pieces, testing::ElementsAre("kept", "a", "b"));

    std::string text = "a-aa";
    // The replacement contains the searched text, so a search that went on inside it would never
    // end.
    replace_string(text, "a", "aa");
    EXPECT_EQ(text, "aa-aaaa");

    EXPECT_TRUE(app_function::is_email_valid("lan.anh@mail.vn"));
    EXPECT_FALSE(app_function::is_email_valid("_lan@mail.vn"));
    // A matcher that calls itself for each character would run out of stack on this.
    EXPECT_FALSE(app_function::is_email_valid(std::string(1'000'000, 'a')));
}

} // namespace
