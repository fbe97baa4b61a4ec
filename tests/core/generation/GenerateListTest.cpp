/*
 * Checks list generation through the model fixture. Each test fills model.design, leaves the
 * design page through twoArms, presses start with BitBtnStartClick, and compares model.listText
 * and the prompter's messages. ListSession holds the shared steps; PerCenterSession adds a center
 * setup for per-center lists. Because sessions are plain objects, a test can build more of them to
 * compare lists made from different designs.
 */
#include "support/ModelFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kelvaron {
namespace {

using test::ansi;

struct ListSession : test::ModelFixture {
    // Two arms A and B of ratio 1, as the design page leaves them.
    // Leaves the design page; false when it sends the user back (more arms than patients).
    bool twoArms(const std::string& patients) {
        // The arm descriptions are set after the exit call, and the result is returned only then,
        // so even a refused exit leaves arms 1 and 2 named A and B.
        auto& design = model.design;
        design.patientCount = patients;
        design.armCount = "2";
        const bool left = model.TabSheetDesignExit();
        design.arms.at(1).description = "A";
        design.arms.at(2).description = "B";
        return left;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::size_t start = 0;
        const std::string text = model.listText.all();
        // Splits at each line feed. Text after the last line feed is not collected, and the check
        // below reports it. An empty text gives no lines and passes.
        for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            result.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_EQ(start, text.size()) << "the text ends with a line feed";
        return result;
    }
};
// Combines the gtest base with ListSession, so TEST_F bodies reach model and prompter directly.
struct GenerateList : ::testing::Test, ListSession {};

TEST_F(GenerateList, TheExampleListOfStudieX) {
    model.design.studyName = "Studie X";
    model.design.seed = "17";
    model.design.fixedBlockSize = "2";
    ASSERT_TRUE(twoArms("4"));
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    // Four patients in fixed blocks of 2 give two blocks, each followed by the separator, after
    // the title and "Seed: (17)" lines.
    EXPECT_EQ(model.listText.all(), "Studie X\nSeed: (17)\n1\t2\tB\n2\t1\tA\n------- Block ------\n"
                                    "3\t2\tB\n4\t1\tA\n------- Block ------\n");
    EXPECT_TRUE(prompter.shown.empty());
    // An unchanged design gives the same bytes again.
    const auto first = model.listText.all();
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_EQ(model.listText.all(), first);
}

TEST_F(GenerateList, ListOptionsOffAndAnEmptyTitle) {
    model.design.seed = "17";
    model.design.fixedBlockSize = "2";
    // With both options false, the seed line stays as an empty line and no separator follows the
    // blocks. The first empty line is the empty study name.
    model.options = {false, false};
    ASSERT_TRUE(twoArms("4"));
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_EQ(model.listText.all(), "\n\n1\t2\tB\n2\t1\tA\n3\t2\tB\n4\t1\tA\n");
}

TEST_F(GenerateList, SeedTextsAreUsedByTheirMagnitude) {
    model.design.fixedBlockSize = "2";
    ASSERT_TRUE(twoArms("4"));
    model.design.seed = "-17";
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto negative = lines();
    // "-17" is printed as 17, and the whole list equals that of "17".
    EXPECT_EQ(negative[1], "Seed: (17)");
    model.design.seed = "17";
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_EQ(lines(), negative);
    // Seed 0 runs as seed 1 but is printed as 0.
    model.design.seed = "0";
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto zero = lines();
    model.design.seed = "1";
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    auto one = lines();
    EXPECT_EQ(zero[1], "Seed: (0)");
    // Seed 0 and seed 1 lists match once the printed seed line is made equal.
    one[1] = "Seed: (0)";
    EXPECT_EQ(zero, one);
}

TEST_F(GenerateList, NoPatientsGiveTitleAndSeedOnly) {
    model.design.seed = "5";
    model.design.studyName = "Leer";
    // Zero patients is fewer than the two arms, so the design page refuses to leave and shows
    // MessageArmPatientCount.
    EXPECT_FALSE(twoArms("0"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{message("MessageArmPatientCount")}));
    prompter.shown.clear();
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    // Generation still runs and writes only the title and seed lines.
    EXPECT_EQ(model.listText.all(), "Leer\nSeed: (5)\n");
    // The generation's own check warns about the arm count but does not stop.
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{message("MessageArmPatientCount")}));
}

