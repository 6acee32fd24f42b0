/*
 * Checks the typed values that requests and replies are carried in: how they are stored, what the
 * getters answer for a missing, mistyped or oversized value, and how whole objects convert to and
 * from the kit's own type. The getters give a usable result in those cases too, so a damaged reply
 * does not stop its reader.
 */
#include "net/connection_object.h"

#include "net/connector/conversion.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using std::int8_t, std::int16_t, std::int64_t, std::vector;
using testing::ElementsAre;

// A copy is shallow: the put on `copy` shows in `original`. The tag sets the stored type, so the
// int 5 replaces the text as a 64-bit number.
TEST(ConnectionObject, CopiesShareTheirValuesAndAPutReplacesTheType) {
    connection_object original{{"key", "text"}};
    connection_object copy = original;
    copy.put("key", 5, connection_data_wrapper::__LONG__);
    EXPECT_TRUE(toKitObject(original) == (kit::Object{{"key", int64_t{5}}}));
}

TEST(ConnectionObject, ReadsWholeNumbersOfEveryWidth) {
    const connection_object numbers{
        {"byte", int8_t{-1}}, {"short", int16_t{-3}}, {"flag", true}, {"long", 5'000'000'000LL}};
    EXPECT_EQ(numbers.getInt("byte"), -1);
    EXPECT_EQ(numbers.getLong("short"), -3);
    EXPECT_EQ(numbers.getInt("flag"), 1);
    EXPECT_EQ(numbers.getLong("long"), 5'000'000'000);
    // Too large a number stops at the limit of int, where a plain cast would keep the low 32 bits
    // and give 705,032,704.
    EXPECT_EQ(numbers.getInt("long"), std::numeric_limits<int>::max());
    EXPECT_EQ(numbers.getMoney("long"), 5'000'000'000);

    // Money that a damaged reply makes the widest number can still be added to and taken from.
    const connection_object wild{{"low", std::numeric_limits<std::int64_t>::min()},
                                 {"high", std::numeric_limits<std::int64_t>::max()},
                                 {"list", vector<int64_t>{std::numeric_limits<std::int64_t>::min(), -7, 500,
                                                          std::numeric_limits<std::int64_t>::max()}}};
    // The range is the same on both sides of zero, so a clamped amount can also be negated without
    // overflow.
    EXPECT_EQ(wild.getMoney("low"), -connection_object::mostMoney);
    EXPECT_EQ(wild.getMoney("high"), connection_object::mostMoney);
    EXPECT_THAT(wild.getMoneyArray("list"),
                ElementsAre(-connection_object::mostMoney, -7, 500, connection_object::mostMoney));
}

TEST(ConnectionObject, WarnsOfAnAbsentOrMistypedValueAndGivesAnEmptyOne) {
    test::expectWarning("\"absent\" is missing");
    test::expectWarning("\"real\" has the unexpected type");
    test::expectWarning("\"3\" is missing");
    const connection_object reply{{"real", 1.5}};
    // Each getter hands back something that can be read at once, so calls can be chained through
    // an absent array.
    for (const char* key : {"absent", "real"}) {
        EXPECT_EQ(reply.getInt(key), 0);
        EXPECT_EQ(*reply.getString(key), "");
        EXPECT_TRUE(reply.getIntArray(key)->empty());
        EXPECT_TRUE(reply.getArray(key)->getObject(3)->entries().empty());

        connection_object stray = *reply.getObject(key);
        EXPECT_TRUE(stray.entries().empty());
        // The second pass would find this entry if the empty object handed out were shared between
        // calls.
        stray.putInt("filled", 1);
    }
    EXPECT_EQ(reply.entries().size(), 1u);
}

TEST(ConnectionObject, NamesTheFirstMissingKeyAndReadsOmittedMoneyAsItsFallback) {
    const connection_object reply{{"bet", 5}, {"huge", std::int64_t{1} << 62}};
    // Keys are checked in the order given: "money" is absent as well, but "nick" comes first.
    EXPECT_STREQ(reply.missingKey({"bet", "nick", "money"}), "nick");
    EXPECT_EQ(reply.missingKey({"bet", "huge"}), nullptr);
    EXPECT_EQ(reply.moneyOr("bet", 0), 5);
    EXPECT_EQ(reply.moneyOr("absent", -1), -1);
    // The stored 2^62 reads as mostMoney, so the same limit holds here as in getMoney.
    EXPECT_EQ(reply.moneyOr("huge", 0), connection_object::mostMoney);
}

TEST(Conversion, KeepsEveryFlatTypeBothWaysAndSendsNothingNested) {
    const kit::Object flat{{"a", true},
                           {"b", int8_t{-1}},
                           {"c", int16_t{2}},
                           {"d", -3},
                           {"e", int64_t{4}},
                           {"f", 5.f},
                           {"g", 6.0},
                           {"h", "7"},
                           {"i", vector{true}},
                           {"j", kit::Bytes{1}},
                           {"k", vector<int16_t>{2}},
                           {"l", vector{3}},
                           {"m", vector<int64_t>{4}},
                           {"n", vector{5.f}},
                           {"o", vector{6.0}},
                           {"p", vector<std::string>{"7"}}};
    kit::Object nested = flat;
    // Reading keeps nested values, as the next test shows, but writing leaves them out, so what
    // returns equals the flat object.
    nested.put("object", flat).put("array", kit::Array{1, 2});
    EXPECT_TRUE(toKitObject(convertSMFObject(nested)) == flat);
}

TEST(Conversion, ReadsNestedValuesAndLeavesNullsOut) {
    const kit::Object seat{{"seat", 2}};
    // A null inside an array is left out as well, so the seat behind it moves to index 0:
    // positions in an array do not survive a null.
    const connection_object reply = convertSMFObject({{"null", kit::Value()},
                                                      {"host", seat},
                                                      {"players", kit::Array{kit::Value(), seat}},
                                                      {"hands", kit::Array{vector{1, 2}, vector{3}}}});
    EXPECT_FALSE(reply.containsKey("null"));
    EXPECT_EQ(reply.getObject("host")->getInt("seat"), 2);
    EXPECT_EQ(reply.getArray("players")->getObject(0)->getInt("seat"), 2);
    EXPECT_EQ(reply.getObjects("players").size(), 1u);
    EXPECT_THAT(*reply.getArray("hands")->getIntArray(1), ElementsAre(3));
}

} // namespace
