/*
 * Tests the conversions between Windows-1252 and UTF-8, UTF-16LE and single code points. It covers
 * round trips of all 256 bytes, the Windows characters in 0x80 to 0x9F, the '?' written for code
 * points outside the page and for malformed UTF-8, and the paths that take ASCII in blocks. Each
 * test calls the free functions directly and shares no state with the others.
 */
#include "core/text/CodePage.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kelvaron {
namespace {

// All 256 byte values in order must come back unchanged through either encoding, so each byte has
// exactly one code point and maps back to itself.
TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8AndUtf16) {
    std::string allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.push_back(static_cast<char>(b));
    EXPECT_EQ(cp1252FromUtf8(utf8FromCp1252(allBytes)), allBytes);
    EXPECT_EQ(cp1252FromUtf16Le(utf16LeFromCp1252(allBytes)), allBytes);
}

TEST(CodePage, TheBytesBelowA0AreTheWindowsCharacters) {
    // The bytes 0x80 to 0x9F are not Latin-1 controls here but the Windows characters, while 0xA0
    // to 0xFF equal their code points.
    EXPECT_EQ(utf8FromCp1252("\x80"), "\u20AC");
    EXPECT_EQ(utf8FromCp1252("\x84\x93\x9F"), "\u201E\u201C\u0178");
    EXPECT_EQ(utf8FromCp1252("\xC4\xF6\xFC\xDF"), "Äöüß");
    // UTF-16LE output is the low byte first, so U+20AC becomes the two bytes 0xAC, 0x20.
    EXPECT_EQ(utf16LeFromCp1252("\x80"), std::string("\xAC\x20", 2));
}

TEST(CodePage, EveryCodePointOfTheBasicPlaneGivesItsByteOrAQuestionMark) {
    // The inverse of codePointFromCp1252, built from all bytes, gives the expected byte for each
    // code point; code points missing from it must become '?'.
    std::map<char32_t, char> byteOf;
    for (int b = 0; b < 256; ++b)
        byteOf[codePointFromCp1252(static_cast<char>(b))] = static_cast<char>(b);
    int wrong = 0;
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        const auto found = byteOf.find(codePoint);
        const char expected = found == byteOf.end() ? '?' : found->second;
        // Thanks to short-circuiting, ++wrong runs only on a mismatch, so only the first wrong
        // code point is reported while the count still catches every one of the 65536.
        if (cp1252FromCodePoint(codePoint) != expected && ++wrong == 1)
            ADD_FAILURE() << "code point " << static_cast<std::uint32_t>(codePoint);
    }
    EXPECT_EQ(wrong, 0);
}

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string expected;
};

class CodePageFromUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(CodePageFromUtf8, Converts) {
    EXPECT_EQ(cp1252FromUtf8(GetParam().utf8), GetParam().expected);
}

// The lambda names each instance after its case, so case names must be unique and valid test-name
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageFromUtf8,
    testing::Values(Utf8Case{"Umlauts", "Größe",
                             "Gr\xF6\xDF"
                             "e"},
                    Utf8Case{"Euro", "\u20AC 5", "\x80 5"}, Utf8Case{"OutsideTheCodePage", "\u03A9", "?"},
                    Utf8Case{"FourBytes", "\U0001F600x", "?x"}, Utf8Case{"TruncatedSequence", "\xC3", "?"},
                    Utf8Case{"LoneContinuation",
                             "\x80"
                             "a",
                             "?a"},
                    Utf8Case{"BrokenSequenceKeepsNextCharacter",
                             "\xC3"
                             "A",
                             "?A"},
                    Utf8Case{"OverlongSlash", "\xC0\xAF", "?"},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x81\x81", "?"},
                    Utf8Case{"OverlongFourBytes", "\xF0\x80\x81\x81", "?"}),
    [](const testing::TestParamInfo<Utf8Case>& testCase) { return std::string(testCase.param.name); });

// ASCII is taken eight bytes at a time: a character of several bytes at any place of such a word, or
// straddling two, is still decoded.
TEST(CodePage, Utf8CharactersAtEveryPlaceOfAnAsciiRun) {
    // With 0 to 17 leading 'a's, each multi-byte character falls at every offset of an eight-byte
    // word and across two words; with 7, for example, the two bytes of U+00E4 sit at offsets 7 and
    // 8.
    for (std::size_t before = 0; before <= 17; ++before) {
        const std::string ascii(before, 'a');
        EXPECT_EQ(cp1252FromUtf8(ascii + "\u00E4" + ascii + "\u20AC" + ascii + "\u03A9b"),
                  ascii + "\xE4" + ascii + "\x80" + ascii + "?b")
            << before;
    }
}

// Four ASCII units are taken at a time; the others must still be found at every place of such a run.
TEST(CodePage, Utf16CharactersAtEveryPlaceOfAnAsciiRun) {
    // With 0 to 9 leading units, each non-ASCII unit lands at every place of a four-unit group.
    for (std::size_t before = 0; before <= 9; ++before) {
        const std::string ascii = utf16LeFromCp1252(std::string(before, 'a'));
        const std::string text = ascii + std::string("\xE4\x00", 2) + ascii + std::string("\xAC\x20", 2) +
                                 ascii + std::string("\xA9\x03\x00\x01", 4) + ascii + "b";
        const std::string expected(before, 'a');
        EXPECT_EQ(cp1252FromUtf16Le(text), expected + "\xE4" + expected + "\x80" + expected + "??" + expected)
            << before;
    }
}

TEST(CodePage, Utf16SurrogatePairBecomesOneQuestionMark) {
    // The units D83D and DE00 form one surrogate pair, one character outside the page, so a single
    // '?' is expected rather than two.
    const std::string pair("\x3D\xD8\x00\xDE"
                           "a\x00",
                           6);
    EXPECT_EQ(cp1252FromUtf16Le(pair), "?a");
}

TEST(CodePage, Utf16OddTrailingByteIsDropped) {
    // A trailing byte that is half a unit yields nothing rather than a '?'.
    EXPECT_EQ(cp1252FromUtf16Le(std::string("A\x00"
                                            "B",
                                            3)),
              "A");
}

} // namespace
} // namespace kelvaron
