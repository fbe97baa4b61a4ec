// The list view's undo and redo history: the edits made since the list was set, each with the bytes it
// removed and inserted. Consecutive keystrokes of one kind are merged into one step, as the platform's
// editor merges them: a typed word, or a run of Backspace, is undone at once.
#pragma once

#include "core/document/TextSelection.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelvaron {

enum class EditKind {
    Typing,    // characters typed at the caret
    Backspace, // one character before the caret removed
    Delete,    // one character after the caret removed
    Other,     // a line break, a paste, a removed selection, a word removed: a step of its own
};

struct EditStep {
    EditKind kind = EditKind::Other;
    std::size_t at = 0;   // where `removed` stood, and `inserted` stands
    std::string removed;  // bytes the edit took out
    std::string inserted; // bytes the edit put in their place
    TextSelection before; // the caret and selection before the edit, which undo restores
};

class EditHistory {
public:
    void clear();
    // Records an edit that has been made. Drops the steps that could have been redone; takes the edit
    // into the last step when it continues it.
    void record(EditStep step);
    [[nodiscard]] bool canUndo() const { return done_ > 0; }
    [[nodiscard]] bool canRedo() const { return done_ < steps_.size(); }
    // The step to take back, which becomes the next to redo. REQUIRES: canUndo().
    [[nodiscard]] const EditStep& undo();
    // The step to make again. REQUIRES: canRedo().
    [[nodiscard]] const EditStep& redo();

private:
    std::vector<EditStep> steps_;
    std::size_t done_ = 0;  // steps_[0, done_) are in the text
    bool mayMerge_ = false; // the last step was recorded just now, not undone or redone
};

} // namespace kelvaron
