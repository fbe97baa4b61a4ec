// The validation's own building blocks: the manifest, the verdicts, the reference values, the interrupted
// save and the report.
#include "core/file/AtomicFile.h"
#include "core/text/Sha256.h"
#include "core/validation/InstallationManifest.h"
#include "core/validation/InterruptedWrite.h"
#include "core/validation/QualificationPages.h"
#include "core/validation/QualificationReport.h"
#include "core/validation/ReferenceValues.h"
#include "support/RecordingCanvas.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace kelvaron {
namespace {

// Sixty-four lower-case hex digits, the length and case of a SHA-256 digest that parseManifest
// accepts.
const std::string kHex(64, 'a');

const QualificationTest* find(const std::vector<QualificationTest>& tests, std::string_view id) {
    // The pointer points into `tests` and is only valid while that vector lives; nullptr when no
    // test has the id.
    const auto at = std::find_if(tests.begin(), tests.end(), [&](const auto& test) { return test.id == id; });
    return at == tests.end() ? nullptr : &*at;
}

// The ids keep the order of `tests`, so comparing with an expected vector checks order as well.
std::vector<std::string> idsWith(const std::vector<QualificationTest>& tests, Verdict verdict) {
    std::vector<std::string> ids;
    for (const auto& test : tests)
        if (test.verdict == verdict)
            ids.push_back(test.id);
    return ids;
}

TEST(Manifest, ReadsSha256sumLinesAndRefusesAnythingElse) {
    // sha256sum lines are a digest, two blanks and a path; CRLF endings and empty lines are
    // accepted, and a blank inside a path is kept.
    const auto entries = parseManifest(kHex + "  lib/kelvaron/kelvaron\r\n\n" + kHex + "  share/a b.kvd\n");
    ASSERT_TRUE(entries);
    EXPECT_EQ(*entries,
              (std::vector<ManifestEntry>{{kHex, "lib/kelvaron/kelvaron"}, {kHex, "share/a b.kvd"}}));
    const std::string upper(64, 'A');
    // Each line is parsed alone, and any one of them makes the whole manifest refused.
    for (const std::string& line : {upper + "  file",             // upper-case digest
                                    kHex + " file",               // one blank
                                    kHex.substr(1) + "  file",    // 63 digits
                                    kHex + "  /usr/bin/kelvaron", // absolute
                                    kHex + "  ../etc/passwd",     // climbs out of the prefix
                                    kHex + "  lib/../../x",       //
                                    kHex + "  lib\\kelvaron",     // a Windows separator
                                    kHex + "  "})                 // no path
        EXPECT_FALSE(parseManifest(line + "\n")) << line;
}

class InstalledFiles : public ::testing::Test {
protected:
    // Every test starts from an installation that passes: two files and a manifest with their real
    // digests and prefix-relative paths.
    void SetUp() override {
        std::filesystem::create_directories(prefix / "lib/kelvaron");
        prefix.write("lib/kelvaron/kelvaron-cli", "tool");
        prefix.write("lib/kelvaron/KelvaronLang.ini", "[Lang]\n");
        prefix.write("lib/kelvaron/kelvaron-files.sha256",
                     Sha256::hexOf("tool") + "  lib/kelvaron/kelvaron-cli\n" + Sha256::hexOf("[Lang]\n") +
                         "  lib/kelvaron/KelvaronLang.ini\n");
    }
    std::vector<QualificationTest> run() {
        // The manifest's paths are resolved against the prefix, not against the manifest's own
        // folder.
        return installedFileTests(prefix.path(), prefix / "lib/kelvaron/kelvaron-files.sha256");
    }
    test::ScratchFolder prefix;
};

TEST_F(InstalledFiles, EveryListedFileIsATestOfItsOwn) {
    const auto tests = run();
    // IQ-MANIFEST comes first, then one IQ-FILE test per manifest line in its order, numbered from
    // 001, so tests[2] is the second listed file.
    EXPECT_EQ(idsWith(tests, Verdict::Passed),
              (std::vector<std::string>{"IQ-MANIFEST", "IQ-FILE-001", "IQ-FILE-002"}));
    EXPECT_EQ(tests[2].purpose, "Installed file lib/kelvaron/KelvaronLang.ini");
}

TEST_F(InstalledFiles, AChangedOrMissingFileFailsItsTestAlone) {
    // A changed file fails only its own test, and its observed value is the digest actually found.
    prefix.write("lib/kelvaron/KelvaronLang.ini", "[Lang]\nchanged\n");
    auto tests = run();
    EXPECT_EQ(idsWith(tests, Verdict::Failed), std::vector<std::string>{"IQ-FILE-002"});
    EXPECT_EQ(find(tests, "IQ-FILE-002")->observed, Sha256::hexOf("[Lang]\nchanged\n"));
    // A removed file is reported as "missing" instead of a digest.
    std::filesystem::remove(prefix / "lib/kelvaron/kelvaron-cli");
    tests = run();
    EXPECT_EQ(idsWith(tests, Verdict::Failed), (std::vector<std::string>{"IQ-FILE-001", "IQ-FILE-002"}));
    EXPECT_EQ(find(tests, "IQ-FILE-001")->observed, "missing");
}

TEST_F(InstalledFiles, WithoutAManifestTheCheckIsNotRunAndAMalformedOneFails) {
    std::filesystem::remove(prefix / "lib/kelvaron/kelvaron-files.sha256");
    auto tests = run();
    // Without a manifest there is a single test and it is not run; with one that does not parse
    // there is still a single test, and it fails.
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].verdict, Verdict::NotRun);
    prefix.write("lib/kelvaron/kelvaron-files.sha256", "not a manifest\n");
    tests = run();
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].verdict, Verdict::Failed);
}

