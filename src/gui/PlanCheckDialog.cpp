#include "gui/PlanCheckDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvaron::gui {
namespace {

// Tab stops every this many characters: wide enough for the table's longest figure and heading.
constexpr int kTabStopCharacters = 10;

// The width in characters of the text's longest line, tabs taken to their next stop.
int longestLine(const QString& text) {
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        int column = 0;
        for (const QChar character : line)
            column = character == QLatin1Char('\t') ? (column / kTabStopCharacters + 1) * kTabStopCharacters
                                                    : column + 1;
        longest = std::max(longest, column);
    }
    return longest;
}

} // namespace

void showPlanCheck(QWidget& parent, const QString& title, const QString& text, const QString& close) {
    QDialog dialog(&parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QPlainTextEdit(&dialog);
    field->setObjectName(QStringLiteral("PlanCheckText"));
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(field->font());
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    field->setTabStopDistance(space * kTabStopCharacters);
    field->setPlainText(text);
    // The whole text at once where the screen allows it; beyond that the field scrolls.
    const QRect screen = parent.screen()->availableGeometry();
    const int frame = 2 * field->frameWidth() + 2 * static_cast<int>(field->document()->documentMargin());
    const int width =
        (longestLine(text) + 4) * space + frame + field->verticalScrollBar()->sizeHint().width();
    const int height = (static_cast<int>(text.count(QLatin1Char('\n'))) + 3) * metrics.lineSpacing() + frame;
    field->setMinimumSize(std::min(width, screen.width() * 9 / 10),
                          std::min(height, screen.height() * 2 / 3));
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

} // namespace kelvaron::gui
