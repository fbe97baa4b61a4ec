// The list view as assistive technology sees it: an editable multi-line text with its caret, selection
// and text by offset (one character per byte of the list), named after the page it is on.
#pragma once

#include <QAccessibleWidget>

#include <cstddef>

namespace kelvaron::gui {

class ListView;

// Makes Qt's accessibility ask for ListViewAccessible for every ListView. Idempotent.
void installListViewAccessible();

// An offset into the list as accessibility counts it: a byte offset, held in an int.
[[nodiscard]] int accessibleOffset(std::size_t position);

// The most text assistive technology gets at once, in bytes: the value, the whole text and any range it
// asks for are cut to this, so that a list of ten million lines never travels as one string.
inline constexpr std::size_t kAccessibleTextLimit = 64 * 1024;
// The lines before and after the caret's line that the value holds.
inline constexpr std::size_t kAccessibleLines = 100;

class ListViewAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit ListViewAccessible(ListView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    struct Part {
        std::size_t from = 0;
        std::size_t to = 0;
    };
    [[nodiscard]] ListView& view() const;
    // The part of the text of `boundaryType` around `position`: a character, a word, the line (for
    // lines, sentences and paragraphs alike), or for the whole text the window of accessibleWindow().
    [[nodiscard]] Part partAt(std::size_t position, QAccessible::TextBoundaryType boundaryType) const;
    // The text assistive technology gets as the value or as the whole text: the lines from
    // kAccessibleLines before the line of `position` to as many after it, at most kAccessibleTextLimit
    // bytes around `position`.
    [[nodiscard]] Part accessibleWindow(std::size_t position) const;
    [[nodiscard]] QString partText(const Part& part, int* startOffset, int* endOffset) const;
};

} // namespace kelvaron::gui
