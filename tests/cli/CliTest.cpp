/*
 * Runs the command-line tool end to end through `run` with argument lists and checks its exit
 * code, standard output, standard error and any files it writes against exact expected bytes.
 * Designs come either from the `examples/` folder, a relative path that must resolve from the
 * working directory, or from texts built with `kvd` and written into a `ScratchFolder`, which also
 * receives output files. Several tests then list the folder's names to show that a refused or
 * stopped run left no file or temporary file behind. The cases cover list output, code forms, the
 * answer policy for questions, stopped runs, usage errors, help, selftest and propose-seed.
 */
#include "cli/Cli.h"

#include "RunCli.h"
#include "cli/PrintProgram.h"
#include "support/OrdinaryUser.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kelvaron::cli {
namespace {

namespace fs = std::filesystem;

using Result = CliRun;

// Passes the arguments unchanged to `runTool`; an empty `languageDir` is the default, and only the
// language-file test passes a folder.
Result run(const std::vector<std::string>& args, const fs::path& languageDir = {}) {
    return runTool(args, languageDir);
}

// A design in the profile-file syntax, lines ended by CR LF.
std::string kvd(std::initializer_list<const char*> lines) {
    // Ends every line, the last included, with CR LF, so `{"[Design]", "Arme=2"}` gives
    // "[Design]\r\nArme=2\r\n".
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

// Expected standard output for the Studie X example: title, seed line, then two blocks of two
// patients, each block closed by a mark line, all with LF line ends.
const std::string kStudieX = "Studie X\nSeed: (17)\n1\t2\tB\n2\t1\tA\n------- Block ------\n"
                             "3\t2\tB\n4\t1\tA\n------- Block ------\n";

TEST(Cli, GeneratesTheStudieXExampleByteForByte) {
    const auto result = run({"generate", "examples/studie-x.kvd"});
    EXPECT_EQ(result.exitCode, kExitGenerated);
    EXPECT_EQ(result.out, kStudieX);
    EXPECT_EQ(result.err, "");
}

TEST(Cli, TheLanguageFileBesideTheProgramTranslatesTheListTexts) {
    // The translation file goes into a separate folder passed as `languageDir`; its keys rename
    // the block mark and the center label.
    test::ScratchFolder programDir;
    (void)programDir.write("KelvaronLang.ini",
                           kvd({"[FormLang]", "FormLang.LabelBlock.Caption=Bloc", "[FormKelvaron]",
                                "FormKelvaron.LabelCenter.Caption=Centre"}));
    const auto single = run({"generate", "examples/studie-x.kvd"}, programDir.path());
    // The last 20 bytes are exactly the translated closing mark "------- Bloc ------\n", so the
    // final block mark was translated.
    EXPECT_EQ(single.out.substr(single.out.size() - 20), "------- Bloc ------\n");
    const auto perCenter = run({"generate", "examples/multicenter.kvd"}, programDir.path());
    EXPECT_NE(perCenter.out.find("\nCentre 101\tUni-Klinik Nord"), std::string::npos);
}

TEST(Cli, WritesTheExportFormatWithDashO) {
    test::ScratchFolder dir;
    // The file is only named here; the tool creates it.
    const auto output = dir / "liste.txt";
    const auto result = run({"generate", "examples/studie-x.kvd", "-o", output.string()});
    EXPECT_EQ(result.exitCode, kExitGenerated);
    EXPECT_EQ(result.out, "");
    std::string expected;
    // Builds the CR LF form of `kStudieX` by putting '\r' before each '\n'; with `-o` the file
    // gets CR LF line ends while standard output stays empty.
    for (char c : kStudieX) {
        if (c == '\n')
            expected.push_back('\r');
        expected.push_back(c);
    }
    EXPECT_EQ(test::readBytes(output), expected);
}

TEST(Cli, ListOptionsSwitchOffMarksAndSeeds) {
    const auto result = run({"generate", "--no-block-marks", "--no-seed", "examples/studie-x.kvd"});
    EXPECT_EQ(result.exitCode, kExitGenerated);
    // With both options off, the seed line is left blank and the block marks are dropped, while
    // the title and the four patient rows stay as they were.
    EXPECT_EQ(result.out, "Studie X\n\n1\t2\tB\n2\t1\tA\n3\t2\tB\n4\t1\tA\n");
}

TEST(Cli, TheMultiCenterExampleWritesOneListPerCenter) {
    const auto result = run({"generate", "examples/multicenter.kvd"});
    EXPECT_EQ(result.exitCode, kExitGenerated) << result.err;
    // Each center's heading carries its own seed; the three searches fix the exact heading line of
    // each center.
    EXPECT_NE(result.out.find("Zentrum 101\tUni-Klinik Nord - Seed: (1982386304)\n"), std::string::npos);
    EXPECT_NE(result.out.find("Zentrum 102\tKlinikum S\xC3\xBC"
                              "d - Seed: (715426880)\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("Zentrum 103\tPraxis am Marktplatz - Seed: (424962144)\n"), std::string::npos);
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps CR LF line ends intact, so the CSV and text forms can be compared byte for
    // byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Cli, TheCodesExampleWritesTheKeyAndTheSiteCopyBesideTheUnchangedList) {
    const test::ScratchFolder folder;
    // Generates the plain multicenter list first, as the reference for the coded run's list file.
    const auto plain = run({"generate", "examples/multicenter.kvd", "-o", (folder / "plain.txt").string()});
    ASSERT_EQ(plain.exitCode, kExitGenerated) << plain.err;
    const auto coded =
        run({"generate", "examples/multicenter-codes.kvd", "-o", (folder / "list.txt").string(),
             "--unblinding-key", (folder / "key.csv").string(), "--site-copy", (folder / "site.txt").string(),
             "--site-copy-csv", (folder / "site.csv").string(), "--redcap-blinded",
             (folder / "redcap.csv").string()});
    ASSERT_EQ(coded.exitCode, kExitGenerated) << coded.err;
    // The code forms are written alongside the list but do not change it; the coded design's list
    // equals the plain one byte for byte.
    EXPECT_EQ(readFile(folder / "list.txt"), readFile(folder / "plain.txt"));

    const std::string key = readFile(folder / "key.csv");
    EXPECT_TRUE(key.starts_with("code,center_number,center_description,patient,arm,arm_description\r\n101-"))
        << key;
    const std::string site = readFile(folder / "site.txt");
    EXPECT_TRUE(site.starts_with(
        "Multizentrische Studie Beispiel - Zentrumsliste\r\n\r\nZentrum 101\tUni-Klinik Nord\r\n"
        "Patient\tCode\r\n1\t101-"))
        << site;
    // Neither site form, text or CSV, may show the seed or block marks.
    for (const std::string& form : {site, readFile(folder / "site.csv")}) {
        EXPECT_EQ(form.find("Seed"), std::string::npos);
        EXPECT_EQ(form.find("Block"), std::string::npos);
    }
    // One row per patient of the 60, under the header; the site copy adds its title and, for each of the
    // three centers, a blank line, the heading and the column titles.
    EXPECT_EQ(std::count(key.begin(), key.end(), '\n'), 1 + 60);
    // With three centers, 1 + 3 * 3 + 60 gives 70 lines.
    EXPECT_EQ(std::count(site.begin(), site.end(), '\n'), 1 + 3 * 3 + 60);
    const std::string redcap = readFile(folder / "redcap.csv");
    EXPECT_TRUE(redcap.starts_with("redcap_randomization_number,redcap_randomization_group,"
                                   "redcap_data_access_group\r\n101-"))
        << redcap;
}

TEST(Cli, FormsOfTheCodesForADesignWithoutCodesAreRefusedAndNothingIsWritten) {
    const test::ScratchFolder folder;
    // The plain multicenter design has no codes, so asking for a site copy is a usage error.
    const auto result =
        run({"generate", "examples/multicenter.kvd", "--site-copy", (folder / "site.txt").string()});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find("Randomisierungscodes"), std::string::npos) << result.err;
    // The refusal comes before any writing: standard output is empty and the site copy file is
    // never created.
    EXPECT_FALSE(fs::exists(folder / "site.txt"));
}

TEST(Cli, QuestionsAreAnsweredByTheAnswerPolicy) {
    test::ScratchFolder dir;
    const auto design =
        dir.write("frage.kvd",
                  kvd({"[Design]", "Name=Frage", "Arme=3", "Fallzahl=120", "[Arme]", "Anzahl=3", "Ratio1=2",
                       "Ratio2=1", "Ratio3=1", "[Bloecke]", "Fix=1", "Groesse=6", "[Zufall]", "Seed=5"}));
    // The ratios 2:1:1 with block size 6 do not fit 120 patients in the way this check expects, so
    // the tool asks this question before generating.
    const std::string question =
        "Die verwendeten Ratios der Studienarme passen nicht zur angegebenen Fallzahl. Abbrechen?";

    // Without `--answer` the question is answered yes, which cancels the run after the title line
    // has been printed.
    const auto cancelled = run({"generate", design.string()});
    EXPECT_EQ(cancelled.exitCode, kExitStopped);
    EXPECT_EQ(cancelled.out, "Frage\n");
    EXPECT_EQ(cancelled.err, question + " [yes]\n");

    // Answering no continues generation; the exit code reports that messages were shown.
    const auto goneOn = run({"generate", design.string(), "--answer", "no"});
    EXPECT_EQ(goneOn.exitCode, kExitWithMessages);
    EXPECT_EQ(goneOn.err, question + " [no]\n");
    // The first 16 bytes are the title "Frage\n" and the seed line "Seed: (5)\n".
    EXPECT_EQ(goneOn.out.substr(0, 16), "Frage\nSeed: (5)\n");
}

TEST(Cli, AnEmptySeedIsProposedAndPrinted) {
    test::ScratchFolder dir;
    // The design has no `[Zufall]` section, so the tool proposes a seed and reports it on standard
    // error.
    const auto design = dir.write(
        "ohne-seed.kvd", kvd({"[Design]", "Arme=2", "Fallzahl=4", "[Bloecke]", "Fix=1", "Groesse=2"}));
    const auto result = run({"generate", design.string()});
    EXPECT_EQ(result.exitCode, kExitGenerated);
    ASSERT_EQ(result.err.rfind("Proposed seed: ", 0), 0u) << result.err;
    // Drops the 15-byte prefix and the trailing newline: for "Proposed seed: 42\n" (size 18) this
    // takes substr(15, 2) = "42".
    const std::string seed = result.err.substr(15, result.err.size() - 16);
    EXPECT_NE(result.out.find("Seed: (" + seed + ")\n"), std::string::npos);
}

TEST(Cli, StoppedRunsPrintWhatTheListViewWouldShow) {
    test::ScratchFolder dir;
    struct Case {
        std::string design;
        std::string out;
        std::string err;
    };
    // Each case stops at a different stage, and standard output holds only what was printed up to
    // that stage.
    const Case cases[] = {
        // The design page check fails: nothing generated.
        {kvd({"[Design]", "Name=T", "Arme=drei", "[Zufall]", "Seed=1"}), "",
         "G\xC3\xBCltige Anzahl f\xC3\xBCr Studienarme eingeben!\n"},
        // A check before generation stops: the title line.
        {kvd({"[Design]", "Name=T", "Arme=2", "Fallzahl=4", "[Arme]", "Anzahl=2", "[Bloecke]", "Fix=1",
              "Groesse=3", "[Zufall]", "Seed=1"}),
         "T\n",
         "Die verwendete Anzahl der Studienarme pa\xC3\x9Ft nicht zur angegebenen Blockgr\xC3\xB6\xC3\x9F"
         "e. Abbrechen? [yes]\n"},
        // The single list's block plan fails: title and seed.
        {kvd({"[Design]", "Name=T", "Arme=2", "Fallzahl=10", "[Bloecke]", "Fix=0", "Von=4", "Bis=5",
              "[Zufall]", "Seed=3"}),
         "T\nSeed: (3)\n",
         "Bl\xC3\xB6"
         "cke konnten nicht generiert werden, Blockgr\xC3\xB6\xC3\x9F"
         "e zu stark eingeschr\xC3\xA4nkt?\n"},
        // Per-center lists with no centers.
        {kvd({"[Design]", "Name=T", "Arme=2", "Fallzahl=4", "Multicenter=1", "Zentren=0", "[Bloecke]",
              "Fix=1", "Groesse=2", "[Zufall]", "Seed=3"}),
         "", "Internal Error #61\n"},
    };
    // Every case overwrites the same `stop.kvd`, so each iteration reads only its own design.
    for (const auto& c : cases) {
        const auto design = dir.write("stop.kvd", c.design);
        const auto result = run({"generate", design.string()});
        EXPECT_EQ(result.exitCode, kExitStopped) << c.design;
        EXPECT_EQ(result.out, c.out) << c.design;
        EXPECT_EQ(result.err, c.err) << c.design;
    }
}

// With -o the text goes into a temporary file as it is generated; a run that stops after writing some of
// it leaves the output file as it was and no temporary file behind.
TEST(Cli, AStoppedRunKeepsTheOutputFileAsItWas) {
    test::ScratchFolder dir;
    // Each design stops after some text has already been produced, which would reach the output
    // file if it were written directly.
    const std::string designs[] = {
        // A check stops after the title.
        kvd({"[Design]", "Name=T", "Arme=2", "Fallzahl=8", "Multicenter=1", "Zentren=2", "[Zentren]",
             "Anzahl=2", "ID1=1", "Fallzahl1=4", "ID2=2", "Fallzahl2=vier", "[Bloecke]", "Fix=1", "Groesse=2",
             "[Zufall]", "Seed=3"}),
        // The single list's block plan fails after title and seed.
        kvd({"[Design]", "Name=T", "Arme=2", "Fallzahl=10", "[Bloecke]", "Fix=0", "Von=4", "Bis=5",
             "[Zufall]", "Seed=3"}),
        // Per-center lists with no centers: the title is taken back.
        kvd({"[Design]", "Name=T", "Arme=2", "Fallzahl=4", "Multicenter=1", "Zentren=0", "[Bloecke]", "Fix=1",
             "Groesse=2", "[Zufall]", "Seed=3"}),
    };
    for (const auto& design : designs) {
        const auto path = dir.write("stop.kvd", design);
        const auto output = dir.write("liste.txt", "old");
        // `--answer no` lets runs that ask a question carry on until they stop at the intended
        // failure.
        const auto result = run({"generate", path.string(), "--answer", "no", "-o", output.string()});
        EXPECT_EQ(result.exitCode, kExitStopped) << result.err;
        EXPECT_EQ(test::readBytes(output), "old");
        // Only the design and the untouched output remain, so no temporary file is left in the
        // folder.
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"liste.txt", "stop.kvd"}));
    }
}

