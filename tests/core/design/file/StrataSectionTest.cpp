/*
 * Checks how the stratification factors of a study design go to and from the [Strata] section of a
 * design file through writeDesignFile and readDesignFile. A design is written, its bytes are
 * compared with the expected section, and it is read back into a design that must compare equal. A
 * design without factors writes no section, and a file without the section leaves no factors in
 * the design it is read into. A damaged section must be refused with every field of the design
 * passed in kept, and a design whose level codes would not load again must not be written, so the
 * old file stays byte for byte.
 */
#include "core/design/file/DesignFile.h"
#include "core/text/ProfileFile.h"
#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <string>

namespace kelvaron {
namespace {

using test::ansi;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

// Factors and levels are indexed from 1 here, matching the 1 and 2 suffixes of keys such as Name1
// and Code1_2 in kStrataSection.
TStudyDesign stratifiedDesign() {
    TStudyDesign design;
    design.studyName = "Knie";
    design.moreStrata = true;
    design.factorCount = "2";
    design.patientsPerStratum = "24";
    design.factors.setLength(2);
    auto& sex = design.factors.at(1);
    sex.name = "Geschlecht";
    sex.variable = "sex";
    sex.levelCount = "2";
    sex.levels.setLength(2);
    // Bez1_1 in kStrataSection expects the single byte \xe4, so the label is given in its ansi
    // form rather than as UTF-8.
    sex.levels.at(1) = {"1", ansi("männlich")};
    sex.levels.at(2) = {"2", "weiblich"};
    auto& age = design.factors.at(2);
    age.name = "Altersgruppe";
    age.variable = "age_group";
    age.levelCount = "3"; // as typed; the list holds two levels so far
    age.levels.setLength(2);
    age.levels.at(1) = {"0", "< 65"};
    age.levels.at(2) = {"x", ">= 65"}; // a code typed as no number loads as typed
    return design;
}

// The bytes stratifiedDesign should write, with CRLF line ends. Weitere comes from moreStrata,
// Faktoren from the typed factorCount, Patienten from patientsPerStratum and Anzahl from the
// factor list's length. Each factor has Stufen, its typed level count, and StufenAnzahl, its
// listed level count, so Stufen2=3 and StufenAnzahl2=2 stay apart.
const std::string kStrataSection =
    "[Strata]\r\nWeitere=1\r\nFaktoren=2\r\nPatienten=24\r\nAnzahl=2\r\n"
    "Name1=Geschlecht\r\nVariable1=sex\r\nStufen1=2\r\nStufenAnzahl1=2\r\n"
    "Code1_1=1\r\nBez1_1=m\xe4nnlich\r\nCode1_2=2\r\nBez1_2=weiblich\r\n"
    "Name2=Altersgruppe\r\nVariable2=age_group\r\nStufen2=3\r\nStufenAnzahl2=2\r\n"
    "Code2_1=0\r\nBez2_1=< 65\r\nCode2_2=x\r\nBez2_2=>= 65\r\n";

// The section must follow directly after the [Zufall] section with its empty Seed, and the read
// must restore every field for the whole design to compare equal.
TEST(StrataSection, IsWrittenAfterTheOtherSectionsAndLoadsBack) {
    const ScratchFolder folder;
    const TStudyDesign saved = stratifiedDesign();
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", saved), DesignWriteStatus::Written);
    const std::string bytes = readBytes(folder / "d.kvd");
    EXPECT_TRUE(bytes.ends_with("[Zufall]\r\nSeed=\r\n" + kStrataSection)) << bytes;
    TStudyDesign loaded;
    ASSERT_EQ(readDesignFile(folder / "d.kvd", loaded), DesignReadStatus::Read);
    EXPECT_EQ(loaded, saved);
}

// With the default, empty factor list, not even the header may appear, which a search for "Strata"
// over the whole file checks.
TEST(StrataSection, ADesignWithoutFactorsWritesNoSection) {
    const ScratchFolder folder;
    TStudyDesign design;
    design.studyName = "Knie";
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", design), DesignWriteStatus::Written);
    EXPECT_EQ(readBytes(folder / "d.kvd").find("Strata"), std::string::npos);
}

// Reading into a design that already holds factors shows that the read resets them rather than
// merging them with what the file lacks.
TEST(StrataSection, RemovedFactorsDoNotComeBackFromTheOldFile) {
    const ScratchFolder folder;
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", stratifiedDesign()), DesignWriteStatus::Written);
    TStudyDesign plain;
    ASSERT_EQ(writeDesignFile(folder / "d.kvd", plain), DesignWriteStatus::Written);
    TStudyDesign loaded = stratifiedDesign();
    ASSERT_EQ(readDesignFile(folder / "d.kvd", loaded), DesignReadStatus::Read);
    EXPECT_FALSE(loaded.moreStrata);
    EXPECT_EQ(loaded.factorCount, "");
    EXPECT_EQ(loaded.factors.length(), 0);
}

// A file with only a [Design] section still reads as Read, and the strata fields of the design
// passed in are emptied.
TEST(StrataSection, LoadingAFileWithoutTheSectionClearsTheFactors) {
    const ScratchFolder folder;
    writeBytes(folder / "d.kvd", "[Design]\r\nFallzahl=60\r\n");
    TStudyDesign design = stratifiedDesign();
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    EXPECT_FALSE(design.moreStrata);
    EXPECT_EQ(design.patientsPerStratum, "");
    EXPECT_EQ(design.factors.length(), 0);
}

// Each case breaks one rule. These are a factor length (Anzahl) that is absent, not a number,
// negative or 9, a switch other than 0 or 1, a factor without StufenAnzahl, 27 levels, and a code
// repeated within one factor, where 01 and 1 count as the same code.
TEST(StrataSection, ADamagedSectionIsRefusedAndChangesNothing) {
    const struct {
        const char* name;
        std::string section;
    } cases[] = {
        {"length absent", "[Strata]\r\nWeitere=1\r\n"},
        {"length no number", "[Strata]\r\nAnzahl=zwei\r\n"},
        {"nine factors", "[Strata]\r\nAnzahl=9\r\n"},
        {"negative length", "[Strata]\r\nAnzahl=-1\r\n"},
        {"switch neither 0 nor 1", "[Strata]\r\nWeitere=ja\r\nAnzahl=0\r\n"},
        {"level length absent", "[Strata]\r\nAnzahl=1\r\nName1=Geschlecht\r\n"},
        {"27 levels", "[Strata]\r\nAnzahl=1\r\nStufenAnzahl1=27\r\n"},
        {"a code twice",
         "[Strata]\r\nAnzahl=1\r\nStufenAnzahl1=3\r\nCode1_1=1\r\nCode1_2=2\r\nCode1_3=1\r\n"},
        {"a code twice in another text",
         "[Strata]\r\nAnzahl=1\r\nStufenAnzahl1=2\r\nCode1_1=01\r\nCode1_2=1\r\n"},
    };
    const ScratchFolder folder;
    for (const auto& c : cases) {
        // Name=Neu would set studyName, so comparing with stratifiedDesign below shows that a
        // damaged section keeps even the other sections out of the design.
        writeBytes(folder / "d.kvd", "[Design]\r\nName=Neu\r\n" + c.section);
        TStudyDesign design = stratifiedDesign();
        EXPECT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::DamagedStrata) << c.name;
        EXPECT_EQ(design, stratifiedDesign()) << c.name;
    }
}

TEST(StrataSection, LevelCodesThatWouldNotLoadAgainAreNotSaved) {
    // A code typed twice, and a quoted code whose quotes the file takes off so that it equals another.
    for (const std::string secondCode : {"1", "\"1\""}) {
        // A fresh folder each pass, so the byte check below sees only this pass's attempt.
        const ScratchFolder folder;
        writeBytes(folder / "d.kvd", "[Design]\r\nName=alt\r\n");
        TStudyDesign design = stratifiedDesign();
        design.factors.at(1).levels.at(2).code = secondCode;
        EXPECT_EQ(writeDesignFile(folder / "d.kvd", design), DesignWriteStatus::StrataNotReadable)
            << secondCode;
        // A refused write neither truncates the file nor rewrites part of it.
        EXPECT_EQ(readBytes(folder / "d.kvd"), "[Design]\r\nName=alt\r\n") << secondCode;
    }
}

// Code 1 occurs in both factors, and Code2_3 repeats Code2_1 but lies past StufenAnzahl2=2.
// Duplicates count only within one factor's listed levels, and the level length of 2 shows that
// the extra key is not loaded.
TEST(StrataSection, CodesTwiceInDifferentFactorsOrPastTheLengthAreNoDamage) {
    const ScratchFolder folder;
    writeBytes(folder / "d.kvd", "[Strata]\r\nAnzahl=2\r\nStufenAnzahl1=2\r\nCode1_1=1\r\nCode1_2=2\r\n"
                                 "StufenAnzahl2=2\r\nCode2_1=1\r\nCode2_2=2\r\nCode2_3=1\r\n");
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    EXPECT_EQ(design.factors.at(2).levels.length(), 2);
}

} // namespace
} // namespace kelvaron
