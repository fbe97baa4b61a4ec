// "Weitere Strata" and the strata page: the pages Back and Next visit, the factors and levels grids with
// their fields, the checks on leaving the page, and a stratified design opened, shown and saved.
#include "WindowFixture.h"
#include "cli/Cli.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <sstream>

namespace kelvaron::test {
namespace {

// Adds helpers to WindowTest for reading grid cells, filling factors and building the shared sex
// by age group design.
class StrataPageTest : public WindowTest {
public:
    // For the table of edits below.
    using WindowTest::clickRow;
    using WindowTest::type;

protected:
    // The text a message box is expected to show: the caption of `key` from the language form,
    // with a space and the detail after it when one is given, e.g.
    // message("MessageFactorVariable", "Altersgruppe") is that caption, " " and "Altersgruppe"
    // passed through ansi.
    [[nodiscard]] std::string message(const char* key, const char* detail = nullptr) const {
        std::string text = formLang.captionOf(key);
        if (detail)
            text += std::string(" ") + ansi(detail);
        return text;
    }
    // A cell without an item reads as an empty string, so an absent cell and an empty one compare
    // the same.
    [[nodiscard]] QString cell(const char* grid, int row, int column) const {
        const QTableWidgetItem* item = get<QTableWidget>(grid).item(row, column);
        return item ? item->text() : QString();
    }
    // The number of rows of the grid named `grid`.
    [[nodiscard]] int rows(const char* grid) const { return get<QTableWidget>(grid).rowCount(); }

