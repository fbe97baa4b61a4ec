/*
 * Serves assistive technology the list view's text, caret and selection, and lets it edit the list
 * through the view. A factory, registered once, answers Qt's request for an interface for a
 * ListView; that interface reads text and selection from the view's document and writes only
 * through the view's select and replace, so its edits take the same undoable path as the user's.
 * Offsets are byte offsets clamped into an int, and no string handed out is longer than
 * kAccessibleTextLimit. Words come from wordAt on the caret's line; lines, sentences and
 * paragraphs are all the line with its line feed.
 */
#include "gui/listview/ListViewAccessible.h"

#include "core/document/Words.h"
#include "gui/QtText.h"
#include "gui/listview/ListView.h"

#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <climits>

namespace kelvaron::gui {
namespace {

// Any other key gets nullptr, so Qt goes on to its other factories; the isWidgetType check guards
// the static_cast.
QAccessibleInterface* listViewAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String(ListView::staticMetaObject.className()) && object && object->isWidgetType())
        return new ListViewAccessible(static_cast<ListView*>(object));
    return nullptr;
}

// The caption of the tab whose page holds `widget`: the list's name on the screen.
QString pageCaption(const QWidget& widget) {
    // Tab pages sit inside the tab widget's internal stack, so each step checks whether the
    // parent's parent is a QTabWidget holding `page`. Ampersands are mnemonic markers and are
    // dropped. Without an enclosing tab this gives an empty string.
    for (const QWidget* page = &widget; page; page = page->parentWidget()) {
        const QWidget* stack = page->parentWidget();
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0)
            return tabs->tabText(tabs->indexOf(page)).remove(QLatin1Char('&'));
    }
    return {};
}

} // namespace

void installListViewAccessible() {
    // The function-local static runs the lambda once, so repeated calls register the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(listViewAccessible);
        return true;
    }();
    static_cast<void>(installed);
}

// Every position above INT_MAX reads as INT_MAX.
int accessibleOffset(std::size_t position) {
    return static_cast<int>(std::min<std::size_t>(position, INT_MAX));
}

ListViewAccessible::ListViewAccessible(ListView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

ListView& ListViewAccessible::view() const {
    return *static_cast<ListView*>(widget());
}

ListViewAccessible::Part ListViewAccessible::accessibleWindow(std::size_t position) const {
    const ListText& text = view().document().text();
    position = std::min(position, text.size());
    const std::size_t line = text.lineOf(position);
    const std::size_t first = line > kAccessibleLines ? line - kAccessibleLines : 0;
    const std::size_t last = std::min(line + kAccessibleLines, text.lineCount() - 1);
    constexpr std::size_t half = kAccessibleTextLimit / 2;
    const std::size_t from = std::max(text.lineStart(first), position > half ? position - half : 0);
    const std::size_t to = std::min({text.lineEnd(last) + 1, text.size(), from + kAccessibleTextLimit});
    return {from, to};
}

// Both text interfaces are this same object; every other type goes to QAccessibleWidget.
void* ListViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ListViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// The tab caption stands in for the name only when no accessible name is set. The value is the
// window around the caret, never the whole list.
QString ListViewAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && view().accessibleName().isEmpty())
        return pageCaption(view());
    if (kind == QAccessible::Value) {
        const Part around = accessibleWindow(view().document().selection().position);
        return qtText(view().document().text().text(around.from, around.to));
    }
    return QAccessibleWidget::text(kind);
}

// Only index 0 exists. An empty selection reports 0 to 0.
void ListViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const TextSelection& selected = view().document().selection();
    if (selectionIndex != 0 || selected.empty()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = accessibleOffset(selected.from());
    *endOffset = accessibleOffset(selected.to());
}

int ListViewAccessible::selectionCount() const {
    return view().document().selection().empty() ? 0 : 1;
}

void ListViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

// The selection collapses onto the caret, and the caret stays where it was.
void ListViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    const std::size_t caret = view().document().selection().position;
    view().select(caret, caret);
}

// Negative offsets become 0; the caret goes to endOffset.
void ListViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        view().select(static_cast<std::size_t>(std::max(startOffset, 0)),
                      static_cast<std::size_t>(std::max(endOffset, 0)));
}

