/*
 * Runs the tool in-process on the shipped reference designs and on two built-in example designs,
 * and turns each comparison into a qualification test. For a reference design, designTests builds
 * one generate command from its arguments file and from the outputs its expected.sha256 names. It
 * saves standard error with the exit status as messages.txt, masks the report's run-dependent
 * lines and compares SHA-256 digests. verifyTests then checks that verify accepts the written list
 * and rejects a copy with one byte changed. Every run goes through runTool, which captures both
 * streams in memory.
 */
#include "cli/ReferenceDesigns.h"

#include "cli/Cli.h"
#include "core/file/AtomicFile.h"
#include "core/text/Sha256.h"
#include "core/validation/InstallationManifest.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace kelvaron::cli {
namespace {

namespace fs = std::filesystem;

// The cap passed to readWholeFile: 64 << 20 = 67108864 bytes.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// The output files a reference design may name, with the generate option that writes each.
const std::map<std::string, std::string, std::less<>> kOutputOptions = {
    {"list.txt", "-o"},
    {"report.txt", "--report"},
    {"list.csv", "--csv"},
    {"redcap.csv", "--redcap"},
    {"unblinding-key.csv", "--unblinding-key"},
    {"site-copy.txt", "--site-copy"},
    {"site-copy.csv", "--site-copy-csv"},
    {"redcap-blinded.csv", "--redcap-blinded"},
};
// Written by designTests itself rather than by a generate option, so it is kept out of
// kOutputOptions and exempted when unknown names are reported.
constexpr std::string_view kMessagesFile = "messages.txt";

// Any status other than Read gives an empty string, so a missing or unreadable file reads as empty
// text instead of failing.
std::string readText(const fs::path& file) {
    ReadFileResult read = readWholeFile(file, kMaxFileBytes);
    return read.status == ReadFileStatus::Read ? std::move(read.bytes) : std::string();
}

// A path as the tool's arguments carry it: UTF-8.
std::string utf8Path(const fs::path& path) {
    // Copies the char8_t bytes unchanged into a std::string, the type runCli's arguments take.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Splits as operator>> does, so blanks, tabs and line feeds all separate words; an empty file
// gives no words.
std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

struct ToolRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

ToolRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // No language file: the reference digests are those of the built-in German texts.
    const int code = runCli(args, out, err, {});
    return {code, out.str(), err.str()};
}

// A missing output is recorded as the text "missing", which no hex digest equals, so its
// comparison fails with a readable actual value.
std::string digestOfFile(const fs::path& file) {
    if (!fs::exists(file))
        return "missing";
    return Sha256::hexOf(readText(file));
}

// The list with one byte changed: the character after the first tab (an arm number, or a heading's
// description), so that the change sits inside the list's content.
std::optional<std::string> changedList(std::string list) {
    const auto tab = list.find('\t');
    // Without a tab, or with a tab as the last byte, there is nothing after it to change.
    if (tab == std::string::npos || tab + 1 >= list.size())
        return std::nullopt;
    // '1' becomes '2' and any other byte becomes '1', so the copy always differs: "1\t2\tB"
    // becomes "1\t1\tB".
    list[tab + 1] = list[tab + 1] == '1' ? '2' : '1';
    return list;
}

std::vector<QualificationTest> verifyTests(const std::string& name, const fs::path& design,
                                           const std::vector<std::string>& arguments, const fs::path& list,
                                           const fs::path& work) {
    const std::string id = "OQ-VERIFY-" + name;
    // Runs verify on the design and a list file with the design's own generate options; only the
    // exit status is kept.
    auto verify = [&](const fs::path& file) {
        std::vector<std::string> args{"verify", utf8Path(design), utf8Path(file)};
        args.insert(args.end(), arguments.begin(), arguments.end());
        return runTool(args).exitCode;
    };
    // Status 0 and 1 are the two verdicts; any other status is shown with its number, so a run
    // that could not compare is not taken for either.
    auto statusText = [](int code) {
        return code == 0   ? std::string("accepted (exit status 0)")
               : code == 1 ? std::string("rejected (exit status 1)")
                           : "not compared (exit status " + std::to_string(code) + ")";
    };
    std::vector<QualificationTest> tests{comparedTest(id + "-ACCEPT",
                                                      "verify accepts the list of reference design " + name,
                                                      statusText(0), statusText(verify(list)))};
    // The changed copy is made from the list just generated; when there is no line to change or
    // the copy cannot be written, the reject test is recorded as not run rather than failed.
    const auto changed = changedList(readText(list));
    const std::string purpose =
        "verify rejects the list of reference design " + name + " with one byte changed";
    if (!changed) {
        tests.push_back(notRunTest(id + "-REJECT", purpose, statusText(1), "the list has no line to change"));
        return tests;
    }
    const fs::path changedFile = work / "changed-list.txt";
    if (writeFileAtomically(changedFile, *changed) != WriteFileStatus::Written) {
        tests.push_back(
            notRunTest(id + "-REJECT", purpose, statusText(1), "the changed list could not be written"));
        return tests;
    }
    tests.push_back(comparedTest(id + "-REJECT", purpose, statusText(1), statusText(verify(changedFile))));
    return tests;
}

std::vector<QualificationTest> designTests(const fs::path& folder, const fs::path& work) {
    const std::string name = folder.filename().string();
    const std::string prefix = "OQ-REF-" + name;
    const fs::path design = folder / "design.kvd";
    const auto expected = parseManifest(readText(folder / "expected.sha256"));
    // A design without a parsable, non-empty manifest or without design.kvd yields one failing
    // test and no run; when both are missing, the actual text names design.kvd.
    if (!expected || expected->empty() || !fs::exists(design))
        return {comparedTest(prefix, "Reference design " + name + " is complete",
                             "design.kvd and expected.sha256 naming its files",
                             !fs::exists(design) ? "no design.kvd" : "no readable expected.sha256")};
    const fs::path runFolder = work / name;
    // Each design gets its own subfolder, named after its folder, so the outputs of different
    // designs do not overwrite each other.
    fs::create_directories(runFolder);
    const std::vector<std::string> arguments = words(readText(folder / "arguments"));
    std::vector<std::string> args{"generate", utf8Path(design)};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<QualificationTest> tests;
    // The first pass adds an option and an output path for each known file name; a name that is
    // neither known nor messages.txt fails at once, since no option can write it.
    for (const ManifestEntry& entry : *expected) {
        const auto option = kOutputOptions.find(entry.path);
        if (option != kOutputOptions.end()) {
            args.push_back(option->second);
            args.push_back(utf8Path(runFolder / entry.path));
        } else if (entry.path != kMessagesFile) {
            tests.push_back(comparedTest(prefix + "-" + entry.path,
                                         "Reference design " + name + ": " + entry.path,
                                         "a file the tool writes", "no such output"));
        }
    }
    // One generate run writes every requested output.
    const ToolRun run = runTool(args);
    // Standard error followed by the exit status line, so a change in the messages or in the
    // status changes the digest; if this file cannot be written, no digest is compared.
    if (writeFileAtomically(runFolder / kMessagesFile,
                            run.err + "exit status: " + std::to_string(run.exitCode) + "\n") !=
        WriteFileStatus::Written)
        return {notRunTest(prefix, "Reference design " + name, "its files",
                           "the scratch folder cannot be written")};
    // The report is rewritten in place with its run-dependent lines masked before its digest is
    // taken.
    if (fs::exists(runFolder / "report.txt"))
        (void)writeFileAtomically(runFolder / "report.txt",
                                  normalisedReport(readText(runFolder / "report.txt")));
    for (const ManifestEntry& entry : *expected) {
        // Unknown names already failed in the first pass, so only messages.txt and the known
        // outputs are compared here.
        if (entry.path != kMessagesFile && !kOutputOptions.contains(entry.path))
            continue;
        tests.push_back(
            comparedTest(prefix + "-" + entry.path,
                         "Reference design " + name + ": SHA-256 of " + entry.path +
                             (entry.path == "report.txt" ? " (run-dependent lines replaced by *)" : ""),
                         entry.sha256Hex, digestOfFile(runFolder / entry.path)));
    }
    // Verification needs the generated export; without list.txt no verify tests are added.
    if (fs::exists(runFolder / "list.txt")) {
        for (auto& test : verifyTests(name, design, arguments, runFolder / "list.txt", runFolder))
            tests.push_back(std::move(test));
    }
    return tests;
}

// Puts a list on one line for the test record: each tab becomes <TAB> and each line feed " / ", so
// "1\t2\tB\n" becomes "1<TAB>2<TAB>B / ".
std::string visibleLines(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\t')
            shown += "<TAB>";
        else if (c == '\n')
            shown += " / ";
        else
            shown += c;
    }
    return shown;
}

