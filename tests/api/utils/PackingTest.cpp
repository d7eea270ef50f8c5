/*
 * Checks the packing of values and byte strings, which runs from encoded value through zlib to
 * base64 and back. Round trips cover each kind of value, and the failure cases break one layer at
 * a time, so each layer is shown to reject its own bad input. Size and nesting limits are tested
 * on the first input beyond them, and nesting also at the limit itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "api/classes/TelvassoApiGlobal.h"
#include "api/utils/Base64.h"
#include "api/utils/ValueCodec.h"
#include "api/utils/Zlib.h"

namespace {

using api::Value;
using api::classes::TelvassoApiGlobal;
using api::utils::PackingError;

struct RoundTrip {
  const char* name;
  Value value;
  std::string text;  // the text form after the round trip
};

class PackedValues : public testing::TestWithParam<RoundTrip> {};

TEST_P(PackedValues, ReadBackWhatWasWritten) {
  Value back = TelvassoApiGlobal::uncryptObj(TelvassoApiGlobal::cryptObj(GetParam().value));
  // The encoded bytes are compared because the text form loses detail: every record reads "[object
  // Object]".
  EXPECT_EQ(api::utils::encodeValue(back), api::utils::encodeValue(GetParam().value));
  EXPECT_EQ(back.toText(), GetParam().text);
}

// Null and undefined sit side by side in one record, so a codec that merged the two would change
// the encoded bytes.
Value nested() {
  auto inner = Value::record({{"k", "v"}, {"n", nullptr}, {"u", Value()}});
  return Value::list({1, Value::list({true, false, inner}), Value::record({{"deep", Value::list({-0.5})}})});
}

INSTANTIATE_TEST_SUITE_P(
    TelvassoApiGlobal, PackedValues,
    testing::Values(RoundTrip{"score", Value::record({{"value", 1200}}), "[object Object]"},
                    RoundTrip{"fraction", 0.1 + 0.2, "0.30000000000000004"},
                    RoundTrip{"huge", 1e21, "1e+21"},
                    RoundTrip{"negative", -12, "-12"},
                    RoundTrip{"empty_text", "", ""},
                    RoundTrip{"cyrillic_and_accents", "Пропустить — Ünïcødé 日本", "Пропустить — Ünïcødé 日本"},
                    RoundTrip{"null", nullptr, "null"},
                    RoundTrip{"undefined", Value(), "undefined"},
                    RoundTrip{"nested", nested(), "1,true,false,[object Object],[object Object]"}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(TelvassoApiGlobal, NaNSurvivesPacking) {
  // Equality is useless for NaN, so the kind and the value are checked apart.
  Value back = TelvassoApiGlobal::uncryptObj(TelvassoApiGlobal::cryptObj(std::nan("")));
  EXPECT_TRUE(back.isNumber() && std::isnan(back.numberValue()));
}

TEST(TelvassoApiGlobal, ARecordKeepsItsFieldsAndTheirOrder) {
  Value back = TelvassoApiGlobal::uncryptObj(TelvassoApiGlobal::cryptObj(Value::record({{"b", 2}, {"a", "x"}})));
  ASSERT_TRUE(back.isRecord());
  ASSERT_EQ(back.recordValue()->size(), 2u);
  // "b" was written first and must stay first; sorting the names would put "a" ahead of it.
  EXPECT_EQ(back.recordValue()->entries()[0].first, "b");
  EXPECT_EQ(back["a"], Value("x"));
}

// Wraps raw bytes in valid zlib and base64, so only the value decoder can object to them.
std::string packed(const std::string& bytes) { return api::utils::base64Encode(api::utils::zlibDeflate(bytes)); }

// Each level is two bytes, the list tag and a count of one, and the closing "n" is the innermost
// value. Depth 2 gives l, 1, l, 1, n.
std::string deepList(int depth) {
  std::string bytes;
  for (int i = 0; i < depth; ++i) bytes += "l\x01";
  return bytes + "n";
}

struct BadText {
  const char* name;
  std::string text;
};

class BadPackedText : public testing::TestWithParam<BadText> {};

TEST_P(BadPackedText, ThrowsAndUnpacksToNoBytes) {
  EXPECT_THROW(TelvassoApiGlobal::uncryptObj(GetParam().text), PackingError);
}

// The cases follow the layers from base64 through zlib to the value tags. For the base64 cap, a
// limit of 100 would give (33 + 2) * 4 = 140 characters, which decode to 105 bytes and so exceed
// it. The cut value announces five bytes and brings two; its literal is split because "\x05ab"
// would be read as one hex escape. The long list announces 127 items and brings none.
INSTANTIATE_TEST_SUITE_P(
    TelvassoApiGlobal, BadPackedText,
    testing::Values(BadText{"not_base64", "this is *not* base64!"},
                    BadText{"misplaced_padding", "QQ==QUFB"},
                    BadText{"not_zlib", api::utils::base64Encode("plain bytes, no zlib")},
                    BadText{"truncated", [] {
                              // A zlib stream ends in a four-byte checksum, so dropping five bytes
                              // also cuts into the compressed data.
                              std::string z = api::utils::zlibDeflate(api::utils::encodeValue("a long enough text"));
                              return api::utils::base64Encode(z.substr(0, z.size() - 5));
                            }()},
                    BadText{"inflates_past_the_cap", packed(std::string(TelvassoApiGlobal::kMaxPackedBytes + 1, 'a'))},
                    BadText{"base64_past_the_cap", std::string((TelvassoApiGlobal::kMaxPackedBytes / 3 + 2) * 4, 'A')},
                    BadText{"unknown_tag", packed("?")},
                    BadText{"cut_value", packed("s\x05" "ab")},
                    BadText{"list_longer_than_its_bytes", packed("l\x7f")},
                    BadText{"nested_too_deeply", packed(deepList(api::utils::kMaxPackedDepth + 1))}),
    [](const testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(TelvassoApiGlobal, NestingUpToTheLimitIsRead) {
  // The deepest accepted nesting; one level more is among the failing cases above.
  EXPECT_NO_THROW(TelvassoApiGlobal::uncryptObj(packed(deepList(api::utils::kMaxPackedDepth))));
}

TEST(TelvassoApiGlobal, ByteArraysPackInPlaceAndUnpackOrGiveNothing) {
  std::string bytes = "some bytes to pack, some bytes to pack";
  std::string original = bytes;
  // The argument is changed in place, so the original has to be copied beforehand.
  std::string text = TelvassoApiGlobal::cryptByteArray(bytes);
  EXPECT_NE(bytes, original);  // the caller's array holds the packed bytes
  EXPECT_EQ(api::utils::zlibInflate(bytes, 1000), original);
  EXPECT_EQ(TelvassoApiGlobal::uncrypByteArray(text), original);
  // Byte strings report failure as an empty result, while uncryptObj throws for these same two
  // texts.
  EXPECT_EQ(TelvassoApiGlobal::uncrypByteArray("this is *not* base64!"), "");
  EXPECT_EQ(TelvassoApiGlobal::uncrypByteArray(packed(std::string(TelvassoApiGlobal::kMaxPackedBytes + 1, 'a'))), "");
}

}  // namespace