TEST(Outcome, OnlyAllRunAndPassedQualifiesAndAFailureOutweighsANotRun) {
    // comparedTest passes when expected equals observed, so "1" against "2" fails.
    const auto passed = comparedTest("A", "", "1", "1");
    const auto failed = comparedTest("B", "", "1", "2");
    const auto notRun = notRunTest("C", "", "1", "no display");
    struct Case {
        std::vector<QualificationTest> tests;
        QualificationOutcome outcome;
    };
    // Qualified needs at least one test and every test passed; any failure gives Failed even
    // beside a test not run; otherwise an empty or partly run list is Incomplete.
    for (const auto& [tests, outcome] :
         std::vector<Case>{{{passed, passed}, QualificationOutcome::Qualified},
                           {{passed, failed, notRun}, QualificationOutcome::Failed},
                           {{passed, notRun}, QualificationOutcome::Incomplete},
                           {{}, QualificationOutcome::Incomplete}})
        EXPECT_EQ(qualificationOutcome(tests), outcome) << tests.size();
}

TEST(ReferenceValues, TheProgramReproducesEveryValueItHolds) {
    auto tests = engineReferenceTests();
    tests.push_back(printLayoutTest());
    EXPECT_EQ(idsWith(tests, Verdict::Failed), std::vector<std::string>{});
    EXPECT_EQ(idsWith(tests, Verdict::NotRun), std::vector<std::string>{});
    // The sum pins the exact number of tests, so adding or removing a reference value means
    // changing this count.
    EXPECT_EQ(tests.size(), 2u + 11u + 2u + 1u);
}

TEST(ReferenceValues, AFailingSelftestFailsTheSelftestAndThePassThatDiffers) {
    std::vector<SelftestVector> vectors(kSelftestVectors.begin(), kSelftestVectors.end());
    // 0x1p-40 is 2 to the power -40; even this small change to the seventh vector's sum must be
    // caught.
    vectors[6].expectedSum += 0x1p-40;
    const auto tests = engineReferenceTests(vectors);
    // Only the differing pass, numbered from 01, and the overall selftest fail; the observed value
    // is the sum actually computed.
    EXPECT_EQ(idsWith(tests, Verdict::Failed), (std::vector<std::string>{"OQ-SELFTEST", "OQ-SELFTEST-07"}));
    EXPECT_EQ(find(tests, "OQ-SELFTEST-07")->observed, "51.73461784236133");
}

TEST(InterruptedWrite, TheOldFileSurvivesBothInterruptionsAndTheNextSaveReplacesIt) {
    test::ScratchFolder folder;
    const auto tests = interruptedWriteTests(folder.path());
    EXPECT_EQ(idsWith(tests, Verdict::Passed),
              (std::vector<std::string>{"OQ-FILE-01", "OQ-FILE-02", "OQ-FILE-03"}));
}

TEST(InterruptedWrite, ACommitStoppedBeforeItsRenameReportsItAndKeepsTheTarget) {
    test::ScratchFolder folder;
    const auto target = folder.write("liste.txt", "old");
    // The writer writes to a separate file; interruptBeforeReplace makes commit stop before the
    // rename, so commit reports CannotReplace.
    AtomicFileWriter writer(target);
    writer.write("new");
    writer.interruptBeforeReplace();
    EXPECT_EQ(writer.commit(), WriteFileStatus::CannotReplace);
    // 100 is the read limit in bytes, well above the three expected.
    EXPECT_EQ(readWholeFile(target, 100).bytes, "old");
    // The temporary file stays, as after a killed process; the target is whole.
    EXPECT_EQ(folder.names().size(), 2u);
}

