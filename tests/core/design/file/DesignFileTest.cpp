/*
 * Tests readDesignFile and writeDesignFile, which store a TStudyDesign in a sectioned key=value
 * file with the sections Design, Arme, Zentren, Bloecke and Zufall. Writing merges into an
 * existing file: keys it does not write, such as a leading comment or surplus arm entries, are
 * kept. It refuses to replace a file it cannot read and refuses content the reader would reject.
 * Reading resets the design to the defaults for a file and then fills it in. Any refused read
 * leaves the design as it was. The tests cover round trips, exact bytes, Windows-1252 and UTF-16LE
 * files, entry keys, and the limits on list length and file size.
 */
#include "core/design/file/DesignFile.h"

#include "core/text/ProfileFile.h"
#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;
using test::ansi;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

// The path is relative, so the tests expect the fixture folder in the working directory they run
// in.
const fs::path kFixtures = "fixtures";

// A design as it stands after some editing: every text differs from the defaults.
TStudyDesign editedDesign() {
    // The texts hold quotes, '=', ';' and non-ASCII characters converted by ansi, so a round trip
    // shows that none of them is lost or split. The ratio "x1" shows that ratios are kept as text
    // unchecked.
    TStudyDesign design;
    design.studyName = ansi("Größenvergleich \"Knie\" – Phase III €");
    design.patientCount = "96";
    design.armCount = "3";
    design.arms.setLength(3);
    design.arms.at(1) = {"Arm 1", ansi("Übungstherapie"), "1"};
    design.arms.at(2) = {"Arm 2", ansi("Wärme = 40 °C"), "2"};
    design.arms.at(3) = {"Arm 3", "Placebo; oral", "x1"};
    design.perCenterLists = true;
    design.centerCount = "2";
    design.centers.at(1) = {"Zentrum 1", "101", ansi("Universitätsklinik Köln"), "48"};
    design.centers.at(2) = {"Zentrum 2", "205", ansi("Praxis Dr. Müller"), "48"};
    design.blockMode = BlockMode::Variable;
    design.fixedBlockSize = "12";
    design.minBlockSize = "6";
    design.maxBlockSize = "12";
    design.seed = "1234567";
    return design;
}

// What loading a file without any key gives over a freshly started program.
TStudyDesign emptyFileDesign() {
    // A fresh TStudyDesign has two arms, two centers and fixed blocks, as the fresh file below
    // shows. A file without keys reads a count of 0 and Fix as 0, so loading one gives empty lists
    // and variable blocks.
    TStudyDesign design;
    design.arms.setLength(0);
    design.centers.setLength(0);
    design.blockMode = BlockMode::Variable;
    return design;
}

TEST(WriteDesignFile, FreshDesignIsWrittenKeyByKeyInItsOrder) {
    const ScratchFolder folder;
    ASSERT_EQ(writeDesignFile(folder / "new.kvd", TStudyDesign{}), DesignWriteStatus::Written);
    // Keys come in a fixed order with CRLF line ends. Arme in [Design] is the typed arm count "3",
    // written independently of the two entries in [Arme].
    EXPECT_EQ(readBytes(folder / "new.kvd"),
              "[Design]\r\nName=\r\nArme=3\r\nFallzahl=120\r\nMulticenter=0\r\nZentren=\r\n"
              "[Arme]\r\nAnzahl=2\r\n"
              "Bez1=\r\nBeschr1=\r\nRatio1=\r\nBez2=\r\nBeschr2=\r\nRatio2=\r\n"
              "[Zentren]\r\nAnzahl=2\r\n"
              "Bez1=\r\nID1=\r\nBeschr1=\r\nFallzahl1=\r\n"
              "Bez2=\r\nID2=\r\nBeschr2=\r\nFallzahl2=\r\n"
              "[Bloecke]\r\nFix=1\r\nGroesse=12\r\nVon=\r\nBis=\r\n"
              "[Zufall]\r\nSeed=\r\n");
    // No temporary or backup file is left next to the written one.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"new.kvd"});
}

