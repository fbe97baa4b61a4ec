/*
 * Runs the `validate` command and writes its dated report. It collects tests of the installed
 * files, the window program's digest, the engine's reference values and the print layout. When a
 * scratch folder can be made, it adds runs of the tool, reference designs and interrupted writes.
 * It writes the text report atomically and, if a print program was found, has that program make a
 * PDF of it. installedPlaces derives every location from the tool's own file; runValidate turns
 * the verdicts into the summary and the exit code.
 */
#include "cli/ValidateCommand.h"

#include "cli/CliCommon.h"
#include "cli/PrintProgramChild.h"
#include "cli/ReferenceDesigns.h"
#include "cli/SystemFacts.h"
#include "core/audit/ReportCircumstances.h"
#include "core/file/AtomicFile.h"
#include "core/platform/SystemClock.h"
#include "core/startup/ProgramFileCheck.h"
#include "core/validation/InstallationManifest.h"
#include "core/validation/InterruptedWrite.h"
#include "core/validation/QualificationReport.h"
#include "core/validation/ReferenceValues.h"

#include <chrono>
#include <random>
#include <system_error>

namespace kelvaron::cli {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestName = "kelvaron-files.sha256";
constexpr std::string_view kDigestName = "kelvaron.sha256";

// Goes through u8string so a path with non-ASCII characters reaches the report and messages as
// UTF-8 bytes, not in the local code page.
std::string utf8Path(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A new empty folder for the runs' files, removed when the run ends.
class ScratchFolder {
public:
    // Tries up to 16 random names. create_directory returns false when the name already exists, so
    // a folder is only taken when this call made it. If every attempt fails, path_ stays empty.
    ScratchFolder() {
        std::random_device random;
        std::error_code error;
        const fs::path base = fs::temp_directory_path(error);
        for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
            const fs::path candidate = base / ("kelvaron-validation-" + std::to_string(random()));
            if (fs::create_directory(candidate, error))
                path_ = candidate;
        }
    }
    // Removes the folder with everything the runs left in it; the error_code overload keeps the
    // destructor from throwing.
    ~ScratchFolder() {
        std::error_code error;
        if (!path_.empty())
            fs::remove_all(path_, error);
    }
    // Not copyable, so only one object ever removes the folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A missing window program or digest file makes the test not run rather than failed. Otherwise the
// observed text equals the expected one only when ProgramFileCheck finds the file intact.
QualificationTest programFileTest(const fs::path& windowProgram) {
    const std::string purpose = "The start-up's integrity check of the window program " +
                                windowProgram.filename().generic_string() + " against " +
                                std::string(kDigestName);
    const std::string expected = "the program file is intact";
    if (!fs::exists(windowProgram) || !fs::exists(windowProgram.parent_path() / kDigestName))
        return notRunTest("IQ-PROGRAM", purpose, expected,
                          "no " + windowProgram.filename().generic_string() + " with " +
                              std::string(kDigestName) + " in " +
                              windowProgram.parent_path().generic_string());
    ProgramFileCheck check(windowProgram);
    return comparedTest("IQ-PROGRAM", purpose, expected,
                        check.programFileIntact() ? expected : "the program file does not match its digest");
}

// KELVARON_QT_VERSION is empty in a build without Qt, which gives the first text.
std::string qtFact() {
    const std::string_view version = KELVARON_QT_VERSION;
    if (version.empty())
        return "not loaded by kelvaron-cli; this build has no window";
    return "not loaded by kelvaron-cli; kelvaron and kelvaron-print were built with Qt " +
           std::string(version);
}

// "2026-03-14T09:26:53+01:00" as a file name's part: "2026-03-14T092653".
std::string fileTime(const std::string& isoTime) {
    // A time shorter than 19 characters is used whole, since substr stops at the string's end.
    std::string result;
    for (const char c : isoTime.substr(0, 19))
        if (c != ':')
            result += c;
    return result;
}

} // namespace

std::optional<ValidateOptions> parseValidateOptions(std::span<const std::string> args, std::ostream& err) {
    ValidateOptions options;
    // Only --out followed by a folder is accepted, and a later --out replaces an earlier one. The
    // bytes are taken as UTF-8 through u8string, so the folder keeps non-ASCII names.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            const std::string& dir = args[++i];
            options.outDir = fs::path(std::u8string(dir.begin(), dir.end()));
        } else {
            (void)usageError(err, args[i] == "--out" ? "'--out' needs a folder"
                                                     : "unknown argument '" + args[i] + "'");
            return std::nullopt;
        }
    }
    return options;
}

ValidationPlaces installedPlaces(const fs::path& toolFile) {
    ValidationPlaces places;
    places.toolFile = toolFile;
    const fs::path folder = toolFile.parent_path();
    // The window and print programs are looked for beside the tool with the tool's own extension,
    // so .exe stays on both.
    places.windowProgram = folder / ("kelvaron" + toolFile.extension().string());
    places.manifest = folder / kManifestName;
    places.prefix = folder;
    // Steps up one folder for each component of KELVARON_INSTALL_PROGRAMDIR other than ".". For
    // example, with a program dir of bin and a tool in /opt/k/bin, the prefix is /opt/k.
    for (const auto& part : fs::path(KELVARON_INSTALL_PROGRAMDIR))
        if (part != ".")
            places.prefix = places.prefix.parent_path();
    places.referenceDesigns = places.prefix / KELVARON_INSTALL_VALIDATIONDIR;
    std::error_code error;
    const fs::path printProgram = folder / ("kelvaron-print" + toolFile.extension().string());
    // printProgram stays empty unless a regular file is there, which runValidate reads as a build
    // without the print program.
    if (fs::is_regular_file(printProgram, error))
        places.printProgram = printProgram;
    if (!fs::is_directory(places.referenceDesigns, error))
        places.referenceDesigns = KELVARON_SOURCE_VALIDATIONDIR;
    return places;
}

