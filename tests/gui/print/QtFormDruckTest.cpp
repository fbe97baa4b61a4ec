// The window's print command: "Drucken" opens the print dialog and prints the list view's text.
#include "gui/QtFormDruck.h"

#include "PdfText.h"
#include "core/text/PathText.h"
#include "gui/PrintFormChoice.h"
#include "gui/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <optional>

namespace kelvaron {
namespace {

using test::ShownMessage;
using test::wordsOf;
using Words = std::vector<std::string>;

// Each test gets the window from WindowTest and a QtFormDruck bound to it. What the print dialog
// offered is stored in fields while the dialog is open, and the test body checks those fields
// after the modal loop has returned.
class PrintFromTheWindow : public test::WindowTest {
protected:
    // Declared before formDruck, so it is built before SetUp uses it and destroyed after
    // formDruck.
    FormTable formDruckTable = makeFormDruck();
    // Optional because it can only be built in SetUp, once WindowTest::SetUp has made the window
    // and prompter.
    std::optional<gui::QtFormDruck> formDruck;
    // Stays empty if no QPrintDialog was ever the active modal widget, which is what the tests'
    // checks on it detect.
    std::optional<QAbstractPrintDialog::PrintDialogOptions> dialogOptions;
    std::vector<std::string> pageChoices; // the dialog's widgets that choose pages, shown or hidden

    void SetUp() override {
        WindowTest::SetUp();
        formDruck.emplace(*window, formDruckTable, prompter);
    }

    // Prints to `pdf` instead of a printer, as when the user chooses to print to a file.
    void printTo(const std::filesystem::path& pdf) {
        // With PDF output and a file name, accepting the dialog writes that file, which the
        // PdfText helpers then read back.
        formDruck->printer().setOutputFormat(QPrinter::PdfFormat);
        formDruck->printer().setOutputFileName(QString::fromStdString(pdf.string()));
    }
    // Presses "Drucken" and answers the print dialog, noting the options it offers.
    void pressPrint(bool accept) {
        // The click runs the dialog's own modal loop and does not return until the dialog closes,
        // so the answer is queued first with a zero timer. The timer fires inside that loop; with
        // window.get() as context it is dropped if the window is gone.
        QTimer::singleShot(0, window.get(), [this, accept] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            // A failed assertion only leaves the lambda, so dialogOptions stays empty for the test
            // body to catch.
            ASSERT_NE(dialog, nullptr);
            dialogOptions = dialog->options();
            // Object names of widgets inside Qt's print dialog. A name that is not found adds
            // nothing, so the list holds only widgets this Qt build has.
            for (const char* name : {"gbPrintRange", "pageSetCombo", "pageSetLabel"}) {
                if (const auto* widget = dialog->findChild<QWidget*>(QLatin1String(name)))
                    pageChoices.push_back(std::string(name) + (widget->isHidden() ? " hidden" : " shown"));
            }
            // Accepting prints to the printer that printTo set up; rejecting closes the dialog
            // without printing.
            accept ? dialog->accept() : dialog->reject();
        });
        get<QAbstractButton>("BitBtnPrint").click();
    }
};

TEST_F(PrintFromTheWindow, PrintsTheListViewsTextWithTheWindowsCaptionAsTheJobsName) {
    // The user's edit of the list view is printed, not the generated list: here a list pasted into it.
    QApplication::clipboard()->setText(QString::fromUtf8("Studie \xC3\x84rzte\nSeed: (3)\n1\t2\tPlacebo\n"
                                                         "2\t1\tVerum\n------- Block ------\n"));
    // The paste replaces the list view's text, so what is printed is the pasted text and not a
    // generated list.
    listViewWidget().paste();
    const std::filesystem::path pdf = file("liste.pdf");
    printTo(pdf);
    pressPrint(true);

    ASSERT_TRUE(dialogOptions);
    // All three options are off, so the dialog can only print the whole document.
    EXPECT_FALSE(dialogOptions->testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialogOptions->testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialogOptions->testFlag(QAbstractPrintDialog::PrintCurrentPage));
    // Qt with CUPS offers a page range and odd or even pages whatever the options say.
    EXPECT_EQ(pageChoices, (std::vector<std::string>{"gbPrintRange hidden", "pageSetCombo hidden",
                                                     "pageSetLabel hidden"}));
    EXPECT_EQ(formDruck->printer().printRange(), QPrinter::AllPages);
    EXPECT_TRUE(prompter.shown.empty());

    // The five pasted lines fit on a single page.
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    EXPECT_EQ(test::pdfInfo(pdf, "Title"), window->windowTitle().toStdString());
    const std::vector<std::string> lines = test::pdfPageLines(pdf, 1);
    std::vector<Words> seen;
    for (const std::string& line : lines)
        seen.push_back(wordsOf(line));
    // Lines are compared word by word, so spacing from the PDF layout does not matter.
    const auto has = [&](const Words& words) {
        return std::find(seen.begin(), seen.end(), words) != seen.end();
    };
    EXPECT_TRUE(has({"Studie", "\xC3\x84rzte"}));
    EXPECT_TRUE(has({"Seed:", "(3)"}));
    EXPECT_TRUE(has({"1", "2", "Placebo"}));
    EXPECT_TRUE(has({"2", "1", "Verum"}));
    EXPECT_TRUE(has({"-------", "Block", "------"}));
    // The page's final text line must be the first pasted line followed by "1".
    EXPECT_EQ(seen.back(), (Words{"Studie", "\xC3\x84rzte", "1"}));
}

TEST_F(PrintFromTheWindow, ACancelledDialogPrintsNothing) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    const std::filesystem::path pdf = file("liste.pdf");
    printTo(pdf);
    pressPrint(false);

