/*
 * Tests the in-memory INI reader. A sample file pins how sections, keys and values are split,
 * trimmed and matched, and how comments, duplicates and mixed line endings are handled. Further
 * tests cover byte-order marks decoded into Windows-1252, letter case beyond ASCII, and which
 * files load refuses. Every lookup is made both on the whole file and through a SectionReader, so
 * the two paths must agree.
 */
#include "core/i18n/MemIniFile.h"

#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <string>

namespace kelvaron {
namespace {

using test::ansi;

struct Lookup {
    const char* what;
    const char* section;
    const char* key;
    std::optional<std::string> expected; // nullopt: the key is absent
};

// Lines end in "\r\n", "\n" or a lone "\r"; the last three use "\r" only, so a lone carriage
// return must still end a line. The section [form] repeats "[  Form  ]" in other letter case.
constexpr std::string_view kSample = "Key=before any section\r\n"
                                     "[  Form  ]\r\n"
                                     "   Form.Caption   =   Titel mit Blanks   \r\n"
                                     "; Form.Commented=ignored\r\n"
                                     "\r\n"
                                     "Form.Empty=\r\n"
                                     "Form.Equals=a=b=c\r\n"
                                     "Form.Quoted=\"Generieren\" ; bleibt\r\n"
                                     "Form.Twice=first\r\n"
                                     "FORM.TWICE=second\r\n"
                                     "a line without separator\r\n"
                                     "=no key\r\n"
                                     "\t[Other]\t\n"
                                     "Other.Tab=\tmit Tab\t\n"
                                     "[form]\r"
                                     "Form.Later=from the repeated section\r"
                                     "Form.Caption=not the first\r";

// Each case's default "<default>" stands for an absent key, so an empty value is told apart from a
// missing one.
TEST(MemIniFile, ReadsTrimmedKeysAndValuesOfSections) {
    const MemIniFile ini = MemIniFile::parse(kSample);
    const Lookup cases[] = {
        {"trimmed key and value", "Form", "Form.Caption", "Titel mit Blanks"},
        {"section and key in other letter case", "FORM", "form.caption", "Titel mit Blanks"},
        {"comment line", "Form", "; Form.Commented", std::nullopt},
        {"commented key", "Form", "Form.Commented", std::nullopt},
        {"present with empty value", "Form", "Form.Empty", ""},
        {"first equals sign splits", "Form", "Form.Equals", "a=b=c"},
        {"quotes and semicolons belong to the value", "Form", "Form.Quoted", "\"Generieren\" ; bleibt"},
        {"first of two keys wins", "Form", "Form.Twice", "first"},
        {"line before the first section", "", "Key", std::nullopt},
        {"line without separator", "Form", "a line without separator", std::nullopt},
        {"tabs trimmed like blanks", "Other", "Other.Tab", "mit Tab"},
        {"repeated section adds its new keys", "Form", "Form.Later", "from the repeated section"},
        {"absent section", "Missing", "Form.Caption", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.hasKey(c.section, c.key), c.expected.has_value()) << c.what;
        EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected.value_or("<default>")) << c.what;
        const MemIniFile::SectionReader section = ini.section(c.section);
        EXPECT_EQ(section.hasKey(c.key), c.expected.has_value()) << c.what << " (section reader)";
        EXPECT_EQ(section.readString(c.key, "<default>"), c.expected.value_or("<default>"))
            << c.what << " (section reader)";
    }
    // The repeated section is listed once, under its first spelling, and the key before any
    // section belongs to no section.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"Form", "Other"}));
    EXPECT_EQ(ini.entries("Other"), (std::vector<MemIniFile::Entry>{{"Other.Tab", "mit Tab"}}));
}

struct Encoding {
    const char* what;
    std::string bytes;
    std::string expectedValue; // Windows-1252
};

TEST(MemIniFile, DecodesByteOrderMarksIntoWindows1252) {
    // Built with an explicit length of 20 because the bytes contain NULs, which would end a plain
    // C string.
    const std::string utf16Le = std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\xFC\0\xAC\x20\x42\x04", 20);
    const std::string utf16Be = std::string("\xFE\xFF\0[\0S\0]\0\n\0K\0=\0\xFC\x20\xAC\x04\x42", 20);
    const Encoding cases[] = {
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[S]\nK=\xC3\xBC\xE2\x82\xAC\xD0\x82", "\xFC\x80?"},
        {"UTF-16 little-endian", utf16Le, "\xFC\x80?"},
        {"UTF-16 big-endian", utf16Be, "\xFC\x80?"},
        {"no mark: Windows-1252 bytes as they stand", "[S]\nK=\xFC\x80\xC3\xBC", "\xFC\x80\xC3\xBC"},
    };
    // The three marked inputs encode the same text and must give the same Windows-1252 bytes.
    // Without a mark, even bytes that are valid UTF-8 stay as they are.
    for (const auto& c : cases)
        EXPECT_EQ(MemIniFile::parse(c.bytes).readString("S", "K", "<default>"), c.expectedValue) << c.what;
}

TEST(MemIniFile, MatchesUmlautsRegardlessOfLetterCase) {
    // Section and key match across letter case for Windows-1252 letters beyond ASCII as well.
    const MemIniFile ini = MemIniFile::parse(ansi("[Größe]\nÄNDERN=ja\n"));
    EXPECT_EQ(ini.readString(ansi("GRÖßE"), ansi("ändern"), ""), "ja");
}

TEST(MemIniFile, LoadsOnlyReadableFilesWithinTheSizeBound) {
    test::ScratchFolder dir;
    const auto small = dir.write("small.ini", "[S]\nK=V\n");
    ASSERT_TRUE(MemIniFile::load(small));
    EXPECT_EQ(MemIniFile::load(small)->readString("S", "K", ""), "V");

    std::string large = "[S]\nK=V\n";
    // One byte over kMaxBytes is refused, although the content starts as valid INI text.
    large.resize(MemIniFile::kMaxBytes + 1, ' ');
    EXPECT_FALSE(MemIniFile::load(dir.write("large.ini", large)));
    EXPECT_FALSE(MemIniFile::load(dir.path() / "missing.ini"));
    // A folder is refused like a missing file.
    EXPECT_FALSE(MemIniFile::load(dir.path()));
}

} // namespace
} // namespace kelvaron
