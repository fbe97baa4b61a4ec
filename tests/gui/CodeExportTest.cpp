// The export dialog's forms with randomisation codes, driven through the widgets: the site copy as text and
// as CSV, the unblinding key and REDCap's blinded table are the tool's files, byte for byte; a list without
// codes, or edited by hand, gets none of them and every file stays as it was.
#include "ProgressWatch.h"
#include "WindowFixture.h"
#include "cli/Cli.h"

#include <QTextCursor>

#include <sstream>

namespace kelvaron::test {
namespace {

namespace fs = std::filesystem;

// The working folder of these tests is their source folder.
const fs::path kCodes = fs::absolute("../../examples/multicenter-codes.kvd");
const fs::path kWithoutCodes = fs::absolute("../../examples/multicenter.kvd");

struct CodeForm {
    ExportType type;
    const char* name;
    const char* toolOption;
};
const CodeForm kCodeForms[] = {
    {ExportType::SiteCopyText, "zentrumsliste.txt", "--site-copy"},
    {ExportType::SiteCopyCsv, "zentrumsliste.csv", "--site-copy-csv"},
    {ExportType::UnblindingKey, "schluessel.csv", "--unblinding-key"},
    {ExportType::RedcapBlinded, "redcap-verblindet.csv", "--redcap-blinded"},
};

class CodeExportTest : public WindowTest {
protected:
    // Exports every form with codes into the test's folder.
    void exportEveryCodeForm() {
        for (const auto& form : kCodeForms) {
            files.exportTypes.push_back(form.type);
            files.choices.push_back(file(form.name));
            click("BitBtnExport");
        }
    }
};

TEST_F(CodeExportTest, EveryFormWithCodesIsTheToolsFileAndShowsItsProgress) {
    generateFrom(kCodes);
    window->setProgressDelay(std::chrono::milliseconds(0));
    const ProgressWatch watch;

    exportEveryCodeForm();
    // The list's CSV table of a design with codes has their column, as the tool's has.
    files.exportTypes.push_back(ExportType::Csv);
    files.choices.push_back(file("liste.csv"));
    click("BitBtnExport");

    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().front();
    const ShownProgress exporting{QStringLiteral("Die Liste wird exportiert …"), true, true};
    EXPECT_EQ(watch.shown, std::vector<ShownProgress>(5, exporting));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    std::vector<std::string> args{"generate", kCodes.string(),
                                  "-o",       file("tool-liste.txt").string(),
                                  "--csv",    file("tool-liste.csv").string()};
    for (const auto& form : kCodeForms) {
        args.push_back(form.toolOption);
        args.push_back(file((std::string("tool-") + form.name).c_str()).string());
    }
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(cli::runCli(args, out, err), cli::kExitGenerated) << err.str();
    for (const auto& form : kCodeForms) {
        const std::string written = readBytes(file(form.name));
        EXPECT_FALSE(written.empty()) << form.name;
        EXPECT_EQ(written, readBytes(file((std::string("tool-") + form.name).c_str()))) << form.name;
    }
    EXPECT_EQ(readBytes(file("liste.csv")), readBytes(file("tool-liste.csv")));
    EXPECT_NE(readBytes(file("liste.csv")).find(",code\r\n"), std::string::npos);
    EXPECT_TRUE(readBytes(file("zentrumsliste.txt"))
                    .starts_with("Multizentrische Studie Beispiel - Zentrumsliste\r\n"))
        << readBytes(file("zentrumsliste.txt")).substr(0, 80);
}

// Refused forms are refused after the dialog, as the tables are; a file of that name keeps its bytes.
TEST_F(CodeExportTest, WithoutCodesOrWithAnEditedListNoFormIsWrittenAndNothingChanges) {
    const std::string before = "vorher\r\n";
    for (const auto& form : kCodeForms)
        std::ofstream(file(form.name), std::ios::binary) << before;

    generateFrom(kWithoutCodes);
    exportEveryCodeForm();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(4, formLang.captionOf("MessageCodesOff")));

    prompter.shown.clear();
    generateFrom(kCodes);
    auto& view = listViewWidget();
    view.moveCursor(QTextCursor::End);
    typeKeys(&view, QStringLiteral("Notiz"));
    exportEveryCodeForm();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(4, formLang.captionOf("MessageListEdited")));

    for (const auto& form : kCodeForms)
        EXPECT_EQ(readBytes(file(form.name)), before) << form.name;
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path().toStdString()), fs::directory_iterator()),
              4);
}

} // namespace
} // namespace kelvaron::test
