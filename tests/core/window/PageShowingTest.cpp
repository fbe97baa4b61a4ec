// Every showing of a page brings what it needs, whichever way the page was reached: the fields below the
// arms and centers grids show the current row, the design page puts the focus on the patient count.
#include "support/ModelFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

// A single-center design in the file format loadDesign reads: two arms A and B of ratio 1, fixed
// blocks of 2, four patients, seed 17.
constexpr const char* kStudieX = "[Design]\nName=Studie X\nArme=2\nFallzahl=4\nMulticenter=0\nZentren=\n"
                                 "[Arme]\nAnzahl=2\nBez1=Arm 1\nBeschr1=A\nRatio1=1\nBez2=Arm 2\nBeschr2=B\n"
                                 "Ratio2=1\n[Zentren]\nAnzahl=0\n[Bloecke]\nFix=1\nGroesse=2\nVon=\nBis=\n"
                                 "[Zufall]\nSeed=17\n";

// Two arms 1:1 in variable blocks of 2 to 6, with two centers.
constexpr const char* kVerum = "[Design]\nName=Verum\nArme=2\nFallzahl=60\nMulticenter=1\nZentren=2\n"
                               "[Arme]\nAnzahl=2\nBez1=Arm 1\nBeschr1=Verum 5 mg\nRatio1=1\nBez2=Arm 2\n"
                               "Beschr2=Placebo\nRatio2=1\n[Zentren]\nAnzahl=2\nBez1=Zentrum 1\nID1=1\n"
                               "Beschr1=Nord\nFallzahl1=30\nBez2=Zentrum 2\nID2=2\nBeschr2=Sued\n"
                               "Fallzahl2=30\n[Bloecke]\nFix=0\nGroesse=12\nVon=2\nBis=6\n[Zufall]\nSeed=5\n";

// The folder is declared before the two paths, so it exists when their initialisers write the
// design files into it.
struct PageShowing : ::testing::Test, test::ModelFixture {
    test::ScratchFolder folder;
    std::filesystem::path studieX = folder.write("studie-x.kvd", kStudieX);
    std::filesystem::path verum = folder.write("verum.kvd", kVerum);
};

// The first design, opened on the arms page, fills the arm fields. Opening the second design must
// replace them with its own first rows, not leave arm A showing.
TEST_F(PageShowing, AnOpenedDesignFillsTheArmAndCenterFieldsFromItsCurrentRows) {
    model.loadDesign(studieX);
    model.choosePage(Page::Arme);
    ASSERT_EQ(model.armFields().editCBeschr, "A");

    model.loadDesign(verum);

    EXPECT_EQ(model.armFields(), (ArmFields{"Arm 1", "Verum 5 mg", "1"}));
    EXPECT_EQ(model.centerFields(), (CenterFields{"Zentrum 1", "1", "Nord", "30"}));
    // The edit lands on arm 1 of the new design, so the current row moved with the fields and not
    // only the shown text.
    model.EditCBeschrChange("Verum 5 mg!");
    EXPECT_EQ(model.design.arms.at(1).description, "Verum 5 mg!");
}

TEST_F(PageShowing, ACheckThatSendsTheUserToTheArmsPageFillsTheArmFields) {
    model.loadDesign(studieX);
    model.choosePage(Page::Arme);
    model.loadDesign(verum);
    // With per-center lists off and 61 patients, the start check stops generation and, after the
    // yes answer, shows the arms page.
    model.setPerCenterLists(false);
    model.design.patientCount = "61";
    model.choosePage(Page::Liste);
    ASSERT_EQ(model.activePage(), Page::Liste);
    model.StringGridArmeClick(2); // the fields hold arm 2 when the check sends the user to arm 1
    // Arm 1 becomes the current row. The expectation below shows that the arms page, once shown,
    // fills the fields from that row.
    model.selectArmRow(1);
    // The single yes answer is what sends the user to the arms page instead of staying on the list
    // page.
    prompter.answers = {true};

    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Stopped);

    ASSERT_EQ(model.activePage(), Page::Arme);
    EXPECT_EQ(model.armFields(), (ArmFields{"Arm 1", "Verum 5 mg", "1"}));
}

