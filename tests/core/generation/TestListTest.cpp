// "Testliste erzeugen": the test list's seed, its mark and its difference from the real list.
#include "core/codes/RandomisationCodes.h"
#include "core/generation/TestSeed.h"
#include "support/ModelFixture.h"

#include <gtest/gtest.h>
#include <variant>

namespace kelvaron {
namespace {

using test::ansi;

// Ten study seeds, including 0 and both ends of the int32 range, are each tried with every
// candidate number. A candidate must be non-negative and must equal neither the seed nor its codes
// seed. Only candidates next to each other are checked for being different.
TEST(TestSeedCandidate, NeverTheStudySeedNorTheCodesSeedAndAlwaysAValidSeed) {
    for (const std::int32_t seed :
         {0, 1, 17, 12345, 0x54455354, 0x54455355, 0x2B16100A, 2147483646, 2147483647, -2147483647 - 1}) {
        for (std::int32_t k = 1; k <= kTestSeedCandidates; ++k) {
            const std::int32_t candidate = testSeedCandidate(seed, k);
            EXPECT_NE(candidate, seed) << seed << " " << k;
            EXPECT_NE(candidate, codeSeed(seed)) << seed << " " << k;
            EXPECT_GE(candidate, 0) << seed << " " << k;
            if (k > 1) {
                EXPECT_NE(candidate, testSeedCandidate(seed, k - 1)) << seed << " " << k;
            }
        }
    }
    // The documented example.
    EXPECT_EQ(testSeedCandidate(17, 1), 0x54455345);
    EXPECT_EQ(testSeedCandidate(17, 2), 0x54455344);
}

// Kept apart from ::testing::Test so that a test can create fresh sessions of its own, as the
// two-list test does once per seed.
struct TestListSession : test::ModelFixture {
    // A single list for two arms A and B of ratio 1 with fixed blocks, as the design page leaves it.
    void design(const std::string& patients, const std::string& blockSize, const std::string& seed) {
        model.design.studyName = "Studie X";
        model.design.seed = seed;
        model.design.fixedBlockSize = blockSize;
        model.design.patientCount = patients;
        model.design.armCount = "2";
        ASSERT_TRUE(model.TabSheetDesignExit());
        model.design.arms.at(1).description = "A";
        model.design.arms.at(2).description = "B";
        // Cleared so that a test sees only the messages its generations show.
        prompter.shown.clear();
    }
    struct Generated {
        std::string text;
        GenerationRecord record;
    };
    // The record is returned by copy, with an empty record if nothing was generated, so a later
    // generation cannot change it.
    Generated generate(bool testList) {
        model.options.testList = testList;
        EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
        return {model.listText.all(), model.generation().value_or(GenerationRecord{})};
    }
    // Concatenates all lists' arms in list order, so whole allocations can be compared.
    static std::vector<std::int32_t> allArms(const GenerationRecord& record) {
        std::vector<std::int32_t> arms;
        for (const auto& list : record.lists)
            arms.insert(arms.end(), list.patientArms.begin(), list.patientArms.end());
        return arms;
    }
};
struct TestList : ::testing::Test, TestListSession {};

// The study seed stays 17 while the lists are drawn from the test seed. The header is cut after
// its second line: the mark, the title and then the seed line. The real header "Studie X\nSeed:
// (17)\n" is exactly 8 + 1 + 10 + 1 = 20 characters.
TEST_F(TestList, TheTitleCarriesTheMarkAndTheSeedLineTheTestSeed) {
    design("4", "2", "17");
    const auto real = generate(false);
    const auto test = generate(true);
    const std::string mark = ansi("TEST – nicht zur Randomisierung von Patienten");
    ASSERT_TRUE(test.record.test.has_value());
    const std::int32_t seed = test.record.test->seed;
    EXPECT_NE(seed, 17);
    EXPECT_EQ(test.record.studySeed, 17);
    EXPECT_EQ(listsSeed(test.record), seed);
    EXPECT_EQ(test.record.test->mark, mark);
    EXPECT_FALSE(test.record.test->likeRealList);
    EXPECT_EQ(test.text.substr(0, test.text.find('\n', test.text.find('\n') + 1) + 1),
              mark + ": Studie X\nSeed: (" + std::to_string(seed) + ")\n");
    EXPECT_EQ(generationTitle(test.record), mark + ": Studie X");
    EXPECT_NE(allArms(test.record), allArms(real.record));
    EXPECT_TRUE(prompter.shown.empty());
    // The real list is as it always was and carries no mark.
    EXPECT_FALSE(real.record.test.has_value());
    EXPECT_EQ(real.text.substr(0, 20), "Studie X\nSeed: (17)\n");
    EXPECT_EQ(generationTitle(real.record), "Studie X");
    // A test list is reproducible.
    EXPECT_EQ(generate(true).text, test.text);
}

// With no study name, the first line is the mark alone, without ": ".
TEST_F(TestList, AnEmptyTitleGivesTheMarkAlone) {
    design("4", "2", "17");
    model.design.studyName.clear();
    const auto test = generate(true);
    EXPECT_EQ(test.text.substr(0, test.text.find('\n')),
              ansi("TEST – nicht zur Randomisierung von Patienten"));
}

// Two patients in one block of two admit two lists only: for every seed the test list is the other one.
TEST_F(TestList, EvenADesignOfTwoListsGetsTheOtherList) {
    // A fresh session per seed keeps no state between seeds; 0 and the int32 extremes are among
    // them.
    for (const char* seed : {"1", "2", "3", "17", "100", "12345", "2147483647", "-2147483648", "0"}) {
        TestListSession session;
        session.design("2", "2", seed);
        const auto real = session.generate(false);
        const auto test = session.generate(true);
        EXPECT_NE(allArms(test.record), allArms(real.record)) << seed;
        ASSERT_TRUE(test.record.test.has_value());
        EXPECT_FALSE(test.record.test->likeRealList) << seed;
        // Comparing the test seed with itself must report the same allocation.
        EXPECT_TRUE(sameAllocation(session.model.design, session.model.working(), test.record.test->seed,
                                   test.record.test->seed));
    }
}

// With only one possible allocation, the first candidate is kept, the record says it equals the
// real list, and exactly one message tells so.
TEST_F(TestList, ADesignOfOneListOnlyTakesTheFirstCandidateAndSaysSo) {
    // Arm B with ratio 0: every patient gets arm A, whatever the seed.
    design("4", "2", "17");
    model.design.arms.at(2).ratio = "0";
    const auto test = generate(true);
    ASSERT_TRUE(test.record.test.has_value());
    EXPECT_TRUE(test.record.test->likeRealList);
    EXPECT_EQ(test.record.test->seed, testSeedCandidate(17, 1));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{message("MessageTestListLikeReal")}));
}

