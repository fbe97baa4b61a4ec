// The list view's keyboard, mouse and input-method handling: each event becomes calls of the text model,
// with the keys the platform's plain-text editor binds to them.
#include "core/document/Words.h"
#include "gui/QtText.h"
#include "gui/listview/ListMimeData.h"
#include "gui/listview/ListView.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace kelvaron::gui {
namespace {

// Ties a platform standard key to a caret move and to whether the anchor stays; runMoveKey takes
// the first entry whose key matches.
struct MoveKey {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};

// Page moves are not in this table, because they go through movePage, which runMoveKey checks
// first.
constexpr MoveKey kMoveKeys[] = {
    {QKeySequence::MoveToNextChar, QTextCursor::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextChar, QTextCursor::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToNextWord, QTextCursor::NextWord, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, QTextCursor::PreviousWord, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextWord, QTextCursor::NextWord, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToNextLine, QTextCursor::Down, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousLine, QTextCursor::Up, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextLine, QTextCursor::Down, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToStartOfDocument, QTextCursor::Start, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfDocument, QTextCursor::End, QTextCursor::MoveAnchor},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End, QTextCursor::KeepAnchor},
};

// The keys the editor takes before the window's shortcuts see them, as the platform's editor does:
// Redo: the platform's keys (Ctrl+Shift+Z here) and Ctrl+Y, which every Windows editor takes as redo.
bool isRedo(const QKeyEvent* event) {
    // Ctrl+Y is compared as an exact key combination, so Ctrl+Shift+Y is not redo.
    return event->matches(QKeySequence::Redo) ||
           event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

// plain and shifted keys that type or move, and the standard editing and selecting keys.
bool isEditorShortcut(const QKeyEvent* event) {
    // The modifier tests are exact, so for example Shift together with the keypad modifier is not
    // among them. Qt's key codes below Key_Escape are the character keys, so every plain or
    // shifted character is claimed and a single-key window shortcut cannot take typing away from
    // the list.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::KeypadModifier) {
        if (event->key() < Qt::Key_Escape)
            return true;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return true;
        default:
            return false;
        }
    }
    if (isRedo(event))
        return true;
    // Keys with other modifiers are claimed only when they match one of these standard editing or
    // selecting keys.
    for (const auto key :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo, QKeySequence::Undo,
          QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument,
          QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
          QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument,
          QKeySequence::SelectEndOfDocument, QKeySequence::SelectAll}) {
        if (event->matches(key))
            return true;
    }
    return false;
}

// Whether a key's text is typed into the list, by the platform's rule for text editors: printable
// characters and tabs, formatting characters such as the soft hyphen, not Ctrl with a letter (AltGr,
// which is Ctrl+Alt, types).
bool typesText(const QKeyEvent* event) {
    // A format character types whatever modifiers are held. Ctrl or Ctrl+Shift without Alt never
    // types. A character outside the Basic Multilingual Plane arrives as a high and a low
    // surrogate and counts only when both are there.
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    if (event->modifiers() == Qt::ControlModifier ||
        event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) || first == u'\t';
}

} // namespace

// Accepting ShortcutOverride makes Qt deliver the key to keyPressEvent instead of firing a window
// shortcut.
bool ListView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isEditorShortcut(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void ListView::keyPressEvent(QKeyEvent* event) {
    // Standard and move keys go first, so Backspace with a word-deleting modifier is already taken
    // there as DeleteStartOfWord.
    if (runStandardKey(event) || runMoveKey(event)) {
        event->accept();
        return;
    }
    // The mask test passes only with no modifier or with Shift alone.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        document_.removePrevious();
        textEdited();
        return;
    }
    // Shift+Tab neither types nor leaves the list.
    if (event->key() == Qt::Key_Backtab)
        return;
    if (typesText(event)) {
        typeText(event->text());
        return;
    }
    // Ignored keys go on to the parent widgets.
    event->ignore();
}

