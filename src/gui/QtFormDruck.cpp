#include "gui/QtFormDruck.h"

#include "core/platform/Prompter.h"
#include "core/print/TFormDruck.h"
#include "gui/ListPrintDialog.h"
#include "gui/PrintFormChoice.h"
#include "gui/QtText.h"
#include "gui/TFormKelvaron.h"
#include "gui/print/PdfList.h"
#include "gui/print/QtPrinterDevice.h"
#include "gui/print/ShortDate.h"

#include <filesystem>
#include <variant>

namespace kelvaron::gui {

QtFormDruck::QtFormDruck(TFormKelvaron& window, const FormTable& formDruck, Prompter& prompter)
    : window_(window), formDruck_(formDruck), prompter_(prompter) {
    connect(&window_, &TFormKelvaron::printRequested, this, &QtFormDruck::Button2Click);
}

void QtFormDruck::Button2Click() {
    const std::optional<PrintedForm> form = chooseForm();
    if (!form)
        return;
    if (*form == PrintedForm::List)
        printListForm();
    else
        printCodeForm(*form);
}

std::optional<PrintedForm> QtFormDruck::chooseForm() {
    const auto& generation = window_.model().generation();
    // Without codes "Drucken" goes straight to the print dialog with the list, as it always has.
    if (!generation || !generation->design.randomisationCodes)
        return PrintedForm::List;
    PrintFormChoice choice(window_.model().messages().formLang(), qtText(formDruck_.caption), &window_);
    if (choice.exec() != QDialog::Accepted)
        return std::nullopt;
    return choice.chosen();
}

void QtFormDruck::printListForm() {
    ListPrintDialog printDialog1(printer_, &window_);
    if (printDialog1.exec() != QDialog::Accepted)
        return;

    PrintSource source{window_.listViewText(), window_.model().centerLinePrefix(),
                       window_.model().blockSeparatorLine(), coreText(window_.formCaption()),
                       columnTitlesOf(formDruck_)};
    source.stratumLinePrefix = window_.model().stratumLinePrefix();
    const std::string today = todayShortDate();
    const auto job = [&](PrinterDevice& device) { return printList(device, source, today); };
    if (const PrintStatus status = print(job); !status.ok())
        prompter_.error(status.message());
}

// The forms of the codes show the generation's record, so they are printed only while the view holds
// the list as generated (the choice is offered only when there is one); a refusal (an edited list, a bad
// prefix) comes before the print dialog.
void QtFormDruck::printCodeForm(PrintedForm form) {
    MainWindowModel& model = window_.model();
    const ListText& listText = window_.listViewText();
    if (model.listEdited(listText)) {
        model.messages().show("MessagePrintListEdited");
        return;
    }
    const GenerationRecord& record = *model.generation();
    CodeFormSource source{generationTitle(record),
                          coreText(window_.formCaption()),
                          record.design.openLabel,
                          {},
                          codeFormTexts(model.messages().formLang(), formDruck_, model.centerLinePrefix())};
    auto lists = printedListsFor(form, record, source.texts.site);
    if (const auto* refused = std::get_if<CatalogueMessage>(&lists)) {
        model.messages().show(refused->key, refused->suffix);
        return;
    }
    source.lists = std::move(std::get<std::vector<PrintedList>>(lists));

    ListPrintDialog printDialog1(printer_, &window_);
    if (printDialog1.exec() != QDialog::Accepted)
        return;
    const std::string today = todayShortDate();
    const auto job = [&](PrinterDevice& device) {
        return kelvaron::printCodeForm(device, form, source, today);
    };
    if (const PrintStatus status = print(job); !status.ok())
        prompter_.error(status.message());
}

PrintStatus QtFormDruck::print(const PrintJob& job) {
    // A PDF file chosen in the dialog is written whole or not at all, on the pages the dialog set up.
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        const std::filesystem::path file(printer_.outputFileName().toStdU16String());
        return printToPdf(file, job, printer_.pageLayout(), printer_.resolution());
    }
    QtPrinterDevice device(printer_);
    return job(device);
}

} // namespace kelvaron::gui
