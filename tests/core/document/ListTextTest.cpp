// The chunked text and its line index against a plain string: the lines, the line of every position and
// the bytes stay right through edits anywhere, across chunk borders and in a text of many chunks.
#include "core/document/ListText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

// The line starts of `text` counted the plain way: 0, and after every line feed.
std::vector<std::size_t> lineStartsOf(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            starts.push_back(i + 1);
    }
    return starts;
}

// Every line's start, end and bytes, and the line of every position (or of `samples` positions spread
// over a long text).
void expectSameText(const ListText& text, const std::string& expected, std::size_t samples = 0) {
    ASSERT_EQ(text.size(), expected.size());
    ASSERT_EQ(text.all(), expected);
    const auto starts = lineStartsOf(expected);
    ASSERT_EQ(text.lineCount(), starts.size());
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : expected.size();
        ASSERT_EQ(text.lineStart(line), starts[line]) << "line " << line;
        ASSERT_EQ(text.lineEnd(line), end) << "line " << line;
    }
    const std::size_t step = samples == 0 ? 1 : std::max<std::size_t>(1, expected.size() / samples);
    for (std::size_t position = 0; position <= expected.size(); position += step) {
        const auto line = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), position) -
                                                   starts.begin()) -
                          1;
        ASSERT_EQ(text.lineOf(position), line) << "position " << position;
        if (position < expected.size()) {
            ASSERT_EQ(text.at(position), expected[position]);
        }
    }
}

// A generated list's shape: numbered lines with tabs, a separator now and then.
std::string listOfLines(std::size_t lines) {
    std::string text = "Studie\nSeed: (4711)\n";
    for (std::size_t i = 1; i <= lines; ++i) {
        text += std::to_string(i) + (i % 3 == 0 ? "\t1\tVerum\n" : "\t2\tPlacebo\n");
        if (i % 4 == 0)
            text += "------- Block ------\n";
    }
    return text;
}

TEST(ListText, LinesOfShortTexts) {
    for (const std::string text : {"", "\n", "\n\n", "a", "a\n", "ab\ncd", "ab\ncd\n", "\nx\n\ny"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        ListText list;
        list.assign(text);
        expectSameText(list, text);
        for (std::size_t line = 0; line < list.lineCount(); ++line)
            EXPECT_EQ(list.line(line),
                      text.substr(list.lineStart(line), list.lineEnd(line) - list.lineStart(line)));
    }
}

TEST(ListText, EditsOfShortTexts) {
    struct Case {
        const char* before;
        std::size_t from;
        std::size_t to;
        const char* inserted;
        const char* after;
    };
    const Case cases[] = {
        {"", 0, 0, "x", "x"},
        {"", 0, 0, "a\nb\n", "a\nb\n"},
        {"ab\ncd\n", 2, 3, "", "abcd\n"},
        {"ab\ncd\n", 0, 6, "", ""},
        {"ab\ncd\n", 6, 6, "Notiz", "ab\ncd\nNotiz"},
        {"ab\ncd\n", 1, 4, "X\nY", "aX\nYd\n"},
        {"ab\ncd\n", 0, 0, "\n", "\nab\ncd\n"},
    };
    for (const Case& edit : cases) {
        SCOPED_TRACE(testing::PrintToString(edit.before) + " -> " + testing::PrintToString(edit.after));
        ListText text;
        text.assign(edit.before);
        text.erase(edit.from, edit.to);
        text.insert(edit.from, edit.inserted);
        expectSameText(text, edit.after);
    }
}

TEST(ListText, RandomEditsOfALongTextKeepTheLineIndex) {
    std::string expected = listOfLines(40'000); // about 600 kB, many chunks
    ListText text;
    text.assign(expected);
    expectSameText(text, expected, 5'000);

    std::mt19937 random(4711);
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound)(random);
    };
    const std::string pieces[] = {"x", "\n", "12\tVerum\n", std::string(70'000, 'y'), listOfLines(3'000)};
    for (int round = 0; round < 300; ++round) {
        const std::size_t from = below(expected.size());
        if (round % 2 == 0) {
            const std::string& piece = pieces[below(std::size(pieces) - 1)];
            text.insert(from, piece);
            expected.insert(from, piece);
        } else {
            // Mostly small removals, now and then one across many chunks.
            const std::size_t length =
                std::min(expected.size() - from, round % 10 == 1 ? below(200'000) : below(40));
            text.erase(from, from + length);
            expected.erase(from, length);
        }
        ASSERT_NO_FATAL_FAILURE(expectSameText(text, expected, 500)) << "round " << round;
    }
    text.erase(0, expected.size());
    expectSameText(text, "");
}

TEST(ListText, LinesReadCountsOnlyTheLinesHandedOut) {
    ListText text;
    text.assign(listOfLines(100'000));
    EXPECT_EQ(text.lineCount(), 100'000 + 100'000 / 4 + 3);
    EXPECT_EQ(text.line(50'000), "40000\t2\tPlacebo");
    EXPECT_EQ(text.text(text.lineStart(3), text.lineEnd(3)), "2\t2\tPlacebo");
    EXPECT_EQ(text.linesRead(), 1);
    text.assign("neu\n");
    EXPECT_EQ(text.linesRead(), 0);
}

// A generation appends its text in pieces; the pieces read back are the text, and every change gives a
// revision no text had before, while a copy (which shares the chunks) keeps its original's.
TEST(ListText, AppendedPiecesRevisionsAndCopies) {
    ListText text;
    std::string expected;
    for (int piece = 0; piece < 40; ++piece) {
        const std::string bytes(static_cast<std::size_t>(piece * 997 % 70000), piece % 2 ? '\n' : 'x');
        text.append(bytes);
        expected += bytes;
    }
    expectSameText(text, expected, 500);
    std::string pieces;
    for (std::size_t piece = 0; piece < text.pieceCount(); ++piece) {
        ASSERT_FALSE(text.piece(piece).empty());
        pieces += text.piece(piece);
    }
    EXPECT_EQ(pieces, expected);

    const ListText copy = text;
    EXPECT_EQ(copy.revision(), text.revision());
    const auto seen = text.revision();
    text.insert(5, "y");
    EXPECT_NE(text.revision(), seen);
    expectSameText(copy, expected, 500);
    text.erase(5, 6);
    EXPECT_NE(text.revision(), seen);

    ListText moved = std::move(text);
    EXPECT_EQ(moved.all(), expected);
    EXPECT_TRUE(text.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty
    EXPECT_NE(text.revision(), moved.revision());
    moved.clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(moved.pieceCount(), 0U);
}

} // namespace
} // namespace kelvaron