// Two arms 1:1, 4 patients, fixed blocks of 2 and seed 17, in the design file's sections of
// key=value lines.
constexpr std::string_view kStudieX =
    "[Design]\nName=Studie X\nArme=2\nFallzahl=4\nMulticenter=0\nZentren=\n"
    "[Arme]\nAnzahl=2\nBez1=Arm 1\nBeschr1=A\nRatio1=1\nBez2=Arm 2\nBeschr2=B\n"
    "Ratio2=1\n[Zentren]\nAnzahl=0\n[Bloecke]\nFix=1\nGroesse=2\nVon=\nBis=\n"
    "[Zufall]\nSeed=17\n";

// Three centers of 4 patients each with per-center lists (Multicenter=1) and seed 12345; only the
// centers' seeds are checked.
constexpr std::string_view kThreeCenters =
    "[Design]\nName=Zentren\nArme=2\nFallzahl=12\nMulticenter=1\nZentren=3\n[Arme]\nAnzahl=2\nBez1=Arm 1\n"
    "Beschr1=A\nRatio1=1\nBez2=Arm 2\nBeschr2=B\nRatio2=1\n[Zentren]\nAnzahl=3\nBez1=Zentrum 1\nID1=1\n"
    "Beschr1=Nord\nFallzahl1=4\nBez2=Zentrum 2\nID2=2\nBeschr2=Mitte\nFallzahl2=4\nBez3=Zentrum 3\nID3=3\n"
    "Beschr3=West\nFallzahl3=4\n[Bloecke]\nFix=1\nGroesse=2\nVon=\nBis=\n[Zufall]\nSeed=12345\n";