TEST(Cli, UsageErrorsAndUnreadableDesigns) {
    // Empty arguments, an unknown command, `generate` without a design, an invalid answer value
    // and an extra argument to `selftest` each give the usage exit code.
    EXPECT_EQ(run({}).exitCode, kExitUsage);
    EXPECT_EQ(run({"generieren"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"generate"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"generate", "a.kvd", "--answer", "vielleicht"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"selftest", "extra"}).exitCode, kExitUsage);
    const auto missing = run({"generate", "gibt-es-nicht.kvd"});
    EXPECT_EQ(missing.exitCode, kExitUsage);
    EXPECT_EQ(missing.err, "Fehler beim \xC3\x96"
                           "ffnen der Datei gibt-es-nicht.kvd\n");
    EXPECT_EQ(missing.out, "");
}

TEST(Cli, AFileThatIsNoDesignIsRefusedWithNothingGenerated) {
    test::ScratchFolder dir;
    // A readable file that is not in the design syntax gets the same refusal as a file that cannot
    // be opened.
    const auto letter = dir.write("brief.kvd", "Liebe Grüße aus dem Urlaub!\r\n");
    const std::string refused = "Fehler beim \xC3\x96"
                                "ffnen der Datei " +
                                letter.string() + "\n";
    for (const auto& args :
         {std::vector<std::string>{"generate", letter.string()},
          std::vector<std::string>{"generate", letter.string(), "-o", (dir / "l.txt").string()}}) {
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, kExitUsage) << args.size();
        EXPECT_EQ(result.err, refused);
        EXPECT_EQ(result.out, "");
    }
    // Even with `-o` no output or temporary file was created.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"brief.kvd"});
    // `verify` refuses the same file; its message begins with the same refusal.
    const auto verified = run({"verify", letter.string(), letter.string()});
    EXPECT_EQ(verified.exitCode, kExitUsage);
    EXPECT_TRUE(verified.err.starts_with(refused)) << verified.err;
}

