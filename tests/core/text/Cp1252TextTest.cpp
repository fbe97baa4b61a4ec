/*
 * Tests the text helpers on Windows-1252 bytes and on UTF-16 profile text. They cover trimming
 * with two blank predicates, case folding of single bytes and whole texts, and the
 * case-insensitive hash and equality used to look up names. They also check that code-point
 * folding agrees with byte folding, and that byte order marks are recognized and produced. The
 * parameterised suites hold one case per row and name each instance after its case.
 */
#include "core/text/Cp1252Text.h"

#include "core/text/CodePage.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace kelvaron {
namespace {

struct TrimCase {
    const char* name;
    std::string_view text;
    std::string_view expected;
};

class TrimmedBlanksAndControls : public testing::TestWithParam<TrimCase> {};

// isBlankOrControl counts every byte from 0x00 to 0x20; 0x7F and the no-break space 0xA0 are
// outside that range and stay.
TEST_P(TrimmedBlanksAndControls, RemovesEveryByteUpTo0x20AtBothEnds) {
    EXPECT_EQ(trimmed(GetParam().text, isBlankOrControl), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimmedBlanksAndControls,
    testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"OnlyBlanks", " \t\r\n", ""},
                    TrimCase{"BlanksAroundWords", "  Zentrum 1 \t", "Zentrum 1"},
                    TrimCase{"ControlCharacters", std::string_view("\x01\x00x\x1F", 4), "x"},
                    TrimCase{"InnerBlanksStay", " a  b ", "a  b"},
                    TrimCase{"NoBreakSpaceIsNoBlank", "\xA0x\xA0", "\xA0x\xA0"},
                    TrimCase{"DeleteIsNoControlHere", "\x7Fx", "\x7Fx"}),
    [](const testing::TestParamInfo<TrimCase>& testCase) { return std::string(testCase.param.name); });

struct ProfileTrimCase {
    const char* name;
    std::u16string_view text;
    std::u16string_view expected;
};

class TrimmedProfileBlanks : public testing::TestWithParam<ProfileTrimCase> {};

