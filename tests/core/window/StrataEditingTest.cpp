// The rules behind the strata page without a display: the switch, the factor count on leaving the design
// page, the grids' rows and fields, and the check on leaving the strata page.
#include "support/ModelFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

struct StrataEditing : ::testing::Test, test::ModelFixture {
    // "Weitere Strata" with one factor "Geschlecht" (sex) of two levels, on the strata page.
    void openOneFactor() {
        model.setMoreStrata(true);
        model.design.factorCount = "1";
        model.choosePage(Page::Strata);
        ASSERT_EQ(model.activePage(), Page::Strata);
        model.StringGridFaktorenClick(1);
        model.EditFNameChange("Geschlecht");
        model.EditFVariableChange("sex");
        model.EditFStufenChange("2");
    }
};

TEST_F(StrataEditing, TheSwitchShowsThePageAndTheFactorCountOnlyWhileOn) {
    EXPECT_FALSE(model.page(Page::Strata).tabVisible);
    model.setMoreStrata(true);
    EXPECT_EQ(model.page(Page::Strata), (PageState{true, true}));
    EXPECT_TRUE(model.usable().editFaktoren);
    model.setMoreStrata(false);
    EXPECT_EQ(model.page(Page::Strata), (PageState{false, false}));
    EXPECT_FALSE(model.usable().editFaktoren);
}

TEST_F(StrataEditing, TheLevelCountBringsTheLevelsWithTheirPositionsAsCodes) {
    openOneFactor();
    EXPECT_EQ(model.factorFields(), (FactorFields{"Faktor 1", "Geschlecht", "sex", "2"}));
    ASSERT_EQ(model.design.factors.at(1).levels.length(), 2);
    EXPECT_EQ(model.levelFields(), (LevelFields{"Stufe 1", "1", ""}));
    model.StringGridStufenClick(2);
    model.EditSBezeichnungChange("weiblich");
    EXPECT_EQ(model.design.factors.at(1).levels.at(2), (TStratumLevel{"2", "weiblich"}));
    EXPECT_EQ(model.takeFocus(), FocusTarget::EditSBezeichnung);
}

TEST_F(StrataEditing, ARepeatedCodeKeepsThePageWithTheLevelSelected) {
    openOneFactor();
    model.EditSCodeChange("2"); // level 1 now repeats the code of level 2
    model.StringGridStufenClick(2);

    model.BitBtnNextClick();

    EXPECT_EQ(model.activePage(), Page::Strata);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageLevelCodeTwice") + " Geschlecht"});
    EXPECT_EQ(model.levelsRow(), 2);
    EXPECT_EQ(model.takeFocus(), FocusTarget::EditSCode);

    model.StringGridStufenClick(1);
    model.EditSCodeChange("1");
    model.BitBtnNextClick();
    EXPECT_EQ(model.activePage(), Page::Block);
    EXPECT_EQ(model.working().levelCodes, (std::vector<std::vector<std::int32_t>>{{1, 2}}));
}

TEST_F(StrataEditing, AnotherFactorShowsItsOwnLevelsFromTheFirst) {
    model.setMoreStrata(true);
    model.design.factorCount = "2";
    model.choosePage(Page::Strata);
    model.EditFStufenChange("3");
    model.StringGridStufenClick(3);
    model.selectFactorRow(2);
    EXPECT_EQ(model.levelsRow(), 0) << "factor 2 has no levels yet";
    EXPECT_EQ(model.factorFields().editFFaktor, "Faktor 2");
    model.EditSCodeChange("7"); // no level selected: nothing stored
    model.selectFactorRow(1);
    EXPECT_EQ(model.levelsRow(), 1);
    EXPECT_EQ(model.levelFields().editSCode, "1");
}

TEST_F(StrataEditing, ADesignWhoseCodesWouldNotLoadAgainIsNotSaved) {
    const test::ScratchFolder folder;
    openOneFactor();
    model.EditSCodeChange("2"); // level 1 now repeats the code of level 2
    model.choosePage(Page::Design);
    prompter.shown.clear();

    model.saveDesign(folder / "d.kvd");

    EXPECT_FALSE(std::filesystem::exists(folder / "d.kvd"));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageLevelCodeTwice") + " Geschlecht"});
    EXPECT_EQ(model.activePage(), Page::Strata);
    EXPECT_EQ(model.takeFocus(), FocusTarget::EditSCode);
}

} // namespace
} // namespace kelvaron