// The multi-center example with center 101's planned size changed: the lists follow the centers' sizes,
// and the tool says first that they do not add up to the study's patient count.
std::string multicenterWithFirstCenterSize(const char* size) {
    std::string design = test::readBytes("examples/multicenter.kvd");
    const std::string key = "Fallzahl1=24";
    // The example must contain "Fallzahl1=24"; otherwise `find` returns npos and `replace` throws
    // `std::out_of_range`.
    design.replace(design.find(key), key.size(), std::string("Fallzahl1=") + size);
    return design;
}

TEST(Cli, CentersThatDoNotAddUpToThePatientCountAreNamedBeforeTheLists) {
    test::ScratchFolder dir;
    const auto shorter = dir.write("kuerzer.kvd", multicenterWithFirstCenterSize("20"));
    const auto report = dir / "bericht.txt";
    const auto smaller = run({"generate", shorter.string(), "--report", report.string()});
    EXPECT_EQ(smaller.exitCode, kExitWithMessages);
    EXPECT_EQ(smaller.err,
              "Die Summe der Fallzahlen f\xC3\xBCr die Zentren ist kleiner als die Studienfallzahl.\n");
    // Cuts standard output at the second center's heading to keep only center 101's list.
    const std::string first = smaller.out.substr(0, smaller.out.find("Zentrum 102"));
    // Center 101's list has a row for patient 20 and none for patient 21, so it follows the
    // changed size rather than the study count.
    EXPECT_NE(first.find("\n20\t"), std::string::npos);
    EXPECT_EQ(first.find("\n21\t"), std::string::npos);

    const auto longer = dir.write("laenger.kvd", multicenterWithFirstCenterSize("28"));
    const std::string question =
        "Die Summe der Fallzahlen f\xC3\xBCr die Zentren \xC3\xBC"
        "bersteigt die Studiefallzahl. Soll die Studienfallzahl angepa\xC3\x9Ft werden?";
    // Raising center 101 from 24 to 28 makes the centers add up to 60 - 24 + 28 = 64; the default
    // yes adopts 64 as the study count.
    const auto adopted = run({"generate", longer.string(), "--report", report.string()});
    EXPECT_EQ(adopted.exitCode, kExitWithMessages);
    EXPECT_EQ(adopted.err, question + " [yes]\n");
    const std::string adoptedReport = test::readBytes(report);
    EXPECT_NE(adoptedReport.find("Patientenzahl: 64\n"), std::string::npos);
    EXPECT_NE(adoptedReport.find("Frage: " + question + "\nAntwort: ja\n"), std::string::npos);

    const auto kept = run({"generate", longer.string(), "--answer", "no", "--report", report.string()});
    EXPECT_EQ(kept.exitCode, kExitWithMessages);
    EXPECT_EQ(kept.err, question + " [no]\n");
    // Keeping 60 changes only the reported count; the lists are identical to those of the adopted
    // run.
    EXPECT_EQ(kept.out, adopted.out);
    const std::string keptReport = test::readBytes(report);
    EXPECT_NE(keptReport.find("Patientenzahl: 60\n"), std::string::npos);
    EXPECT_NE(keptReport.find("Frage: " + question + "\nAntwort: nein\n"), std::string::npos);
}