int runValidate(const ValidateOptions& options, const ValidationPlaces& places, std::ostream& out,
                std::ostream& err, std::span<const SelftestVector> selftest) {
    std::error_code error;
    // The report folder must already exist; when it does not, no test runs and the usage code is
    // returned.
    if (!fs::is_directory(options.outDir, error)) {
        err << "kelvaron-cli: the report folder " << utf8Path(options.outDir) << " does not exist\n";
        return kExitUsage;
    }
    // Made before the tests so every test that runs the tool shares it; it is removed when
    // runValidate returns.
    ScratchFolder scratch;
    std::vector<QualificationTest> tests = installedFileTests(places.prefix, places.manifest);
    tests.push_back(programFileTest(places.windowProgram));
    for (auto& test : engineReferenceTests(selftest))
        tests.push_back(std::move(test));
    tests.push_back(printLayoutTest());
    // Without a scratch folder, a single not-run test takes the place of all tests that need one.
    // The run can then not be qualified, since that needs every test to have run.
    if (scratch.path().empty()) {
        tests.push_back(notRunTest("OQ-SCRATCH", "The runs of the tool in a scratch folder",
                                   "a scratch folder",
                                   "no scratch folder could be made in the system's temporary folder"));
    } else {
        for (auto& test : exampleListTests(scratch.path()))
            tests.push_back(std::move(test));
        for (auto& test : referenceDesignTests(places.referenceDesigns, scratch.path() / "designs"))
            tests.push_back(std::move(test));
        fs::create_directories(scratch.path() / "file", error);
        for (auto& test : interruptedWriteTests(scratch.path() / "file"))
            tests.push_back(std::move(test));
    }

    SystemClock clock;
    const ProgramIdentity program = programIdentity("kelvaron-cli", KELVARON_VERSION, places.toolFile);
    const SystemFacts system = systemFacts();
    QualificationFacts facts;
    facts.program = program.name;
    facts.version = program.version;
    facts.programSha256 = program.sha256Hex;
    // The same timestamp names the report file below, so the file name and the report's stated
    // time agree.
    facts.time = localIsoTimestamp(clock.calendarSeconds());
    facts.user = operatingSystemUser();
    facts.machine = system.machine;
    facts.environment = {{"Operating system", system.operatingSystem},
                         {"C++ runtime", system.cppRuntime},
                         {"Qt", qtFact()},
                         {"Program file", utf8Path(places.toolFile)},
                         {"Installation", utf8Path(places.prefix)},
                         {"Reference designs", utf8Path(places.referenceDesigns)}};
    const std::string report = qualificationReportText(facts, tests);
    const std::string reportName = "kelvaron-qualification-" + fileTime(facts.time);
    const fs::path reportFile = options.outDir / (reportName + ".txt");
    // If the text report cannot be written, no PDF is attempted and the run ends with the usage
    // code, although the tests ran.
    if (writeFileAtomically(reportFile, report) != WriteFileStatus::Written) {
        err << "kelvaron-cli: the report " << utf8Path(reportFile) << " could not be written\n";
        return kExitUsage;
    }
    const fs::path pdfFile = options.outDir / (reportName + ".pdf");
    bool pdfWritten = false;
    if (places.printProgram.empty()) {
        err << "kelvaron-cli: no kelvaron-print beside the tool: the report is written as text only\n";
    } else {
        // kelvaron-print is handed the report already written, so the PDF is made from the same
        // text as the file beside it.
        const std::vector<std::string> args{"--qualification-pdf", utf8Path(reportFile), utf8Path(pdfFile)};
        pdfWritten = runPrintProgramAndWait(places.printProgram, args, out, err) == 0;
        if (!pdfWritten)
            err << "kelvaron-cli: the report's PDF " << utf8Path(pdfFile) << " could not be written\n";
    }
    // Only tests that did not pass are listed; the outcome line and the report's path follow in
    // every case.
    for (const auto& test : tests)
        if (test.verdict != Verdict::Passed)
            out << verdictText(test.verdict) << ' ' << test.id << ": " << test.purpose
                << " (expected: " << test.expected << "; observed: " << test.observed << ")\n";
    out << outcomeText(tests) << '\n' << "Report: " << utf8Path(reportFile) << '\n';
    if (pdfWritten)
        out << "Report as PDF: " << utf8Path(pdfFile) << '\n';
    // A print program that was found but failed makes the run a usage error whatever the verdicts;
    // a missing print program only gives the note above.
    if (!places.printProgram.empty() && !pdfWritten)
        return kExitUsage;
    switch (qualificationOutcome(tests)) {
    case QualificationOutcome::Qualified:
        return kExitQualified;
    case QualificationOutcome::Failed:
        return kExitNotQualified;
    case QualificationOutcome::Incomplete:
        return kExitIncomplete;
    }
    // Reached only for a value outside the three outcomes the switch handles.
    return kExitNotQualified;
}

} // namespace kelvaron::cli