TEST(DesignFile, SavingAndLoadingRestoresEveryText) {
    const ScratchFolder folder;
    const TStudyDesign saved = editedDesign();
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", saved), DesignWriteStatus::Written);
    TStudyDesign loaded;
    ASSERT_EQ(readDesignFile(folder / "design.kvd", loaded), DesignReadStatus::Read);
    EXPECT_EQ(loaded, saved);
}

TEST(DesignFile, SavingAgainChangesNothing) {
    const ScratchFolder folder;
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", editedDesign()), DesignWriteStatus::Written);
    const std::string first = readBytes(folder / "design.kvd");
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", editedDesign()), DesignWriteStatus::Written);
    // Rewriting the same design over its own file yields the same bytes, so the merge adds or
    // moves nothing.
    EXPECT_EQ(readBytes(folder / "design.kvd"), first);
}

TEST(DesignFile, VariableModeStillSavesTheFixedSize) {
    const ScratchFolder folder;
    TStudyDesign design;
    design.blockMode = BlockMode::Variable;
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", design), DesignWriteStatus::Written);
    const ProfileReadResult file = readProfileFile(folder / "design.kvd");
    // Fix records only the mode, and Groesse keeps the fixed size even while it is unused.
    EXPECT_EQ(file.file.readString("Bloecke", "Fix"), "0");
    EXPECT_EQ(file.file.readString("Bloecke", "Groesse"), "12");
}

TEST(DesignFile, StudyNameTypedWithALeadingBlankLoadsWithoutIt) {
    const ScratchFolder folder;
    TStudyDesign design;
    design.studyName = " Studie";
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", design), DesignWriteStatus::Written);
    TStudyDesign loaded;
    ASSERT_EQ(readDesignFile(folder / "design.kvd", loaded), DesignReadStatus::Read);
    // Values are trimmed on reading, so a leading blank typed into the name does not survive a
    // round trip.
    EXPECT_EQ(loaded.studyName, "Studie");
}

TEST(ReadDesignFile, FileWithOnlyTheFallzahlGivesTheDefaults) {
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(kFixtures / "only-fallzahl.kvd", design), DesignReadStatus::Read);
    TStudyDesign expected = emptyFileDesign();
    expected.patientCount = "60";
    EXPECT_EQ(design, expected);
    EXPECT_EQ(design.armCount, "3");
    EXPECT_EQ(design.arms.length(), 0);
    EXPECT_EQ(design.blockMode, BlockMode::Variable);
    EXPECT_EQ(design.fixedBlockSize, "12");
}

TEST(ReadDesignFile, MissingFileResetsTheDesign) {
    const ScratchFolder folder;
    TStudyDesign design = editedDesign();
    ASSERT_EQ(readDesignFile(folder / "absent.kvd", design), DesignReadStatus::Read);
    EXPECT_EQ(design.studyName, "");
    // A missing file is no error: it reads as an empty file, with the defaults "120", "3" and "12"
    // and everything else empty.
    EXPECT_EQ(design.patientCount, "120");
    EXPECT_EQ(design.armCount, "3");
    EXPECT_FALSE(design.perCenterLists);
    EXPECT_EQ(design.centerCount, "");
    EXPECT_EQ(design.arms.length(), 0);
    EXPECT_EQ(design.centers.length(), 0);
    EXPECT_EQ(design.blockMode, BlockMode::Variable);
    EXPECT_EQ(design.fixedBlockSize, "12");
    EXPECT_EQ(design.minBlockSize, "");
    EXPECT_EQ(design.maxBlockSize, "");
    EXPECT_EQ(design.seed, "");
}

struct SwitchCase {
    const char* name;
    const char* stored;
    bool on;
};

class ReadDesignFileSwitch : public testing::TestWithParam<SwitchCase> {};