TEST(Cli, AnOutputThatCannotBeWrittenLeavesNothingBehind) {
    test::ScratchFolder dir;
    // The folder `kein-ordner` is never created, so the output cannot be opened for writing.
    const auto output = (dir / "kein-ordner") / "liste.txt";
    const auto result = run({"generate", "examples/studie-x.kvd", "-o", output.string()});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_EQ(result.err, "In " + output.string() + " kann nicht geschrieben werden\n");
    EXPECT_FALSE(fs::exists(output));
}

TEST(Cli, AWriteProtectedOutputIsKeptForAnOrdinaryUser) {
    test::ScratchFolder dir;
    // Full permissions on the folder let the child, running as an ordinary user, enter it and
    // create files there; only the output itself is made read-only.
    fs::permissions(dir.path(), fs::perms::all);
    const auto output = dir.write("liste.txt", "alte Liste");
    fs::permissions(output, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto report = test::asOrdinaryUser([&] {
        const auto result = run({"generate", "examples/studie-x.kvd", "-o", output.string()});
        return std::to_string(result.exitCode) + " " + result.err;
    });
    // An empty result means no child could be started as an ordinary user, so the check cannot
    // run.
    if (!report)
        GTEST_SKIP() << "this process cannot run a child as an ordinary user";
    EXPECT_EQ(*report,
              std::to_string(kExitUsage) + " In " + output.string() + " kann nicht geschrieben werden\n");
    EXPECT_EQ(test::readBytes(output), "alte Liste");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"liste.txt"});
}

