// "Testliste erzeugen" on the list page: the view shows the design's test list, marked in its title, above
// the view and in the window's title, and every form of it (export, tables with codes, report, clipboard)
// is the test list's, as the tool's `--test` writes it; "Generieren", another design or emptying the view
// takes the mark away.
#include "WindowFixture.h"
#include "cli/Cli.h"
#include "core/text/Sha256.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include <sstream>

namespace kelvaron::test {
namespace {

namespace fs = std::filesystem;

// The working folder of these tests is their source folder.
const fs::path kCodes = fs::absolute("../../examples/multicenter-codes.kvd");
const QString kMark = QStringLiteral("TEST – nicht zur Randomisierung von Patienten");

class TestListTest : public WindowTest {
protected:
    void loadCodesExample() {
        files.choices.push_back(kCodes);
        click("BitBtnLoad");
        clickTab(Page::Liste);
        ASSERT_EQ(shownPage(), Page::Liste);
    }
    [[nodiscard]] bool markShown() const { return get<QLabel>("LabelTestListShown").isVisible(); }
    [[nodiscard]] QString firstLine() const { return listView().section(QLatin1Char('\n'), 0, 0); }
};

TEST_F(TestListTest, TheTestListIsMarkedInTheViewAboveItAndInTheTitleUntilTheRealListReplacesIt) {
    EXPECT_EQ(get<QPushButton>("BitBtnTestList").text(), QStringLiteral("&Testliste erzeugen"));
    loadCodesExample();
    click("BitBtnStart");
    const QString real = listView();
    const QString realTitle = window->windowTitle();
    EXPECT_FALSE(markShown());
    EXPECT_FALSE(realTitle.contains(kMark));

    click("BitBtnTestList");

    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    EXPECT_EQ(firstLine(), kMark + QStringLiteral(": Multizentrische Studie Beispiel"));
    EXPECT_NE(listView().section(QLatin1Char('\n'), 1), real.section(QLatin1Char('\n'), 1));
    EXPECT_TRUE(markShown());
    EXPECT_EQ(get<QLabel>("LabelTestListShown").text(), kMark);
    EXPECT_EQ(window->windowTitle(), kMark + QStringLiteral(" – ") + realTitle);
    ASSERT_TRUE(window->model().generation());
    EXPECT_TRUE(window->model().generation()->test);
    EXPECT_FALSE(window->model().options.testList);
    // The design is the study's: its seed is not the test list's.
    EXPECT_EQ(window->model().design.seed, "12345");

    // Edited by hand, it is still the test list.
    auto& view = listViewWidget();
    view.moveCursor(QTextCursor::End);
    typeKeys(&view, QStringLiteral("Notiz"));
    EXPECT_TRUE(markShown());
    EXPECT_TRUE(window->windowTitle().startsWith(kMark));
    // Emptied, the view shows no test list; an undo brings it back, and its marks with it.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    ASSERT_TRUE(listView().isEmpty());
    EXPECT_FALSE(markShown());
    EXPECT_EQ(window->windowTitle(), realTitle);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(listView().startsWith(kMark));
    EXPECT_TRUE(markShown());
    EXPECT_TRUE(window->windowTitle().startsWith(kMark));

    prompter.answers = {true}; // "Ersetzen"
    click("BitBtnStart");
    EXPECT_EQ(listView(), real);
    EXPECT_FALSE(markShown());
    EXPECT_EQ(window->windowTitle(), realTitle);
    EXPECT_FALSE(window->model().generation()->test);

    click("BitBtnTestList");
    EXPECT_TRUE(markShown());
    files.choices.push_back(kCodes);
    click("BitBtnLoad");
    EXPECT_FALSE(markShown());
    EXPECT_FALSE(window->windowTitle().contains(kMark));
}

TEST_F(TestListTest, EveryFormOfTheShownTestListIsTheToolsTestListWithItsMark) {
    loadCodesExample();
    click("BitBtnTestList");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    const std::pair<ExportType, const char*> forms[] = {
        {ExportType::Text, "liste.txt"},
        {ExportType::Csv, "liste.csv"},
        {ExportType::SiteCopyText, "zentrumsliste.txt"},
        {ExportType::UnblindingKey, "schluessel.csv"},
    };
    for (const auto& [type, name] : forms) {
        files.exportTypes.push_back(type);
        files.choices.push_back(file(name));
        click("BitBtnExport");
    }
    files.choices.push_back(file("bericht.txt"));
    click("BitBtnReport");
    click("BitBtnClipboard");
    ASSERT_TRUE(prompter.shown.empty()) << prompter.texts().front();

    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> tool{"generate",
                                        kCodes.string(),
                                        "--test",
                                        "-o",
                                        file("tool-liste.txt").string(),
                                        "--csv",
                                        file("tool-liste.csv").string(),
                                        "--site-copy",
                                        file("tool-zentrumsliste.txt").string(),
                                        "--unblinding-key",
                                        file("tool-schluessel.csv").string()};
    ASSERT_EQ(cli::runCli(tool, out, err), cli::kExitGenerated) << err.str();
    for (const auto& [type, name] : forms)
        EXPECT_EQ(readBytes(file(name)), readBytes(file((std::string("tool-") + name).c_str()))) << name;

    EXPECT_TRUE(readBytes(file("liste.txt")).starts_with(gui::coreText(kMark)));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(kMark));
    EXPECT_TRUE(readBytes(file("zentrumsliste.txt")).starts_with(kMark.toStdString()));
    EXPECT_NE(readBytes(file("bericht.txt")).find(kMark.toStdString()), std::string::npos);
    // The report is the test list's: it names the digest of the test list as exported.
    EXPECT_NE(readBytes(file("bericht.txt")).find(Sha256::hexOf(readBytes(file("liste.txt")))),
              std::string::npos);
}

} // namespace
} // namespace kelvaron::test
