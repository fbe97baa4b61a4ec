// The list page's report and tables: "Bericht" and the export dialog's CSV and REDCap types, driven through
// the widgets; they describe the list as generated, as the tool does.
#include "ProgressWatch.h"
#include "WindowFixture.h"
#include "cli/Cli.h"
#include "core/engine/ExportText.h"
#include "core/generation/ListExport.h"
#include "core/text/Sha256.h"

#include <QApplication>
#include <QPushButton>
#include <QTextCursor>

#include <sstream>

namespace kelvaron::test {
namespace {

namespace fs = std::filesystem;

// The working folder of these tests is their source folder.
const fs::path kMulticenter = fs::absolute("../../examples/multicenter.kvd");

// The exit code and the error text of one in-process run of the command-line tool; its standard
// output is collected but dropped, since no test here compares it.
struct ToolRun {
    int exitCode;
    std::string err;
};

// The tool runs through cli::runCli in this process with the given arguments, so a test can
// compare the files it writes with the window's without starting a second program.
ToolRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::runCli(args, out, err);
    return {code, err.str()};
}

class AuditExportTest : public WindowTest {
protected:
    // Loads the bundled multicenter example and generates its lists on the list page.
    void generateMulticenter() { generateFrom(kMulticenter); }
    // Types "Notiz" at the end of the list view, as a user would, so the window takes its list as
    // edited by hand. The two tests that call it expect the tables and the report to be refused
    // after this, and the plain text to end with the typed word.
    void editListView() {
        auto& view = listViewWidget();
        view.moveCursor(QTextCursor::End);
        typeKeys(&view, QStringLiteral("Notiz"));
    }
};

TEST_F(AuditExportTest, BerichtSavesTheReportOfTheGeneratedList) {
    // The caption is checked before anything is generated, so the access key on "Bericht" is there
    // from the start.
    EXPECT_EQ(get<QPushButton>("BitBtnReport").text(), QStringLiteral("&Bericht"));
    generateMulticenter();
    // Each entry in files.choices answers the next file dialog in turn. Here the one dialog that
    // "Bericht" opens gets this path.
    files.choices.push_back(file("bericht.txt"));

    click("BitBtnReport");

    // One dialog, titled "Bericht", and no message: the report was written with no question or
    // warning.
    EXPECT_EQ(files.titles, std::vector<QString>{QStringLiteral("Bericht")});
    EXPECT_TRUE(prompter.shown.empty());
    const std::string report = readBytes(file("bericht.txt"));
    EXPECT_TRUE(report.starts_with("Kelvaron-Generierungsbericht\nProgramm: Kelvaron\nVersion: 1.5.10\n"));
    EXPECT_NE(report.find("\nDesigndatei: " + kMulticenter.string() + "\n"), std::string::npos);
    EXPECT_NE(report.find("\nSeed der Liste: 1982386304\n"), std::string::npos);
    // The report's hash is taken over the exported form of the list view's whole text. It is not
    // taken over the shown characters.
    EXPECT_NE(report.find("\nSHA-256 der exportierten Liste: " +
                          Sha256::hexOf(exportText(window->listViewText().all())) + "\n"),
              std::string::npos);
}

TEST_F(AuditExportTest, TheExportDialogsCsvAndRedcapTypesWriteTheToolsTables) {
    generateMulticenter();
    // Both queues are used in order, one entry per click: the first click writes the CSV table to
    // liste.csv, the second writes the REDCap table to redcap.csv.
    files.exportTypes = {ExportType::Csv, ExportType::Redcap};
    files.choices = {file("liste.csv"), file("redcap.csv")};

    click("BitBtnExport");
    click("BitBtnExport");

    EXPECT_TRUE(prompter.shown.empty());
    // The tool generates the same design itself. Equal bytes mean the window's tables come from
    // the list as generated.
    const auto tool = runTool({"generate", kMulticenter.string(), "--csv", file("tool.csv").string(),
                               "--redcap", file("tool-redcap.csv").string()});
    ASSERT_EQ(tool.exitCode, cli::kExitGenerated) << tool.err;
    EXPECT_EQ(readBytes(file("liste.csv")), readBytes(file("tool.csv")));
    EXPECT_EQ(readBytes(file("redcap.csv")), readBytes(file("tool-redcap.csv")));
    EXPECT_TRUE(readBytes(file("redcap.csv")).starts_with("redcap_randomization_number,"));
}

TEST_F(AuditExportTest, AListEditedByHandGetsNoReportAndNoTableButItsTextIsExported) {
    generateMulticenter();
    editListView();
    files.exportTypes = {ExportType::Csv, ExportType::Redcap, ExportType::Text};
    files.choices = {file("liste.csv"), file("redcap.csv"), file("liste.txt")};

    click("BitBtnReport");
    click("BitBtnExport");
    click("BitBtnExport");
    click("BitBtnExport");

    // Three refusals, one each for the report, the CSV table and the REDCap table; the fourth
    // command, the text export, goes ahead.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(3, formLang.captionOf("MessageListEdited")));
    // "Bericht" says so before it asks for a file name.
    EXPECT_EQ(files.titles, std::vector<QString>(3, QStringLiteral("export")));
    for (const char* name : {"bericht.txt", "liste.csv", "redcap.csv"})
        EXPECT_FALSE(fs::exists(file(name))) << name;
    EXPECT_TRUE(readBytes(file("liste.txt")).ends_with("Notiz"));
}

// A command that runs longer than the delay shows its progress under the hourglass, here at once, and
// writes the same bytes as without it; the dialog and the hourglass are gone when it is done.
TEST_F(AuditExportTest, ExportAndBerichtShowTheirProgressAndWriteTheSameBytes) {
    generateMulticenter();
    // With a delay of zero, every command counts as running longer than the delay, so each one
    // shows its progress dialog.
    window->setProgressDelay(std::chrono::milliseconds(0));
    files.exportTypes = {ExportType::Text, ExportType::Csv, ExportType::Redcap};
    // Three export clicks take the first three paths; the report takes the fourth.
    files.choices = {file("liste.txt"), file("liste.csv"), file("redcap.csv"), file("bericht.txt")};
    const ProgressWatch watch;

    click("BitBtnExport");
    click("BitBtnExport");
    click("BitBtnExport");
    click("BitBtnReport");

    EXPECT_TRUE(prompter.shown.empty());
    const ShownProgress exporting{QStringLiteral("Die Liste wird exportiert …"), true, true};
    const ShownProgress reporting{QStringLiteral("Der Bericht wird erstellt …"), true, true};
    // The watch records one entry per progress dialog shown, in the order of the clicks.
    EXPECT_EQ(watch.shown, (std::vector<ShownProgress>{exporting, exporting, exporting, reporting}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().empty());
    EXPECT_TRUE(window->isEnabled());

    EXPECT_EQ(readBytes(file("liste.txt")), exportText(window->listViewText().all()));
    const auto tool = runTool({"generate", kMulticenter.string(), "--csv", file("tool.csv").string(),
                               "--redcap", file("tool-redcap.csv").string()});
    ASSERT_EQ(tool.exitCode, cli::kExitGenerated) << tool.err;
    EXPECT_EQ(readBytes(file("liste.csv")), readBytes(file("tool.csv")));
    EXPECT_EQ(readBytes(file("redcap.csv")), readBytes(file("tool-redcap.csv")));
    // The report's hash must match the bytes actually written to liste.txt. This ties the report
    // to the exported file and not only to the view.
    EXPECT_NE(
        readBytes(file("bericht.txt"))
            .find("\nSHA-256 der exportierten Liste: " + Sha256::hexOf(readBytes(file("liste.txt"))) + "\n"),
        std::string::npos);
}

TEST_F(AuditExportTest, VerifyConfirmsTheWindowsExportAndRejectsItWithOneArmChanged) {
    generateMulticenter();
    files.choices.push_back(file("liste.txt"));
    click("BitBtnExport");
    const auto exported = file("liste.txt");
    const std::vector<std::string> verify{"verify", kMulticenter.string(), exported.string()};
    const auto identical = runTool(verify);
    EXPECT_EQ(identical.exitCode, cli::kExitIdentical) << identical.err;

    std::string bytes = readBytes(exported);
    bytes.replace(bytes.find("1\t2\tPlacebo"), 11, "1\t1\tVerum");
    std::ofstream(exported, std::ios::binary) << bytes;
    const auto changed = runTool(verify);
    EXPECT_EQ(changed.exitCode, cli::kExitDifferent);
    EXPECT_EQ(changed.err, "different: line 3\nexpected: 1\t2\tPlacebo\nfound:    1\t1\tVerum\n");
}

} // namespace
} // namespace kelvaron::test
