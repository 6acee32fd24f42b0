/*
 * Compares MD5 digests with known values, for whole texts and for one fed in pieces.
 */
#include "platform/engine/core/md5.h"

#include <gtest/gtest.h>

TEST(Md5, DigestsTextsAroundTheBlockBoundaries) {
    // Padding takes at least nine bytes of a 64-byte block, so 55 bytes still fit into one and 56
    // need a second.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(0, '\xe1'), "d41d8cd98f00b204e9800998ecf8427e"},
        {std::string(55, '\xe1'), "f29421c0178c2306fd2dab808625c6cf"},
        {std::string(56, '\xe1'), "459155bfeccf3ebe7782a25098534039"},
        {std::string(64, '\xe1'), "35f332f9c0e6ae9a3a2f88f6b3a23cab"},
        {std::string(1000, '\xe1'), "c5149f72ad88f961126f3526b1ba70ad"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(engine::md5(text), digest) << text.size();
}

TEST(Md5, TakesPiecesAndFinalizesOnce) {
    engine::MD5 digest;
    digest.update("a", 1);
    digest.update("bc", 2);
    // Empty until finalize() has run.
    EXPECT_EQ(digest.hexdigest(), "");
    digest.finalize().finalize();
    EXPECT_EQ(testing::PrintToString(digest), engine::md5("abc"));
}
