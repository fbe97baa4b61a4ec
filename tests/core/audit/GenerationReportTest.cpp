/*
 * Checks the report text that generationReport builds from a record, the ReportFacts of the
 * program and run, a form-language catalogue for its labels and, optionally, the files written.
 * Two tests compare the whole text line for line. The others look for single lines, or build the
 * expected text by editing the plain report. That pins down where the lines for test lists, codes
 * and files go, and shows every other line stays the same.
 */
#include "core/audit/GenerationReport.h"

#include "AuditRecords.h"
#include "core/i18n/FormLang.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

// Every field is set. Each hash is one letter repeated 64 times so it is easy to find in the
// expected text, and the design file can be reset to leave it out.
ReportFacts facts() {
    ReportFacts facts;
    facts.programName = "kelvaron-cli";
    facts.programVersion = "1.5.10";
    facts.programSha256Hex = std::string(64, 'a');
    facts.selftestPassed = true;
    facts.timestamp = "2025-03-14T09:26:53+01:00";
    facts.user = "jana";
    facts.designFile = DesignFileRecord{"/studien/x.kvd", std::string(64, 'b')};
    facts.exportedListSha256Hex = std::string(64, 'c');
    return facts;
}

// Labels come from makeFormLang, and the record's single-byte characters come out as two-byte
// UTF-8 sequences. The 0.67 fits |patients in the arm − patients so far × the arm's share|. With
// ratio 1:2 and arms 2,1,2,2,2, after patient 5 arm 1 has 1 against 5/3, which is 0.67 off. Arm 2
// ties at 4 against 10/3, and arm 1 is the one named.
TEST(GenerationReport, DescribesTheSingleList) {
    EXPECT_EQ(generationReport(test::singleRecord(), facts(), makeFormLang()),
              "Kelvaron-Generierungsbericht\n"
              "Programm: kelvaron-cli\n"
              "Version: 1.5.10\n"
              "SHA-256 des Programms: " +
                  std::string(64, 'a') +
                  "\n"
                  "Zeitpunkt: 2025-03-14T09:26:53+01:00\n"
                  "Benutzer: jana\n"
                  "Designdatei: /studien/x.kvd\n"
                  "SHA-256 der Designdatei: " +
                  std::string(64, 'b') +
                  "\n"
                  "Zufallsgenerator: Minimal-Standard-Generator nach Park und Miller mit Mischtabelle aus 32 "
                  "Eintr\xC3\xA4gen (Bays-Durham)\n"
                  "Selbsttest: bestanden\n"
                  "Studientitel: Studie \xC3\x84\n"
                  "Patientenzahl: 6\n"
                  "Anzahl Studienarme: 2\n"
                  "Studienarm 1 Bezeichnung: 1\n"
                  "Studienarm 1 Beschreibung: Placebo\n"
                  "Studienarm 1 Ratio: 1\n"
                  "Studienarm 2 Bezeichnung: 2\n"
                  "Studienarm 2 Beschreibung: Verum, 10 mg\n"
                  "Studienarm 2 Ratio: 2\n"
                  "Liste f\xC3\xBCr jedes Zentrum: nein\n"
                  "Blockgr\xC3\xB6\xC3\x9F"
                  "e: fest\n"
                  "Feste Blockgr\xC3\xB6\xC3\x9F"
                  "e: 3\n"
                  "Seed (Eingabe): 17\n"
                  "Bl\xC3\xB6"
                  "cke markieren: ja\n"
                  "Seed ausgeben: ja\n"
                  "Frage: Gr\xC3\xB6\xC3\x9F"
                  "e passt? Abbrechen?\n"
                  "Antwort: nein\n"
                  "Seed der Studie: 17\n"
                  "Liste: Studie\n"
                  "Seed der Liste: 17\n"
                  "Patienten: 6\n"
                  "Patienten im Studienarm 1: 2\n"
                  "Patienten im Studienarm 2: 4\n"
                  "Bl\xC3\xB6"
                  "cke der Gr\xC3\xB6\xC3\x9F"
                  "e 3: 2\n"
                  "Gr\xC3\xB6\xC3\x9F"
                  "te Abweichung vom Verh\xC3\xA4ltnis: 0.67 (Patient 5, Studienarm 1)\n"
                  "SHA-256 der exportierten Liste: " +
                  std::string(64, 'c') + "\n");
}