    // Switches "Weitere Strata" on with `factors` factors and shows the strata page.
    void openStrataPage(const char* factors) {
        // The click toggles, so the switch must be off before this call.
        click("CheckBoxStrata");
        type("EditFaktoren", QString::fromLatin1(factors));
        // ASSERT rather than EXPECT, since every later step of the caller needs the strata page.
        clickTab(Page::Strata);
        ASSERT_EQ(shownPage(), Page::Strata);
    }
    // Fills the factor in grid row `row` (from 0) with its name, variable and level labels; the level
    // count follows the labels and the codes are the ones the page proposes (1, 2, ...).
    void fillFactor(int row, const QString& name, const QString& variable, const QStringList& labels) {
        // Selecting the factor row first makes the following fields write into that factor.
        clickRow("StringGridFaktoren", row);
        type("EditFName", name);
        type("EditFVariable", variable);
        // The count goes first, so the levels grid has a row for every label before the labels are
        // typed.
        type("EditFStufen", QString::number(labels.size()));
        for (int level = 0; level < labels.size(); ++level) {
            clickRow("StringGridStufen", level);
            type("EditSBezeichnung", labels[level]);
        }
    }
    // Sex x age group: the stratified design the tests share.
    void fillSexAndAgeGroup() {
        // Afterwards factor row 1 and its level row 2 are the selected rows, the last ones
        // clicked.
        openStrataPage("2");
        fillFactor(0, QStringLiteral("Geschlecht"), QStringLiteral("sex"),
                   {QStringLiteral("männlich"), QStringLiteral("weiblich")});
        fillFactor(1, QStringLiteral("Altersgruppe"), QStringLiteral("age_group"),
                   {QStringLiteral("< 65"), QStringLiteral("65 - 79"), QStringLiteral(">= 80")});
    }
};

// One run of the Next walk: a name for the test, whether per-center lists are on, and the page
// expected after each Next.
struct StrataNextCase {
    const char* name;
    bool perCenterLists;
    std::vector<Page> pagesAfterNext;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const StrataNextCase& sample, std::ostream* out) {
    *out << sample.name;
}

// Runs once for each entry of kStrataNextCases.
class StrataNextTest : public WindowTest, public ::testing::WithParamInterface<StrataNextCase> {};

TEST_P(StrataNextTest, BackAndNextVisitTheStrataPageOnlyWhileWeitereStrataIsOn) {
    // Two centers add the centers page between the arms page and the strata page.
    if (GetParam().perCenterLists) {
        click("CheckBoxZentren");
        type("EditZentren", QStringLiteral("2"));
    }
    click("CheckBoxStrata");
    // A count of 0 is accepted, so the strata page is left without a factor to check.
    type("EditFaktoren", QStringLiteral("0"));
    for (const Page expected : GetParam().pagesAfterNext) {
        click("BitBtnNext");
        ASSERT_EQ(shownPage(), expected);
    }
    // Back from the block page returns to the strata page while the switch is on.
    clickTab(Page::Block);
    click("BitBtnBack");
    EXPECT_EQ(shownPage(), Page::Strata);

    clickTab(Page::Design);
    // Switching off hides the tab, and from then on the strata page is skipped both ways.
    click("CheckBoxStrata");
    EXPECT_FALSE(tabVisible(Page::Strata));
    click("BitBtnNext");
    click("BitBtnNext");
    EXPECT_EQ(shownPage(), GetParam().perCenterLists ? Page::Zentren : Page::Block);
    clickTab(Page::Block);
    click("BitBtnBack");
    EXPECT_EQ(shownPage(), GetParam().perCenterLists ? Page::Zentren : Page::Arme);
    for (const auto& shown : prompter.texts()) // only the centers page's own check speaks
        EXPECT_EQ(shown, formLang.captionOf("MessageExpectedSampleSize"));
}

// The page orders behind the parameterized test: the strata page always comes right before the
// block page.
const StrataNextCase kStrataNextCases[] = {
    {"StrataOnly", false, {Page::Arme, Page::Strata, Page::Block, Page::Zufall, Page::Liste, Page::Info}},
    {"CentersAndStrata",
     true,
     {Page::Arme, Page::Zentren, Page::Strata, Page::Block, Page::Zufall, Page::Liste, Page::Info}},
};
// The case name becomes the suffix of the test name, e.g.
// Window/StrataNextTest.BackAndNextVisitTheStrataPageOnlyWhileWeitereStrataIsOn/StrataOnly.
INSTANTIATE_TEST_SUITE_P(Window, StrataNextTest, ::testing::ValuesIn(kStrataNextCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StrataPageTest, TheSwitchShowsTheStrataTabAndTheFactorCountAndKeepsTheFactorsWhenSwitchedOff) {
    EXPECT_FALSE(tabVisible(Page::Strata));
    EXPECT_FALSE(get<QLineEdit>("EditFaktoren").isEnabled());
    // The "&" makes S the keyboard shortcut of the check box.
    EXPECT_EQ(get<QCheckBox>("CheckBoxStrata").text(), QStringLiteral("Weitere &Strata (Prognosefaktoren)"));

    // Switched off again after a filled design, the count field is disabled but keeps "2", and on
    // again the factors are back.
    fillSexAndAgeGroup();
    clickTab(Page::Design);
    click("CheckBoxStrata");
    EXPECT_FALSE(tabVisible(Page::Strata));
    EXPECT_FALSE(get<QLineEdit>("EditFaktoren").isEnabled());
    EXPECT_EQ(text("EditFaktoren"), QStringLiteral("2"));

    click("CheckBoxStrata");
    clickTab(Page::Strata);
    ASSERT_EQ(shownPage(), Page::Strata);
    EXPECT_EQ(cell("StringGridFaktoren", 1, 1), QStringLiteral("Altersgruppe"));
}

TEST_F(StrataPageTest, AFactorCountThatIsNoNumberFromZeroToEightKeepsTheDesignPage) {
    click("CheckBoxStrata");
    // Three counts are refused: 9 is beyond eight, "zwei" is no number and the empty field has
    // none.
    for (const QString& count : {QStringLiteral("9"), QStringLiteral("zwei"), QString()}) {
        // Emptied for each count, so every count must raise exactly one message of its own.
        prompter.shown.clear();
        type("EditFaktoren", count);
        click("BitBtnNext");
        EXPECT_EQ(shownPage(), Page::Design) << count.toStdString();
        EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageFactorCount")});
    }
}

TEST_F(StrataPageTest, TheGridsShowTheFactorsAndTheLevelsOfTheSelectedFactor) {
    fillSexAndAgeGroup();

    EXPECT_EQ(rows("StringGridFaktoren"), 2);
    // Factor grid columns: 0 the label "Faktor n", 1 the name, 2 the variable, 3 the level count.
    EXPECT_EQ(cell("StringGridFaktoren", 0, 0), QStringLiteral("Faktor 1"));
    EXPECT_EQ(cell("StringGridFaktoren", 0, 1), QStringLiteral("Geschlecht"));
    EXPECT_EQ(cell("StringGridFaktoren", 0, 2), QStringLiteral("sex"));
    EXPECT_EQ(cell("StringGridFaktoren", 0, 3), QStringLiteral("2"));
    EXPECT_EQ(cell("StringGridFaktoren", 1, 3), QStringLiteral("3"));
    ASSERT_EQ(rows("StringGridStufen"), 3) << "the levels of the factor selected last";
    // Levels grid columns: 0 the label "Stufe n", 1 the proposed code n, 2 the label typed.
    EXPECT_EQ(cell("StringGridStufen", 2, 0), QStringLiteral("Stufe 3"));
    EXPECT_EQ(cell("StringGridStufen", 2, 1), QStringLiteral("3"));
    EXPECT_EQ(cell("StringGridStufen", 2, 2), QStringLiteral(">= 80"));

    // A click on a factor row moves the focus to the name field, fills the factor fields and shows
    // that factor's levels, here 2.
    clickRow("StringGridFaktoren", 0);
    EXPECT_EQ(window->focusWidget(), &get<QLineEdit>("EditFName"));
    EXPECT_EQ(text("EditFFaktor"), QStringLiteral("Faktor 1"));
    EXPECT_EQ(text("EditFVariable"), QStringLiteral("sex"));
    ASSERT_EQ(rows("StringGridStufen"), 2);
    EXPECT_EQ(cell("StringGridStufen", 1, 2), QStringLiteral("weiblich"));
    EXPECT_EQ(text("EditSStufe"), QStringLiteral("Stufe 1"));
    EXPECT_EQ(text("EditSBezeichnung"), QStringLiteral("männlich"));

    clickRow("StringGridStufen", 1);
    EXPECT_EQ(window->focusWidget(), &get<QLineEdit>("EditSBezeichnung"));
    // A code typed in the field shows in the grid at once and goes into the model.
    type("EditSCode", QStringLiteral("0"));
    EXPECT_EQ(cell("StringGridStufen", 1, 1), QStringLiteral("0"));
    // The model counts from 1: factor grid row 0 is factors.at(1) and level row 1 is levels.at(2).
    const TStratumFactor& sex = window->model().design.factors.at(1);
    EXPECT_EQ(sex.levels.at(2), (TStratumLevel{"0", ansi("weiblich")}));

    // The arrow keys move to another factor, whose levels are shown at once.
    get<QTableWidget>("StringGridFaktoren").setFocus();
    // Down moves from factor row 0 to row 1, and the three age group levels are shown without a
    // click.
    QTest::keyClick(&get<QTableWidget>("StringGridFaktoren"), Qt::Key_Down);
    EXPECT_EQ(rows("StringGridStufen"), 3);
    EXPECT_EQ(text("EditFName"), QStringLiteral("Altersgruppe"));
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().front();
}

TEST_F(StrataPageTest, ALevelCountTypedSmallerAndLargerAgainKeepsTheLevels) {
    fillSexAndAgeGroup();
    // From 3 levels down to 1, then "0" typed after the 1 makes "10" and ten rows.
    type("EditFStufen", QStringLiteral("1"));
    EXPECT_EQ(rows("StringGridStufen"), 1);
    typeKeys(&get<QLineEdit>("EditFStufen"), QStringLiteral("0")); // "10"
    EXPECT_EQ(rows("StringGridStufen"), 10);
    // Back to 3, the third label ">= 80" is still there: levels cut by a smaller count come back
    // with a larger one.
    type("EditFStufen", QStringLiteral("3"));
    EXPECT_EQ(cell("StringGridStufen", 2, 2), QStringLiteral(">= 80"));
    typeKeys(&get<QLineEdit>("EditFStufen"), QStringLiteral("0")); // "30"
    EXPECT_EQ(rows("StringGridStufen"), 3) << "a count beyond 26 leaves the grid as it is";
}

// One fault on the strata page: the edit that makes it, the message key and detail it must raise,
// the rows selected afterwards (a level row of -1 is not checked) and the field that gets the
// focus.
struct LeaveCase {
    const char* name;
    std::function<void(StrataPageTest&)> edit;
    const char* messageKey;
    const char* detail;
    int factorRow; // the selected rows after the check, from 0
    int levelRow;
    const char* focus;
};

// Lets gtest print a case by its name.
void PrintTo(const LeaveCase& sample, std::ostream* out) {
    *out << sample.name;
}

class StrataLeaveTest : public StrataPageTest, public ::testing::WithParamInterface<LeaveCase> {};

// Only the first fault is named, as one message, and the rows and focus point at it.
TEST_P(StrataLeaveTest, LeavingThePageNamesTheFirstFaultSelectsItAndStays) {
    const LeaveCase& sample = GetParam();
    fillSexAndAgeGroup();
    // Each edit starts from factor row 0 selected.
    clickRow("StringGridFaktoren", 0);
    sample.edit(*this);
    // Messages raised while editing are dropped, so only the one of the leave check is counted.
    prompter.shown.clear();

    click("BitBtnNext");

    EXPECT_EQ(shownPage(), Page::Strata);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message(sample.messageKey, sample.detail)});
    EXPECT_EQ(get<QTableWidget>("StringGridFaktoren").currentRow(), sample.factorRow);
    if (sample.levelRow >= 0) {
        EXPECT_EQ(get<QTableWidget>("StringGridStufen").currentRow(), sample.levelRow);
    }
    EXPECT_EQ(window->focusWidget(), &get<QLineEdit>(sample.focus));

