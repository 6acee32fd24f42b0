/*
 * These tests use real files in the writable directory and fixed byte strings to pin down what the
 * file, plist, value, UTF-8 and Base64 functions promise. Much of the weight is on bad input: it
 * gives no result, a fallback value or a replacement character, and must not crash. The search
 * paths are global, so the file test sets them before it looks up a bare name.
 */
#include "platform/engine/core/base64.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"
#include "platform/engine/text/utf8.h"
#include "support/base/log_watch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace engine;
using namespace std::string_literals;

TEST(Files, SearchPathsAreTriedInOrderAndTheRootLast) {
    const auto home = files::writableDirectory();
    ASSERT_TRUE(files::write(home + "a/both", "first"));
    ASSERT_TRUE(files::write(home + "b/both", "second"));
    // One path ends in a slash and the other does not; both forms must work.
    files::setSearchPaths({home + "a", home + "b/"});
    EXPECT_EQ(files::read("both"), "first");
    EXPECT_FALSE(files::exists("late"));
    // The failed lookup above must not be remembered, or the new file would stay hidden.
    files::write(home + "b/late", "");
    EXPECT_EQ(files::read("late"), "");

    files::setSearchPaths({home + "b/", "data/"});
    EXPECT_EQ(files::read("both"), "second");
    // The longer name exists under neither search path, so it is found from the root, which is
    // tried after them.
    EXPECT_EQ(files::resolve("setup.json"), files::resolve("data/setup.json"));
    EXPECT_FALSE(files::exists("config")) << "a folder is no file";
    EXPECT_FALSE(files::read(""));

    EXPECT_TRUE(files::isShipped("setup.json"));
    EXPECT_FALSE(files::isShipped("both"));
    EXPECT_FALSE(files::isShipped("../bin/engine_tests"));
}

TEST(Files, WritingReplacesTheFileWholeOrNotAtAll) {
    const auto folder = files::writableDirectory() + "deep/er/";
    ASSERT_TRUE(files::write(folder + "file", "old"));
    // The link shares the old file's bytes. Had the write gone into the file in place, the link
    // would show the new text; it keeps the old one because a new file takes over the name.
    std::filesystem::create_hard_link(folder + "file", folder + "reader");
    ASSERT_TRUE(files::write(folder + "file", "new\0bytes"s));
    EXPECT_EQ(files::read(folder + "file"), "new\0bytes"s);
    EXPECT_EQ(files::read(folder + "reader"), "old") << "the old bytes are never written over";

    files::makeFolders(folder + "taken");
    EXPECT_FALSE(files::write(folder + "taken", "x"));
    // The three entries are the file, its link and the folder that blocked the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3)
        << "no temporary file is left";
}

TEST(Plist, EveryKindOfValueSurvivesWritingAndReading) {
    // The integer is -(2^53 + 1), which a double cannot hold, so it must not pass through one on
    // the way. The space must survive as text although it is only white space.
    const ValueMap map{{"text", "Tiến <lên> & \"ù\"\n"},
                       {"space", " "},
                       {"", ""},
                       {"money", std::int64_t{-9'007'199'254'740'993}},
                       {"real", 0.1},
                       {"nested", ValueList{true, false, ValueMap{{"one", 1}}, ValueMap{}}}};
    EXPECT_EQ(plist::parse(plist::serialize(map)), map);
}

TEST(Plist, DamagedBytesAreRefused) {
    // Well formed, but 200,000 arrays deep: a parser that calls itself for each level without a
    // limit would run out of stack.
    std::string deep = "<plist><dict><key>k</key>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int i = 0; i < 200'000; ++i)
            deep += tag;
    }
    // Besides broken syntax, this covers a root that is not a dictionary, a key without a value
    // and an unknown tag.
    for (const std::string& bytes :
         {""s, "\xff\0\xfe"s, "<plist><dict>"s, "<plist><array/></plist>"s,
          "<plist><dict><key>alone</key></dict></plist>"s, "<plist><dict><key>k</key><what/></dict></plist>"s,
          deep + "</dict></plist>"})
        EXPECT_FALSE(plist::parse(bytes)) << bytes.substr(0, 60);

    test::expectWarning("nowhere.plist");
    EXPECT_TRUE(plist::read("nowhere.plist").empty());
}

TEST(Value, ConvertsBetweenScalarsWithoutOverflow) {
    // Numbers are read from the front of a text, after spaces, and what follows is ignored.
    // Out-of-range numbers stop at the limit of the type, and looking up a key in a plain number
    // gives null.
    EXPECT_EQ(Value(" 42 coins").asInt(), 42);
    EXPECT_EQ(Value("1.5").asFloat(), 1.5f);
    EXPECT_EQ(Value("nan").asDouble(), 0);
    EXPECT_EQ(Value(1e300).asInt(), std::numeric_limits<int>::max());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value(7)["key"].isNull());
}

TEST(Utf8, CountsCutsAndComposesCharacters) {
    EXPECT_EQ(utf8::length("Tiến lên"), 8u);
    // Positions count characters: from the third, five characters are ế, n, the space, l and ê.
    EXPECT_EQ(utf8::substring("Tiến lên", 2, 5), "ến lê");
    EXPECT_EQ(utf8::substring("ù", 5), "");
    // The second word has its marks in the order circumflex, dot below. They must be reordered
    // before composing, since the single character is built from the dot below first.
    EXPECT_EQ(utf8::normalize("Tie\u0302\u0301n Ma\u0302\u0323u"), "Ti\u1ebfn M\u1eadu");
    EXPECT_EQ(utf8::encode(utf8::decode("đ🂡\0"s)), "đ🂡\0"s);
}

TEST(Utf8, EachInvalidByteBecomesAReplacement) {
    // The last two bytes begin a three-byte character that is cut short, and they give two
    // replacements, one for each byte.
    EXPECT_EQ(utf8::decode("a\xff\xc0\x80z\xe1\xba"), U"a\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(utf8::normalize("\xff"), "\uFFFD");
    // Half of a surrogate pair is not a character, so it has no UTF-8 form.
    EXPECT_EQ(utf8::encode(char32_t{0xD800}), "\uFFFD");
}

TEST(Base64, MatchesTheStandardAndRefusesOtherTexts) {
    // The last pair of texts uses both signs of the alphabet, the slash and the plus.
    for (const auto& [bytes, text] :
         {std::pair{""s, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\0\xfe"s, "/wD+"}}) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // Line breaks are skipped and missing padding is accepted.
    EXPECT_EQ(base64::decode("Zm9v\nYg"), "foob");
    // Refused are a lone character, which carries just 6 bits, text after the padding, and a sign
    // outside the alphabet.
    for (const char* text : {"Z", "Zg==Zg", "Z*g="})
        EXPECT_FALSE(base64::decode(text)) << text;
}

} // namespace