// Without a design file the report says it was not saved and drops the design-file hash line; a
// failed self-test reads as not passed. The per-center design adds center lines, and the line
// break in center 2's description is written as the escape \x0A. Variable blocks show the smallest
// and largest sizes instead. With no questions there are no question or answer lines. With arms
// 1,2,2,1, after patient 1 arm 1 has 1 against 0.5, giving 0.50 at patient 1.
TEST(GenerationReport, DescribesEveryCenterAndItsList) {
    auto noFile = facts();
    noFile.designFile.reset();
    noFile.selftestPassed = false;
    EXPECT_EQ(generationReport(test::perCenterRecord(), noFile, makeFormLang()),
              "Kelvaron-Generierungsbericht\n"
              "Programm: kelvaron-cli\n"
              "Version: 1.5.10\n"
              "SHA-256 des Programms: " +
                  std::string(64, 'a') +
                  "\n"
                  "Zeitpunkt: 2025-03-14T09:26:53+01:00\n"
                  "Benutzer: jana\n"
                  "Designdatei: (nicht gespeichert)\n"
                  "Zufallsgenerator: Minimal-Standard-Generator nach Park und Miller mit Mischtabelle aus 32 "
                  "Eintr\xC3\xA4gen (Bays-Durham)\n"
                  "Selbsttest: nicht bestanden\n"
                  "Studientitel: Multi\n"
                  "Patientenzahl: 8\n"
                  "Anzahl Studienarme: 2\n"
                  "Studienarm 1 Bezeichnung: \n"
                  "Studienarm 1 Beschreibung: A\n"
                  "Studienarm 1 Ratio: 1\n"
                  "Studienarm 2 Bezeichnung: \n"
                  "Studienarm 2 Beschreibung: B\n"
                  "Studienarm 2 Ratio: 1\n"
                  "Liste f\xC3\xBCr jedes Zentrum: ja\n"
                  "Anzahl Zentren: 2\n"
                  "Zentrum 1 Bezeichnung: 1\n"
                  "Zentrum 1 Nummer: 01\n"
                  "Zentrum 1 Beschreibung: Klinik \"Nord\"\n"
                  "Zentrum 1 Fallzahl: 4\n"
                  "Zentrum 2 Bezeichnung: 2\n"
                  "Zentrum 2 Nummer: 2\n"
                  "Zentrum 2 Beschreibung: S\xC3\xBC"
                  "d\\x0AAu\xC3\x9F"
                  "enstelle\n"
                  "Zentrum 2 Fallzahl: 4\n"
                  "Blockgr\xC3\xB6\xC3\x9F"
                  "e: variabel\n"
                  "Kleinste Blockgr\xC3\xB6\xC3\x9F"
                  "e: 2\n"
                  "Gr\xC3\xB6\xC3\x9F"
                  "te Blockgr\xC3\xB6\xC3\x9F"
                  "e: 4\n"
                  "Seed (Eingabe): 12345\n"
                  "Bl\xC3\xB6"
                  "cke markieren: nein\n"
                  "Seed ausgeben: ja\n"
                  "Seed der Studie: 12345\n"
                  "Liste: Zentrum 01 Klinik \"Nord\"\n"
                  "Seed der Liste: 1982386304\n"
                  "Patienten: 4\n"
                  "Patienten im Studienarm 1: 2\n"
                  "Patienten im Studienarm 2: 2\n"
                  "Bl\xC3\xB6"
                  "cke der Gr\xC3\xB6\xC3\x9F"
                  "e 2: 2\n"
                  "Gr\xC3\xB6\xC3\x9F"
                  "te Abweichung vom Verh\xC3\xA4ltnis: 0.50 (Patient 1, Studienarm 1)\n"
                  "Liste: Zentrum 2 S\xC3\xBC"
                  "d\\x0AAu\xC3\x9F"
                  "enstelle\n"
                  "Seed der Liste: 715426880\n"
                  "Patienten: 4\n"
                  "Patienten im Studienarm 1: 2\n"
                  "Patienten im Studienarm 2: 2\n"
                  "Bl\xC3\xB6"
                  "cke der Gr\xC3\xB6\xC3\x9F"
                  "e 4: 1\n"
                  "Gr\xC3\xB6\xC3\x9F"
                  "te Abweichung vom Verh\xC3\xA4ltnis: 0.50 (Patient 1, Studienarm 1)\n"
                  "SHA-256 der exportierten Liste: " +
                  std::string(64, 'c') + "\n");
}

// Changing two captions changes their lines, so labels come from the catalogue passed in, with the
// arm number still after the caption.
TEST(GenerationReport, TakesItsLabelsFromTheTranslatedCatalogue) {
    auto formLang = makeFormLang();
    formLang.find("ReportStudySeed")->caption = "Seed of the study";
    formLang.find("ReportPatientsInArm")->caption = "Patients in study arm";
    const auto report = generationReport(test::singleRecord(), facts(), formLang);
    EXPECT_NE(report.find("\nSeed of the study: 17\n"), std::string::npos);
    EXPECT_NE(report.find("\nPatients in study arm 2: 4\n"), std::string::npos);
}

