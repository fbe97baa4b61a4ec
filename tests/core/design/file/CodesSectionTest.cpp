/*
 * Tests the [Durchfuehrung] section of the design file, which holds the randomisation-code
 * options. The section is written after [Zufall] and read back into TStudyDesign. A design with
 * all defaults writes no such section. When the section is absent, the options go back to their
 * defaults. A section with a value out of range is refused as DamagedCodes, and the design is left
 * completely untouched. Each test works in its own ScratchFolder, with readBytes and writeBytes to
 * inspect or plant the raw bytes.
 */
#include "core/design/file/DesignFile.h"
#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <string>

namespace kelvaron {
namespace {

using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

// Every code option here differs from its default, including a length of 8 against the default of
// 6.
TStudyDesign codedDesign() {
    TStudyDesign design;
    design.studyName = "Knie";
    design.randomisationCodes = true;
    design.codePrefix = CodePrefix::Text;
    design.codePrefixText = "KN";
    design.codeLength = 8;
    design.openLabel = true;
    return design;
}

// These are the stored form of codedDesign's options: CodePrefix::Text is written as 1, and the
// switches as 0 or 1.
const std::string kCodesSection =
    "[Durchfuehrung]\r\nCodes=1\r\nCodePraefix=1\r\nCodePraefixText=KN\r\nCodeLaenge=8\r\nOffen=1\r\n";

TEST(CodesSection, IsWrittenLastAndLoadsBack) {
    const ScratchFolder folder;
    const TStudyDesign saved = codedDesign();
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", saved), DesignWriteStatus::Written);
    const std::string bytes = readBytes(folder / "d.kvd");
    // The codes section comes after [Zufall], so it is the last thing in the file.
    EXPECT_TRUE(bytes.ends_with("[Zufall]\r\nSeed=\r\n" + kCodesSection)) << bytes;
    TStudyDesign loaded;
    ASSERT_EQ(readDesignFile(folder / "d.kvd", loaded), DesignReadStatus::Read);
    EXPECT_EQ(loaded, saved);
}

TEST(CodesSection, ADesignWithTheDefaultsSavesTheBytesOfOlderFiles) {
    const ScratchFolder folder;
    TStudyDesign design;
    design.studyName = "Knie";
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", design), DesignWriteStatus::Written);
    // With every code option at its default, the file holds no trace of the section.
    EXPECT_EQ(readBytes(folder / "d.kvd").find("Durchfuehrung"), std::string::npos);
}

TEST(CodesSection, OptionsSwitchedOffDoNotComeBackFromTheOldFile) {
    const ScratchFolder folder;
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", codedDesign()), DesignWriteStatus::Written);
    // Writing merges into the existing file, but the codes keys must not survive it when the
    // options are off.
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", TStudyDesign{}), DesignWriteStatus::Written);
    TStudyDesign loaded = codedDesign();
    ASSERT_EQ(readDesignFile(folder / "d.kvd", loaded), DesignReadStatus::Read);
    EXPECT_FALSE(loaded.randomisationCodes);
    EXPECT_FALSE(loaded.openLabel);
    // Each option falls back to its default, length 6, rather than keeping the 8 that was in the
    // design before reading.
    EXPECT_EQ(loaded.codeLength, 6);
}

TEST(CodesSection, AFileWithoutTheSectionGivesTheDefaults) {
    const ScratchFolder folder;
    // The design is filled with code options beforehand, so the checks show that reading resets
    // each of them.
    writeBytes(folder / "d.kvd", "[Design]\r\nFallzahl=60\r\n");
    TStudyDesign design = codedDesign();
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    EXPECT_FALSE(design.randomisationCodes);
    EXPECT_EQ(design.codePrefix, CodePrefix::None);
    EXPECT_EQ(design.codePrefixText, "");
    EXPECT_EQ(design.codeLength, 6);
    EXPECT_FALSE(design.openLabel);
}

TEST(CodesSection, ADamagedSectionIsRefusedAndChangesNothing) {
    // Each case is a section that must be refused. A missing or unparsable length, a length of 3
    // or 13, switches other than 0 or 1, and prefix kinds 3 and -1 all count as damaged.
    const struct {
        const char* name;
        std::string section;
    } cases[] = {
        {"length absent", "[Durchfuehrung]\r\nCodes=1\r\n"},
        {"length no number", "[Durchfuehrung]\r\nCodeLaenge=sechs\r\n"},
        {"length 3", "[Durchfuehrung]\r\nCodeLaenge=3\r\n"},
        {"length 13", "[Durchfuehrung]\r\nCodeLaenge=13\r\n"},
        {"switch neither 0 nor 1", "[Durchfuehrung]\r\nCodes=ja\r\nCodeLaenge=6\r\n"},
        {"open neither 0 nor 1", "[Durchfuehrung]\r\nOffen=2\r\nCodeLaenge=6\r\n"},
        {"prefix kind 3", "[Durchfuehrung]\r\nCodePraefix=3\r\nCodeLaenge=6\r\n"},
        {"prefix kind negative", "[Durchfuehrung]\r\nCodePraefix=-1\r\nCodeLaenge=6\r\n"},
    };
    const ScratchFolder folder;
    for (const auto& c : cases) {
        // Every file also carries a valid [Design] name, to show that a damaged codes section
        // makes the whole read fail.
        writeBytes(folder / "d.kvd", "[Design]\r\nName=Neu\r\n" + c.section);
        TStudyDesign design = codedDesign();
        EXPECT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::DamagedCodes) << c.name;
        // Not even the name "Neu" from [Design] is taken over, so the read is all or nothing.
        EXPECT_EQ(design, codedDesign()) << c.name;
    }
}

} // namespace
} // namespace kelvaron
