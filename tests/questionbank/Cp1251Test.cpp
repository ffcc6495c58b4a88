// The code page 1251 conversion both ways, and what it cannot hold.
#include "CaseName.h"
#include "Cp1251.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

// 0x98 included: the code page leaves it empty, and it must still come back.
TEST(Cp1251, EveryByteSurvivesARoundTripAsADistinctCharacter)
{
    std::set<std::string> seen;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string original(1, static_cast<char>(byte));
        const std::string utf8 = qb::decodeCp1251(original);
        EXPECT_TRUE(seen.insert(utf8).second) << "byte " << byte << " shares its character";
        EXPECT_EQ(qb::encodeCp1251(utf8), original) << "byte " << byte;
        EXPECT_TRUE(qb::fitsCp1251(utf8)) << "byte " << byte;
    }
}

struct KnownByte {
    unsigned char byte;
    const char* utf8;
};

void PrintTo(const KnownByte& k, std::ostream* out) { *out << "byte " << int(k.byte) << " is " << k.utf8; }

class Cp1251KnownBytes : public testing::TestWithParam<KnownByte> {};

TEST_P(Cp1251KnownBytes, DecodesToTheCharacterOfTheCodePage)
{
    const auto [byte, utf8] = GetParam();
    EXPECT_EQ(qb::decodeCp1251(std::string(1, static_cast<char>(byte))), utf8);
}

INSTANTIATE_TEST_SUITE_P(Samples, Cp1251KnownBytes, testing::Values(
    KnownByte{0x41, "A"},
    KnownByte{0x80, "Ђ"},
    KnownByte{0x88, "€"},
    KnownByte{0x96, "–"},
    KnownByte{0xA0, "\u00A0"},
    KnownByte{0xA8, "Ё"},
    KnownByte{0xB8, "ё"},
    KnownByte{0xB9, "№"},
    KnownByte{0xBF, "ї"},
    KnownByte{0xC0, "А"},
    KnownByte{0xDF, "Я"},
    KnownByte{0xE0, "а"},
    KnownByte{0xFF, "я"},
    KnownByte{0x98, "\u0098"}));

TEST(Cp1251, EncodesCyrillicTextByteForByte)
{
    EXPECT_EQ(qb::encodeCp1251("Ёлка №1, ёж"), "\xA8\xEB\xEA\xE0 \xB9" "1, \xB8\xE6");
}

struct Replaced {
    const char* name;
    std::string utf8;
    std::string cp1251;
};

// By name: the default print of the strings' bytes shows their pointers, which
// would give the test a new name at every build.
void PrintTo(const Replaced& c, std::ostream* out)
{
    *out << c.name;
}

class Cp1251Replacement : public testing::TestWithParam<Replaced> {};

// One character that the code page cannot hold, or one broken sequence,
// becomes exactly one '?'.
TEST_P(Cp1251Replacement, BecomesAQuestionMark)
{
    const auto& c = GetParam();
    EXPECT_EQ(qb::encodeCp1251(c.utf8), c.cp1251);
    EXPECT_FALSE(qb::fitsCp1251(c.utf8));
}

INSTANTIATE_TEST_SUITE_P(Cases, Cp1251Replacement, testing::Values(
    Replaced{"LatinUmlaut", "Bär", "B?r"},
    Replaced{"Cjk", "да日本", "\xE4\xE0??"},
    Replaced{"OutsideBmp", "a\xF0\x9F\x98\x80" "b", "a?b"},
    Replaced{"ReplacementCharacter", "\uFFFD", "?"},
    Replaced{"StrayContinuation", "\x80z", "?z"},
    Replaced{"TruncatedSequence", "\xE2\x82z", "?z"},
    Replaced{"TruncatedAtEnd", "z\xD0", "z?"},
    Replaced{"Overlong", "\xC0\xAF", "??"},
    Replaced{"Surrogate", "\xED\xA0\x80", "???"},
    Replaced{"AboveUnicode", "\xF4\x90\x80\x80", "????"},
    Replaced{"InvalidLead", "\xFF", "?"}),
    testcases::ByName());

TEST(Cp1251, EmptyTextFits)
{
    EXPECT_TRUE(qb::fitsCp1251(""));
    EXPECT_EQ(qb::encodeCp1251(""), "");
    EXPECT_EQ(qb::decodeCp1251(""), "");
}

} // namespace
