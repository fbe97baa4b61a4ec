// kelvaron-cli validate on a complete installation laid out in a scratch folder, on one with a fault in
// each of its parts, in the build tree, and the reference designs against the golden folders.
#include "RunCli.h"
#include "cli/ThisProcess.h"
#include "cli/ValidateCommand.h"
#include "core/text/Sha256.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace kelvaron::cli {
namespace {

namespace fs = std::filesystem;

// A path relative to the working directory, so these tests expect to run where the source tree's
// validation folder is reachable; the build-tree test checks that the running program resolves to
// this same folder.
const fs::path kReferenceDesigns = "validation";

// An installation as the package lays it out: the window program with its digest, a document, the
// reference designs, and the manifest of them all.
class Installation {
public:
    // Lays out everything but the reference designs and the manifest, which installDesigns and
    // writeManifest add afterwards in that order, so that the manifest also covers the designs.
    Installation() {
        fs::create_directories(root / "usr/lib/kelvaron");
        fs::create_directories(root / "usr/share/doc/kelvaron");
        places.toolFile = root.write("usr/lib/kelvaron/kelvaron-cli", "the tool");
        places.windowProgram = root / "usr/lib/kelvaron/kelvaron";
        // On Windows a program file, so that the check finds an unsigned program and compares it with the
        // digest beside it, as everywhere else; elsewhere any file.
        if (runningProgramFile().extension() == ".exe")
            fs::copy_file(runningProgramFile(), places.windowProgram);
        else
            root.write("usr/lib/kelvaron/kelvaron", "the window program");
        // The digest is taken from the bytes actually written, as a hex digest, two spaces and the
        // name, so an untouched program passes IQ-PROGRAM.
        root.write("usr/lib/kelvaron/kelvaron.sha256",
                   Sha256::hexOf(test::readBytes(places.windowProgram)) + "  kelvaron\n");
        root.write("usr/share/doc/kelvaron/copyright", "MIT\n");
        places.prefix = root / "usr";
        places.manifest = root / "usr/lib/kelvaron/kelvaron-files.sha256";
        // The designs sit under prefix, so writeManifest lists them as installed files too.
        places.referenceDesigns = root / "usr/share/kelvaron/validation";
    }

    // The reference designs of the source tree, all or only those named.
    void installDesigns(const std::vector<std::string>& names = {}) {
        fs::create_directories(places.referenceDesigns);
        // With no names given, every design in the source folder is copied in one recursive copy.
        if (names.empty()) {
            fs::copy(kReferenceDesigns, places.referenceDesigns, fs::copy_options::recursive);
            return;
        }
        for (const auto& name : names)
            fs::copy(kReferenceDesigns / name, places.referenceDesigns / name, fs::copy_options::recursive);
    }

    void writeManifest() {
        std::string manifest;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(places.prefix))
            if (entry.is_regular_file() && entry.path() != places.manifest)
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            manifest += Sha256::hexOf(test::readBytes(file)) + "  " +
                        fs::relative(file, places.prefix).generic_string() + "\n";
        std::ofstream(places.manifest, std::ios::binary) << manifest;
    }

    // Runs the validation in process and writes its report into the separate reports folder; a
    // test may pass its own selftest vectors in place of kSelftestVectors.
    CliRun validate(std::span<const SelftestVector> selftest = kSelftestVectors) {
        std::ostringstream out;
        std::ostringstream err;
        ValidateOptions options;
        options.outDir = reports.path();
        const int code = runValidate(options, places, out, err, selftest);
        return {code, out.str(), err.str()};
    }

    // The one report the run wrote.
    std::string report() {
        const auto names = reports.names();
        EXPECT_EQ(names.size(), 1u);
        EXPECT_TRUE(!names.empty() && names[0].starts_with("kelvaron-qualification-"));
        return names.empty() ? std::string() : test::readBytes(reports / names[0]);
    }

    test::ScratchFolder root;
    test::ScratchFolder reports;
    ValidationPlaces places;
};