// Multicenter and Fix are read as integers, and any nonzero value is on. A 0x or $ prefix is
// accepted, while text that is no number, and an empty value, counts as 0.
TEST_P(ReadDesignFileSwitch, ReadsMulticenterAndFixAsIntegers) {
    const ScratchFolder folder;
    const std::string stored = GetParam().stored;
    writeBytes(folder / "d.kvd",
               "[Design]\r\nMulticenter=" + stored + "\r\n[Bloecke]\r\nFix=" + stored + "\r\n");
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    EXPECT_EQ(design.perCenterLists, GetParam().on);
    EXPECT_EQ(design.blockMode, GetParam().on ? BlockMode::Fixed : BlockMode::Variable);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadDesignFileSwitch,
                         testing::Values(SwitchCase{"One", "1", true}, SwitchCase{"Zero", "0", false},
                                         SwitchCase{"Hex", "0x1", true}, SwitchCase{"Dollar", "$10", true},
                                         SwitchCase{"Two", "2", true}, SwitchCase{"MinusOne", "-1", true},
                                         SwitchCase{"Yes", "yes", false}, SwitchCase{"True", "true", false},
                                         SwitchCase{"Empty", "", false}),
                         [](const testing::TestParamInfo<SwitchCase>& testCase) {
                             // Each case's name becomes its test name.
                             return std::string(testCase.param.name);
                         });

TEST(DesignFile, TwoArmsSavedOverAFourArmFileLeaveTheSurplusKeys) {
    const ScratchFolder folder;
    fs::copy_file(kFixtures / "four-arms.kvd", folder / "design.kvd");
    TStudyDesign design;
    design.studyName = "Neu";
    design.armCount = "2";
    design.arms.at(1) = {"Arm 1", "X", "1"};
    design.arms.at(2) = {"Arm 2", "Y", "2"};
    // With no centers, [Zentren] gets Anzahl=0 and no entries.
    design.centers.setLength(0);
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", design), DesignWriteStatus::Written);
    // Only the keys of the first two arms are rewritten. The leading comment and the entries for
    // arms 3 and 4 stay from the fixture.
    EXPECT_EQ(readBytes(folder / "design.kvd"),
              "; vier Arme\r\n"
              "[Design]\r\nName=Neu\r\nArme=2\r\nFallzahl=120\r\nMulticenter=0\r\nZentren=\r\n"
              "[Arme]\r\nAnzahl=2\r\n"
              "Bez1=Arm 1\r\nBeschr1=X\r\nRatio1=1\r\n"
              "Bez2=Arm 2\r\nBeschr2=Y\r\nRatio2=2\r\n"
              "Bez3=Arm 3\r\nBeschr3=C\r\nRatio3=1\r\n"
              "Bez4=Arm 4\r\nBeschr4=D\r\nRatio4=1\r\n"
              "[Zentren]\r\nAnzahl=0\r\n"
              "[Bloecke]\r\nFix=1\r\nGroesse=12\r\nVon=\r\nBis=\r\n"
              "[Zufall]\r\nSeed=\r\n");

    TStudyDesign loaded;
    ASSERT_EQ(readDesignFile(folder / "design.kvd", loaded), DesignReadStatus::Read);
    // The reader honours Anzahl=2, so the surplus keys do not bring arms 3 and 4 back.
    EXPECT_EQ(loaded.arms.length(), 2);
    EXPECT_EQ(loaded.arms.at(2).ratio, "2");
}

