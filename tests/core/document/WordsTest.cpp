// Word boundaries in a line: what a double-click selects.
#include "core/document/Words.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

TEST(Words, ADoubleClickSelectsTheRunOfOneKindOfCharacter) {
    struct Case {
        std::size_t column;
        ColumnRange selected;
    };
    const std::string_view line = "12\tVerum-Arm  20,5";
    // "12" spans 0 to 2, the tab and the hyphen stand alone, and the two blanks at 12 and 13 form
    // one run. A click at 18, the line's end, selects the run just before it.
    const Case cases[] = {
        {0, {0, 2}}, {1, {0, 2}},  {2, {2, 3}},    {3, {3, 8}},    {7, {3, 8}},
        {8, {8, 9}}, {9, {9, 12}}, {12, {12, 14}}, {16, {16, 17}}, {18, {17, 18}},
    };
    for (const Case& click : cases)
        EXPECT_EQ(wordAt(line, click.column), click.selected) << "column " << click.column;
    EXPECT_EQ(wordAt("", 0), (ColumnRange{}));
}

} // namespace
} // namespace kelvaron