class InstalledValidation : public ::testing::Test {
protected:
    Installation installation;
};

// A reference design of each kind: a single list, codes, a question answered, strata with unequal ratios.
// Every reference design runs in the test of the PDF report (tests/gui/print), from the build tree.
const std::vector<std::string> kSomeDesigns{"studie-x", "multicenter-codes", "check-ratio-blocksize-yes",
                                            "stratified-single"};

// Four designs, one of each kind, keep the run short; the report must list each check id as
// passed, including ids built from a design and a file name.
TEST_F(InstalledValidation, ACompleteInstallationIsQualifiedWithEveryTestRun) {
    installation.installDesigns(kSomeDesigns);
    installation.writeManifest();
    const auto run = installation.validate();
    EXPECT_EQ(run.exitCode, kExitQualified) << run.out;
    EXPECT_TRUE(run.out.starts_with("QUALIFIED: all ")) << run.out;
    const std::string text = installation.report();
    EXPECT_NE(text.find("Result: QUALIFIED"), std::string::npos);
    for (const char* id : {"IQ-MANIFEST [passed]", "IQ-PROGRAM [passed]", "OQ-SELFTEST [passed]",
                           "OQ-LIST-01 [passed]", "OQ-LIST-02 [passed]", "OQ-PRINT-01 [passed]",
                           "OQ-FILE-02 [passed]", "OQ-REF-multicenter-codes-unblinding-key.csv [passed]",
                           "OQ-REF-check-ratio-blocksize-yes-messages.txt [passed]",
                           "OQ-VERIFY-stratified-single-REJECT [passed]"})
        EXPECT_NE(text.find(id), std::string::npos) << id;
}

// Each fault is made in a fresh installation holding only studie-x, so no fault carries over into
// the next one; its check must fail the run and appear by id in the output and the report.
TEST(Validate, EachFaultFailsTheRunAndIsNamed) {
    struct Fault {
        const char* what;
        std::function<void(Installation&)> make;
        const char* named;
    };
    const std::vector<Fault> faults{
        {"a changed installed file",
         [](Installation& installation) {
             installation.root.write("usr/share/doc/kelvaron/copyright", "GPL\n");
         },
         "FAILED IQ-FILE-004: Installed file share/doc/kelvaron/copyright"},
        {"a changed window program",
         [](Installation& installation) {
             // Appending changes the program's bytes; the manifest is rewritten so that it still
             // matches, leaving the digest beside the program as the stale one.
             std::ofstream(installation.places.windowProgram, std::ios::binary | std::ios::app) << "changed";
             installation.writeManifest();
         },
         "FAILED IQ-PROGRAM: "},
        {"a reference design's wrong digest",
         [](Installation& installation) {
             const auto expected = installation.places.referenceDesigns / "studie-x/expected.sha256";
             std::string text = test::readBytes(expected);
             const auto at = text.find("  list.txt");
             // A digest line is 64 hex characters, two spaces and the file name, so the 64
             // characters before "  list.txt" are the expected digest of list.txt; overwriting
             // them makes it differ from the real one.
             text.replace(at - 64, 64, std::string(64, '0'));
             std::ofstream(expected, std::ios::binary) << text;
             // Rewriting the manifest keeps the edited expected.sha256 from also failing as a
             // changed installed file.
             installation.writeManifest();
         },
         "FAILED OQ-REF-studie-x-list.txt: "},
    };
    for (const auto& fault : faults) {
        Installation installation;
        installation.installDesigns({"studie-x"});
        installation.writeManifest();
        fault.make(installation);
        const auto run = installation.validate();
        EXPECT_EQ(run.exitCode, kExitNotQualified) << fault.what;
        EXPECT_NE(run.out.find(fault.named), std::string::npos) << fault.what << "\n" << run.out;
        EXPECT_NE(installation.report().find("Result: NOT QUALIFIED"), std::string::npos) << fault.what;
    }
}