TEST(ReadDesignFile, LoadsAHandWrittenWindows1252File) {
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(kFixtures / "windows1252.kvd", design), DesignReadStatus::Read);
    EXPECT_EQ(design.studyName, "Schmerztherapie nach Knie-OP (Phase II)");
    EXPECT_EQ(design.armCount, "2");
    EXPECT_EQ(design.patientCount, "80");
    EXPECT_TRUE(design.perCenterLists);
    EXPECT_EQ(design.centerCount, "2");
    ASSERT_EQ(design.arms.length(), 2);
    // ansi gives the expected non-ASCII text in the same single-byte bytes the reader returns.
    EXPECT_EQ(design.arms.at(1), (TStudyArm{"Arm 1", ansi("Verum 20 mg täglich"), "1"}));
    EXPECT_EQ(design.arms.at(2), (TStudyArm{"Arm 2", "Placebo", "1"}));
    ASSERT_EQ(design.centers.length(), 2);
    EXPECT_EQ(design.centers.at(1),
              (TStudyCenter{"Zentrum 1", "101", ansi("Universitätsklinikum Köln – Orthopädie"), "48"}));
    EXPECT_EQ(design.centers.at(2), (TStudyCenter{"Zentrum 2", "205", ansi("Praxis Dr. Müller €"), "32"}));
    EXPECT_EQ(design.blockMode, BlockMode::Variable);
    EXPECT_EQ(design.fixedBlockSize, "8");
    EXPECT_EQ(design.minBlockSize, "4");
    EXPECT_EQ(design.maxBlockSize, "8");
    EXPECT_EQ(design.seed, "1234567");
}

TEST(DesignFile, Utf16FileIsLoadedAndSavedBackAsUtf16) {
    const ScratchFolder folder;
    fs::copy_file(kFixtures / "utf16le.kvd", folder / "design.kvd");
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(folder / "design.kvd", design), DesignReadStatus::Read);
    // The name holds a character with no single-byte form, and it comes back as '?'.
    EXPECT_EQ(design.studyName, ansi("Größenvergleich ?-Studie"));
    ASSERT_EQ(design.arms.length(), 2);
    EXPECT_EQ(design.arms.at(1).description, ansi("Übungstherapie"));
    EXPECT_EQ(design.arms.at(2), (TStudyArm{"Arm 2", ansi("Wärme"), "3"}));
    EXPECT_EQ(design.blockMode, BlockMode::Fixed);
    EXPECT_EQ(design.fixedBlockSize, "4");
    EXPECT_EQ(design.seed, "42");

    design.arms.at(2).description = ansi("Kälte");
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", design), DesignWriteStatus::Written);
    const std::string saved = readBytes(folder / "design.kvd");
    std::string expected = readBytes(kFixtures / "utf16le.kvd");
    const std::u16string before = u"Name=Gr\u00F6\u00DFenvergleich \u03A9-Studie";
    const std::u16string after = u"Name=Gr\u00F6\u00DFenvergleich ?-Studie";
    // Encodes each UTF-16 unit in little-endian order, low byte first, as the fixture stores it.
    const auto bytesOf = [](std::u16string_view text) {
        std::string bytes;
        for (char16_t unit : text) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
        return bytes;
    };
    // The saved file stays UTF-16LE and differs from the fixture only in the two changed lines.
    // The name line now holds '?', since that is what the design held.
    expected.replace(expected.find(bytesOf(before)), bytesOf(before).size(), bytesOf(after));
    expected.replace(expected.find(bytesOf(u"W\u00E4rme")), bytesOf(u"W\u00E4rme").size(),
                     bytesOf(u"K\u00E4lte"));
    EXPECT_EQ(saved, expected);
}

TEST(ReadDesignFile, TooManyEntriesLeaveTheDesignUnchanged) {
    for (const char* fixture : {"too-many-arms.kvd", "too-many-centers.kvd"}) {
        TStudyDesign design = editedDesign();
        EXPECT_EQ(readDesignFile(kFixtures / fixture, design), DesignReadStatus::TooManyEntries) << fixture;
        // A refused list length leaves every field of the design as it was before the read.
        EXPECT_EQ(design, editedDesign()) << fixture;
    }
}