    // A tab chosen instead is refused the same way; the page is left once the fault is mended.
    prompter.shown.clear();
    // Choosing another tab runs the same check as Next and raises exactly one message.
    clickTab(Page::Zufall);
    EXPECT_EQ(shownPage(), Page::Strata);
    EXPECT_EQ(prompter.shown.size(), 1U);
}

const LeaveCase kLeaveCases[] = {
    {"RepeatedLevelCode",
     [](StrataPageTest& t) {
         // The third age group level gets code 2, which its second level already has; the check
         // then selects the age group again and level row 2, the later of the two.
         t.clickRow("StringGridFaktoren", 1);
         t.clickRow("StringGridStufen", 2);
         t.type("EditSCode", QStringLiteral("2"));
         t.clickRow("StringGridFaktoren", 0);
     },
     "MessageLevelCodeTwice", "Altersgruppe", 1, 2, "EditSCode"},
    {"NegativeLevelCode",
     [](StrataPageTest& t) {
         // A negative code is refused for Geschlecht, whose level row 1 is selected.
         t.clickRow("StringGridStufen", 1);
         t.type("EditSCode", QStringLiteral("-1"));
     },
     "MessageLevelCode", "Geschlecht", 0, 1, "EditSCode"},
    {"VariableNameStartingWithADigit",
     [](StrataPageTest& t) {
         // A variable starting with a digit is refused even when another factor is selected on
         // leaving.
         t.clickRow("StringGridFaktoren", 1);
         t.type("EditFVariable", QStringLiteral("1alter"));
         t.clickRow("StringGridFaktoren", 0);
     },
     "MessageFactorVariable", "Altersgruppe", 1, -1, "EditFVariable"},
    {"VariableNameTwice",
     [](StrataPageTest& t) {
         // "SEX" clashes with "sex" of factor 1, so variable names are compared without regard to
         // case; the later factor is the one named.
         t.clickRow("StringGridFaktoren", 1);
         t.type("EditFVariable", QStringLiteral("SEX"));
     },
     "MessageFactorVariableTwice", "Altersgruppe", 1, -1, "EditFVariable"},
    {"OneLevel", [](StrataPageTest& t) { t.type("EditFStufen", QStringLiteral("1")); },
     "MessageFactorLevelCount", "Geschlecht", 0, -1, "EditFStufen"},
    {"UnnamedFactorIsNamedByItsPosition",
     [](StrataPageTest& t) {
         // Without a name the factor is named in the message by its position, counted from 1.
         t.type("EditFName", QString());
         t.type("EditFVariable", QString());
     },
     "MessageFactorVariable", "1", 0, -1, "EditFVariable"},
    {"PatientsPerStratumNoNumber",
     [](StrataPageTest& t) { t.type("EditStratumFallzahl", QStringLiteral("zehn")); },
     "MessagePatientsPerStratum", nullptr, 0, -1, "EditStratumFallzahl"},
};
// Named after the case, as for StrataNextTest.
INSTANTIATE_TEST_SUITE_P(Window, StrataLeaveTest, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StrataPageTest, TypingWithoutAFactorOrLevelStoresNothing) {
    // With 0 factors both grids stay empty and nothing typed into the factor and level fields
    // reaches the model.
    openStrataPage("0");
    EXPECT_EQ(rows("StringGridFaktoren"), 0);
    type("EditFName", QStringLiteral("Geschlecht"));
    type("EditFStufen", QStringLiteral("2"));
    type("EditSCode", QStringLiteral("1"));
    EXPECT_EQ(window->model().design.factors.length(), 0);
    EXPECT_EQ(rows("StringGridStufen"), 0);

    click("BitBtnNext");
    EXPECT_EQ(shownPage(), Page::Block) << "no factors: only the centers stratify";
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().front();
}

TEST_F(StrataPageTest, TheDesignPageIsReachedPastAFaultSoThatTheFactorCountCanMendIt) {
    // Three factors with only the first filled: leaving by Next is refused for the unfilled
    // factors.
    openStrataPage("3");
    fillFactor(0, QStringLiteral("Geschlecht"), QStringLiteral("sex"),
               {QStringLiteral("männlich"), QStringLiteral("weiblich")});
    click("BitBtnNext");
    ASSERT_EQ(shownPage(), Page::Strata);
    prompter.shown.clear();

    // The design page can still be reached without a message, so the factor count can be lowered
    // to the one factor filled.
    clickTab(Page::Design);
    EXPECT_EQ(shownPage(), Page::Design);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    type("EditFaktoren", QStringLiteral("1"));
    clickTab(Page::Strata);
    click("BitBtnNext");
    EXPECT_EQ(shownPage(), Page::Block);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().front();
}

TEST_F(StrataPageTest, AValidPageIsLeftWithoutAMessage) {
    fillSexAndAgeGroup();
    // A valid page is stored in the working design: the proposed codes 1, 2 and 1, 2, 3 and the 12
    // patients per stratum.
    type("EditStratumFallzahl", QStringLiteral("12"));
    click("BitBtnNext");
    EXPECT_EQ(shownPage(), Page::Block);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    EXPECT_EQ(window->model().working().levelCodes,
              (std::vector<std::vector<std::int32_t>>{{1, 2}, {1, 2, 3}}));
    EXPECT_EQ(window->model().working().patientsPerStratum, 12);
}

TEST_F(StrataPageTest, AStratifiedDesignIsSavedAndOpenedWithItsFactorsShown) {
    fillSexAndAgeGroup();
    type("EditStratumFallzahl", QStringLiteral("24"));
    // A "*" after the name in the title marks unsaved work; after saving the name is followed by a
    // space.
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Unbenannt*")));
    files.choices.push_back(file("strata.kvd"));
    click("BitBtnSave");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    const TStudyDesign saved = window->model().design;
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("strata.kvd ")));

    // Every field of the page is unsaved work once changed.
    clickRow("StringGridFaktoren", 0);
    clickRow("StringGridStufen", 1);
    // Typing "w" marks the design changed, and typing back "weiblich" removes the mark, so the
    // title compares with the saved design rather than counting edits.
    type("EditSBezeichnung", QStringLiteral("w"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("strata.kvd*")));
    type("EditSBezeichnung", QStringLiteral("weiblich"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("strata.kvd ")));

    // The next load starts from a new window, so nothing of the saved design is still on screen.
    open(); // a freshly started program
    files.choices.push_back(file("strata.kvd"));
    click("BitBtnLoad");

    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    EXPECT_EQ(window->model().design, saved);
    EXPECT_EQ(shownPage(), Page::Design);
    EXPECT_TRUE(get<QCheckBox>("CheckBoxStrata").isChecked());
    EXPECT_TRUE(get<QLineEdit>("EditFaktoren").isEnabled());
    EXPECT_EQ(text("EditFaktoren"), QStringLiteral("2"));
    EXPECT_TRUE(tabVisible(Page::Strata));
    clickTab(Page::Strata);
    ASSERT_EQ(shownPage(), Page::Strata);
    EXPECT_EQ(cell("StringGridFaktoren", 1, 2), QStringLiteral("age_group"));
    // After loading, the first factor is selected on the strata page.
    EXPECT_EQ(text("EditFName"), QStringLiteral("Geschlecht"));
    EXPECT_EQ(cell("StringGridStufen", 0, 2), QStringLiteral("männlich"));
    EXPECT_EQ(text("EditStratumFallzahl"), QStringLiteral("24"));
    EXPECT_FALSE(window->windowTitle().contains(QLatin1Char('*')));
}

