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

// The codes' options are greyed while the codes are off and the prefix text while the prefix is no fixed
// text; a greyed field keeps its value, and a design opened from its file shows the same.
TEST_F(CodeFieldsTest, TheCodesOptionsAreUsableOnlyWithCodesAndThePrefixTextOnlyAsPrefix) {
    clickTab(Page::Zufall);
    // Usable: the options (prefix kinds, length and its label, "Offene Studie"), and the prefix text.
    const auto usable = [this] {
        const bool options = get("RadioButtonPrefixNone").isEnabled();
        for (const char* name : {"RadioButtonPrefixText", "RadioButtonPrefixCenter", "LabelCodeLength",
                                 "SpinEditCodeLength", "CheckBoxOpenLabel"})
            EXPECT_EQ(get(name).isEnabled(), options) << name;
        return std::pair{options, get("EditCodePrefix").isEnabled()};
    };
    EXPECT_EQ(usable(), std::pair(false, false));
    EXPECT_TRUE(get("CheckBoxCodes").isEnabled());

    struct Step {
        const char* click;
        std::pair<bool, bool> expected;
    };
    const Step steps[] = {
        {"CheckBoxCodes", {true, false}},           {"RadioButtonPrefixText", {true, true}},
        {"RadioButtonPrefixCenter", {true, false}}, {"RadioButtonPrefixText", {true, true}},
        {"CheckBoxCodes", {false, false}},          {"CheckBoxCodes", {true, true}},
    };
    for (const auto& [button, expected] : steps) {
        click(button);
        EXPECT_EQ(usable(), expected) << button;
    }
    type("EditCodePrefix", QStringLiteral("KN"));
    click("CheckBoxCodes");
    EXPECT_EQ(usable(), std::pair(false, false));
    EXPECT_EQ(text("EditCodePrefix"), QStringLiteral("KN"));
    EXPECT_EQ(window->model().design.codePrefixText, "KN");

    // A design with codes and a fixed prefix, opened in a freshly started program.
    click("CheckBoxCodes");
    files.choices.push_back(file("codes.kvd"));
    click("BitBtnSave");
    open();
    clickTab(Page::Zufall);
    EXPECT_EQ(usable(), std::pair(false, false));
    files.choices.push_back(file("codes.kvd"));
    click("BitBtnLoad");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    EXPECT_EQ(usable(), std::pair(true, true));
}

} // namespace
} // namespace kelvaron::test
