/*
 * Tests CheckGeneration and CheckGenerationLimits, which decide whether a study design may be
 * generated. CheckRun stands in for the design page: it stores the arm and patient counts in the
 * working values, then runs both checks against a FakePrompter that answers questions from a
 * queue, and keeps the page the checks ask to activate. Each Case names a design, the answers,
 * whether generation proceeds, the messages shown in order with their kind, and the page left
 * active. Two further tests read the working values the checks fill in and the per-center size
 * check.
 */
#include "core/design/GenerationChecks.h"

#include "core/i18n/FormLang.h"
#include "support/FakePrompter.h"
#include "support/TestText.h"

#include <functional>
#include <gtest/gtest.h>

namespace kelvaron {
namespace {

using Kind = test::ShownMessage::Kind;
using test::ansi;

// A design as the design page leaves it: arms with their ratios, seed 17, fixed blocks of 12.
TStudyDesign designWith(std::vector<std::string> ratios, const std::string& patients) {
    // Ratios are kept as strings, so cases can pass non-numbers. The arm count text and the number
    // of arm entries both come from the ratio count, and the block settings stay at their defaults
    // unless the fixedBlocks or variableBlocks helpers set them.
    TStudyDesign design;
    design.seed = "17";
    design.patientCount = patients;
    design.armCount = std::to_string(ratios.size());
    design.arms.setLength(static_cast<std::int32_t>(ratios.size()));
    for (std::size_t k = 0; k < ratios.size(); ++k)
        design.arms.at(static_cast<std::int32_t>(k + 1)).ratio = ratios[k];
    return design;
}

struct CheckRun {
    test::FakePrompter prompter;
    FormTable formLang = makeFormLang();
    Messages messages{formLang, prompter};
    CheckedDesign checked;
    WorkingValues& working = checked.working;
    Page page = Page::Liste;

