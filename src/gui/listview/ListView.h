// The list page's view of the list, `RichEditList`: an editor of the list's Windows-1252 text that lays
// out and draws only the lines it shows, so that a list of ten million lines is set, shown, scrolled and
// edited without delay. It behaves as the platform's plain-text editor with tabs and without wrapping:
// keys, mouse, wheel, clipboard, undo, its context menu and input methods.
#pragma once

#include "core/document/ListDocument.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QTextCursor>
#include <QTextOption>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QMenu;

namespace kelvaron::gui {

class ShownLine;

class ListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Shows `cp1252` (lines ended by line feeds) in place of the text before, with the caret at its start
    // and scrolled to the top. Not an edit the user can undo: the undo history starts anew with the list.
    void setList(std::string_view cp1252);
    // The same with a generated text, taken over without a copy.
    void setList(ListText&& cp1252);
    void clear() { setList(std::string_view()); }
    // The text as shown, with the user's edits, in Windows-1252 with line feeds: what export, report and
    // print read.
    [[nodiscard]] const ListText& list() const { return document_.text(); }
    // "Kopieren": selects the whole text and puts it on the clipboard as plain text (ListMimeData).
    void copyAll();

    [[nodiscard]] const ListDocument& document() const { return document_; }
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] bool isUndoAvailable() const { return document_.isUndoAvailable(); }
    [[nodiscard]] bool isRedoAvailable() const { return document_.isRedoAvailable(); }
    // Moves the caret as the keys do; MoveMode::KeepAnchor stretches the selection.
    void moveCursor(QTextCursor::MoveOperation operation,
                    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    // Selects from `anchor` to `position`, the caret at `position`, and shows the caret.
    void select(std::size_t anchor, std::size_t position);
    // Replaces the bytes [from, to) by `text` as one step the user can undo.
    void replace(std::size_t from, std::size_t to, const QString& text);

    // Where things are, in the viewport's coordinates.
    [[nodiscard]] std::size_t firstVisibleLine() const;
    [[nodiscard]] QRect cursorRect() const;
    [[nodiscard]] QRect characterRect(std::size_t position) const;
    [[nodiscard]] std::size_t positionAt(QPoint point) const;
    // Scrolls so that the line holding `position`, and the place of `position` in it, are shown.
    void showPosition(std::size_t position);

signals:
    // After every edit of the text by the user (typing, cut, paste, undo, redo, replace), not after setList.
    void edited();

public slots:
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void removeSelection();
    void selectAll();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Tab is typed into the list; it does not move the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // What follows any new text: caret, scroll bars and widths start anew.
    void listReplaced();
    // The space around the text, and the caret's width, of the platform's plain-text editor.
    static constexpr int kMargin = 4;
    static constexpr int kCaretWidth = 1;

    // Geometry (ListView.cpp).
    [[nodiscard]] int lineHeight() const { return lineHeight_; }
    [[nodiscard]] int topMargin() const;
    [[nodiscard]] int lineTop(std::size_t line) const;
    [[nodiscard]] std::size_t lineAtY(int y) const;
    [[nodiscard]] qreal textLeft() const;
    [[nodiscard]] int fullyShownLines() const;
    // The width of the widest line laid out so far with the margins: what the horizontal scroll bar spans.
    [[nodiscard]] int contentWidth() const;
    [[nodiscard]] std::unique_ptr<ShownLine> layOut(std::size_t line) const;
    void takeFont();
    void updateScrollBars();
    void noteWidth(qreal width) const;

    // What follows every caret move and every edit: the caret shown, the view scrolled to it, repainted.
    enum class Scroll { ToCaret, Not };
    void caretMoved(bool keepColumn = false, Scroll scroll = Scroll::ToCaret);
    void textEdited();
    void moveVertically(std::ptrdiff_t lines, bool keepAnchor);
    void movePage(bool down, bool keepAnchor);
    void restartBlinking();
    void notifyAccessibility() const;
    void notifyTextChange() const;

    // Input (ListViewInput.cpp).
    [[nodiscard]] bool runStandardKey(QKeyEvent* event);
    [[nodiscard]] bool runMoveKey(QKeyEvent* event);
    void typeText(const QString& text);
    void dragTo(QPoint point);
    void putSelectionOnSelectionClipboard() const;

    // The context menu (ListViewMenu.cpp).
    [[nodiscard]] QMenu* createContextMenu();

    ListDocument document_;
    QTextOption textOption_;
    int lineHeight_ = 1;
    mutable qreal widestLine_ = 0;   // of the lines laid out since the list was set
    mutable bool widthGrew_ = false; // widestLine_ grew while painting; the scroll bar follows
    std::optional<qreal> caretX_;    // the x that Up, Down and the pages keep
    bool caretShown_ = true;
    QBasicTimer blinkTimer_;
    QBasicTimer dragScrollTimer_;
    QPoint dragPoint_;
    bool dragging_ = false;
    std::optional<TextSelection> draggedWord_; // after a double-click the drag selects whole words
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickPoint_;
    QString preedit_;
    int preeditCursor_ = 0;
};

} // namespace kelvaron::gui
