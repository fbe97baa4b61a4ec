#include "gui/FormTexts.h"

#include "core/i18n/FormTable.h"
#include "gui/QtText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>

namespace kelvaron::gui {
namespace {

// A caption where an "&" may mark the access key: only an "&" before a letter or digit does; any other "&"
// (before a blank or a sign, or at the end, as in "Forschung & Entwicklung") is shown as it is written, and
// "&&" stays one "&".
QString withAccessKey(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        shown.append(caption[i]);
        if (caption[i] != u'&')
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            shown.append(u'&');
            ++i;
        } else if (i + 1 == caption.size() || !caption[i + 1].isLetterOrNumber()) {
            shown.append(u'&');
        }
    }
    return shown;
}

void applyCaption(QWidget& widget, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(withAccessKey(caption));
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A caption from a language file may hold "<": it is shown as it is, never as markup. An "&" marks
        // the access key of a label that has a field (its buddy), as on a button; on any other label every
        // character is shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setText(label->buddy() ? withAccessKey(caption) : caption);
        return;
    }
    if (auto* panel = qobject_cast<QGroupBox*>(&widget)) {
        panel->setTitle(withAccessKey(caption));
        return;
    }
    // A page of a tab widget sits in the tab widget's stack, two levels down.
    QWidget* stack = widget.parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(&widget) >= 0)
        tabs->setTabText(tabs->indexOf(&widget), withAccessKey(caption));
}

void applyLines(QWidget& widget, const std::vector<std::string>& lines) {
    auto* memo = qobject_cast<QPlainTextEdit*>(&widget);
    if (!memo)
        return;
    QStringList text;
    for (const auto& line : lines)
        text.append(qtText(line));
    memo->setPlainText(text.join(QLatin1Char('\n')));
}

} // namespace

void applyFormTexts(QWidget& form, const FormTable& table) {
    form.setWindowTitle(qtText(table.caption));
    for (const auto& component : table.components) {
        auto* widget = form.findChild<QWidget*>(QString::fromStdString(component.name));
        if (!widget)
            continue;
        if (component.caption)
            applyCaption(*widget, qtText(*component.caption));
        if (component.hint)
            widget->setToolTip(qtText(*component.hint));
        if (!component.lines.empty())
            applyLines(*widget, component.lines);
    }
}

} // namespace kelvaron::gui
