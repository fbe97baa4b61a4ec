/*
 * Builds the program's forms and answers the main window's signals. The constructor creates the
 * main window, the print form and the self-test dialog over one set of form tables and one shuffle
 * generator. It then connects each window signal to a handler. After the first display applies the
 * language file, the start-up checks either close the window or record the passed self-test and
 * open a design given at start.
 */
#include "gui/KelvaronProgram.h"

#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormLang.h"
#include "core/i18n/LanguageFolder.h"
#include "core/startup/FirstDisplay.h"
#include "core/startup/StartupChecks.h"
#include "core/text/PathText.h"
#include "gui/QtPath.h"
#include "gui/QtText.h"
#include "gui/WaitCursor.h"
#include "gui/startup/WebAddress.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace kelvaron::gui {

// Members are built in declaration order: forms_ and generator_ come before window_, so the tables
// and generator that window_ and formSelftest_ take already exist.
KelvaronProgram::KelvaronProgram(const ProgramEnvironment& environment)
    : environment_(environment),
      window_(forms_.formKelvaron, forms_.formLang,
              {environment.prompter, environment.clock, generator_, environment.files}),
      formDruck_(window_, forms_.formDruck, environment.prompter),
      // The dialog draws from the window's generator: the program has one shuffle table.
      formSelftest_(forms_.formSelftest, generator_, environment.prompter, &window_,
                    environment.selftestVectors) {
    // The application's title captions the plain messages.
    QApplication::setApplicationName(qtText(fixed::kBoxTitle));
    // Each connection has the window as its context, so no handler runs once the window is gone.
    QObject::connect(&window_, &TFormKelvaron::firstShowing, &window_, [this] { applyLanguageFile(); });
    QObject::connect(&window_, &TFormKelvaron::startupChecksDue, &window_, [this] { runStartupChecks(); });
    QObject::connect(&window_, &TFormKelvaron::selftestRequested, &window_,
                     [this] { BitBtnSelftestClick(); });
    QObject::connect(&window_, &TFormKelvaron::validationRequested, &window_,
                     [this] { BitBtnValidateClick(); });
    QObject::connect(&window_, &TFormKelvaron::webAddressClicked, &window_, &openWebAddress);
    QObject::connect(&window_, &TFormKelvaron::manualRequested, &window_, [this] { openManual(); });
}

void KelvaronProgram::show() {
    window_.show();
}

void KelvaronProgram::applyLanguageFile() {
    firstDisplay(forms_, languageFolder(environment_.programDir, environment_.userConfigDir),
                 environment_.prompter);
}

void KelvaronProgram::runStartupChecks() {
    const StartupChecks checks(environment_.versionQuery, environment_.integrityCheck,
                               [this] { return formSelftest_.showModal(); });
    // A true result from run means a check failed; closing the main window then ends the program,
    // and nothing below runs.
    if (checks.run(Messages(forms_.formLang, environment_.prompter))) {
        window_.close();
        return;
    }
    // Only a passed start-up records the self-test and opens a design named at start.
    window_.model().selftestPassed = true;
    if (environment_.designFile)
        window_.openDesign(*environment_.designFile);
}

void KelvaronProgram::BitBtnSelftestClick() {
    static_cast<void>(formSelftest_.showModal());
}

void KelvaronProgram::BitBtnValidateClick() {
    const auto* button = window_.findChild<QPushButton*>(QStringLiteral("BitBtnValidate"));
    // The folder dialog takes the button's caption as its title, with every "&" removed; without
    // that button the title is empty, and a cancelled dialog returns an empty folder.
    const QString folder = QFileDialog::getExistingDirectory(
        &window_, button ? button->text().remove(QLatin1Char('&')) : QString());
    if (folder.isEmpty())
        return;
    // The tool beside the program, with the program's own suffix (".exe" on Windows).
    const QString suffix = QFileInfo(QCoreApplication::applicationFilePath()).suffix();
    QProcess tool;
    // Example: a program file with the suffix exe gives <programDir>/kelvaron-cli.exe, and a
    // program file without a suffix gives <programDir>/kelvaron-cli.
    tool.setProgram(qtPath(environment_.programDir) + QStringLiteral("/kelvaron-cli") +
                    (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    tool.setArguments({QStringLiteral("validate"), QStringLiteral("--out"), folder});
    QString summary;
    {
        // The hourglass lasts only for the tool's run: the braces end it before the summary's
        // message box appears.
        const WaitCursor wait;
        tool.start();
        // Both waits have no time limit (-1). The summary is standard output followed by standard
        // error, or, if the tool fails to start or finish, its path and error text.
        if (tool.waitForStarted(-1) && tool.waitForFinished(-1))
            summary = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        else
            summary = tool.program() + QStringLiteral(": ") + tool.errorString();
    }
    QMessageBox::information(&window_, qtText(fixed::kBoxTitle), summary);
}

void KelvaronProgram::openManual() {
    const std::filesystem::path file = environment_.programDir / kManualFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Messages(forms_.formLang, environment_.prompter).show("MessageNoManual", pathText(file));
        return;
    }
    // The window is made on the first F1 only; later presses reload the file into it and bring it
    // to the front.
    if (!manual_) {
        manual_ = std::make_unique<QTextBrowser>();
        manual_->setObjectName(QStringLiteral("Manual"));
        // The program ends with its main window, even while the manual is open.
        manual_->setAttribute(Qt::WA_QuitOnClose, false);
        manual_->setOpenExternalLinks(true);
        manual_->resize(720, 600);
    }
    manual_->setSource(QUrl::fromLocalFile(qtPath(file)));
    // The title comes from the loaded document, so it is set after setSource.
    manual_->setWindowTitle(manual_->documentTitle());
    manual_->show();
    manual_->raise();
    manual_->activateWindow();
}

} // namespace kelvaron::gui
