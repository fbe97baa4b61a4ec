// The result of "Planung prüfen": the plan check's text in a modal dialog, monospaced so that its table's
// columns line up, and selectable so that it can be copied.
#pragma once

#include <QString>

class QWidget;

namespace kelvaron::gui {

// Shows `text` under `title` until the user closes the dialog with its one button, captioned `close`. The
// text field is named "PlanCheckText".
void showPlanCheck(QWidget& parent, const QString& title, const QString& text, const QString& close);

} // namespace kelvaron::gui
