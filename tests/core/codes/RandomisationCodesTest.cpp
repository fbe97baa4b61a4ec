/*
 * Tests drawRandomisationCodes and codeSeed. Every position gets a code: its list's prefix, then a
 * drawn part of the set length taken from kCodeAlphabet. The drawn part is unique in the whole
 * study and reproducible from the study seed, and a collision is drawn again. A bad prefix, or
 * more positions than half the codes of the chosen length, is refused with a catalogue message.
 * codesOf flattens the codes in list order and refusalOf returns the refusal; each one records a
 * test failure when the other outcome comes back.
 */
#include "core/codes/RandomisationCodes.h"

#include "CodeRecords.h"
#include "core/engine/TRandomGenerator.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

// Every code of the record in list order.
std::vector<std::string> codesOf(const GenerationRecord& record) {
    TRandomGenerator generator;
    const auto drawn = drawRandomisationCodes(record, generator);
    EXPECT_TRUE(std::holds_alternative<RandomisationCodes>(drawn));
    std::vector<std::string> codes;
    // On a refusal the list stays empty, so the callers' at() and size checks fail as well.
    if (const auto* made = std::get_if<RandomisationCodes>(&drawn)) {
        for (std::size_t l = 0; l < record.lists.size(); ++l) {
            for (std::size_t p = 0; p < record.lists[l].patientArms.size(); ++p)
                codes.push_back(made->code(l, p));
        }
    }
    return codes;
}

CatalogueMessage refusalOf(const GenerationRecord& record) {
    TRandomGenerator generator;
    const auto drawn = drawRandomisationCodes(record, generator);
    EXPECT_TRUE(std::holds_alternative<CatalogueMessage>(drawn));
    if (const auto* refused = std::get_if<CatalogueMessage>(&drawn))
        return *refused;
    // An empty message is returned when codes were drawn, and it equals none of the expected
    // refusals.
    return {};
}

TEST(RandomisationCodes, EveryDesignGetsUniqueCodesOfItsPrefixLengthAndAlphabet) {
    const struct {
        const char* name;
        GenerationRecord record;
        CodePrefix prefix;
        std::int32_t length;
        std::vector<std::string> listPrefixes; // per list
    } cases[] = {
        {"single, no prefix", test::singleListRecord(120), CodePrefix::None, 6, {""}},
        {"single, text", test::singleListRecord(120), CodePrefix::Text, 4, {"KN-"}},
        {"single, center number", test::singleListRecord(120), CodePrefix::CenterNumber, 6, {""}},
        {"per center, center number",
         test::perCenterRecord({8, 12, 5}),
         CodePrefix::CenterNumber,
         12,
         {"101-", "102-", "103-"}},
        {"per center, text", test::perCenterRecord({8, 12, 5}), CodePrefix::Text, 6, {"KN-", "KN-", "KN-"}},
        {"stratified, center number",
         test::stratifiedRecord(),
         CodePrefix::CenterNumber,
         5,
         {"101-", "101-", "102-", "102-"}},
    };
    // c is a copy because the table is const and its record is changed here.
    for (auto c : cases) {
        c.record.design.codePrefix = c.prefix;
        c.record.design.codePrefixText = "KN";
        c.record.design.codeLength = c.length;
        const auto codes = codesOf(c.record);
        std::set<std::string> drawnParts;
        std::size_t index = 0;
        for (std::size_t l = 0; l < c.record.lists.size(); ++l) {
            for (std::size_t p = 0; p < c.record.lists[l].patientArms.size(); ++p, ++index) {
                const std::string& code = codes.at(index);
                const std::string& prefix = c.listPrefixes[l];
                ASSERT_TRUE(code.starts_with(prefix)) << c.name << ": " << code;
                const std::string drawn = code.substr(prefix.size());
                EXPECT_EQ(drawn.size(), static_cast<std::size_t>(c.length)) << c.name << ": " << code;
                EXPECT_EQ(drawn.find_first_not_of(kCodeAlphabet), std::string::npos)
                    << c.name << ": " << code;
                // Prefixes are left out, so uniqueness is checked on the drawn characters even
                // across lists whose prefixes differ.
                drawnParts.insert(drawn);
            }
        }
        EXPECT_EQ(index, codes.size()) << c.name;
        // The drawn characters alone are unique in the study, whatever the prefixes.
        EXPECT_EQ(drawnParts.size(), codes.size()) << c.name;
    }
}

