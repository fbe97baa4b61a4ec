// "Validierung ausführen" on the information page: the folder chosen in the dialog goes to
// kelvaron-cli validate beside the program, and the tool's summary is shown; a cancelled dialog runs
// nothing.
#include "ProgramFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

namespace kelvaron::test {
namespace {

// A stand-in for the tool beside the program: it prints its arguments as the summary.
void installFakeTool(const std::filesystem::path& folder) {
    const auto tool = folder / "kelvaron-cli";
    writeBytes(tool, "#!/bin/sh\necho \"QUALIFIED: $*\"\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
}

// Answers the next folder dialog with `folder`, or cancels it when `folder` is empty, and keeps the text of
// the message box that follows.
class DialogAnswers : public QObject {
public:
    explicit DialogAnswers(QString folder) : folder_(std::move(folder)) { poll(); }
    QString message;
    bool dialogSeen = false;

private:
    void poll() {
        QTimer::singleShot(20, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialogSeen = true;
                if (folder_.isEmpty()) {
                    dialog->reject();
                } else {
                    // With nothing selected, a folder dialog gives the folder it shows.
                    dialog->setDirectory(folder_);
                    static_cast<QDialog*>(dialog)->accept();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                message = box->text();
                box->accept();
                return;
            }
            poll();
        });
    }
    QString folder_;
};

TEST_F(ProgramTest, RunValidationHandsTheChosenFolderToTheToolAndShowsItsSummary) {
    installFakeTool(programDir());
    start();
    const auto reports = programDir() / "berichte";
    std::filesystem::create_directory(reports);
    const QString chosen = QString::fromStdString(reports.string());
    {
        DialogAnswers answers(chosen);
        clickTab(Page::Info);
        click("BitBtnValidate");
        EXPECT_TRUE(answers.dialogSeen);
        EXPECT_EQ(answers.message.toStdString(), "QUALIFIED: validate --out " + chosen.toStdString() + "\n");
    }
    {
        DialogAnswers answers{QString()};
        click("BitBtnValidate");
        EXPECT_TRUE(answers.dialogSeen);
        EXPECT_TRUE(answers.message.isEmpty());
    }
    EXPECT_TRUE(window().isVisible());
}

} // namespace
} // namespace kelvaron::test
