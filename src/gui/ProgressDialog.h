// The progress of a command that may take a while (an export, a table, the report of a list of millions
// of lines): the hourglass at once and, once the command has run for `delay`, a window-modal dialog whose
// bar follows the command's parts. While it is shown the window is repainted between the parts, so a long
// command never looks like a hang; the user's input waits until the command is done.
#pragma once

#include "core/platform/Progress.h"
#include "gui/WaitCursor.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <memory>

class QProgressDialog;
class QWidget;

namespace kelvaron::gui {

class ProgressDialog final : public Progress {
public:
    ProgressDialog(QWidget& window, QString label, std::chrono::milliseconds delay);
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    void advance(std::uint64_t done, std::uint64_t total) override;

private:
    void show();

    WaitCursor hourglass_;
    QWidget& window_;
    QString label_;
    std::chrono::milliseconds delay_;
    QElapsedTimer running_;
    QElapsedTimer sinceRepaint_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace kelvaron::gui