TEST_F(GenerateList, NumbersAreWrittenInFullAndEveryListEndsWithASeparator) {
    model.design.seed = "99";
    model.design.fixedBlockSize = "4";
    ASSERT_TRUE(twoArms("12"));
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto all = lines();
    // Twelve patients in blocks of 4: the last line is a separator, and counting back, lines -4
    // and -5 are patients 10 and 9 in full decimal.
    EXPECT_EQ(all.back(), "------- Block ------");
    EXPECT_EQ(all[all.size() - 4].substr(0, 3), "10\t");
    EXPECT_EQ(all[all.size() - 5].substr(0, 2), "9\t");
}

TEST_F(GenerateList, AListTextBeyondAGigabyteIsRefusedBeforeItIsWritten) {
    model.design.studyName = "Lang";
    model.design.seed = "1";
    model.design.fixedBlockSize = "2";
    ASSERT_TRUE(twoArms("1000000"));
    model.design.arms.at(1).description = std::string(1100, 'A');
    prompter.shown.clear();
    // The generation stops, the list text keeps only the title line, one message is shown, and the
    // active page is the arms page.
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Stopped);
    EXPECT_EQ(model.listText.all(), "Lang\n");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{message("MessageListTextTooLarge")}));
    EXPECT_EQ(model.activePage(), Page::Arme);
}

struct PerCenterSession : ListSession {
    // Turns on per-center lists with one center per entry of sizes, calls CheckBoxZentrenClick
    // before twoArms, names center c "Klinik c" and gives it its planned size, then clears earlier
    // prompts. The ASSERT inside returns only from this helper.
    void centers(std::initializer_list<const char*> sizes, const std::string& seed = "12345") {
        auto& design = model.design;
        design.seed = seed;
        design.perCenterLists = true;
        design.centerCount = std::to_string(sizes.size());
        design.fixedBlockSize = "2";
        model.CheckBoxZentrenClick();
        // 120 patients for the study as a whole, whatever the center sizes are.
        ASSERT_TRUE(twoArms("120"));
        std::int32_t c = 1;
        for (const char* size : sizes) {
            design.centers.at(c).description = "Klinik " + std::to_string(c);
            design.centers.at(c++).plannedSize = size;
        }
        prompter.shown.clear();
    }
};
struct PerCenter : ::testing::Test, PerCenterSession {};