// For per-center lists, each center's seed is derived from the test seed instead of from 12345.
// The real first center's seed is fixed at 1982386304. The text goes straight from the marked
// title to the first center header.
TEST_F(TestList, PerCenterListsDrawTheirSeedsFromTheTestSeed) {
    design("8", "2", "12345");
    model.design.perCenterLists = true;
    model.design.centerCount = "2";
    model.CheckBoxZentrenClick();
    ASSERT_TRUE(model.TabSheetDesignExit());
    for (std::int32_t c = 1; c <= 2; ++c) {
        model.design.centers.at(c).number = std::to_string(100 + c);
        model.design.centers.at(c).plannedSize = "4";
    }
    const auto real = generate(false);
    const auto test = generate(true);
    ASSERT_EQ(test.record.lists.size(), 2u);
    EXPECT_EQ(real.record.lists[0].seed, 1982386304);
    for (std::size_t l = 0; l < 2; ++l)
        EXPECT_NE(test.record.lists[l].seed, real.record.lists[l].seed) << l;
    EXPECT_NE(allArms(test.record), allArms(real.record));
    EXPECT_EQ(test.text.find(ansi("TEST – nicht zur Randomisierung von Patienten: Studie X\nZentrum 101")),
              0u);
}

TEST_F(TestList, TheCodesOfATestListAreMarkedAndDrawnFromItsOwnSeed) {
    design("4", "2", "17");
    model.design.randomisationCodes = true;
    const auto real = generate(false);
    const auto test = generate(true);
    // std::get throws if the draw returned its other alternative, which fails the test.
    auto realCodes = std::get<RandomisationCodes>(drawRandomisationCodes(real.record, generator));
    auto testCodes = std::get<RandomisationCodes>(drawRandomisationCodes(test.record, generator));
    for (std::size_t p = 0; p < 4; ++p) {
        // Only list 0 is checked, with its 4 patients. Every test code starts "TEST-" and no real
        // code does.
        EXPECT_EQ(testCodes.code(0, p).substr(0, 5), "TEST-") << p;
        EXPECT_NE(realCodes.code(0, p).substr(0, 5), "TEST-") << p;
    }
    EXPECT_NE(testCodes.values(), realCodes.values());
}

} // namespace
} // namespace kelvaron
