#include "core/document/EditHistory.h"

namespace kelvaron {
namespace {

bool holdsLineBreak(const std::string& bytes) {
    return bytes.find('\n') != std::string::npos;
}

// Whether `next` continues `last`: more characters typed right after it, or Backspace or Delete pressed
// again where the last one left the caret. A removed line break stays a step of its own.
bool continues(const EditStep& last, const EditStep& next) {
    if (last.kind != next.kind || holdsLineBreak(last.removed) || holdsLineBreak(next.removed))
        return false;
    switch (next.kind) {
    case EditKind::Typing:
        return last.removed.empty() && next.removed.empty() && next.at == last.at + last.inserted.size();
    case EditKind::Backspace:
        return next.at + next.removed.size() == last.at;
    case EditKind::Delete:
        return next.at == last.at;
    case EditKind::Other:
        return false;
    }
    return false;
}

void merge(EditStep& last, const EditStep& next) {
    switch (next.kind) {
    case EditKind::Typing:
        last.inserted += next.inserted;
        return;
    case EditKind::Backspace:
        last.removed.insert(0, next.removed);
        last.at = next.at;
        return;
    case EditKind::Delete:
        last.removed += next.removed;
        return;
    case EditKind::Other:
        return;
    }
}

} // namespace

void EditHistory::clear() {
    steps_.clear();
    steps_.shrink_to_fit();
    done_ = 0;
    mayMerge_ = false;
}

void EditHistory::record(EditStep step) {
    steps_.resize(done_);
    if (mayMerge_ && !steps_.empty() && continues(steps_.back(), step)) {
        merge(steps_.back(), step);
        return;
    }
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    mayMerge_ = true;
}

const EditStep& EditHistory::undo() {
    mayMerge_ = false;
    return steps_[--done_];
}

const EditStep& EditHistory::redo() {
    mayMerge_ = false;
    return steps_[done_++];
}

} // namespace kelvaron