    // The given answers replace the prompter's queue.
    bool check(const TStudyDesign& design, std::deque<bool> answers = {}) {
        prompter.answers = std::move(answers);
        // The design page has stored the arm and patient counts before any generation.
        working.armCount = design.arms.length();
        // std::stoi throws on text without a number, so every case gives a numeric patient count.
        working.patientCount = std::stoi(design.patientCount);
        const GenerationCheckContext context{design, messages};
        // The page from an earlier call is cleared. If the checks ask for none, the page keeps its
        // previous value, which starts as Liste.
        checked.pageToActivate.reset();
        // With &&, the limits are checked only when CheckGeneration lets generation proceed.
        const bool proceeds = CheckGeneration(context, checked) && CheckGenerationLimits(context, checked);
        page = checked.pageToActivate.value_or(page);
        return proceeds;
    }
    // Looks up a catalogue key's caption in the form table, so expected messages can be compared
    // with what the prompter received.
    std::string text(std::string_view key) const { return formLang.captionOf(key); }
};

struct Case {
    const char* name;
    std::function<TStudyDesign()> design;
    std::deque<bool> answers;
    bool proceeds;
    std::vector<std::pair<Kind, std::string>> shown; // texts: catalogue key, or "=" + literal text
    Page page;
};

std::vector<Case> cases() {
    // Both helpers return lambdas that capture by value, so each test builds its own fresh design.
    auto fixedBlocks = [](std::vector<std::string> ratios, std::string patients, std::string block) {
        return [=] {
            auto design = designWith(ratios, patients);
            design.fixedBlockSize = block;
            return design;
        };
    };
    auto variableBlocks = [](std::vector<std::string> ratios, std::string patients, std::string min,
                             std::string max) {
        return [=] {
            auto design = designWith(ratios, patients);
            design.blockMode = BlockMode::Variable;
            design.minBlockSize = min;
            design.maxBlockSize = max;
            return design;
        };
    };
    // Three equal arms and 120 patients in blocks of 12 proceed. With 121 patients, which 3 arms
    // do not divide, a question is asked. Answering "no" goes on to the block check, where 121
    // leaves 1 over blocks of 12 and a box stops generation on the block page. Answering "yes"
    // cancels on the arms page.
    const std::string armSample = "MessageArmCountSampleSize";
    // Ratios 2:1:1 sum to 4. A block of 6 is no multiple of 4, so a question is asked, and "no"
    // lets generation go on. A block of 16 leaves 8 of the 120 patients over, which is a box on
    // the block page.
    const std::string blockPatients = "MessageBlockSizePatientCount";
    return {
        {"ThreeEqualArmsFitTheDefaultDesign",
         fixedBlocks({"1", "1", "1"}, "120", "12"),
         {},
         true,
         {},
         Page::Liste},
        {"OneMorePatientAsksThenStopsAtTheBlockSize",
         fixedBlocks({"1", "1", "1"}, "121", "12"),
         {false},
         false,
         {{Kind::Question, armSample}, {Kind::Box, blockPatients}},
         Page::Block},
        {"YesToTheQuestionCancelsOnTheArmsPage",
         fixedBlocks({"1", "1", "1"}, "121", "12"),
         {true},
         false,
         {{Kind::Question, armSample}},
         Page::Arme},
        {"UnequalRatiosNotDividingTheBlockAskAndMayGoOn",
         fixedBlocks({"2", "1", "1"}, "120", "6"),
         {false},
         true,
         {{Kind::Question, "MessageRatioSampleSize"}},
         Page::Liste},
        {"UnequalRatiosNotDividingThePatientsStopAtTheBlockSize",
         fixedBlocks({"2", "1", "1"}, "120", "16"),
         {},
         false,
         {{Kind::Box, "MessageRatioSampleSize2"}},
         Page::Block},
        {"VariableSmallestBlockWithinHalfTheListProceeds",
         variableBlocks({"1", "1"}, "10", "4", "8"),
         {},
         true,
         {},
         Page::Liste},
        {"VariableSmallestBlockAboveHalfTheListAsks",
         variableBlocks({"1", "1"}, "10", "6", "8"),
         {true},
         false,
         {{Kind::Question, "MessageMinBlockSizeArmCount"}},
         Page::Block},
        {"EqualSmallestAndLargestBlockStop",
         variableBlocks({"1", "1"}, "10", "4", "4"),
         {},
         false,
         {{Kind::Box, "MessageBlockSize"}},
         Page::Block},
        {"UnequalRatiosWithEqualBlockSizesUseTheCatalogue",
         variableBlocks({"2", "1"}, "12", "6", "6"),
         {},
         false,
         {{Kind::Box, "MessageBlockSize"}},
         Page::Block},
        {"AnEmptySeedIsNoNumber",
         [] {
             // An empty seed gets a literal note with the range 1 to 2147483647 rather than a
             // catalogue text, and the page stays Liste.
             auto design = designWith({"1", "1"}, "12");
             design.seed.clear();
             return design;
         },
         {},
         false,
         {{Kind::Note, "=" + ansi("Eingabewert: gültige Zahl im Bereich von 1 bis 2147483647")}},
         Page::Liste},
        {"ARatioThatIsNoNumber",
         fixedBlocks({"1", "x"}, "12", "4"),
         {},
         false,
         {{Kind::Note, "MessageValidRatio"}},
         Page::Liste},
        {"ABlockSizeThatIsNoNumber",
         fixedBlocks({"1", "1"}, "12", ""),
         {},
         false,
         {{Kind::Note, "MessageValidBlockSize"}},
         Page::Liste},
        {"AnArmCountThatIsNoNumber",
         [] {
             // The arm count text is not a number while two arms are still defined, so a note is
             // shown and the design page is activated.
             auto design = designWith({"1", "1"}, "12");
             design.armCount = "zwei";
             return design;
         },
         {},
         false,
         {{Kind::Note, "MessageArmCount"}},
         Page::Design},
        {"MoreArmsThanPatientsOnlyWarns",
         fixedBlocks({"1", "1", "1"}, "0", "3"),
         {},
         true,
         {{Kind::Note, "MessageArmPatientCount"}},
         Page::Design},
        // Values no division or plan can take.
        {"NoArmsCannotBeDivided",
         [] { return designWith({}, "12"); },
         {},
         false,
         {{Kind::Note, "MessageArmCountRange"}},
         Page::Design},
        {"RatiosAddingUpToZero",
         fixedBlocks({"0", "0"}, "12", "4"),
         {},
         false,
         {{Kind::Note, "MessageRatioRange"}},
         Page::Arme},
        {"ANegativeRatio",
         fixedBlocks({"3", "-1"}, "12", "4"),
         {},
         false,
         {{Kind::Note, "MessageRatioRange"}},
         Page::Arme},
        {"RatiosWhoseSumLeavesThirtyTwoBits",
         fixedBlocks({"2147483647", "1"}, "12", "4"),
         {},
         false,
         {{Kind::Note, "MessageRatioRange"}},
         Page::Arme},
        {"AFixedBlockSizeOfZero",
         fixedBlocks({"1", "1"}, "12", "0"),
         {},
         false,
         {{Kind::Note, "MessageBlockSizeRange"}},
         Page::Block},
        {"ANegativeFixedBlockSizeThatDividesTheList",
         fixedBlocks({"1", "1"}, "12", "-4"),
         {},
         false,
         {{Kind::Note, "MessageBlockSizeRange"}},
         Page::Block},
        {"ASmallestBlockBelowTheArmCountAfterNo",
         variableBlocks({"1", "1", "1"}, "30", "2", "9"),
         {false},
         false,
         {{Kind::Question, "MessageMinBlockSizeArmCount"}, {Kind::Note, "MessageMinBlockSizeRange"}},
         Page::Block},
        {"AListLongerThanTheProgramHolds",
         fixedBlocks({"1", "1"}, "10000002", "2"),
         {},
         false,
         {{Kind::Note, "MessageListTooLong"}},
         Page::Design},
        {"TenMillionPatientsAreHeld", fixedBlocks({"1", "1"}, "10000000", "2"), {}, true, {}, Page::Liste},
        {"ARatioTimesTheBlockBeyondThirtyTwoBits",
         fixedBlocks({"1000000000", "1"}, "12", "3"),
         {false, false},
         false,
         {{Kind::Question, "MessageRatioSampleSize"},
          {Kind::Question, "MessageRatioSampleSize"},
          {Kind::Note, "MessageBlockSizeTooLarge"}},
         Page::Block},
        {"ALargestBlockThatCouldPassTheThirtyTwoBitRange",
         variableBlocks({"1", "1"}, "100", "4", "2147483647"),
         {},
         false,
         {{Kind::Note, "MessageBlockSizeTooLarge"}},
         Page::Block},
    };
}

// A parameterised fixture, so each Case runs as its own named test.
class GenerationChecks : public ::testing::TestWithParam<Case> {};

TEST_P(GenerationChecks, ShowTheirMessagesAndDecide) {
    const Case& c = GetParam();
    CheckRun run;
    EXPECT_EQ(run.check(c.design(), c.answers), c.proceeds);
    std::vector<test::ShownMessage> expected;
    for (const auto& [kind, key] : c.shown)
        expected.push_back({kind, key.front() == '=' ? key.substr(1) : run.text(key)});
    EXPECT_EQ(run.prompter.shown, expected);
    EXPECT_EQ(run.page, c.page);
}

// The test name is taken from the case name, so case names must consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GenerationChecks, ::testing::ValuesIn(cases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Ratios 2, 1 and 1 sum to 4, which divides the block of 12. The seed "-5" is stored as 5.
TEST(GenerationChecksWorkingValues, SeedAndRatiosAreStored) {
    CheckRun run;
    auto design = designWith({"2", "1", "1"}, "120");
    design.fixedBlockSize = "12";
    design.seed = "-5";
    ASSERT_TRUE(run.check(design));
    EXPECT_EQ(run.working.listSeed, 5);
    EXPECT_EQ(run.working.armRatios, (std::vector<std::int32_t>{2, 1, 1}));
    EXPECT_EQ(run.working.ratioSum, 4);
    EXPECT_TRUE(run.working.fixedBlocks);
    EXPECT_EQ(run.working.fixedBlockSize, 12);
}

// With two centers of sizes 8 and 6 and blocks of 4, center 102's size leaves 2 over, so a box
// names that center and the centers page is activated.
TEST(GenerationChecksWorkingValues, EveryCenterIsCheckedWithItsOwnSize) {
    CheckRun run;
    auto design = designWith({"1", "1"}, "12");
    design.fixedBlockSize = "4";
    design.perCenterLists = true;
    design.centerCount = "2";
    design.centers.setLength(2);
    design.centers.at(1).plannedSize = "8";
    design.centers.at(2).plannedSize = "6";
    design.centers.at(2).number = "102";
    EXPECT_FALSE(run.check(design));
    // The center whose size the block size does not divide is named, and its size is set on the
    // centers page.
    EXPECT_EQ(run.prompter.texts(), (std::vector<std::string>{ansi("Die geplante Fallzahl des Zentrums paßt "
                                                                   "nicht zur Blockgröße. Zentrum 102")}));
    EXPECT_EQ(run.prompter.shown.front().kind, Kind::Box);
    EXPECT_EQ(run.page, Page::Zentren);
    // Once that center's size is emptied, the catalogue message for a missing center size is shown
    // instead.
    design.centers.at(2).plannedSize = "";
    run.prompter.shown.clear();
    EXPECT_FALSE(run.check(design));
    EXPECT_EQ(run.prompter.texts(), (std::vector<std::string>{run.text("MessageCenterPatientCount")}));
}

} // namespace
} // namespace kelvaron