    // The dialog was shown, so the absence of the file is due to the cancel.
    EXPECT_TRUE(dialogOptions);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PrintFromTheWindow, AFailedJobGoesToTheErrorDisplay) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    // The parent folder does not exist, so writing fails and the prompter gets exactly one error
    // carrying cannotWriteMessage for this path.
    const std::filesystem::path pdf = file("no-such-folder/liste.pdf");
    printTo(pdf);
    pressPrint(true);

    EXPECT_EQ(prompter.shown,
              (std::vector<ShownMessage>{{ShownMessage::Kind::Error, cannotWriteMessage(pdf)}}));
}

// A list generated with randomisation codes: "Drucken" first asks which form to print.
class PrintCodeFormsFromTheWindow : public PrintFromTheWindow {
protected:
    std::vector<std::string> choices; // the forms the choice offered
    bool choiceShown = false;
    bool printDialogShown = false;

    void SetUp() override {
        PrintFromTheWindow::SetUp();
        // Turning on codes before BitBtnStart generates a list with codes, so "Drucken" first
        // shows the PrintFormChoice.
        click("CheckBoxCodes");
        clickTab(Page::Liste);
        click("BitBtnStart");
    }
    // Presses "Drucken", chooses `form` (or cancels the choice) and accepts the print dialog if it comes.
    void pressPrintChoosing(std::optional<PrintedForm> form) {
        // Answers in two stages. If the modal widget is not the form choice, any other dialog is
        // rejected so the click cannot hang, and choiceShown stays false.
        QTimer::singleShot(0, window.get(), [this, form] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* choice = dynamic_cast<gui::PrintFormChoice*>(modal);
            if (choice == nullptr) {
                if (auto* other = qobject_cast<QDialog*>(modal))
                    other->reject();
                return;
            }
            choiceShown = true;
            for (const QRadioButton* button : choice->findChildren<QRadioButton*>())
                choices.push_back(button->text().toStdString());
            if (!form) {
                choice->reject();
                return;
            }
            choice->choose(*form);
            // Queued before choice->accept(), so it runs inside the print dialog's modal loop if
            // one opens after the choice. If none opens, as when an edited list is refused, it
            // does nothing.
            QTimer::singleShot(0, window.get(), [this] {
                if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                    printDialogShown = true;
                    dialog->accept();
                }
            });
            choice->accept();
        });
        get<QAbstractButton>("BitBtnPrint").click();
    }
    // Counts every occurrence, including several on one line: "Code A Code B" gives 2 for "Code ".
    [[nodiscard]] int pdfLinesWith(const std::filesystem::path& pdf, std::string_view text) const {
        int found = 0;
        for (int page = 1; page <= test::pdfPageCount(pdf); ++page) {
            for (const std::string& line : test::pdfPageLines(pdf, page)) {
                // Searching again from at + 1 also counts overlapping matches.
                for (auto at = line.find(text); at != std::string::npos; at = line.find(text, at + 1))
                    ++found;
            }
        }
        return found;
    }
};

