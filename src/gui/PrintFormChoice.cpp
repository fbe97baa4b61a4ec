/*
 * Builds a dialog with a heading, four radio buttons captioned from the catalogue, and OK and
 * Cancel. The button at index i stands for PrintedForm value i, so chosen and choose convert by
 * index alone.
 */
#include "gui/PrintFormChoice.h"

#include "core/i18n/FormTable.h"
#include "gui/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelvaron::gui {
namespace {

struct Choice {
    const char* objectName;
    const char* catalogueKey;
};
// The order must match PrintedForm, since an index here is cast to that enum; each entry pairs the
// object name with the caption's catalogue key.
constexpr std::array<Choice, 4> kChoices{{{"RadioButtonPrintList", "LabelPrintedList"},
                                          {"RadioButtonPrintSiteCopy", "LabelSiteCopy"},
                                          {"RadioButtonPrintUnblindingKey", "LabelUnblindingKey"},
                                          {"RadioButtonPrintCards", "LabelEnvelopeCards"}}};

} // namespace

PrintFormChoice::PrintFormChoice(const FormTable& formLang, const QString& title, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PrintFormChoice"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qtText(formLang.captionOf("LabelPrintChoice")), this));
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        buttons_[i] = new QRadioButton(qtText(formLang.captionOf(kChoices[i].catalogueKey)), this);
        buttons_[i]->setObjectName(QLatin1String(kChoices[i].objectName));
        layout->addWidget(buttons_[i]);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
    // The buttons share one parent, so Qt's automatic exclusivity unchecks the others when one is
    // checked.
    choose(PrintedForm::List);
}

PrintedForm PrintFormChoice::chosen() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return static_cast<PrintedForm>(i);
    }
    // Reached only when no button is checked; the list is then the answer.
    return PrintedForm::List;
}

void PrintFormChoice::choose(PrintedForm form) {
    // The form's value must be below four, the buttons' count.
    buttons_[static_cast<std::size_t>(form)]->setChecked(true);
}

} // namespace kelvaron::gui
