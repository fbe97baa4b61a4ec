// The list view's text model: the text, the caret and selection, and the undo history, with the edits
// and caret moves a user makes. Qt-free: the widget turns keys and clicks into these calls, and measures
// and draws only the lines it shows.
#pragma once

#include "core/document/EditHistory.h"
#include "core/document/ListText.h"
#include "core/document/TextSelection.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaron {

// Caret moves within the text that need no knowledge of how it is drawn; up, down and the pages are the
// widget's, which knows where the lines stand.
enum class CaretMove {
    NextCharacter,
    PreviousCharacter,
    NextWord,
    PreviousWord,
    StartOfLine,
    EndOfLine,
    StartOfText,
    EndOfText,
};

// Where the text last changed: `removed` bytes at `at` were replaced by `inserted` bytes.
struct TextChange {
    std::size_t at = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
    bool operator==(const TextChange&) const = default;
};

class ListDocument {
public:
    // Replaces the text, starts a new history (the text itself cannot be undone) and puts the caret at
    // the start.
    void setText(std::string_view cp1252);
    // The same with a text made elsewhere, taken over without a copy.
    void setText(ListText&& text);

    [[nodiscard]] const ListText& text() const { return text_; }
    [[nodiscard]] const TextSelection& selection() const { return selection_; }
    [[nodiscard]] std::string selectedText() const { return text_.text(selection_.from(), selection_.to()); }

    // Moves the caret to `position` (at most the end of the text); with `keepAnchor` the selection
    // stretches from its anchor to there, otherwise it is dropped.
    void moveTo(std::size_t position, bool keepAnchor);
    void move(CaretMove move, bool keepAnchor);
    void select(std::size_t anchor, std::size_t position);
    void selectAll() { select(0, text_.size()); }

    // Edits. Each replaces the selection, when there is one, and leaves the caret after what it inserted.
    // Typed characters (no line feed among them); a run of them typed one after another is one undo step.
    void type(std::string_view cp1252);
    // Enter: a line break, a step of its own.
    void breakLine();
    // Text from the clipboard or another program: CR LF and lone CR become line feeds. One step.
    void paste(std::string_view cp1252);
    // Backspace and Delete: the selection, or the character before or after the caret (a run of them is
    // one step).
    void removePrevious();
    void removeNext();
    // Ctrl+Backspace and Ctrl+Delete: the selection, or the text to the start of the word before the caret
    // or to the start of the next word.
    void removeToPreviousWord();
    void removeToNextWord();
    // The selection alone ("Delete" in the menu, Cut); nothing without one.
    void removeSelection();

    [[nodiscard]] bool isUndoAvailable() const { return history_.canUndo(); }
    [[nodiscard]] bool isRedoAvailable() const { return history_.canRedo(); }
    // Undo restores the text and the selection from before the step; redo makes the step again and puts
    // the caret after it. Both do nothing when there is no step.
    void undo();
    void redo();

    // The bytes of a line without its line feed, not counted as read for showing it.
    [[nodiscard]] std::string lineText(std::size_t line) const;
    // The last change of the text made by setText, an edit, undo or redo.
    [[nodiscard]] const TextChange& lastChange() const { return lastChange_; }

private:
    // Replaces [from, to) by `bytes`, records it as a step of `kind` and puts the caret after `bytes`.
    void replace(std::size_t from, std::size_t to, std::string_view bytes, EditKind kind);
    void replaceSelection(std::string_view bytes, EditKind kind);
    [[nodiscard]] std::size_t target(CaretMove move) const;
    void change(std::size_t at, std::size_t removed, std::string_view inserted);

    ListText text_;
    TextSelection selection_;
    EditHistory history_;
    TextChange lastChange_;
};

} // namespace kelvaron