// The seeds of the center headings ("Zentrum 1<TAB>Nord - Seed: (1982386304)"), in order.
std::string centerSeeds(std::string_view list) {
    std::string seeds;
    std::istringstream lines{std::string(list)};
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(" - Seed: (");
        // Only lines starting with "Zentrum " that carry a seed count as headings; all others, the
        // list's lines included, are skipped.
        if (!line.starts_with("Zentrum ") || at == std::string::npos)
            continue;
        // Adding 10 skips the ten characters of " - Seed: (", so in "Zentrum 1<TAB>Nord - Seed:
        // (1982386304)" the text up to ')' is 1982386304; with no ')' the rest of the line is
        // taken.
        const auto start = at + 10;
        seeds += (seeds.empty() ? "" : ", ") + line.substr(start, line.find(')', start) - start);
    }
    return seeds;
}

} // namespace

std::string normalisedReport(std::string_view report) {
    // A line starting with one of these labels keeps the label, and the rest of it, whatever it
    // holds, becomes "*".
    static constexpr std::array<std::string_view, 5> kVarying = {
        "SHA-256 des Programms: ", "Zeitpunkt: ", "Benutzer: ", "Designdatei: ", "Datei: "};
    std::string result;
    while (!report.empty()) {
        const auto end = report.find('\n');
        std::string line(report.substr(0, end));
        // The last piece is taken once whether or not a line feed ends it, and every line gets a
        // line feed, so "a" and "a\n" both give "a\n"; an empty report gives an empty result.
        report = end == std::string_view::npos ? std::string_view() : report.substr(end + 1);
        for (const auto label : kVarying)
            if (line.starts_with(label))
                line = std::string(label) + "*";
        result.append(line).append("\n");
    }
    return result;
}

std::vector<QualificationTest> referenceDesignTests(const fs::path& folder, const fs::path& work) {
    std::vector<fs::path> designs;
    std::error_code error;
    // With the error_code overload a missing or unreadable folder ends the loop with no entries
    // instead of throwing, and is then reported as having no reference designs.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_directory())
            designs.push_back(entry.path());
    // Sorted so that the designs, and their tests, come in name order whatever order the directory
    // yields.
    std::sort(designs.begin(), designs.end());
    if (designs.empty())
        return {notRunTest("OQ-REF", "The reference designs shipped with the program", "at least one design",
                           "no reference designs in " + folder.generic_string())};
    std::vector<QualificationTest> tests;
    for (const auto& design : designs)
        for (auto& test : designTests(design, work))
            tests.push_back(std::move(test));
    return tests;
}

std::vector<QualificationTest> exampleListTests(const fs::path& work) {
    const fs::path folder = work / "examples";
    fs::create_directories(folder);
    std::vector<QualificationTest> tests;
    const std::string eightLines =
        "Studie X\nSeed: (17)\n1\t2\tB\n2\t1\tA\n------- Block ------\n3\t2\tB\n4\t1\tA\n"
        "------- Block ------\n";
    // The expected seeds of centers 1 to 3, joined with ", " as centerSeeds joins them.
    const std::string seeds = "1982386304, 715426880, 424962144";
    const bool written =
        writeFileAtomically(folder / "studie-x.kvd", kStudieX) == WriteFileStatus::Written &&
        writeFileAtomically(folder / "zentren.kvd", kThreeCenters) == WriteFileStatus::Written;
    const std::string listPurpose =
        "The list of the example Studie X: two arms 1:1, 4 patients, blocks of 2, seed 17";
    const std::string seedPurpose =
        "The seeds of the first three centers of a per-center study with seed 12345";
    // If either design cannot be written, both tests are recorded as not run, with their expected
    // values still shown.
    if (!written)
        return {notRunTest("OQ-LIST-01", listPurpose, visibleLines(eightLines),
                           "the scratch folder cannot be written"),
                notRunTest("OQ-LIST-02", seedPurpose, seeds, "the scratch folder cannot be written")};
    // The whole standard output is compared, made visible, so every byte of the eight lines
    // counts.
    tests.push_back(comparedTest("OQ-LIST-01", listPurpose, visibleLines(eightLines),
                                 visibleLines(runTool({"generate", utf8Path(folder / "studie-x.kvd")}).out)));
    tests.push_back(comparedTest("OQ-LIST-02", seedPurpose, seeds,
                                 centerSeeds(runTool({"generate", utf8Path(folder / "zentren.kvd")}).out)));
    return tests;
}

} // namespace kelvaron::cli
