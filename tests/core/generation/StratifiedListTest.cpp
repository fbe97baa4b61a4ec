// Stratified designs driven through the window's model: the strata's order, seeds and lengths, the block
// property of every stratum's list, the designs whose lists stay today's, and the checks of the strata.
#include "support/ModelFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace kelvaron {
namespace {

using test::ansi;

// Fixture for stratified designs: each test fills the model's design through these helpers and
// then clicks Start, so the helpers only set fields and never generate. Inside a void helper an
// ASSERT failure returns from the helper alone, and the test goes on.
struct Strata : ::testing::Test, test::ModelFixture {
    // Two arms A and B of ratio 1, fixed blocks of 4, seed 17, as the design page leaves them.
    void twoArms(const std::string& patients) {
        // The arm descriptions are written only after leaving the design page has succeeded, so
        // arms 1 and 2 are filled once the exit has handled the arm count of 2.
        auto& design = model.design;
        design.patientCount = patients;
        design.armCount = "2";
        design.seed = "17";
        design.fixedBlockSize = "4";
        ASSERT_TRUE(model.TabSheetDesignExit());
        design.arms.at(1).description = "A";
        design.arms.at(2).description = "B";
    }
    // Switches on one list per center and gives one center per entry, numbered from 101 upwards
    // with the entry as its planned size; {"16", "24"} gives center 101 with 16 patients and
    // center 102 with 24. The center table is indexed from 1.
    void centers(std::vector<std::string> sizes) {
        auto& design = model.design;
        design.perCenterLists = true;
        design.centerCount = std::to_string(sizes.size());
        design.centers.setLength(static_cast<std::int32_t>(sizes.size()));
        for (std::size_t c = 0; c < sizes.size(); ++c)
            design.centers.at(static_cast<std::int32_t>(c + 1)) = {"", std::to_string(101 + c), "Klinik",
                                                                   sizes[c]};
    }
    // Factors with the given level counts; levels coded 1, 2, ... and labelled L1, L2, ...
    void factors(std::vector<int> levelCounts) {
        // Switching moreStrata on is what makes the factors count. For {2, 3}, F1 gets levels 1
        // and 2 and F2 gets levels 1 to 3, which gives 2 × 3 = 6 level combinations.
        auto& design = model.design;
        design.moreStrata = true;
        design.factorCount = std::to_string(levelCounts.size());
        design.factors.setLength(static_cast<std::int32_t>(levelCounts.size()));
        for (std::size_t f = 0; f < levelCounts.size(); ++f) {
            auto& factor = design.factors.at(static_cast<std::int32_t>(f + 1));
            factor.name = "F" + std::to_string(f + 1);
            factor.variable = "f" + std::to_string(f + 1);
            factor.levelCount = std::to_string(levelCounts[f]);
            factor.levels.setLength(levelCounts[f]);
            for (int l = 1; l <= levelCounts[f]; ++l)
                factor.levels.at(l) = {std::to_string(l), "L" + std::to_string(l)};
        }
    }
    const GenerationRecord& generated() {
        // EXPECT rather than ASSERT, so a refused generation is reported and the record is still
        // read.
        EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
        return *model.generation();
    }
    // Generates anew and returns each list's seed in list order, so tests can compare seeds across
    // two designs.
    std::vector<std::int32_t> seeds() {
        std::vector<std::int32_t> result;
        for (const auto& list : generated().lists)
            result.push_back(list.seed);
        return result;
    }
};

// Every complete block of every list holds the arms in their ratio 1 : 1.
void expectPermutedBlocks(const GenerationRecord& record) {
    // Walks each list's block sizes in order over its patients and counts arm 1 in every block,
    // which must be exactly half. This holds only for two arms of ratio 1. For blocks {4, 4} and
    // arms 1,2,2,1,2,1,1,2, each block counts 2, and 2 × 2 = 4.
    for (const auto& list : record.lists) {
        std::size_t start = 0;
        for (std::int32_t size : list.blockSizes) {
            const auto end = start + static_cast<std::size_t>(size);
            // A block reaching past the patients stops this check; the ASSERT returns from this
            // function only.
            ASSERT_LE(end, list.patientArms.size());
            const auto first = std::count(list.patientArms.begin() + static_cast<std::ptrdiff_t>(start),
                                          list.patientArms.begin() + static_cast<std::ptrdiff_t>(end), 1);
            EXPECT_EQ(first * 2, size) << "stratum " << list.stratum;
            start = end;
        }
        // The blocks together must cover every patient, with no leftover tail.
        EXPECT_EQ(start, list.patientArms.size());
    }
}

// Six centers of 24 are generated first to record their seeds. The same design is then stratified
// instead of split by center, with 2 × 3 = 6 strata, so the strata must reuse the seeds the six
// centers had, position by position.
TEST_F(Strata, WithoutCentersEveryCombinationIsAListWithTheSeedsCentersWouldHave) {
    twoArms("24");
    centers({"24", "24", "24", "24", "24", "24"});
    const auto centerSeeds = seeds();

    model.design.perCenterLists = false;
    factors({2, 3});
    // Each stratum's length comes from patientsPerStratum (8), not from the patient count of 24.
    model.design.patientsPerStratum = "8";
    const GenerationRecord& record = generated();
    ASSERT_EQ(record.lists.size(), 6u);
    std::vector<std::vector<std::int32_t>> levels;
    for (const auto& list : record.lists) {
        levels.push_back(list.levels);
        EXPECT_EQ(list.patientArms.size(), 8u);
        // levels.size() has just grown to this list's 1-based position, so the strata must be
        // numbered 1, 2, ... in list order.
        EXPECT_EQ(list.stratum, static_cast<std::int32_t>(levels.size()));
    }
    // The last factor changes fastest.
    EXPECT_EQ(levels,
              (std::vector<std::vector<std::int32_t>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(seeds(), centerSeeds);
    expectPermutedBlocks(record);

    // The first stratum's header is the first line after the empty title, and the first patient
    // line follows at once. On failure the first 80 characters are shown.
    const std::string text = model.listText.all();
    EXPECT_TRUE(
        text.starts_with("\nStratum 1\tF1: L1, F2: L1 - Seed: (" + std::to_string(centerSeeds[0]) + ")\n1\t"))
        << text.substr(0, 80);
    EXPECT_NE(text.find("\nStratum 6\tF1: L2, F2: L3 - Seed: ("), std::string::npos);
}

// Two centers and one two-level factor give four lists, with the center varying slowest. With no
// patientsPerStratum set, every stratum of a center is as long as that center's planned size: 16
// for 101 and 24 for 102.
TEST_F(Strata, CentersAreOutermostAndAStratumIsAsLongAsItsCenter) {
    twoArms("40");
    centers({"16", "24"});
    factors({2});
    const GenerationRecord& record = generated();
    std::vector<std::pair<std::string, std::size_t>> lists;
    for (const auto& list : record.lists)
        lists.emplace_back(list.centerNumber + "/" + std::to_string(list.levels.at(0)),
                           list.patientArms.size());
    EXPECT_EQ(lists, (std::vector<std::pair<std::string, std::size_t>>{
                         {"101/1", 16}, {"101/2", 16}, {"102/1", 24}, {"102/2", 24}}));
    expectPermutedBlocks(record);
    // A center stratum's header joins the center, its name and the factor levels on one line.
    EXPECT_NE(model.listText.all().find("\nZentrum 102\tKlinik - F1: L2 - Seed: ("), std::string::npos);
}

// 26 strata of 4 patients match the planned 104 exactly, and the last list carries level 26.
TEST_F(Strata, OneFactorWithTwentySixLevels) {
    twoArms("104");
    factors({26});
    model.design.patientsPerStratum = "4";
    const GenerationRecord& record = generated();
    ASSERT_EQ(record.lists.size(), 26u);
    EXPECT_EQ(record.lists.back().levels, std::vector<std::int32_t>{26});
    expectPermutedBlocks(record);
}

TEST_F(Strata, SwitchedOnWithoutFactorsTheListsAreTodays) {
    // The fixture's model is reused across both passes, so each pass rebuilds the design with
    // twoArms before it generates.
    for (const bool perCenter : {false, true}) {
        twoArms("24");
        if (perCenter)
            centers({"8", "16"});
        model.design.moreStrata = false;
        ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
        const std::string today = model.listText.all();
        // With strata switched on but no factors, the stratum length of 12 must be ignored and the
        // text must equal the unstratified run.
        model.design.moreStrata = true;
        model.design.factorCount = "0";
        model.design.patientsPerStratum = "12";
        ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
        EXPECT_EQ(model.listText.all(), today) << perCenter;
    }
}

// Switching on randomisation codes, with center-number prefix, length 9 and open label, must
// change neither the list text, the lists nor the study seed, for single, per-center and
// stratified designs.
TEST_F(Strata, WithCodesOnTheListsTheirTextAndTheirSeedsAreTodays) {
    const struct {
        const char* name;
        bool perCenter;
        bool stratified;
    } cases[] = {{"single", false, false}, {"per center", true, false}, {"stratified", true, true}};
    for (const auto& c : cases) {
        twoArms("24");
        // Reset explicitly because centers() and factors() in an earlier pass left these switched
        // on in the shared model.
        model.design.perCenterLists = false;
        model.design.moreStrata = false;
        if (c.perCenter)
            centers({"8", "16"});
        if (c.stratified)
            factors({2, 3});
        model.design.randomisationCodes = false;
        // Held by value: the next generation replaces the model's record, and this copy keeps the
        // run without codes for the comparison.
        const GenerationRecord today = generated();
        const std::string todaysText = model.listText.all();
        model.design.randomisationCodes = true;
        model.design.codePrefix = CodePrefix::CenterNumber;
        model.design.codeLength = 9;
        model.design.openLabel = true;
        const GenerationRecord coded = generated();
        EXPECT_EQ(model.listText.all(), todaysText) << c.name;
        EXPECT_EQ(coded.lists, today.lists) << c.name;
        EXPECT_EQ(coded.studySeed, today.studySeed) << c.name;
    }
}

// 20 planned patients against 6 strata × block 4 = 24 needed. Exactly one question is asked, and
// answering yes (cancel) stops generation while no generates anyway.
TEST_F(Strata, TooManyStrataForThePatientsAskWithTheFigures) {
    for (const bool cancel : {true, false}) {
        twoArms("20");
        factors({2, 3}); // 6 strata with blocks of 4 need 24 patients
        model.design.patientsPerStratum = "4";
        prompter.shown.clear();
        prompter.answers = {cancel};
        const auto outcome = model.BitBtnStartClick();
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].kind, test::ShownMessage::Kind::Question);
        EXPECT_EQ(prompter.shown[0].text,
                  ansi("6 Strata mit der kleinsten Blockgröße 4 brauchen mindestens 24 "
                       "Patienten, geplant sind 20. Viele Blöcke blieben unvollständig. "
                       "Abbrechen?"));
        EXPECT_EQ(outcome, cancel ? GenerationOutcome::Stopped : GenerationOutcome::Generated) << cancel;
    }
}

// Each case breaks an otherwise valid 2 × 3 design in one way. Generation must stop, the last
// message shown must be the case's, and the list text must be nothing but the line of the empty
// title.
TEST_F(Strata, RefusalsShowTheirMessageAndGenerateNothing) {
    const struct {
        const char* name;
        std::function<void(TStudyDesign&)> change;
        std::string message;
    } cases[] = {
        {"a level code twice", [](TStudyDesign& d) { d.factors.at(2).levels.at(3).code = "1"; },
         ansi("Der Code einer Stufe kommt im Faktor mehrfach vor. Faktor F2")},
        {"more than 65536 strata",
         [](TStudyDesign& d) {
             // Factors 3 and 4 are copies of F2 with their own variable names, and all four
             // factors get 17 levels coded 1 to 17, so only the count 17⁴ = 83521 > 65536 can
             // cause the refusal.
             d.factorCount = "4";
             d.factors.setLength(4);
             for (std::int32_t f = 3; f <= 4; ++f) {
                 auto& factor = d.factors.at(f);
                 factor = d.factors.at(2);
                 factor.variable = "g" + std::to_string(f);
             }
             for (std::int32_t f = 1; f <= 4; ++f) {
                 auto& factor = d.factors.at(f);
                 factor.levelCount = "17";
                 factor.levels.setLength(17);
                 for (std::int32_t l = 1; l <= 17; ++l)
                     factor.levels.at(l).code = std::to_string(l);
             }
         },
         ansi("Es darf höchstens 65536 Strata geben (Zentren mal Kombinationen der Faktorstufen).")},
        {"more than 10000000 lines", [](TStudyDesign& d) { d.patientsPerStratum = "2000000"; },
         "Alle Strata zusammen d\xfcrfen h\xf6"
         "chstens 10000000 Patienten umfassen."},
    };
    for (const auto& c : cases) {
        // factors({2, 3}) resizes to two factors again, undoing the four-factor case of an earlier
        // pass.
        twoArms("24");
        factors({2, 3});
        model.design.patientsPerStratum = "4";
        c.change(model.design);
        prompter.shown.clear();
        EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Stopped) << c.name;
        ASSERT_FALSE(prompter.shown.empty()) << c.name;
        EXPECT_EQ(prompter.shown.back().text, c.message) << c.name;
        EXPECT_EQ(model.listText.all(), "\n") << c.name << ": the title alone";
    }
}

} // namespace
} // namespace kelvaron
