/*
 * Keeps a ListText, the caret and selection, and an EditHistory in step for the list view. Every
 * edit goes through replace: it captures the replaced bytes and the selection, lets change rewrite
 * the text, moves the caret and records the step. undo and redo replay recorded steps through
 * change alone, so they add no history. change and setText both note what changed in lastChange_.
 * Caret targets are worked out on the caret's line.
 */
#include "core/document/ListDocument.h"

#include "core/document/Words.h"

#include <algorithm>

namespace kelvaron {
namespace {

// `text` with every line break (CR LF, a lone CR) made the line feed that the list's lines end with.
std::string withLineFeeds(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            bytes.push_back(text[i]);
            continue;
        }
        // CR LF and a lone CR each become one line feed, and a line feed stays: "a\r\nb\rc\n"
        // gives "a\nb\nc\n".
        bytes.push_back('\n');
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return bytes;
}

} // namespace

void ListDocument::setText(std::string_view cp1252) {
    // Set before the text is replaced, since the old size is the removed count.
    lastChange_ = {0, text_.size(), cp1252.size()};
    text_.assign(cp1252);
    selection_ = {};
    history_.clear();
}

void ListDocument::setText(ListText&& text) {
    lastChange_ = {0, text_.size(), text.size()};
    text_ = std::move(text);
    selection_ = {};
    history_.clear();
}

void ListDocument::moveTo(std::size_t position, bool keepAnchor) {
    selection_.position = std::min(position, text_.size());
    if (!keepAnchor)
        selection_.anchor = selection_.position;
}

void ListDocument::move(CaretMove move, bool keepAnchor) {
    // Left or Right with a selection leaves the caret at that side of it, as the platform's editor does.
    if (!keepAnchor && !selection_.empty() && move == CaretMove::NextCharacter) {
        moveTo(selection_.to(), false);
        return;
    }
    if (!keepAnchor && !selection_.empty() && move == CaretMove::PreviousCharacter) {
        moveTo(selection_.from(), false);
        return;
    }
    moveTo(target(move), keepAnchor);
}

void ListDocument::select(std::size_t anchor, std::size_t position) {
    selection_.anchor = std::min(anchor, text_.size());
    selection_.position = std::min(position, text_.size());
}

void ListDocument::type(std::string_view cp1252) {
    // Any CR or LF turns typed text into a paste, so a Typing step never carries a line break.
    // Empty text records nothing.
    if (cp1252.find_first_of("\r\n") != std::string_view::npos) {
        paste(cp1252);
        return;
    }
    if (!cp1252.empty())
        replaceSelection(cp1252, EditKind::Typing);
}

void ListDocument::breakLine() {
    replaceSelection("\n", EditKind::Other);
}

void ListDocument::paste(std::string_view cp1252) {
    replaceSelection(withLineFeeds(cp1252), EditKind::Other);
}

void ListDocument::removePrevious() {
    if (!selection_.empty()) {
        removeSelection();
        return;
    }
    if (selection_.position > 0)
        replace(selection_.position - 1, selection_.position, {}, EditKind::Backspace);
}

void ListDocument::removeNext() {
    if (!selection_.empty()) {
        removeSelection();
        return;
    }
    if (selection_.position < text_.size())
        replace(selection_.position, selection_.position + 1, {}, EditKind::Delete);
}

void ListDocument::removeToPreviousWord() {
    if (!selection_.empty()) {
        removeSelection();
        return;
    }
    // At a line's start the target lies before the line feed, so the two lines join. At the start
    // of the text from equals to, and replace records nothing.
    replace(target(CaretMove::PreviousWord), selection_.position, {}, EditKind::Other);
}

void ListDocument::removeToNextWord() {
    if (!selection_.empty()) {
        removeSelection();
        return;
    }
    replace(selection_.position, target(CaretMove::NextWord), {}, EditKind::Other);
}

void ListDocument::removeSelection() {
    if (!selection_.empty())
        replaceSelection({}, EditKind::Other);
}

void ListDocument::undo() {
    if (!history_.canUndo())
        return;
    const EditStep& step = history_.undo();
    // Takes the step back by removing the bytes it inserted and putting back those it removed. A
    // step at 5 that replaced "x" by "ab" removes 2 bytes at 5 and inserts "x".
    change(step.at, step.inserted.size(), step.removed);
    selection_ = step.before;
}

void ListDocument::redo() {
    if (!history_.canRedo())
        return;
    const EditStep& step = history_.redo();
    change(step.at, step.removed.size(), step.inserted);
    moveTo(step.at + step.inserted.size(), false);
}

std::string ListDocument::lineText(std::size_t line) const {
    // Goes through text rather than ListText::line, so the text's count of lines read does not
    // grow.
    return text_.text(text_.lineStart(line), text_.lineEnd(line));
}

void ListDocument::replace(std::size_t from, std::size_t to, std::string_view bytes, EditKind kind) {
    // Ctrl+Delete at the end of the text, for one, reaches here with an empty range and nothing to
    // insert; it changes nothing and adds no step.
    if (from == to && bytes.empty())
        return;
    // The removed bytes and the selection must be captured first: change deletes those bytes, and
    // moveTo then alters the selection that undo restores.
    EditStep step{kind, from, text_.text(from, to), std::string(bytes), selection_};
    change(from, to - from, bytes);
    moveTo(from + bytes.size(), false);
    history_.record(std::move(step));
}

void ListDocument::replaceSelection(std::string_view bytes, EditKind kind) {
    replace(selection_.from(), selection_.to(), bytes, kind);
}

void ListDocument::change(std::size_t at, std::size_t removed, std::string_view inserted) {
    text_.erase(at, at + removed);
    text_.insert(at, inserted);
    lastChange_ = {at, removed, inserted.size()};
}

std::size_t ListDocument::target(CaretMove move) const {
    const std::size_t position = selection_.position;
    const std::size_t line = text_.lineOf(position);
    const std::size_t start = text_.lineStart(line);
    const std::size_t end = text_.lineEnd(line);
    switch (move) {
    case CaretMove::NextCharacter:
        return std::min(position + 1, text_.size());
    case CaretMove::PreviousCharacter:
        return position > 0 ? position - 1 : 0;
    case CaretMove::NextWord:
        // At the end of a line the next word is the start of the next line.
        if (position == end)
            return std::min(position + 1, text_.size());
        // Word starts are found in the line's own bytes, with offsets from its start, and then
        // mapped back to text positions.
        return start + nextWordStart(lineText(line), position - start);
    case CaretMove::PreviousWord:
        if (position == start)
            return position > 0 ? position - 1 : 0;
        return start + previousWordStart(lineText(line), position - start);
    case CaretMove::StartOfLine:
        return start;
    case CaretMove::EndOfLine:
        return end;
    case CaretMove::StartOfText:
        return 0;
    case CaretMove::EndOfText:
        return text_.size();
    }
    return position;
}

} // namespace kelvaron