bool ListView::runStandardKey(QKeyEvent* event) {
    // Each document edit here is followed by textEdited, the step every edit needs.
    const auto edit = [&](void (ListDocument::*change)()) {
        (document_.*change)();
        textEdited();
    };
    // The chain takes the first key that matches, in this order.
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (isRedo(event)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Delete)) {
        edit(&ListDocument::removeNext);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        edit(&ListDocument::removeToPreviousWord);
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        edit(&ListDocument::removeToNextWord);
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        // At the end of a line: its line feed.
        if (document_.selection().empty()) {
            // Example: with the caret at 10 and the line ending at 10, bytes 10 to 11, the line
            // feed, are selected. With a selection already made, that selection is removed
            // instead.
            const std::size_t caret = document_.selection().position;
            const std::size_t end = document_.text().lineEnd(document_.text().lineOf(caret));
            document_.select(caret, end == caret ? caret + 1 : end);
        }
        edit(&ListDocument::removeSelection);
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        // The range stops before the line feed, so the line is emptied but stays.
        const std::size_t line = document_.text().lineOf(document_.selection().position);
        document_.select(document_.text().lineStart(line), document_.text().lineEnd(line));
        edit(&ListDocument::removeSelection);
    } else if (event->matches(QKeySequence::InsertParagraphSeparator) ||
               event->matches(QKeySequence::InsertLineSeparator)) {
        // Both Enter variants insert the same line break; the list has no separate line separator.
        edit(&ListDocument::breakLine);
    } else {
        return false;
    }
    return true;
}

bool ListView::runMoveKey(QKeyEvent* event) {
    // The Select variant keeps the anchor, so the selection stretches a page.
    if (event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::SelectNextPage)) {
        movePage(true, event->matches(QKeySequence::SelectNextPage));
        return true;
    }
    if (event->matches(QKeySequence::MoveToPreviousPage) ||
        event->matches(QKeySequence::SelectPreviousPage)) {
        movePage(false, event->matches(QKeySequence::SelectPreviousPage));
        return true;
    }
    const auto* move = std::find_if(std::begin(kMoveKeys), std::end(kMoveKeys),
                                    [&](const MoveKey& candidate) { return event->matches(candidate.key); });
    if (move == std::end(kMoveKeys))
        return false;
    moveCursor(move->operation, move->mode);
    return true;
}

// coreText turns the Qt string into the document's text before it is typed.
void ListView::typeText(const QString& text) {
    document_.type(coreText(text));
    textEdited();
}

