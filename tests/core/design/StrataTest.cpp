/*
 * Tests the strata check of a study design. checkStrata validates a stratified TStudyDesign and
 * returns either one StrataFinding (message key, factor name or position, factor index, level
 * index) or nullopt. On success it converts the typed level codes and patients per stratum into
 * WorkingValues, and levelCombinations multiplies those codes out. bringStrataToCounts resizes the
 * factor and level lists to the typed counts, and isVariableName applies the variable-name rule.
 * Most cases start from one two-factor design, sex with codes 1 and 2 and age group with 0, 1 and
 * 2, and alter a single field of it.
 */
#include "core/design/Strata.h"

#include <functional>
#include <gtest/gtest.h>

namespace kelvaron {
namespace {

// A factor as the strata page leaves it: the level count typed, the levels' codes and labels.
TStratumFactor factorOf(std::string name, std::string variable, std::vector<std::string> codes) {
    TStratumFactor factor;
    factor.name = std::move(name);
    factor.variable = std::move(variable);
    // The count is stored as text, the way a user types it, so checkStrata has to parse it; three
    // codes give "3".
    factor.levelCount = std::to_string(codes.size());
    // Levels are numbered from 1, so code l goes to position l + 1.
    factor.levels.setLength(static_cast<std::int32_t>(codes.size()));
    for (std::size_t l = 0; l < codes.size(); ++l)
        factor.levels.at(static_cast<std::int32_t>(l + 1)) = {codes[l], "L" + codes[l]};
    return factor;
}

TStudyDesign stratified(std::vector<TStratumFactor> factors) {
    TStudyDesign design;
    // moreStrata is the switch that turns stratification on; while it is off, checkStrata checks
    // nothing.
    design.moreStrata = true;
    // The factor count is text as well, and the factor list holds one entry per factor, numbered
    // from 1.
    design.factorCount = std::to_string(factors.size());
    design.factors.setLength(static_cast<std::int32_t>(factors.size()));
    for (std::size_t f = 0; f < factors.size(); ++f)
        design.factors.at(static_cast<std::int32_t>(f + 1)) = factors[f];
    return design;
}

// This is the design every case below starts from: Geschlecht is factor 1 and Alter is factor 2.
TStudyDesign sexAndAge() {
    return stratified(
        {factorOf("Geschlecht", "sex", {"1", "2"}), factorOf("Alter", "age_group", {"0", "1", "2"})});
}

// One table row. change edits the fresh design; an empty expected means the check passes.
struct Case {
    const char* name;
    std::function<void(TStudyDesign&)> change;
    std::optional<StrataFinding> expected;
};

TEST(CheckStrata, FindsEachRuleWithItsFactorAndLevel) {
    // Findings about the whole design carry an empty name and factor and level 0. Findings about a
    // factor carry its name and its 1-based index, and level findings add the level's position.
    const std::vector<Case> cases{
        {"valid", [](TStudyDesign&) {}, std::nullopt},
        {"count not a number", [](TStudyDesign& d) { d.factorCount = "zwei"; },
         StrataFinding{"MessageFactorCount", "", 0, 0}},
        {"nine factors", [](TStudyDesign& d) { d.factorCount = "9"; },
         StrataFinding{"MessageFactorCount", "", 0, 0}},
        {"variable starts with a digit", [](TStudyDesign& d) { d.factors.at(2).variable = "1age"; },
         StrataFinding{"MessageFactorVariable", "Alter", 2, 0}},
        {"variable with a blank", [](TStudyDesign& d) { d.factors.at(1).variable = "se x"; },
         StrataFinding{"MessageFactorVariable", "Geschlecht", 1, 0}},
        {"variable with an umlaut",
         [](TStudyDesign& d) {
             // The variable holds bytes outside ASCII, and only ASCII letters, digits and
             // underscore pass. The literal is split so that the hex escape cannot take the
             // following 'e' as another hex digit.
             d.factors.at(1).variable = "gr\xf6\xdf"
                                        "e";
         },
         StrataFinding{"MessageFactorVariable", "Geschlecht", 1, 0}},
        {"variable empty, factor without name",
         [](TStudyDesign& d) {
             // With both the variable and the name empty, the finding names the factor by its
             // position, "1".
             d.factors.at(1).variable.clear();
             d.factors.at(1).name.clear();
         },
         StrataFinding{"MessageFactorVariable", "1", 1, 0}},
        {"variable twice, any case", [](TStudyDesign& d) { d.factors.at(2).variable = "SEX"; },
         StrataFinding{"MessageFactorVariableTwice", "Alter", 2, 0}},
        {"variable names a table column", [](TStudyDesign& d) { d.factors.at(2).variable = "Stratum"; },
         StrataFinding{"MessageFactorVariableReserved", "Alter", 2, 0}},
        {"variable names the codes' column", [](TStudyDesign& d) { d.factors.at(2).variable = "Code"; },
         StrataFinding{"MessageFactorVariableReserved", "Alter", 2, 0}},
        {"variable names the test mark's column",
         [](TStudyDesign& d) { d.factors.at(2).variable = "test_list"; },
         StrataFinding{"MessageFactorVariableReserved", "Alter", 2, 0}},
        {"variable REDCap keeps", [](TStudyDesign& d) { d.factors.at(2).variable = "redcap_event_name"; },
         StrataFinding{"MessageFactorVariableReserved", "Alter", 2, 0}},
        {"one level", [](TStudyDesign& d) { d.factors.at(1).levelCount = "1"; },
         StrataFinding{"MessageFactorLevelCount", "Geschlecht", 1, 0}},
        {"27 levels", [](TStudyDesign& d) { d.factors.at(1).levelCount = "27"; },
         StrataFinding{"MessageFactorLevelCount", "Geschlecht", 1, 0}},
        {"level count grows past the typed levels", [](TStudyDesign& d) { d.factors.at(1).levelCount = "3"; },
         StrataFinding{"MessageLevelCode", "Geschlecht", 1, 3}},
        {"negative code", [](TStudyDesign& d) { d.factors.at(2).levels.at(2).code = "-1"; },
         StrataFinding{"MessageLevelCode", "Alter", 2, 2}},
        {"code not whole", [](TStudyDesign& d) { d.factors.at(2).levels.at(3).code = "1.5"; },
         StrataFinding{"MessageLevelCode", "Alter", 2, 3}},
        {"code repeats", [](TStudyDesign& d) { d.factors.at(2).levels.at(3).code = "0"; },
         StrataFinding{"MessageLevelCodeTwice", "Alter", 2, 3}},
        {"code repeats as another text of the same number",
         [](TStudyDesign& d) { d.factors.at(1).levels.at(2).code = "+1"; },
         StrataFinding{"MessageLevelCodeTwice", "Geschlecht", 1, 2}},
        {"patients per stratum not a number", [](TStudyDesign& d) { d.patientsPerStratum = "zwölf"; },
         StrataFinding{"MessagePatientsPerStratum", "", 0, 0}},
        {"no patients per stratum", [](TStudyDesign& d) { d.patientsPerStratum = "0"; },
         StrataFinding{"MessagePatientsPerStratum", "", 0, 0}},
        {"no factor, nothing else is checked",
         [](TStudyDesign& d) {
             d.factorCount = "0";
             d.patientsPerStratum = "x";
         },
         std::nullopt},
        {"factors past the count are not checked",
         [](TStudyDesign& d) {
             // Only the first factor lies within the count, so the "?" variable of factor 2 is
             // never looked at.
             d.factorCount = "1";
             d.factors.at(2).variable = "?";
         },
         std::nullopt},
        {"switched off, nothing is checked",
         [](TStudyDesign& d) {
             // The unreadable count shows that a switched-off design is not parsed at all.
             d.moreStrata = false;
             d.factorCount = "x";
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        TStudyDesign design = sexAndAge();
        c.change(design);
        WorkingValues working;
        // {{7}} cannot come out of either design, so finding it afterwards proves that a failing
        // check left WorkingValues as it was.
        working.levelCodes = {{7}};
        const auto found = checkStrata(design, working);
        EXPECT_EQ(found, c.expected) << c.name;
        // On success checkStrata replaces levelCodes, so only a finding must leave the marker in
        // place.
        if (found) {
            EXPECT_EQ(working.levelCodes, (std::vector<std::vector<std::int32_t>>{{7}}))
                << c.name << ": unchanged";
        }
    }
}

TEST(CheckStrata, ConvertsTheCodesAndThePatientsPerStratum) {
    TStudyDesign design = sexAndAge();
    design.patientsPerStratum = "24";
    WorkingValues working;
    ASSERT_EQ(checkStrata(design, working), std::nullopt);
    // The codes are kept per factor in factor order, as integers parsed from their text.
    EXPECT_EQ(working.levelCodes, (std::vector<std::vector<std::int32_t>>{{1, 2}, {0, 1, 2}}));
    EXPECT_EQ(working.patientsPerStratum, 24);
    // Two sexes times three age groups give 2 × 3 = 6 strata.
    EXPECT_EQ(levelCombinations(working), 6);

    // Switching the strata off empties the converted values on the next check instead of keeping
    // the old ones.
    design.moreStrata = false;
    ASSERT_EQ(checkStrata(design, working), std::nullopt);
    EXPECT_TRUE(working.levelCodes.empty());
    EXPECT_EQ(working.patientsPerStratum, 0);
    // With no factors the product over factors is empty and counts as 1, the single unstratified
    // list.
    EXPECT_EQ(levelCombinations(working), 1);
}

// Codes 0 to 25 make 26 levels, which pass, while the table case with 27 is refused.
TEST(CheckStrata, TwentySixLevelsAreTheMost) {
    std::vector<std::string> codes;
    for (int code = 0; code < 26; ++code)
        codes.push_back(std::to_string(code));
    TStudyDesign design = stratified({factorOf("Buchstabe", "letter", codes)});
    WorkingValues working;
    ASSERT_EQ(checkStrata(design, working), std::nullopt);
    EXPECT_EQ(levelCombinations(working), 26);
}

// Shrinking the count hides the surplus factors but keeps them, and growing a level count fills
// the new levels with codes.
TEST(BringStrataToCounts, KeepsEntriesPastTheCountAndNumbersNewLevels) {
    TStudyDesign design = sexAndAge();
    design.factorCount = "1";
    bringStrataToCounts(design);
    EXPECT_EQ(design.factors.length(), 1);
    design.factorCount = "3";
    // Lengthening the list again brings back the hidden second factor with its old content, as the
    // "Alter" check below shows.
    design.factors.setLength(2);
    design.factors.at(1).levelCount = "4";
    bringStrataToCounts(design);
    ASSERT_EQ(design.factors.length(), 3);
    EXPECT_EQ(design.factors.at(2).name, "Alter");
    ASSERT_EQ(design.factors.at(1).levels.length(), 4);
    EXPECT_EQ(design.factors.at(1).levels.at(2).code, "2");
    // Level 3 is new, and its code is taken from its position, "3". Level 2 keeps its typed code
    // "2".
    EXPECT_EQ(design.factors.at(1).levels.at(3).code, "3");
    EXPECT_EQ(design.factors.at(3).levels.length(), 0); // no level count typed yet

    // A count that is not a number leaves the list length where it was.
    design.factorCount = "x";
    bringStrataToCounts(design);
    EXPECT_EQ(design.factors.length(), 3);
}

TEST(IsVariableName, LettersDigitsUnderscoreFromALetter) {
    // A name must start with a letter and may go on with letters, digits and underscores.
    for (const char* good : {"sex", "Age_Group2", "x"})
        EXPECT_TRUE(isVariableName(good)) << good;
    // An empty name, a leading underscore or digit, a hyphen and a trailing blank all fail.
    for (const char* bad : {"", "_sex", "2sex", "sex-1", "sex "})
        EXPECT_FALSE(isVariableName(bad)) << bad;
}

} // namespace
} // namespace kelvaron