TEST(ReadDesignFile, HighestEntryCountIsAccepted) {
    const ScratchFolder folder;
    // 65536 entries are accepted, whether the count is written in decimal or as 0x10000.
    writeBytes(folder / "d.kvd", "[Arme]\r\nAnzahl=65536\r\nRatio65536=7\r\n[Zentren]\r\nAnzahl=0x10000\r\n");
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    EXPECT_EQ(design.arms.length(), 65536);
    EXPECT_EQ(design.arms.at(65536).ratio, "7");
    EXPECT_EQ(design.centers.length(), 65536);
}

TEST(DesignFile, LongestListsAreSavedAndLoadedAgain) {
    const ScratchFolder folder;
    TStudyDesign design = editedDesign();
    design.arms.setLength(65536);
    design.arms.at(65536) = {"Arm 65536", "letzter Arm", "3"};
    design.centers.setLength(65536);
    design.centers.at(40000) = {"Zentrum 40000", "40000", "Mitte", "12"};
    design.centers.at(65536) = {"Zentrum 65536", "65536", ansi("letztes Zentrum"), "8"};
    ASSERT_EQ(writeDesignFile(folder / "design.kvd", design), DesignWriteStatus::Written);
    TStudyDesign loaded;
    ASSERT_EQ(readDesignFile(folder / "design.kvd", loaded), DesignReadStatus::Read);
    EXPECT_EQ(loaded, design);
}

TEST(ReadDesignFile, EntriesPastTheStoredCountStayStored) {
    const ScratchFolder folder;
    // A count of 2 sets two arms. Fields with no key read as empty, even over edited values, and
    // the negative center count gives an empty list.
    writeBytes(folder / "d.kvd", "[Arme]\r\nAnzahl=2\r\nBeschr1=neu\r\n[Zentren]\r\nAnzahl=-3\r\n");
    TStudyDesign design = editedDesign();
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    ASSERT_EQ(design.arms.length(), 2);
    EXPECT_EQ(design.arms.at(1), (TStudyArm{"", "neu", ""}));
    EXPECT_EQ(design.centers.length(), 0);
    // Lengthening the lists again shows that positions past the read count kept the values they
    // had before reading.
    design.arms.setLength(3);
    design.centers.setLength(2);
    EXPECT_EQ(design.arms.at(3), editedDesign().arms.at(3));
    EXPECT_EQ(design.centers.at(2), editedDesign().centers.at(2));
}

// An entry's key is its stem and its position in decimal without leading zeros, matched in any letter
// case; the first key line of a name wins, and every field without a key is read as empty.
TEST(ReadDesignFile, EntryKeysAreTheStemAndTheDecimalPosition) {
    const ScratchFolder folder;
    writeBytes(folder / "d.kvd", ansi("[Arme]\r\n"
                                      "Anzahl=3\r\n"
                                      "bez1=klein\r\n"
                                      "BESCHR1=groß\r\n"
                                      "Bez01=führende Null\r\n"
                                      "Bez+2=Vorzeichen\r\n"
                                      "  Bez2 = mit Blanks \r\n"
                                      "Ratio3=3\r\n"
                                      "ratio3=zweite Zeile\r\n"
                                      "Bez4=nach Anzahl\r\n"
                                      "Ratio-1=negativ\r\n"
                                      "Ratio0=null\r\n"
                                      "Bez2x=Rest\r\n"
                                      "Bez=ohne Position\r\n"
                                      "Ratio4294967297=übergelaufen\r\n"
                                      "Bez 3=Blank\r\n"
                                      "[Zentren]\r\n"
                                      "Anzahl=1\r\n"
                                      "Fallzahl1=7\r\n"
                                      "id1=a\r\n"
                                      "Bez1=c\r\n"));
    TStudyDesign design = editedDesign();
    ASSERT_EQ(readDesignFile(folder / "d.kvd", design), DesignReadStatus::Read);
    ASSERT_EQ(design.arms.length(), 3);
    EXPECT_EQ(design.arms.at(1), (TStudyArm{"klein", ansi("groß"), ""}));
    EXPECT_EQ(design.arms.at(2), (TStudyArm{"mit Blanks", "", ""}));
    // Ratio4294967297 does not wrap around: 4294967297 is 2^32 + 1, and if it wrapped it would be
    // position 1, yet arm 1's ratio stays empty.
    EXPECT_EQ(design.arms.at(3), (TStudyArm{"", "", "3"}));
    ASSERT_EQ(design.centers.length(), 1);
    // Center keys are found in whatever order they appear.
    EXPECT_EQ(design.centers.at(1), (TStudyCenter{"c", "a", "", "7"}));
}