// `print` is a command of its own program; the tool without it (a build without Qt) says so.
TEST(Cli, PrintWithoutItsProgramIsNotAvailable) {
    const auto result = run({"print", "examples/studie-x.kvd", "--pdf", "liste.pdf"});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_EQ(result.err,
              "kelvaron-cli: 'print' is not available in this build (see 'kelvaron-cli --help')\n");
    test::ScratchFolder empty;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"print", "--help"};
    // Calls `runCli` directly with a print program looked up in an empty folder; finding nothing,
    // it must give the same message and exit code as the built tool.
    EXPECT_EQ(runCli(args, out, err, {}, runningPrintProgramIn(empty.path())), kExitUsage);
    EXPECT_EQ(err.str(), result.err);
}

TEST(Cli, HelpForEveryCommand) {
    for (const char* command : {"generate", "verify", "selftest", "propose-seed"}) {
        const auto result = run({command, "--help"});
        EXPECT_EQ(result.exitCode, 0);
        // Each command's help text names the command after "kelvaron-cli".
        EXPECT_NE(result.out.find(std::string("kelvaron-cli ") + command), std::string::npos);
    }
    EXPECT_EQ(run({"--help"}).exitCode, 0);
}

TEST(Cli, SelftestPrintsOneLinePerPass) {
    const auto result = run({"selftest"});
    EXPECT_EQ(result.exitCode, 0);
    // Ten passes, numbered #1 to #10, each on its own line.
    EXPECT_EQ(result.out, "#1 - OK\n#2 - OK\n#3 - OK\n#4 - OK\n#5 - OK\n#6 - OK\n#7 - OK\n#8 - OK\n#9 - OK\n"
                          "#10 - OK\n");
}

TEST(Cli, ProposedSeedsAreInRange) {
    const auto result = run({"propose-seed"});
    EXPECT_EQ(result.exitCode, 0);
    // `std::stoll` reads the leading digits and stops at the trailing newline; the seed must lie
    // between 1 and 2147483392 inclusive.
    const long long seed = std::stoll(result.out);
    EXPECT_GE(seed, 1);
    EXPECT_LE(seed, 2147483392);
}

} // namespace
} // namespace kelvaron::cli
