// The choice that "Drucken" offers before its print dialog when the list has randomisation codes: the
// list itself, the site copy, the unblinding key or the sealed-envelope cards.
#pragma once

#include "core/print/CodeFormPrint.h"

#include <QDialog>

#include <array>

class QRadioButton;
class QWidget;

namespace kelvaron {
struct FormTable;
}

namespace kelvaron::gui {

class PrintFormChoice final : public QDialog {
public:
    // Titled with the print form's caption, the texts from the catalogue `formLang`; the list is chosen.
    PrintFormChoice(const FormTable& formLang, const QString& title, QWidget* parent);

    [[nodiscard]] PrintedForm chosen() const;
    void choose(PrintedForm form);

private:
    // In the order of PrintedForm.
    std::array<QRadioButton*, 4> buttons_{};
};

} // namespace kelvaron::gui