TEST_F(StrataPageTest, GenerierenShowsAFaultOfTheStrataOnTheStrataPage) {
    fillSexAndAgeGroup();
    files.choices.push_back(file("strata.kvd"));
    click("BitBtnSave");
    // The saved file is changed so that the second variable starts with a digit; it still loads,
    // and only generating finds the fault.
    std::string bytes = readBytes(file("strata.kvd"));
    const std::string variable = "Variable2=age_group";
    ASSERT_NE(bytes.find(variable), std::string::npos);
    bytes.replace(bytes.find(variable), variable.size(), "Variable2=2age");
    std::ofstream(file("strata.kvd"), std::ios::binary) << bytes;
    files.choices.push_back(file("strata.kvd"));
    click("BitBtnLoad");
    // Only the design page's check runs on this tab change; the strata page's check does not,
    // since that page is not left.
    clickTab(Page::Liste); // the strata page is passed over
    ASSERT_EQ(shownPage(), Page::Liste);
    prompter.shown.clear();

    click("BitBtnStart");

    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageFactorVariable", "Altersgruppe")});
    EXPECT_EQ(shownPage(), Page::Strata);
    EXPECT_EQ(get<QTableWidget>("StringGridFaktoren").currentRow(), 1);
    EXPECT_EQ(window->focusWidget(), &get<QLineEdit>("EditFVariable"));
    EXPECT_EQ(listView(), QStringLiteral("\n")) << "the title line alone, as after every refusal";
}

