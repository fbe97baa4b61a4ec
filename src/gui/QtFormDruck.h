// The print form FormDruck of the window: the print dialog, then the list view's text laid out as the
// printed randomization list on the printer chosen there.
#pragma once

#include "core/print/CodeFormPrint.h"
#include "gui/print/PdfList.h"

#include <QObject>
#include <QPrinter>

#include <optional>

namespace kelvaron {
struct FormTable;
class Prompter;
} // namespace kelvaron

namespace kelvaron::gui {

class TFormKelvaron;

class QtFormDruck : public QObject {
    Q_OBJECT
public:
    // Prints whenever `window` asks for it ("Drucken"), with the column titles of `formDruck`; failures of
    // the printer go to `prompter`'s error display. All three must outlive this object.
    QtFormDruck(TFormKelvaron& window, const FormTable& formDruck, Prompter& prompter);

    // Print: the print dialog without page range or selection, then one job with all pages. A cancelled
    // dialog prints nothing. When the generated list in the view has randomisation codes, a choice comes
    // first: the list, its site copy, its unblinding key or its envelope cards (PrintFormChoice).
    void Button2Click();

    // The printer selection of the dialog, kept from one print to the next.
    [[nodiscard]] QPrinter& printer() { return printer_; }

private:
    // The form to print: the list without asking when the view's generation has no codes; nullopt when
    // the choice is cancelled.
    [[nodiscard]] std::optional<PrintedForm> chooseForm();
    void printListForm();
    void printCodeForm(PrintedForm form);
    [[nodiscard]] PrintStatus print(const PrintJob& job);

    TFormKelvaron& window_;
    const FormTable& formDruck_;
    Prompter& prompter_;
    QPrinter printer_{QPrinter::HighResolution};
};

} // namespace kelvaron::gui