// The alphabet has 25 characters, none of the listed look-alike digits and letters, and none
// twice.
TEST(RandomisationCodes, TheAlphabetHoldsNoEasilyConfusedCharacter) {
    EXPECT_EQ(kCodeAlphabet.size(), 25u);
    EXPECT_EQ(kCodeAlphabet.find_first_of("0O1IL2Z5S8B"), std::string::npos);
    EXPECT_EQ(std::set<char>(kCodeAlphabet.begin(), kCodeAlphabet.end()).size(), kCodeAlphabet.size());
}

// Drawing twice for the same record gives equal codes, those codes match the golden ones, and
// changing only the study seed from 17 to 18 changes them.
TEST(RandomisationCodes, TheSameRecordGivesTheSameCodesAndTheseGoldenOnes) {
    GenerationRecord record = test::perCenterRecord({3, 2});
    record.design.codePrefix = CodePrefix::CenterNumber;
    const auto codes = codesOf(record);
    EXPECT_EQ(codes, codesOf(record));
    EXPECT_EQ(codes, (std::vector<std::string>{"101-ARY6UE", "101-P4NV4P", "101-TFYRWC", "102-FPTCGY",
                                               "102-MYRRE7"}));
    // Another study seed gives other codes.
    record.studySeed = 18;
    EXPECT_NE(codesOf(record), codes);
}

TEST(RandomisationCodes, TheCodeSeedIsAStudySeedButNeverTheStudysOwn) {
    // The inputs run from 0 to 2147483647. Each code seed must be non-negative and must differ
    // from its study seed, and the golden value fixes the mapping for seed 17.
    for (const std::int32_t seed : {0, 1, 17, 0x4B656C76, 1073741824, 2147483647}) {
        EXPECT_NE(codeSeed(seed), seed) << seed;
        EXPECT_GE(codeSeed(seed), 0) << seed;
    }
    EXPECT_EQ(codeSeed(17), 0x4B656C67);
}

// At length 4, 195312 positions is the largest count accepted; one more is refused in the test
// below. The values are compared as numbers, so any repeat among them would shrink the set.
TEST(RandomisationCodes, ACollisionIsRedrawnUntilTheSmallestSpaceIsHalfFull) {
    // 25^4 / 2 = 195312 positions fill half the codes of length 4: many draws collide.
    GenerationRecord record = test::singleListRecord(195312);
    record.design.codeLength = 4;
    TRandomGenerator generator;
    const auto drawn = drawRandomisationCodes(record, generator);
    ASSERT_TRUE(std::holds_alternative<RandomisationCodes>(drawn));
    const auto& values = std::get<RandomisationCodes>(drawn).values();
    EXPECT_EQ(std::set<std::uint64_t>(values.begin(), values.end()).size(), values.size());
}

// One million positions over three centers at the default length. Sorting puts equal values side
// by side, so adjacent_find finds a repeat without building a set of a million entries.
TEST(RandomisationCodes, AMillionPositionsGetUniqueCodes) {
    const GenerationRecord record = test::perCenterRecord({400000, 350000, 250000});
    TRandomGenerator generator;
    const auto drawn = drawRandomisationCodes(record, generator);
    ASSERT_TRUE(std::holds_alternative<RandomisationCodes>(drawn));
    auto values = std::get<RandomisationCodes>(drawn).values();
    ASSERT_EQ(values.size(), 1000000u);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
}

// An empty prefix text, one of 13 characters, one with a blank and one with a non-ASCII byte are
// each refused with MessageCodePrefix and an empty argument. At length 4, 195313 positions gets
// MessageCodeLength with "5" as the length to use.
TEST(RandomisationCodes, ABadPrefixOrTooShortCodesAreRefused) {
    const struct {
        const char* name;
        CodePrefix prefix;
        std::string text;
        std::int32_t patients;
        std::int32_t length;
        CatalogueMessage expected;
    } cases[] = {
        {"empty text", CodePrefix::Text, "", 10, 6, {"MessageCodePrefix", ""}},
        {"13 characters", CodePrefix::Text, "ABCDEFGHIJKLM", 10, 6, {"MessageCodePrefix", ""}},
        {"a blank", CodePrefix::Text, "K N", 10, 6, {"MessageCodePrefix", ""}},
        {"an umlaut", CodePrefix::Text, "K\xc4", 10, 6, {"MessageCodePrefix", ""}},
        {"one past half of length 4", CodePrefix::None, "", 195313, 4, {"MessageCodeLength", "5"}},
    };
    for (const auto& c : cases) {
        GenerationRecord record = test::singleListRecord(c.patients);
        record.design.codePrefix = c.prefix;
        record.design.codePrefixText = c.text;
        record.design.codeLength = c.length;
        EXPECT_EQ(refusalOf(record), c.expected) << c.name;
    }
}

} // namespace
} // namespace kelvaron