int ListViewAccessible::cursorPosition() const {
    return accessibleOffset(view().document().selection().position);
}

void ListViewAccessible::setCursorPosition(int position) {
    const auto at = static_cast<std::size_t>(std::max(position, 0));
    view().select(at, at);
}

// Example: offsets 10 and 200,000 in a list of 1,000,000 bytes give bytes 10 to 65,546. A negative
// end, or an end before the start, yields empty text.
QString ListViewAccessible::text(int startOffset, int endOffset) const {
    const ListText& text = view().document().text();
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(startOffset, 0)), text.size());
    const std::size_t to = std::clamp(static_cast<std::size_t>(std::max(endOffset, 0)), from,
                                      std::min(text.size(), from + kAccessibleTextLimit));
    return qtText(text.text(from, to));
}

// CharBoundary at the text's end gives an empty part. For words, position - start is the column in
// the line. The last line has no line feed to include. The final return is reached only for
// boundary values the switch does not name.
ListViewAccessible::Part ListViewAccessible::partAt(std::size_t position,
                                                    QAccessible::TextBoundaryType boundaryType) const {
    const ListText& text = view().document().text();
    position = std::min(position, text.size());
    const std::size_t line = text.lineOf(position);
    const std::size_t start = text.lineStart(line);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        return {position, std::min(position + 1, text.size())};
    case QAccessible::WordBoundary: {
        const ColumnRange word = wordAt(view().document().lineText(line), position - start);
        return {start + word.from, start + word.to};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return {start, std::min(text.lineEnd(line) + 1, text.size())};
    case QAccessible::NoBoundary:
        return accessibleWindow(position);
    }
    return {position, position};
}

QString ListViewAccessible::partText(const Part& part, int* startOffset, int* endOffset) const {
    *startOffset = accessibleOffset(part.from);
    *endOffset = accessibleOffset(part.to);
    return qtText(view().document().text().text(part.from, part.to));
}

QString ListViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return partText(partAt(static_cast<std::size_t>(std::max(offset, 0)), boundaryType), startOffset,
                    endOffset);
}

// At offset 0, or in a part that starts at 0, there is nothing before, and the offsets are -1.
// Otherwise the result is the part holding the byte just before this one.
QString ListViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const Part here = partAt(static_cast<std::size_t>(std::max(offset, 0)), boundaryType);
    if (here.from == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return partText(partAt(here.from - 1, boundaryType), startOffset, endOffset);
}

// When this part reaches the text's end, nothing follows and the offsets are -1. Otherwise the
// result is the part starting where this one ends.
QString ListViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const Part here = partAt(static_cast<std::size_t>(std::max(offset, 0)), boundaryType);
    if (here.to >= view().document().text().size()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return partText(partAt(here.to, boundaryType), startOffset, endOffset);
}

int ListViewAccessible::characterCount() const {
    return accessibleOffset(view().document().text().size());
}

// Positions come in viewport coordinates; accessibility expects screen coordinates.
QRect ListViewAccessible::characterRect(int offset) const {
    const QRect shown = view().characterRect(static_cast<std::size_t>(std::max(offset, 0)));
    return {view().viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

int ListViewAccessible::offsetAtPoint(const QPoint& point) const {
    return accessibleOffset(view().positionAt(view().viewport()->mapFromGlobal(point)));
}

// The end is shown first and the start last, so the start stays in view when the range does not
// fit.
void ListViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    view().showPosition(static_cast<std::size_t>(std::max(endIndex, 0)));
    view().showPosition(static_cast<std::size_t>(std::max(startIndex, 0)));
}

// There are no text attributes: an empty range at `offset`.
QString ListViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void ListViewAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void ListViewAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// An end before the start is raised to the start, so the range is never reversed.
// ListView::replace makes it one undoable step.
void ListViewAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    const auto from = static_cast<std::size_t>(std::max(startOffset, 0));
    view().replace(from, std::max(from, static_cast<std::size_t>(std::max(endOffset, 0))), text);
}

} // namespace kelvaron::gui
