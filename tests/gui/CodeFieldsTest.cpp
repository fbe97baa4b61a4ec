// The randomisation codes' fields on the Zufallsgenerator page: they change the design, are unsaved work,
// and a design with codes is saved and opened with its fields shown.
#include "WindowFixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

namespace kelvaron::test {
namespace {

class CodeFieldsTest : public WindowTest {};

TEST_F(CodeFieldsTest, TheFieldsSetTheDesignAndComeBackFromItsFile) {
    clickTab(Page::Zufall);
    ASSERT_EQ(shownPage(), Page::Zufall);
    EXPECT_FALSE(get<QCheckBox>("CheckBoxCodes").isChecked());
    EXPECT_TRUE(get<QRadioButton>("RadioButtonPrefixNone").isChecked());
    EXPECT_EQ(get<QSpinBox>("SpinEditCodeLength").value(), 6);

    click("CheckBoxCodes");
    click("RadioButtonPrefixText");
    type("EditCodePrefix", QStringLiteral("KN"));
    get<QSpinBox>("SpinEditCodeLength").setValue(8);
    click("CheckBoxOpenLabel");
    const TStudyDesign& design = window->model().design;
    EXPECT_TRUE(design.randomisationCodes);
    EXPECT_EQ(design.codePrefix, CodePrefix::Text);
    EXPECT_EQ(design.codePrefixText, "KN");
    EXPECT_EQ(design.codeLength, 8);
    EXPECT_TRUE(design.openLabel);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Unbenannt*")));

    files.choices.push_back(file("codes.kvd"));
    click("BitBtnSave");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    const TStudyDesign saved = window->model().design;

    open(); // a freshly started program
    files.choices.push_back(file("codes.kvd"));
    click("BitBtnLoad");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    EXPECT_EQ(window->model().design, saved);
    EXPECT_TRUE(get<QCheckBox>("CheckBoxCodes").isChecked());
    EXPECT_TRUE(get<QRadioButton>("RadioButtonPrefixText").isChecked());
    EXPECT_EQ(text("EditCodePrefix"), QStringLiteral("KN"));
    EXPECT_EQ(get<QSpinBox>("SpinEditCodeLength").value(), 8);
    EXPECT_TRUE(get<QCheckBox>("CheckBoxOpenLabel").isChecked());
}

} // namespace
} // namespace kelvaron::test