TEST_F(PrintCodeFormsFromTheWindow, OffersTheFourFormsAndPrintsTheChosenOne) {
    struct Case {
        PrintedForm form;
        const char* text; // found once on every page, or once per patient with a count
        std::optional<int> count;
    };
    // Envelope cards are expected to show "Code " once for each patient of the first generated
    // list.
    const auto patients = static_cast<int>(window->model().generation()->lists.front().patientArms.size());
    const Case cases[] = {{PrintedForm::List, "Studienarm", std::nullopt},
                          {PrintedForm::SiteCopy, "Zentrumsliste", std::nullopt},
                          {PrintedForm::UnblindingKey, "Unterschrift / Datum:", std::nullopt},
                          {PrintedForm::EnvelopeCards, "Code ", patients}};
    for (const Case& c : cases) {
        // Traces the form's enum value so a failure names the case.
        SCOPED_TRACE(static_cast<int>(c.form));
        choices.clear();
        printDialogShown = false;
        const std::filesystem::path pdf = file("form.pdf");
        // Removed first, so the existence check proves that this iteration wrote the file.
        std::filesystem::remove(pdf);
        printTo(pdf);
        pressPrintChoosing(c.form);
        EXPECT_EQ(choices, (std::vector<std::string>{"Randomisierungsliste", "Zentrumsliste",
                                                     "Entblindungsschl\xC3\xBCssel", "Umschlagkarten"}));
        EXPECT_TRUE(printDialogShown);
        EXPECT_TRUE(prompter.shown.empty());
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // Forms without a count must show their text exactly once per page of the PDF.
        EXPECT_EQ(pdfLinesWith(pdf, c.text), c.count.value_or(test::pdfPageCount(pdf)));
    }
}

TEST_F(PrintCodeFormsFromTheWindow, ACancelledChoicePrintsNothing) {
    const std::filesystem::path pdf = file("form.pdf");
    printTo(pdf);
    pressPrintChoosing(std::nullopt);
    EXPECT_TRUE(choiceShown);
    EXPECT_FALSE(printDialogShown);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The forms of the codes show the list as generated; an edited list view is refused before the print
// dialog. The edited list itself can still be printed.
TEST_F(PrintCodeFormsFromTheWindow, AnEditedListGetsNoFormOfTheCodes) {
    // Any paste into the list view counts as an edit of the generated list.
    QApplication::clipboard()->setText(QStringLiteral("edited\n"));
    listViewWidget().paste();
    const std::filesystem::path pdf = file("form.pdf");
    printTo(pdf);
    pressPrintChoosing(PrintedForm::UnblindingKey);
    EXPECT_TRUE(choiceShown);
    EXPECT_FALSE(printDialogShown);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // One message only; rfind with position 0 checks that it starts with the refusal text.
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown.front().text.rfind(
                  "Es wurde nichts gedruckt: Die Liste wurde nach dem Generieren von Hand", 0),
              0u)
        << prompter.shown.front().text;
}

TEST_F(PrintFromTheWindow, AListWithoutCodesGoesStraightToThePrintDialog) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    // CheckBoxCodes was never clicked, so the design has no codes and no form choice comes before
    // the print dialog.
    ASSERT_FALSE(window->model().generation()->design.randomisationCodes);
    pressPrint(false);
    EXPECT_TRUE(dialogOptions);
}

} // namespace
} // namespace kelvaron