TEST_F(PerCenter, CenterSeedsComeFromTheStudySeedWhateverTheCenterCount) {
    centers({"4", "4", "4"});
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    // Each center of 4 gives a heading, four lines and two separators, which is 7 lines. After the
    // empty title line that is 1 + 3×7 = 22 lines, with headings at 1, 8 and 15.
    const auto three = lines();
    EXPECT_EQ(three[0], "");
    EXPECT_EQ(three[1], "Zentrum 1\tKlinik 1 - Seed: (1982386304)");
    EXPECT_EQ(three[8], "Zentrum 2\tKlinik 2 - Seed: (715426880)");
    EXPECT_EQ(three[15], "Zentrum 3\tKlinik 3 - Seed: (424962144)");
    EXPECT_EQ(three.size(), 22u);

    PerCenterSession one;
    one.centers({"4"});
    ASSERT_EQ(one.model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto single = one.lines();
    // A single-center design gives exactly the first 8 lines, so center 1's seed and list do not
    // depend on the center count.
    EXPECT_EQ(std::vector<std::string>(three.begin(), three.begin() + 8), single);
}

TEST_F(PerCenter, WithoutSeedsTheHeadingEndsAfterTheDescription) {
    centers({"2"});
    model.options.printSeed = false;
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    // With printSeed off, the heading is only the center number, a tab and the description.
    EXPECT_EQ(lines()[1], "Zentrum 1\tKlinik 1");
}

TEST_F(PerCenter, SeedTwoToTheThirtyFirstMinusOneGivesCenterSeedZeroThatRunsAsSeedOne) {
    centers({"4"}, "2147483647");
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto degenerate = lines();
    // Study seed 2147483647 gives center seed 0, printed as 0.
    EXPECT_EQ(degenerate[1], "Zentrum 1\tKlinik 1 - Seed: (0)");

    ListSession single;
    single.model.design.seed = "1";
    single.model.design.fixedBlockSize = "2";
    ASSERT_TRUE(single.twoArms("4"));
    ASSERT_EQ(single.model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto seedOne = single.lines();
    // From index 2 on, the center's lines equal a single list made with seed 1. Both have two
    // lines before the patients: empty title and heading, or title and seed.
    EXPECT_EQ(std::vector<std::string>(degenerate.begin() + 2, degenerate.end()),
              std::vector<std::string>(seedOne.begin() + 2, seedOne.end()));
}

TEST_F(PerCenter, ACenterCountOfZeroIsAnInternalError) {
    centers({"4"});
    model.design.centerCount = "0";
    // The count is changed after setup. The generation stops with an empty list text and "Internal
    // Error #61".
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Stopped);
    EXPECT_EQ(model.listText.all(), "");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Internal Error #61"}));
}

TEST_F(PerCenter, AFailedCenterPlanKeepsItsHeadingAndTheNextCenterFollows) {
    centers({"10", "4"});
    model.design.blockMode = BlockMode::Variable;
    model.design.minBlockSize = "4";
    model.design.maxBlockSize = "5";
    // Declines every prompt, so generation continues after center 1's plan fails.
    prompter.answers = {false, false, false, false};
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto all = lines();
    EXPECT_EQ(all[1].substr(0, 10), "Zentrum 1\t");
    // Center 2's heading directly follows center 1's, so the failed center has no lines. The last
    // message is MessageBlockRestictions.
    EXPECT_EQ(all[2].substr(0, 10), "Zentrum 2\t");
    EXPECT_EQ(prompter.texts().back(), message("MessageBlockRestictions"));
}

// A planned size of 0 or less goes through when the user declines to cancel: the center keeps its heading
// and has no patient line, whatever the size (the smallest 32-bit value included), and the next center's
// list follows unchanged.
TEST_F(PerCenter, ACenterOfNoOrNegativelyManyPatientsHasItsHeadingAndNoLines) {
    PerCenterSession reference;
    // A reference design with two centers of 4 and variable blocks of 2 to 4, whose center 2 part
    // each variant must reproduce.
    reference.centers({"4", "4"});
    reference.model.design.blockMode = BlockMode::Variable;
    reference.model.design.minBlockSize = "2";
    reference.model.design.maxBlockSize = "4";
    ASSERT_EQ(reference.model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto expected = reference.lines();
    const auto secondCenter = std::find_if(expected.begin(), expected.end(), [](const std::string& line) {
        return line.starts_with("Zentrum 2\t");
    });
    ASSERT_NE(secondCenter, expected.end());

    for (const char* size : {"0", "-1", "-6", "-2147483648"}) {
        PerCenterSession session;
        session.centers({size, "4"});
        session.model.design.blockMode = BlockMode::Variable;
        session.model.design.minBlockSize = "2";
        session.model.design.maxBlockSize = "4";
        // Eight refusals, enough to decline each prompt of this run.
        session.prompter.answers = std::deque<bool>(8, false);
        ASSERT_EQ(session.model.BitBtnStartClick(), GenerationOutcome::Generated) << size;
        const auto all = session.lines();
        ASSERT_GE(all.size(), 3u) << size;
        // Center 1's heading, seed included, equals the reference's for every planned size tried.
        EXPECT_EQ(all[1], expected[1]) << size;
        // Everything after center 1's heading must be the reference list from "Zentrum 2" on, so
        // center 1 has no lines.
        EXPECT_EQ(std::vector<std::string>(all.begin() + 2, all.end()),
                  std::vector<std::string>(secondCenter, expected.end()))
            << size;
    }
}

// The design page refuses a patient count below the arm count, but a count changed afterwards reaches
// the generation: a single list of negatively many patients has title and seed and no line.
TEST_F(GenerateList, ANegativePatientCountAfterTheDesignPageGivesNoLines) {
    model.design.studyName = "S";
    model.design.seed = "17";
    model.design.fixedBlockSize = "2";
    ASSERT_TRUE(twoArms("4"));
    // The count is changed after leaving the design page, so the page's check never sees it.
    model.design.patientCount = "-4";
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_EQ(model.listText.all(), "S\nSeed: (17)\n");
}

TEST_F(GenerateList, AFailedSinglePlanLeavesTitleAndSeed) {
    model.design.studyName = "S";
    model.design.seed = "3";
    model.design.blockMode = BlockMode::Variable;
    model.design.minBlockSize = "4";
    model.design.maxBlockSize = "5";
    ASSERT_TRUE(twoArms("10"));
    prompter.shown.clear();
    // Min 4 and max 5 with ten patients fail the single plan. Generation stops, keeps the title
    // and seed lines, and shows MessageBlockRestictions once.
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Stopped);
    EXPECT_EQ(model.listText.all(), "S\nSeed: (3)\n");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{message("MessageBlockRestictions")}));
}

} // namespace
} // namespace kelvaron
