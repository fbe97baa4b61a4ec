// Word boundaries in a line of the list view, as the platform's editor finds them for Ctrl+arrows and a
// double-click: blanks, runs of punctuation and runs of other characters (letters, digits) are the parts.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelvaron {

enum class CharacterClass { Blank, Punctuation, WordCharacter };

[[nodiscard]] CharacterClass classOf(char byte);

// The start of the next word after `column` in `line`: past the rest of the word or punctuation run
// under the caret and the blanks after it. Returns line.size() when there is none.
[[nodiscard]] std::size_t nextWordStart(std::string_view line, std::size_t column);
// The start of the word before `column`, or of the word the caret stands in. Returns 0 when there is none.
[[nodiscard]] std::size_t previousWordStart(std::string_view line, std::size_t column);

struct ColumnRange {
    std::size_t from = 0;
    std::size_t to = 0;
    bool operator==(const ColumnRange&) const = default;
};
// The run of characters of one class at `column` (or just before it, at the end of the line): what a
// double-click selects. Empty for an empty line.
[[nodiscard]] ColumnRange wordAt(std::string_view line, std::size_t column);

} // namespace kelvaron