TEST_F(StrataPageTest, TheStratifiedExampleIsShownAndGeneratesTheToolsLists) {
    // The path is relative to the working directory of the test run.
    const std::filesystem::path example = std::filesystem::absolute("../../examples/stratified.kvd");
    files.choices.push_back(example);
    click("BitBtnLoad");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    clickTab(Page::Strata);
    ASSERT_EQ(shownPage(), Page::Strata);
    EXPECT_EQ(cell("StringGridFaktoren", 0, 1), QStringLiteral("Geschlecht"));
    EXPECT_EQ(cell("StringGridStufen", 0, 2), QStringLiteral("männlich"));
    EXPECT_EQ(text("EditStratumFallzahl"), QStringLiteral("16"));
    clickTab(Page::Liste);
    ASSERT_EQ(shownPage(), Page::Liste);

    click("BitBtnStart");

    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"generate", example.string()};
    // The command line tool generates from the same file and must exit with 0.
    ASSERT_EQ(cli::runCli(args, out, err), 0) << err.str();
    // The list generated in the window must equal the tool's output, converted with ansi.
    EXPECT_EQ(listViewWidget().list().all(), ansi(out.str())) << "the tool prints UTF-8";
}

TEST_F(StrataPageTest, AnOpenedDesignWithoutStrataHidesThePage) {
    fillSexAndAgeGroup();
    // A design file without strata, written before the load so it replaces the filled stratified
    // design.
    std::ofstream(file("plain.kvd"), std::ios::binary)
        << "[Design]\nName=Ohne Strata\nArme=2\nFallzahl=4\n[Bloecke]\nFix=1\nGroesse=2\n";
    files.choices.push_back(file("plain.kvd"));
    // Loading over the unsaved stratified design asks about losing work; the one queued answer
    // discards it.
    prompter.losingWorkAnswers = {LosingWorkAnswer::Discard};
    click("BitBtnLoad");

    // Opening a design without strata turns the switch off, hides the page and empties the factor
    // grid.
    EXPECT_FALSE(tabVisible(Page::Strata));
    EXPECT_FALSE(get<QCheckBox>("CheckBoxStrata").isChecked());
    EXPECT_FALSE(get<QLineEdit>("EditFaktoren").isEnabled());
    EXPECT_EQ(rows("StringGridFaktoren"), 0);
}

} // namespace
} // namespace kelvaron::test