// A copy of the built-in vectors with the first expected sum changed must make OQ-SELFTEST fail
// and keep the whole run from qualifying.
TEST_F(InstalledValidation, AFailingSelftestFailsTheRun) {
    installation.installDesigns({"studie-x"});
    installation.writeManifest();
    std::vector<SelftestVector> vectors(kSelftestVectors.begin(), kSelftestVectors.end());
    vectors[0].expectedSum = 53.0;
    const auto run = installation.validate(vectors);
    EXPECT_EQ(run.exitCode, kExitNotQualified);
    EXPECT_NE(run.out.find("FAILED OQ-SELFTEST: "), std::string::npos) << run.out;
}

// In the build tree there is no installation, so its checks are reported as not run and the result
// is incomplete rather than failed; only studie-x is copied into a scratch folder to keep the
// reference runs short.
TEST(Validate, InTheBuildTreeTheInstallationChecksAreNotRunAndTheRunIsIncomplete) {
    ValidationPlaces places = installedPlaces(runningProgramFile());
    EXPECT_TRUE(fs::equivalent(places.referenceDesigns, kReferenceDesigns));
    test::ScratchFolder designs;
    fs::copy(kReferenceDesigns / "studie-x", designs / "studie-x", fs::copy_options::recursive);
    places.referenceDesigns = designs.path();
    test::ScratchFolder reports;
    std::ostringstream out;
    std::ostringstream err;
    const int code = runValidate({reports.path()}, places, out, err);
    EXPECT_EQ(code, kExitIncomplete) << out.str();
    EXPECT_NE(out.str().find("not run IQ-MANIFEST: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("INCOMPLETE: "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("FAILED"), std::string::npos) << out.str();
}

// Each argument list is a usage error: --out without a value, an unknown option, and --out naming
// a folder that does not exist; none of them may leave a report behind.
TEST(Validate, UsageErrorsWriteNoReport) {
    test::ScratchFolder reports;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"validate", "--out"},
          {"validate", "--bogus"},
          {"validate", "--out", (reports / "no-such-folder").string()}}) {
        EXPECT_EQ(runTool(args).exitCode, kExitUsage) << args.back();
    }
    EXPECT_TRUE(reports.names().empty());
}

// The reference designs taken from the golden folders carry the golden bytes' digests.
TEST(ValidationData, TheReferenceDigestsAreThoseOfTheGoldenFiles) {
    // design names the folder under validation, file the name listed in its expected.sha256, and
    // golden the file whose bytes are checked.
    struct Golden {
        const char* design;
        const char* file;
        fs::path golden;
    };
    std::vector<Golden> goldens;
    for (const char* name :
         {"studie-x", "studie-x-plain", "multicenter", "variable-blocks", "stratified-single",
          "stratified-per-center", "center-fails-its-plan", "default-design"})
        goldens.push_back({name, "list.txt", fs::path("tests/data") / name / "expected-export.txt"});
    for (const char* name : {"studie-x", "multicenter"})
        for (const char* file : {"report.txt", "list.csv", "redcap.csv"})
            goldens.push_back({name, file, fs::path("tests/cli/golden") / name / file});
    for (const char* file : {"report.txt", "list.csv", "unblinding-key.csv", "site-copy.txt", "site-copy.csv",
                             "redcap-blinded.csv"})
        goldens.push_back({"multicenter-codes", file, fs::path("tests/cli/golden/multicenter-codes") / file});
    // Each golden's line is built in the hex digest, two spaces, name format and must appear
    // verbatim in the design's expected.sha256, so a golden file changed without updating the
    // digests fails here.
    for (const auto& golden : goldens) {
        const std::string expected = test::readBytes(kReferenceDesigns / golden.design / "expected.sha256");
        const std::string line = Sha256::hexOf(test::readBytes(golden.golden)) + "  " + golden.file + "\n";
        EXPECT_NE(expected.find(line), std::string::npos) << golden.design << " " << golden.file;
    }
}

} // namespace
} // namespace kelvaron::cli