// For profiles only space, tab, vertical tab and form feed are blanks; CR, LF, other controls and
// U+00A0 stay at either end.
TEST_P(TrimmedProfileBlanks, RemovesSpaceTabVerticalTabAndFormFeed) {
    EXPECT_EQ(trimmed(GetParam().text, isProfileBlank), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimmedProfileBlanks,
    testing::Values(ProfileTrimCase{"Empty", u"", u""},
                    ProfileTrimCase{"TheFourBlanks", u" \t\v\fName \t\v\f", u"Name"},
                    ProfileTrimCase{"LineBreaksStay", u"\r Name\n", u"\r Name\n"},
                    ProfileTrimCase{"OtherControlsStay", u"\x01Name\x1F", u"\x01Name\x1F"},
                    ProfileTrimCase{"NoBreakSpaceStays", u"\u00A0Name", u"\u00A0Name"}),
    [](const testing::TestParamInfo<ProfileTrimCase>& testCase) { return std::string(testCase.param.name); });

struct FoldCase {
    const char* name;
    char byte;
    char expected;
};

class FoldedCp1252 : public testing::TestWithParam<FoldCase> {};

// Upper-case letters fold to lower case: A to Z, 0xC0 to 0xDE except 0xD7, and the Windows letters
// 0x8A, 0x8C, 0x8E and 0x9F. Lower-case letters, 0xDF and unassigned bytes stay.
TEST_P(FoldedCp1252, GivesTheLowerCaseLetter) {
    EXPECT_EQ(foldedCp1252(GetParam().byte), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldedCp1252,
    testing::Values(FoldCase{"CapitalA", 'A', 'a'}, FoldCase{"CapitalZ", 'Z', 'z'},
                    FoldCase{"SmallLetterStays", 'q', 'q'}, FoldCase{"AtSignBeforeA", '@', '@'},
                    FoldCase{"BracketAfterZ", '[', '['}, FoldCase{"AGrave", '\xC0', '\xE0'},
                    FoldCase{"Thorn", '\xDE', '\xFE'}, FoldCase{"UmlautO", '\xD6', '\xF6'},
                    FoldCase{"MultiplicationSignStays", '\xD7', '\xD7'},
                    FoldCase{"SharpSStays", '\xDF', '\xDF'}, FoldCase{"SCaron", '\x8A', '\x9A'},
                    FoldCase{"OE", '\x8C', '\x9C'}, FoldCase{"ZCaron", '\x8E', '\x9E'},
                    FoldCase{"YDiaeresis", '\x9F', '\xFF'}, FoldCase{"SmallSCaronStays", '\x9A', '\x9A'},
                    FoldCase{"EuroSignStays", '\x80', '\x80'},
                    FoldCase{"UnassignedByteStays", '\x81', '\x81'}),
    [](const testing::TestParamInfo<FoldCase>& testCase) { return std::string(testCase.param.name); });

TEST(FoldedCp1252, FoldsEveryByteOfAText) {
    // The text overload folds each byte on its own: 0xD6 becomes 0xF6, 0x8A becomes 0x9A and 0x9F
    // becomes 0xFF, while 0xDF stays.
    EXPECT_EQ(foldedCp1252("Gr\xD6\xDF"
                           "E \x8A\x9F"),
              "gr\xF6\xDF"
              "e \x9A\xFF");
}

// Names are looked up through this hash and equality: every byte position of a text, in the eight-byte
// words the hash takes and in the tail after them, must hash and compare alike in either case.
TEST(FoldedCp1252Hash, TextsThatFoldAlikeHashAlikeAndCompareEqual) {
    const FoldedCp1252Hash hash;
    const FoldedCp1252Equal equal;
    // In a 17-byte text these are the first and last bytes of the first and second eight-byte
    // words, and the one tail byte after them.
    constexpr std::size_t kPositions[] = {0, 7, 8, 15, 16};
    int wrong = 0;
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // Byte folding is the reference: two bytes count as alike when they fold to the same
            // byte.
            const bool alike = foldedCp1252(static_cast<char>(a)) == foldedCp1252(static_cast<char>(b));
            for (const std::size_t position : kPositions) {
                std::string first(17, 'x');
                std::string second = first;
                first[position] = static_cast<char>(a);
                second[position] = static_cast<char>(b);
                const bool hashedAlike = hash(first) == hash(second);
                // Equality must agree with folding both ways, but hashes only need to match for
                // alike pairs; unlike pairs may collide.
                if (equal(first, second) != alike || (alike && !hashedAlike))
                    ++wrong;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(equal("FormKelvaron.BitBtnStart.Caption", "formkelvaron.bitbtnstart.caption"));
    EXPECT_EQ(hash("FormKelvaron.BitBtnStart.Caption"), hash("formkelvaron.bitbtnstart.caption"));
    EXPECT_FALSE(equal("Form", "Forms"));
    // An empty literal and a default string_view, which has no data pointer, must hash alike.
    EXPECT_EQ(hash(""), hash(std::string_view()));
}

// A UTF-16 profile file folds code points, a Windows-1252 one bytes: both must match the same names.
TEST(FoldedCodePoint, AgreesWithTheByteFoldingForEveryByteOfTheCodePage) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<char>(b);
        // The way through code points must match byte folding; 0x9F, for example, becomes U+0178,
        // folds to U+00FF and returns as 0xFF.
        EXPECT_EQ(cp1252FromCodePoint(foldedCodePoint(codePointFromCp1252(byte))), foldedCp1252(byte))
            << "byte " << b;
    }
}

TEST(FoldedCodePoint, LeavesLettersOutsideTheCodePageAlone) {
    EXPECT_EQ(foldedCodePoint(U'\u0100'), U'\u0100'); // A with macron
    EXPECT_EQ(foldedCodePoint(U'\u0391'), U'\u0391'); // Greek capital alpha
    // U+0178 folds although it lies outside Latin-1, because the code page holds it at 0x9F.
    EXPECT_EQ(foldedCodePoint(U'\u0178'), U'\u00FF');
}

struct MarkCase {
    const char* name;
    std::string_view bytes;
    ByteOrderMark expected;
};

class ByteOrderMarkOf : public testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMarkOf, RecognizesTheMarkAtTheStart) {
    EXPECT_EQ(byteOrderMarkOf(GetParam().bytes), GetParam().expected);
}

// A mark counts only at offset 0 and only when complete: three bytes for UTF-8, two for either
// UTF-16.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByteOrderMarkOf,
    testing::Values(MarkCase{"Empty", "", ByteOrderMark::None},
                    MarkCase{"PlainText", "[Design]", ByteOrderMark::None},
                    MarkCase{"Utf8", "\xEF\xBB\xBF[Design]", ByteOrderMark::Utf8},
                    MarkCase{"Utf8Alone", "\xEF\xBB\xBF", ByteOrderMark::Utf8},
                    MarkCase{"Utf8Cut", "\xEF\xBB", ByteOrderMark::None},
                    MarkCase{"Utf16Le", std::string_view("\xFF\xFE[\x00", 4), ByteOrderMark::Utf16Le},
                    MarkCase{"Utf16Be", std::string_view("\xFE\xFF\x00[", 4), ByteOrderMark::Utf16Be},
                    MarkCase{"OneByteOfAMark", "\xFF", ByteOrderMark::None},
                    MarkCase{"MarkNotAtTheStart", " \xFF\xFE", ByteOrderMark::None}),
    [](const testing::TestParamInfo<MarkCase>& testCase) { return std::string(testCase.param.name); });

TEST(ByteOrderMarkBytes, AreTheBytesThatAreRecognized) {
    // byteOrderMarkBytes must give back exactly the bytes that byteOrderMarkOf recognizes, and
    // nothing for None.
    for (const ByteOrderMark mark : {ByteOrderMark::Utf8, ByteOrderMark::Utf16Le, ByteOrderMark::Utf16Be})
        EXPECT_EQ(byteOrderMarkOf(byteOrderMarkBytes(mark)), mark);
    EXPECT_EQ(byteOrderMarkBytes(ByteOrderMark::None), "");
}

} // namespace
} // namespace kelvaron
