#include "gui/ProgressDialog.h"

#include "core/i18n/FixedTexts.h"
#include "gui/QtText.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace kelvaron::gui {
namespace {

// The bar's steps, and how often the dialog and the window behind it are brought up to date.
constexpr int kSteps = 1000;
constexpr qint64 kRepaintMs = 50;

// Escape does not hide the dialog: the command finishes what it has begun, and the bar shows it.
class CommandProgressDialog final : public QProgressDialog {
public:
    CommandProgressDialog(const QString& label, QWidget* parent)
        : QProgressDialog(label, QString(), 0, kSteps, parent,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}
    void reject() override {}
};

} // namespace

ProgressDialog::ProgressDialog(QWidget& window, QString label, std::chrono::milliseconds delay)
    : window_(window), label_(std::move(label)), delay_(delay) {
    running_.start();
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::advance(std::uint64_t done, std::uint64_t total) {
    if (!dialog_) {
        if (done >= total || running_.elapsed() < delay_.count())
            return;
        show();
    } else if (sinceRepaint_.elapsed() < kRepaintMs && done < total) {
        return;
    }
    dialog_->setValue(total == 0 ? kSteps : static_cast<int>(done * kSteps / total));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.restart();
}

void ProgressDialog::show() {
    // No cancel button and no close button: the command finishes what it has begun.
    dialog_ = std::make_unique<CommandProgressDialog>(label_, &window_);
    dialog_->setObjectName(QStringLiteral("ProgressDialog"));
    dialog_->setWindowTitle(qtText(fixed::kBoxTitle));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setValue(0);
    dialog_->show();
    sinceRepaint_.start();
}

} // namespace kelvaron::gui