TEST(ReadDesignFile, FileThatCannotBeReadLeavesTheDesignUnchanged) {
    const ScratchFolder folder;
    // One byte over ProfileFile::kMaxBytes is enough to make the file unreadable.
    writeBytes(folder / "large.kvd", std::string(ProfileFile::kMaxBytes + 1, ';'));
    fs::create_directory(folder / "folder.kvd");
    for (const char* name : {"large.kvd", "folder.kvd"}) {
        TStudyDesign design = editedDesign();
        EXPECT_EQ(readDesignFile(folder / name, design), DesignReadStatus::CannotOpen) << name;
        EXPECT_EQ(design, editedDesign()) << name;
    }
}

// A file that holds none of the design file's sections is no design, whatever it is called: it is refused
// and the design stays as it was. One section, even an empty one, makes it a design.
TEST(ReadDesignFile, FileWithoutAnySectionOfADesignIsRefused) {
    const ScratchFolder folder;
    // The fixed seed gives the same noise on every run.
    std::mt19937 bytes(20261213);
    std::string noise;
    for (int i = 0; i < 3000; ++i)
        noise.push_back(static_cast<char>(bytes() & 0xFF));
    writeBytes(folder / "noise.kvd", noise);
    writeBytes(folder / "letter.kvd",
               ansi("Sehr geehrte Frau Müller,\r\n\r\nanbei die Unterlagen "
                    "[siehe Anlage].\r\nName=Studie\r\n\r\nMit freundlichen Grüßen\r\n"));
    writeBytes(folder / "empty.kvd", "");
    writeBytes(folder / "other-ini.kvd", "[Settings]\r\nName=x\r\nFallzahl=60\r\n");
    for (const char* name : {"noise.kvd", "letter.kvd", "empty.kvd", "other-ini.kvd"}) {
        TStudyDesign design = editedDesign();
        EXPECT_EQ(readDesignFile(folder / name, design), DesignReadStatus::NotADesign) << name;
        EXPECT_EQ(design, editedDesign()) << name;
    }
    // Section names match in any letter case and with blanks around them or inside the brackets.
    for (const char* section : {"[Design]", "[arme]", "[ZENTREN]", "[Bloecke]", " [ Zufall ] "}) {
        writeBytes(folder / "one.kvd", std::string(section) + "\r\n");
        TStudyDesign design = editedDesign();
        EXPECT_EQ(readDesignFile(folder / "one.kvd", design), DesignReadStatus::Read) << section;
    }
}

// Every design of the fuzzing corpus (UTF-16 files, comments before the first section, odd values) is
// still a design: it loads, or is refused for its too long lists as before.
TEST(ReadDesignFile, EveryCorpusDesignStillLoads) {
    int loaded = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(KELVARON_FUZZ_CORPUS_DIR) / "fuzz_design_file")) {
        TStudyDesign design;
        const DesignReadStatus status = readDesignFile(entry.path(), design);
        EXPECT_TRUE(status == DesignReadStatus::Read || status == DesignReadStatus::TooManyEntries)
            << entry.path();
        loaded += status == DesignReadStatus::Read ? 1 : 0;
    }
    // At least 16 corpus files must load fully, so the loop cannot pass on refusals alone.
    EXPECT_GE(loaded, 16);
}