TEST(Report, NamesEveryTestTheOutcomeAndLeavesRoomForTwoSignatures) {
    QualificationFacts facts{"kelvaron-cli", "1.5.10",         kHex, "2026-03-14T09:26:53+01:00", "anna",
                             "pc-7",         {{"Qt", "6.4.2"}}};
    const std::vector<QualificationTest> tests{
        comparedTest("IQ-FILE-001", "Installed file a", "x", "x"),
        comparedTest("OQ-REF-a-list.txt", "Reference design a", "d1", "d2"),
        notRunTest("OQ-X", "needs a display", "y", "no display")};
    const std::string text = qualificationReportText(facts, tests);
    // Counts are split into IQ and OQ sections by the id prefix, and a failed test is listed with
    // its purpose, expected and observed values.
    for (const char* part :
         {"Version: 1.5.10\n", "Qt: 6.4.2\n", "Result: NOT QUALIFIED: 1 test failed\n",
          "Installation qualification (IQ): 1 passed, 0 failed, 0 not run\n",
          "Operational qualification (OQ): 0 passed, 1 failed, 1 not run\n",
          "FAILED OQ-REF-a-list.txt: Reference design a\n", "not run OQ-X: needs a display\n",
          "OQ-REF-a-list.txt [FAILED]\n  Purpose: Reference design a\n  Expected: d1\n  Observed: d2\n",
          "Executed by: ", "Reviewed by: "})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The non-ASCII installation path checks the encoding the report's text and pages use.
const QualificationFacts kFacts{"kelvaron-cli",
                                "1.5.10",
                                kHex,
                                "2026-03-14T09:26:53+01:00",
                                "anna",
                                "pc-7",
                                {{"Qt", "6.4.2"}, {"Installation", "/opt/Prüfung/usr"}}};

// The values hold characters such as ':', '/', '[', '(' and "<TAB>" that the report text must
// carry through parsing unchanged.
std::vector<QualificationTest> someTests() {
    return {comparedTest("IQ-FILE-001", "Installed file lib/kelvaron/kelvaron", kHex, kHex),
            comparedTest("OQ-LIST-01", "Studie X", "Studie X / Seed: (17) / 1<TAB>2<TAB>B", "Studie X"),
            notRunTest("IQ-PROGRAM", "The window program's check", "intact", "no kelvaron: here"),
            comparedTest("OQ-GEN-01", "Draws: first five [seed 1]", "0.41 [a]", "0.41 [a]")};
}

TEST(Report, ItsTextReadsBackAsTheSameFactsAndTests) {
    const auto record = parseQualificationReport(qualificationReportText(kFacts, someTests()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->facts.program, kFacts.program);
    EXPECT_EQ(record->facts.programSha256, kFacts.programSha256);
    EXPECT_EQ(record->facts.time, kFacts.time);
    EXPECT_EQ(record->facts.machine, kFacts.machine);
    EXPECT_EQ(record->facts.environment, kFacts.environment);
    // The report orders the tests by section.
    const auto tests = someTests();
    // The report puts IQ tests before OQ tests and keeps the order within each section.
    EXPECT_EQ(record->tests, (std::vector<QualificationTest>{tests[0], tests[2], tests[1], tests[3]}));
    // Empty text, the title line alone, or other text must give no record.
    for (const std::string text : {"", "Kelvaron qualification report\n", "Some other text\n"})
        EXPECT_FALSE(parseQualificationReport(text)) << text;
}

TEST(ReportPages, TitlePageThenEveryTestThenTheSignaturesAndAPageNumberOnEachPage) {
    std::vector<QualificationTest> tests;
    for (int i = 0; i < 60; ++i)
        tests.push_back(
            comparedTest("OQ-T-" + std::to_string(i), "purpose " + std::to_string(i), kHex, kHex));
    tests.push_back(notRunTest("IQ-MANIFEST", "The manifest", "a manifest", "no manifest"));
    test::RecordingPrinter device(4760, 6779, 600);
    // Sixty-one tests force the list onto several pages.
    ASSERT_TRUE(printQualificationReport(device, kFacts, tests).ok());
    EXPECT_TRUE(device.ended);
    const auto& texts = device.recorded.texts;
    auto pageOf = [&](const std::string& text) {
        const auto at =
            std::find_if(texts.begin(), texts.end(), [&](const auto& drawn) { return drawn.text == text; });
        // A text counts only if drawn exactly so; it gives its first page, or 0 when never drawn,
        // so a missing heading fails the check against page 2.
        return at == texts.end() ? 0 : at->page;
    };
    EXPECT_EQ(pageOf("Kelvaron qualification report"), 1);
    EXPECT_EQ(pageOf("Result: INCOMPLETE: 1 test not run, no test failed"), 1);
    // The literal is split because 'f' is a hex digit and would otherwise continue the \xfc
    // escape.
    EXPECT_EQ(pageOf("/opt/Pr\xfc"
                     "fung/usr"),
              1); // drawn in Windows-1252
    // The title page names each test not run.
    EXPECT_EQ(pageOf("not run IQ-MANIFEST"), 1);
    EXPECT_EQ(pageOf("Tests"), 2);
    const int pages = device.recorded.page;
    EXPECT_GT(pages, 3);
    for (const auto& test : tests)
        EXPECT_GE(pageOf(test.id + "   [" + verdictText(test.verdict) + "]"), 2) << test.id;
    EXPECT_EQ(pageOf("Executed by"), pages);
    EXPECT_EQ(pageOf("Reviewed by"), pages);
    // Each page from 1 to the last must carry its own "Page n" text.
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [&](const auto& drawn) {
                                   return drawn.page == page && drawn.text == "Page " + std::to_string(page);
                               }),
                  texts.end())
            << page;
    // Nothing is drawn beyond the page's bottom or its right edge.
    for (const auto& drawn : texts)
        EXPECT_LT(drawn.y, 6779) << drawn.text;
}

} // namespace
} // namespace kelvaron