TEST_F(PageShowing, ACheckThatSendsTheUserToTheDesignPagePutsTheFocusOnThePatientCount) {
    struct Case {
        const char* name;
        const char* armCount;
        const char* patientCount;
    };
    const Case cases[] = {{"arm count", "x", "120"}, {"patient count", "3", "x"}};
    for (const auto& c : cases) {
        // Each case gets its own fixture, so page and focus left by one case cannot satisfy the
        // next.
        test::ModelFixture session;
        session.model.choosePage(Page::Liste);
        (void)session.model.takeFocus();
        session.model.design.armCount = c.armCount;
        session.model.design.patientCount = c.patientCount;

        (void)session.model.BitBtnStartClick();

        EXPECT_EQ(session.model.activePage(), Page::Design) << c.name;
        EXPECT_EQ(session.model.takeFocus(), FocusTarget::EditAnz) << c.name;
    }
}

TEST_F(PageShowing, TheDesignPageShownAgainAfterARefusedChangeTakesTheFocusToThePatientCount) {
    // An empty arm count makes the design page refuse to be left. Each refused change shows the
    // design page again with the focus on the patient count.
    model.design.armCount = "";
    (void)model.takeFocus();
    model.choosePage(Page::Block);
    EXPECT_EQ(model.activePage(), Page::Design);
    EXPECT_EQ(model.takeFocus(), FocusTarget::EditAnz);

    model.design.armCount = "3";
    // Even with a valid arm count the centers page is refused, and the refusal sets the focus the
    // same way.
    model.choosePage(Page::Zentren);
    EXPECT_EQ(model.activePage(), Page::Design) << "the centers page needs per-center lists";
    EXPECT_EQ(model.takeFocus(), FocusTarget::EditAnz);
}

TEST_F(PageShowing, OpeningADesignEmptiesTheListAndEditingTheDesignKeepsIt) {
    model.choosePage(Page::Liste);
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    (void)model.takeListViewClearing();
    model.choosePage(Page::Design);
    model.design.studyName = "Andere";
    model.choosePage(Page::Liste);
    EXPECT_FALSE(model.takeListViewClearing());
    EXPECT_FALSE(model.listText.empty());

    // A null path stands for a cancelled open dialog.
    model.loadDesign(std::nullopt);
    EXPECT_FALSE(model.takeListViewClearing()) << "a cancelled dialog opens nothing";
    model.loadDesign(folder.path());
    EXPECT_FALSE(model.takeListViewClearing()) << "a folder cannot be opened as a design";
    EXPECT_FALSE(model.listText.empty());

    model.loadDesign(studieX);
    EXPECT_TRUE(model.takeListViewClearing());
    EXPECT_TRUE(model.listText.empty());
}

TEST_F(PageShowing, ADesignWhoseCodesSectionIsDamagedIsRefusedWithItsMessageAndChangesNothing) {
    model.loadDesign(studieX);
    const TStudyDesign before = model.design;
    const auto damaged =
        folder.write("damaged.kvd", std::string(kVerum) + "[Durchfuehrung]\nCodes=1\nCodeLaenge=13\n");

    EXPECT_FALSE(model.loadDesign(damaged));

    EXPECT_EQ(model.design, before);
    ASSERT_EQ(prompter.texts().size(), 1u);
    EXPECT_TRUE(prompter.texts().front().starts_with("Der Abschnitt Durchfuehrung der Datei ist besch"))
        << prompter.texts().front();
    EXPECT_NE(prompter.texts().front().find("damaged.kvd"), std::string::npos);
}

} // namespace
} // namespace kelvaron