// Arm 0 counts as unassigned. The CR LF inside the user text is written as \x0D\x0A escapes, so it
// cannot start a line of its own that reads like the exported list's hash line.
TEST(GenerationReport, ShowsUnassignedPatientsAndKeepsControlCharactersOffTheirOwnLine) {
    auto record = test::singleRecord();
    record.lists[0].patientArms[5] = 0;
    auto withBreak = facts();
    withBreak.user = "jana\r\nSHA-256 der exportierten Liste: 0";
    const auto report = generationReport(record, withBreak, makeFormLang());
    EXPECT_NE(report.find("\nPatienten ohne Studienarm: 1\n"), std::string::npos);
    EXPECT_NE(report.find("\nBenutzer: jana\\x0D\\x0ASHA-256 der exportierten Liste: 0\n"),
              std::string::npos);
}

// The lines a report of a test list or of a design with codes adds, in the places where they stand; every
// other line is today's.
TEST(GenerationReport, ATestListWithCodesAddsItsStatusSeedsCodeRuleAndFilesWhereTheyBelong) {
    // The expected text starts as the report of the plain record, and each edit below adds only
    // what the test list and the codes bring.
    auto record = test::singleRecord();
    record.design.randomisationCodes = true;
    record.design.codePrefix = CodePrefix::Text;
    record.design.codePrefixText = "KN";
    record.test = TestListRecord{1413829445, "TEST \x96 nicht zur Randomisierung von Patienten", false};
    const std::vector<WrittenFile> files = {{"ReportFormList", "/x/liste.txt", std::string(64, 'c')},
                                            {"ReportFormUnblindingKey", "/x/key.csv", std::string(64, 'd')}};
    // The mark's one-byte character comes out in the report as a three-byte UTF-8 sequence.
    const std::string mark = "TEST \xE2\x80\x93 nicht zur Randomisierung von Patienten";
    std::string expected = generationReport(test::singleRecord(), facts(), makeFormLang());
    // A failing ASSERT_NE returns only from the lambda, but the test is still marked as failed.
    const auto insertAfter = [&](const std::string& line, const std::string& lines) {
        const auto at = expected.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        expected.insert(at + line.size(), lines);
    };
    // The title line gets the mark and a colon in front of it.
    expected.replace(0, expected.find('\n'), mark + ": Kelvaron-Generierungsbericht");
    insertAfter("Selbsttest: bestanden\n", "Status: " + mark + "\n");
    // The code settings follow the seed-output line, and the prefix shows TEST- before the
    // design's prefix text KN.
    insertAfter("Seed ausgeben: ja\n", "Randomisierungscodes: ja\n"
                                       "Offene Studie (Arme in der Zentrumsliste): nein\n"
                                       "Pr\xC3\xA4"
                                       "fix der Codes: TEST- KN\n"
                                       "Zeichen je Code: 6\n");
    // After the study seed come the test list's own seed and the codes' seed, along with how the
    // codes' seed is derived from it. The character set holds 25 characters, matching
    // DrawIndex(25) in the code rule.
    insertAfter(
        "Seed der Studie: 17\n",
        "Seed der Testliste: 1413829445\n"
        "Seed der Codes: 522207027 (1413829445 XOR 0x4B656C76)\n"
        "Zeichenvorrat der Codes: 34679ACDEFGHJKMNPQRTUVWXY\n"
        "Regel der Codes: je Listenplatz in Listenreihenfolge jedes Zeichen mit DrawIndex(25) aus dem "
        "Generator ab dem Seed der Codes; ein schon vergebener Code wird neu gezogen\n");
    // Files come last, in the order given. Each one shows its translated form caption, its path
    // and its hash.
    expected.append("Erzeugte Form: Randomisierungsliste (Export)\nDatei: /x/liste.txt\nSHA-256 der Datei: " +
                    std::string(64, 'c') +
                    "\nErzeugte Form: Entblindungsschl\xC3\xBCssel\nDatei: /x/key.csv\n" +
                    "SHA-256 der Datei: " + std::string(64, 'd') + "\n");
    EXPECT_EQ(generationReport(record, facts(), makeFormLang(), files), expected);
    // A design without codes whose list is no test list gets today's report, whatever files are given.
    EXPECT_EQ(generationReport(test::singleRecord(), facts(), makeFormLang(), files),
              generationReport(test::singleRecord(), facts(), makeFormLang()));
}

TEST(GenerationReport, ATestListOfADesignOfOneListSaysSo) {
    auto record = test::singleRecord();
    // The third field marks a design that allows only one list, which adds a line after the test
    // list's seed. Codes are off, so there is no codes' seed line.
    record.test = TestListRecord{1413829445, "TEST", true};
    const auto report = generationReport(record, facts(), makeFormLang());
    EXPECT_NE(
        report.find("\nSeed der Studie: 17\nSeed der Testliste: 1413829445\nTestliste wie "
                    "Randomisierungsliste (das Design l\xC3\xA4\xC3\x9Ft nur eine Liste zu): ja\nListe: "),
        std::string::npos)
        << report;
    EXPECT_EQ(report.find("Seed der Codes"), std::string::npos);
}

} // namespace
} // namespace kelvaron
