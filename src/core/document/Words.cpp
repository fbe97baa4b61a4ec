/*
 * Gives each byte a class (blank, punctuation or word character) and moves over runs of one class.
 * The next-word search skips blanks, then one run, then the blanks after it. The previous-word
 * search skips blanks backwards, then one run. wordAt widens a single run both ways.
 */
#include "core/document/Words.h"

#include <string_view>

namespace kelvaron {
namespace {

constexpr std::string_view kPunctuation = ".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";

} // namespace

CharacterClass classOf(char byte) {
    if (byte == ' ' || byte == '\t' || byte == '\xA0')
        return CharacterClass::Blank;
    if (kPunctuation.find(byte) != std::string_view::npos)
        return CharacterClass::Punctuation;
    return CharacterClass::WordCharacter;
}

std::size_t nextWordStart(std::string_view line, std::size_t column) {
    const auto is = [&](std::size_t at, CharacterClass kind) {
        return at < line.size() && classOf(line[at]) == kind;
    };
    while (is(column, CharacterClass::Blank))
        ++column;
    // At the end of the line the run class is Blank, which the loop above has already used up, so
    // the column stays at line.size(). In "ab, cd" from column 1, the letters end at 2 and the
    // comma is a run of its own, so 2 is returned.
    const CharacterClass run = column < line.size() ? classOf(line[column]) : CharacterClass::Blank;
    while (is(column, run))
        ++column;
    while (is(column, CharacterClass::Blank))
        ++column;
    return column;
}

std::size_t previousWordStart(std::string_view line, std::size_t column) {
    const auto is = [&](std::size_t at, CharacterClass kind) {
        return at > 0 && classOf(line[at - 1]) == kind;
    };
    while (is(column, CharacterClass::Blank))
        --column;
    const CharacterClass run = column > 0 ? classOf(line[column - 1]) : CharacterClass::Blank;
    while (is(column, run))
        --column;
    return column;
}

ColumnRange wordAt(std::string_view line, std::size_t column) {
    if (line.empty())
        return {};
    // A column at or past the end is moved to the last character, so a double-click after a line's
    // text selects its last run.
    if (column >= line.size())
        column = line.size() - 1;
    const CharacterClass run = classOf(line[column]);
    ColumnRange range{column, column};
    while (range.from > 0 && classOf(line[range.from - 1]) == run)
        --range.from;
    while (range.to < line.size() && classOf(line[range.to]) == run)
        ++range.to;
    return range;
}

} // namespace kelvaron
