// The fingerprint taken while a list is written tells an unchanged text from a changed one, however the
// text was cut into pieces.
#include "core/document/TextFingerprint.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

// Feeds the text to update in slices of pieceSize bytes, the last one possibly shorter, then reads
// value().
TextFingerprint::Value inPieces(const std::string& text, std::size_t pieceSize) {
    TextFingerprint fingerprint;
    for (std::size_t at = 0; at < text.size(); at += pieceSize)
        fingerprint.update(std::string_view(text).substr(at, pieceSize));
    return fingerprint.value();
}

// Pieces from 1 to 1000 bytes, including sizes that do not divide the text, must all give the
// value of the whole, and so must fingerprintOf over a ListText.
TEST(TextFingerprint, DependsOnTheBytesAloneNotOnThePieces) {
    std::string text;
    for (int line = 1; line <= 300; ++line)
        text += std::to_string(line) + "\t" + std::to_string(line % 3 + 1) + "\tVerum\n";
    const auto whole = inPieces(text, text.size());
    for (const std::size_t pieceSize : {1U, 3U, 7U, 8U, 9U, 64U, 1000U})
        EXPECT_EQ(inPieces(text, pieceSize), whole) << pieceSize;
    ListText list;
    list.assign(text);
    EXPECT_EQ(fingerprintOf(list), whole);
}

TEST(TextFingerprint, TellsChangedTextsApart) {
    const std::string text = "Studie\nSeed: (17)\n1\t2\tB\n2\t1\tA\n";
    // Each entry differs from text by one change: it is emptied, loses or gains a last byte, has
    // one byte replaced, or has two bytes swapped.
    std::vector<std::string> changed = {
        "",
        text.substr(0, text.size() - 1),
        text + '\0',
        text + "\n",
        "X" + text.substr(1),
        text.substr(0, 20) + "3" + text.substr(21),
        "tS" + text.substr(2), // two bytes swapped
    };
    const auto original = inPieces(text, 5);
    for (const auto& other : changed)
        EXPECT_NE(inPieces(other, 5), original) << other;
    // Seven and eight zero bytes must differ, so the byte count matters even when every byte is
    // the same.
    EXPECT_NE(inPieces(std::string(7, '\0'), 7), inPieces(std::string(8, '\0'), 8));
}

} // namespace
} // namespace kelvaron