TEST(WriteDesignFile, ExistingFileThatCannotBeReadIsNotReplaced) {
    const ScratchFolder folder;
    const std::string large(ProfileFile::kMaxBytes + 1, ';');
    writeBytes(folder / "large.kvd", large);
    // The file is read first for merging, and when that fails nothing is written.
    EXPECT_EQ(writeDesignFile(folder / "large.kvd", editedDesign()), DesignWriteStatus::CannotPrepare);
    EXPECT_EQ(readBytes(folder / "large.kvd"), large);

    fs::create_directory(folder / "folder.kvd");
    EXPECT_EQ(writeDesignFile(folder / "folder.kvd", editedDesign()), DesignWriteStatus::CannotPrepare);
    EXPECT_TRUE(fs::is_directory(folder / "folder.kvd"));
    // No other file appears beside the two that were planted.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"folder.kvd", "large.kvd"}));
}

TEST(WriteDesignFile, MissingFolderIsReportedAndNothingIsCreated) {
    const ScratchFolder folder;
    EXPECT_EQ(writeDesignFile(folder / "absent" / "design.kvd", editedDesign()),
              DesignWriteStatus::CannotWrite);
    // A write into a missing folder fails without creating the folder or the file.
    EXPECT_TRUE(folder.names().empty());
}

TEST(WriteDesignFile, ContentTheReaderWouldRefuseIsNotWritten) {
    const ScratchFolder folder;
    writeBytes(folder / "design.kvd", "[Design]\r\nName=alt\r\n");
    TStudyDesign design;
    // 9000 descriptions of 2000 characters make some 18 million bytes, content the reader would
    // refuse, so the old file must stay as it was.
    design.arms.setLength(9000);
    for (TStudyArm& arm : design.arms.visible())
        arm.description = std::string(2000, 'x');
    EXPECT_EQ(writeDesignFile(folder / "design.kvd", design), DesignWriteStatus::CannotWrite);
    EXPECT_EQ(readBytes(folder / "design.kvd"), "[Design]\r\nName=alt\r\n");
}

// The bundled examples are files as the program saves them: loading one and saving the design into a new
// file gives the example byte for byte, and saving it over a copy of the example changes nothing.
class ExampleDesignFile : public testing::TestWithParam<const char*> {};

TEST_P(ExampleDesignFile, IsWrittenAgainByteForByte) {
    // The examples folder comes from the KELVARON_EXAMPLES_DIR macro set by the build.
    const fs::path example = fs::path(KELVARON_EXAMPLES_DIR) / GetParam();
    const std::string stored = readBytes(example);
    ASSERT_FALSE(stored.empty());
    TStudyDesign design;
    ASSERT_EQ(readDesignFile(example, design), DesignReadStatus::Read);

    const ScratchFolder folder;
    ASSERT_EQ(writeDesignFile(folder / "new.kvd", design), DesignWriteStatus::Written);
    EXPECT_EQ(readBytes(folder / "new.kvd"), stored);
    // Saving over a copy goes through the merge into an existing file, not through a fresh write.
    writeBytes(folder / "copy.kvd", stored);
    ASSERT_EQ(writeDesignFile(folder / "copy.kvd", design), DesignWriteStatus::Written);
    EXPECT_EQ(readBytes(folder / "copy.kvd"), stored);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDesignFile,
                         testing::Values("studie-x.kvd", "default-design.kvd", "multicenter.kvd",
                                         "variable-blocks.kvd", "stratified.kvd", "multicenter-codes.kvd"),
                         [](const testing::TestParamInfo<const char*>& testCase) {
                             // Test names may hold only letters, digits and underscores, so the
                             // stem loses its hyphens, for example "variable-blocks" becomes
                             // "variableblocks".
                             std::string name = fs::path(testCase.param).stem().string();
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace kelvaron