void ListView::mousePressEvent(QMouseEvent* event) {
    // Only the left button acts here; other buttons do nothing on press.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const std::size_t position = positionAt(point);
    // A press counts as the third click when it comes within the double-click interval of the
    // double-click and within the drag distance of its point.
    const bool tripleClick =
        sinceDoubleClick_.isValid() && sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
        (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
    // The timer is cleared on every press, so a fourth quick click is an ordinary click again.
    sinceDoubleClick_.invalidate();
    draggedWord_.reset();
    if (tripleClick) {
        // A third click selects the line.
        const std::size_t line = document_.text().lineOf(position);
        document_.select(document_.text().lineStart(line), document_.text().lineEnd(line));
        // dragging_ is off, so moving the mouse after a triple-click does not change the selected
        // line.
        dragging_ = false;
        caretMoved();
        return;
    }
    // With Shift held the click stretches the selection from its anchor.
    document_.moveTo(position, event->modifiers().testFlag(Qt::ShiftModifier));
    dragging_ = true;
    caretMoved();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const std::size_t position = positionAt(point);
    const ListText& text = document_.text();
    const std::size_t line = text.lineOf(position);
    const std::size_t start = text.lineStart(line);
    // position - start is the column of the click in its line.
    const ColumnRange word = wordAt(document_.lineText(line), position - start);
    document_.select(start + word.from, start + word.to);
    // The word is remembered so that a drag from here stretches by whole words.
    draggedWord_ = TextSelection{start + word.from, start + word.to};
    dragging_ = true;
    sinceDoubleClick_.start();
    doubleClickPoint_ = point;
    caretMoved();
}

void ListView::mouseMoveEvent(QMouseEvent* event) {
    // Only a press that started a drag, with the left button still held, moves the selection.
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    dragPoint_ = event->position().toPoint();
    dragTo(dragPoint_);
    // Above or below the list the selection goes on growing while the button is held.
    if (dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height())
        dragScrollTimer_.start(50, this);
    else
        dragScrollTimer_.stop();
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    // The caret moves to the click without keeping the anchor, so any selection is dropped before
    // the paste. Platforms without a selection clipboard do nothing.
    if (event->button() == Qt::MiddleButton) {
        // X11's primary selection, pasted at the place clicked.
        const QClipboard* clipboard = QApplication::clipboard();
        const QMimeData* clipboardData =
            clipboard->supportsSelection() ? clipboard->mimeData(QClipboard::Selection) : nullptr;
        if (clipboardData && clipboardData->hasText()) {
            document_.moveTo(positionAt(event->position().toPoint()), false);
            document_.paste(coreText(clipboardData->text()));
            textEdited();
        }
        return;
    }
    // A left release ends the drag, stops the scrolling timer and publishes the selection.
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    dragScrollTimer_.stop();
    putSelectionOnSelectionClipboard();
}

// Example: after a double-click on bytes 20 to 25, dragging into a word at 38 to 43 selects 20 to
// 43, while dragging back into a word at 3 to 8 selects from 25 to 3, caret at 3. The selection
// never shrinks below the double-clicked word.
void ListView::dragTo(QPoint point) {
    const std::size_t position = positionAt(point);
    if (!draggedWord_) {
        document_.moveTo(position, true);
        caretMoved();
        return;
    }
    const ListText& text = document_.text();
    const std::size_t line = text.lineOf(position);
    const std::size_t start = text.lineStart(line);
    const ColumnRange word = wordAt(document_.lineText(line), position - start);
    if (position < draggedWord_->from())
        document_.select(draggedWord_->to(), start + word.from);
    else
        document_.select(draggedWord_->from(), std::max(start + word.to, draggedWord_->to()));
    caretMoved();
}

void ListView::putSelectionOnSelectionClipboard() const {
    QClipboard* clipboard = QApplication::clipboard();
    // An empty selection leaves the selection clipboard untouched; the clipboard takes ownership
    // of the new mime data.
    if (clipboard->supportsSelection() && !document_.selection().empty())
        clipboard->setMimeData(new ListMimeData(document_.selectedText()), QClipboard::Selection);
}

void ListView::inputMethodEvent(QInputMethodEvent* event) {
    // A commit is either a committed string or a replacement of existing text.
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (commits) {
        // The replacement range is used only without a selection; with a selection, the selection
        // itself is what gets replaced.
        if (event->replacementLength() > 0 && document_.selection().empty()) {
            // The input method replaces text around the caret, within its line.
            const ListText& text = document_.text();
            const std::size_t caret = document_.selection().position;
            const std::size_t line = text.lineOf(caret);
            const auto first = static_cast<long long>(text.lineStart(line));
            const auto last = static_cast<long long>(text.lineEnd(line));
            // The signed arithmetic lets replacementStart be negative. Example: caret at 105 in a
            // line spanning 100 to 120, start -3 and length 3 give bytes 102 to 105.
            const long long from =
                std::clamp<long long>(static_cast<long long>(caret) + event->replacementStart(), first, last);
            const long long to = std::clamp<long long>(from + event->replacementLength(), first, last);
            document_.select(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        }
        if (event->commitString().isEmpty())
            document_.removeSelection();
        else
            document_.type(coreText(event->commitString()));
    }
    // The preedit caret defaults to the end of the preedit string unless a Cursor attribute places
    // it.
    preedit_ = event->preeditString();
    preeditCursor_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCursor_ = attribute.start;
    }
    event->accept();
    // A commit changes the text and takes the edit path; a preedit alone only needs the caret
    // redrawn.
    if (commits) {
        textEdited();
        return;
    }
    caretMoved();
}

// The input method sees only the caret's line, with positions as columns in it, so it is never
// handed the whole list.
QVariant ListView::inputMethodQuery(Qt::InputMethodQuery query) const {
    const ListText& text = document_.text();
    const TextSelection& selection = document_.selection();
    const std::size_t line = text.lineOf(selection.position);
    const std::size_t start = text.lineStart(line);
    const auto column = [&](std::size_t position) {
        // An anchor on another line clamps to column 0 or to the line's end.
        return static_cast<int>(std::clamp(position, start, text.lineEnd(line)) - start);
    };
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // cursorRect is in viewport coordinates; the query expects widget coordinates.
        return cursorRect().translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return column(selection.position);
    case Qt::ImAnchorPosition:
        return column(selection.anchor);
    case Qt::ImSurroundingText:
        return qtText(document_.lineText(line));
    case Qt::ImCurrentSelection:
        // A selection that reaches beyond the caret's line is reported as none.
        return text.lineOf(selection.anchor) == line ? selectedText() : QString();
    case Qt::ImTextBeforeCursor:
        return qtText(text.text(start, selection.position));
    case Qt::ImTextAfterCursor:
        return qtText(text.text(selection.position, text.lineEnd(line)));
    case Qt::ImAbsolutePosition:
        // Unlike the other positions this one is the absolute byte offset in the list.
        return static_cast<qlonglong>(selection.position);
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints() | Qt::ImhMultiLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace kelvaron::gui
