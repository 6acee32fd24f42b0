/*
 * Checks the wire format in both directions against hex samples, then compression, frames arriving
 * in pieces, malformed input and the action header that pack() and unpack() handle. A frame is a
 * flag byte, a big-endian length of two or four bytes and a payload holding one object. Small
 * helpers turn hex text into such frames and read one back through a FrameReader, which yields an
 * object once its frame is complete and throws ProtocolError on a broken one.
 */
#include "platform/kit/frame.h"

#include "platform/kit/protocol.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

namespace {

using namespace kit;
using std::int8_t, std::int16_t, std::int64_t, std::uint8_t, std::vector;

Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::optional<Object> readOne(const Bytes& bytes) {
    FrameReader reader;
    reader.feed(bytes);
    return reader.next();
}

// Uses the four-byte length (flag 0x08) whatever the size: "12000000" is four bytes and becomes 88
// 00000004 12000000.
Bytes framed(const std::string& payloadHex) {
    return fromHex(fmt::format("88{:08x}{}", payloadHex.size() / 2, payloadHex));
}

std::string repeated(const std::string& text, size_t times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

// Both members must match exactly, down to key order and number types. 80 0008 12 0001 0001 62 02
// ff reads as flags, eight bytes of payload, an object with one key, a name one byte long, "b",
// then type 2 and the value -1.
struct Sample {
    std::string hex;
    Object object;
};

/// Frames from an independent encoder.
vector<Sample> samples() {
    // The C++ type picks the wire type: 5 is an int and takes 04 and four bytes, while int16_t{1}
    // takes 03 and two.
    const Array room{5,          "T1",       "default", true,       false,     false,
                     int16_t{1}, int16_t{4}, Array(),   int16_t{0}, int16_t{0}};
    const Array users(1, Array{7, "an", int16_t{1}, int16_t{1}, Array()});
    return {
        {"80004712000900016e00000174010100016202fe00017303fed400016904000186a000016c05000000012a05f2000001660"
         "63fc0000000016407c0020000000000000001750800026869",
         {{"n", Value()},
          {"t", true},
          {"b", int8_t{-2}},
          {"s", int16_t{-300}},
          {"i", 100000},
          {"l", int64_t{5'000'000'000}},
          {"f", 1.5f},
          {"d", -2.25},
          {"u", "hi"}}},
        {"80001412000100017508000b5469e1babf6e206cc3aa6e", {{"u", "Tiến lên"}}},
        {"80005e12000800017409000201000001620a0000000201ff0001730b00020001ffff0001690c00020000000000000033000"
         "16c0d0001000000012a05f2000001660e00013fc000000001640f0001c0020000000000000001751000020001610000",
         {{"t", vector{true, false}},
          {"b", Bytes{1, 0xff}},
          {"s", vector<int16_t>{1, -1}},
          {"i", vector{0, 51}},
          {"l", vector<int64_t>{5'000'000'000}},
          {"f", vector{1.5f}},
          {"d", vector{-2.25}},
          {"u", vector<std::string>{"a", ""}}}},
        {"80002912000100016f12000200016111000404000000010800017812000100016b0101110000000165120000",
         {{"o", Object{{"a", Array{1, "x", Object{{"k", true}}, Array()}}, {"e", Object()}}}}},
        {"800060120003000163020000016103000400017012000200017211000b0400000005080002543108000764656661756c740"
         "101010001000300010300041100000300000300000002756c1100011100050400000007080002616e03000103000111000"
         "0",
         pack(action::join, {{"r", room}, {"ul", users}})},
        {"880001117b1200010001620a00011170" + repeated("00", 70'000), {{"b", Bytes(70'000)}}},
        // Our own: a byte and an action of -1.
        {"80000812000100016202ff", {{"b", int8_t{-1}}}},
        {"800014120003000163020000016103ffff000170120000", pack(Action{0, -1}, {})},
    };
}

TEST(Frame, AgreesWithAnIndependentEncoderInBothDirections) {
    for (const auto& [hex, object] : samples()) {
        EXPECT_TRUE(readOne(fromHex(hex)) == object) << hex.substr(0, 40);
        EXPECT_EQ(encodeFrame(object), fromHex(hex));
    }
}

TEST(Frame, CompressesAboveTheThresholdAndRefusesAboveTheLimit) {
    const Object echo =
        pack(action::extension, {{"c", "echo"}, {"r", 5}, {"p", Object{{"s", std::string(2000, 'a')}}}});
    // Compared by decoding alone, as two deflate encoders may pack the same data differently.
    EXPECT_TRUE(readOne(fromHex("a0004178da13626066604c666264604c6466e065602c10020b7030b0a42667e4333016b13030"
                                "30b082c5816a8a39d82f248e8251300a46c1281805a360c803007a1bfbc5")) == echo);

    // The pair passed to encodeFrame is the size above which it compresses and the size it refuses
    // to exceed. At exactly these sizes the frame stays plain, 0x80, and is accepted; one byte
    // less in either place changes the outcome.
    const size_t size = encode(echo).size();
    EXPECT_EQ(encodeFrame(echo, {size, size})[0], 0x80);
    const Bytes packed = encodeFrame(echo, {size - 1, size});
    EXPECT_LT(packed.size(), 100u);
    EXPECT_TRUE(readOne(packed) == echo);

    EXPECT_THROW(encodeFrame(echo, {size, size - 1}), ProtocolError);
    EXPECT_THROW(encodeFrame({{"s", std::string(maxCount + 1, 'a')}}), ProtocolError);
}

TEST(Frame, ArrivesInAnyPieces) {
    Bytes stream;
    vector<Object> sent;
    for (const auto& [hex, object] : samples()) {
        const Bytes frame = fromHex(hex);
        stream.insert(stream.end(), frame.begin(), frame.end());
        sent.push_back(object);
    }
    for (const size_t piece : {size_t{1}, size_t{7}, stream.size()}) {
        FrameReader reader;
        vector<Object> read;
        for (size_t at = 0; at < stream.size(); at += piece) {
            reader.feed(ByteView(stream).subspan(at, std::min(piece, stream.size() - at)));
            while (auto object = reader.next())
                read.push_back(*object);
        }
        EXPECT_TRUE(read == sent) << piece;
    }
}

TEST(Frame, ReadsLongTextsAndClassesWithoutTheBinaryFlag) {
    Bytes frame = framed("120002"
                         "00017414000000026869"
                         "000163130000");
    // Clears the top bit and keeps the four-byte frame length. Type 14 is a text with a four-byte
    // length and type 13 a class laid out like an object; both come back as the ordinary kinds.
    frame[0] = 0x08;
    EXPECT_TRUE(readOne(frame) == (Object{{"t", "hi"}, {"c", Object()}}));
}

TEST(Frame, RefusesWhatIsMalformed) {
    // An object with the single key "a", ending where the value's type byte belongs, so a case can
    // append the value it needs.
    const std::string oneKey = "120001000161";
    const std::string nulls = "117fff" + repeated("00", 0x7fff);
    // Some cases rule out one wrong reading. The oversized header must fail at once and not wait
    // for data; the negative count is followed by 0x8000 bytes, enough to satisfy it if read as
    // unsigned; the bomb is small as sent but unpacks to maxPayloadSize bytes plus the object's
    // own header, just over the limit.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", fromHex("800000")},
        {"encrypted", fromHex("c00003120000")},
        {"oversized, known from its header alone", fromHex("887fffffff")},
        {"no object", framed("0400000001")},
        {"cut short", framed(oneKey + "040000")},
        {"trailing bytes", framed("12000000")},
        {"unknown type", framed(oneKey + "15")},
        {"count beyond the data", framed(oneKey + "0affffffff00")},
        {"negative count", framed(oneKey + "098000" + repeated("00", 0x8000))},
        {"too deep", framed(oneKey + repeated("110001", 100'000) + "00")},
        {"too many values", framed(oneKey + "110028" + repeated(nulls, 40))},
        {"not a zlib stream", fromHex("a00003120000")},
        {"zlib stream cut short", fromHex("a0000478da1362")},
        {"compression bomb", encodeFrame({{"b", Bytes(maxPayloadSize)}}, {0, 2 * maxPayloadSize})},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(readOne(bytes), ProtocolError) << what;
}

TEST(Protocol, ReadsEveryControllerAndActionThatFitsTheirTypes) {
    EXPECT_EQ(unpack(pack(Action{-1, -1}, {})).action, (Action{-1, -1}));
    EXPECT_EQ(unpack({{"c", 1}, {"a", 13}}).action, action::extension);
    // In turn: no controller, an action that is text, a controller above the int8 limit of 127,
    // and an action above the int16 limit of 32,767. Wider integer types are accepted, as above,
    // when the value fits.
    for (const Object& frame : {Object{{"a", int16_t{1}}}, Object{{"c", int8_t{0}}, {"a", "1"}},
                                Object{{"c", 200}, {"a", int16_t{1}}}, Object{{"c", 0}, {"a", 40'000}}})
        EXPECT_THROW(unpack(frame), ProtocolError);
}

TEST(Protocol, DigestsAPasswordWithTheToken) {
    EXPECT_EQ(passwordDigest("5cbc1c04a17f1e9135e72b21ea88ad6b", "secret"),
              "2038aec6aebc8d953a999328521635d5");
    EXPECT_EQ(passwordDigest("5cbc1c04a17f1e9135e72b21ea88ad6b", ""), "");
}

} // namespace
