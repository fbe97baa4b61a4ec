/*
 * Turns the argument list of kelvaron-cli into one command's run and returns its exit status. The
 * first argument names the command and the rest is passed on. Each command shows its own help text
 * when asked, before its options are parsed. verify, generate, strata and validate parse their
 * options and hand them to runners kept in other files. print is forwarded whole to a callable
 * supplied by the caller. selftest, propose-seed and --version are run here, writing to `out`.
 */
#include "cli/Cli.h"

#include "cli/GenerateCommand.h"
#include "cli/StrataCommand.h"
#include "cli/ThisProcess.h"
#include "cli/ValidateCommand.h"
#include "cli/VerifyCommand.h"
#include "core/engine/SeedProposal.h"
#include "core/platform/SystemClock.h"
#include "core/selftest/SelftestRun.h"
#include "core/text/CodePage.h"

#include <string_view>

namespace kelvaron::cli {
namespace {

// Printed only when --help or -h is itself the first argument; a command's help is recognised
// later among that command's own arguments.
constexpr std::string_view kMainHelp = R"(Usage: kelvaron-cli COMMAND [OPTIONS]
       kelvaron-cli --version

Produces randomization lists for clinical trials from Kelvaron design files (.kvd).

Commands:
  generate    generate the randomization list of a design
  verify      compare a list file with the list generated from its design
  print       print the list of a design (or its site copy, unblinding key, envelope cards) to a PDF file
  strata      list the strata of a design in order, with their seeds and lengths
  selftest    run the ten self-test passes of the random generator
  validate    qualify this installation and write the qualification report
  propose-seed  print a seed proposed from the clock

--version prints the program's name, version and the SHA-256 of the program file.
Run 'kelvaron-cli COMMAND --help' for the options of a command.
)";

// Apart from options that fail to parse, where runCli returns kExitUsage itself, the exit statuses
// described here are whatever runGenerate returns.
constexpr std::string_view kGenerateHelp =
    R"(Usage: kelvaron-cli generate DESIGN.kvd [--answer yes|no] [--no-block-marks] [--no-seed] [--test]
                             [-o FILE] [--report FILE] [--csv FILE] [--redcap FILE]
                             [--unblinding-key FILE] [--site-copy FILE] [--site-copy-csv FILE]
                             [--redcap-blinded FILE]

Loads the design, leaves the design page as the window does (an empty seed is proposed and printed on
standard error), and generates the list as the "Generieren" command does. With one list per center, the
centers' planned sizes are first compared with the patient count, as leaving the centers page does.

  --answer yes|no   the answer to every Yes/No question (default yes: cancel at the first question
                    ending in "Abbrechen?"; adopt a larger sum of the centers' sizes as the patient
                    count)
  --no-block-marks  no separator line after each block ("Bloecke markieren" off)
  --no-seed         no seeds in the list ("Seed ausgeben" off)
  --test            the test list ("Testliste erzeugen"): the list from a seed derived from the
                    study's seed (never the study's seed; see docs/test-list.md), every output of the
                    run marked "TEST - nicht zur Randomisierung von Patienten" (the list's title, the
                    report, the site copy, a last column test_list of each CSV table, codes beginning
                    with TEST-); its REDCap tables are for REDCap's development project
  -o FILE           write the list to FILE as the window's Export does (CR LF, Windows-1252)
                    instead of printing it on standard output (UTF-8, line feeds)
  --report FILE     write the generation report (UTF-8 text): program, time, user, design,
                    questions and answers, seeds, per list the counts and the SHA-256 of the
                    exported list (what 'sha256sum' prints for the -o file); for a test list or a
                    design with codes also the status (test or not), the codes' rule, and every
                    other file of the run with its form and SHA-256
  --csv FILE        write the list as a CSV table (UTF-8, CR LF), one row per patient:
                    center_number,center_description,patient,arm,arm_description,block,
                    block_size,position_in_block (then stratum and the factors for a stratified
                    design, code for a design with randomisation codes, test_list for a test list)
  --redcap FILE     write the allocation table that REDCap's randomization module imports;
                    refused (nothing written) when a center number is not a whole number >= 1
  --unblinding-key FILE  write the unblinding key (CSV, UTF-8, CR LF), one row per patient:
                    code,center_number,center_description,patient,arm,arm_description
  --site-copy FILE  write the site copy (text, UTF-8, CR LF): per list the patients with their codes,
                    the arms only for an open-label design; no seed and nothing of the blocks
  --site-copy-csv FILE  the site copy as a CSV table: center_number,center_description,patient,code
                    (then arm,arm_description for an open-label design)
  --redcap-blinded FILE  the REDCap table for a blinded randomisation field: as --redcap, with each
                    patient's code in redcap_randomization_number
                    These four need a design with randomisation codes (see docs/codes.md); the codes
                    are drawn after the list, which they leave unchanged.

The list, the report and the tables all come from one generation; each file is written
atomically (replaced completely or left as it was). A run that stops writes none of them.

Every message the program shows is printed on standard error, one per line.
Exit status: 0 generated without messages; 1 stopped before any patient line;
2 usage error, unreadable design file, unwritable FILE, refused REDCap table or codes;
3 generated with messages.
)";

// verify shares generate's generation options, so the list is rebuilt under the same answers and
// switches as the one being compared.
constexpr std::string_view kVerifyHelp =
    R"(Usage: kelvaron-cli verify DESIGN.kvd LIST [--answer yes|no] [--no-block-marks] [--no-seed] [--test]

Generates the list of the design as 'generate' does and compares LIST with it, line by line. LIST may be
an export (the -o file or the window's Export: Windows-1252, CR LF), the standard output of 'generate'
(UTF-8, line feeds) or the CSV table of --csv; the CSV table of a design with randomisation codes is
compared with the regenerated codes too. Give the options the list was generated with (--test for a
test list).

  --answer, --no-block-marks, --no-seed, --test   as for 'generate'

Exit status: 0 identical; 1 different (the first differing line's number, the expected and the found
text on standard error); 2 usage error, unreadable design or list file, or no list to compare with.
)";

// Its default answer is no, unlike generate's default of yes; only the text states this, and the
// parser in StrataCommand decides it.
constexpr std::string_view kStrataHelp =
    R"(Usage: kelvaron-cli strata DESIGN.kvd [--answer yes|no]

Runs the checks of 'generate' and prints the lists the generation would make, in their order, one line
each, tab-separated: its number, its center's number (per-center lists), the level of every factor
with its code, its seed and its number of patients. Nothing is generated.
Strata are ordered by center (in table order), then by factor 1, factor 2, ..., the last factor changing
fastest; their seeds are drawn from the study's seed in that order, as center seeds are.

  --answer yes|no   the answer to every question of the checks (default: no)

Exit status: 0 printed; 1 the checks stopped; 2 usage error or unreadable design file; 3 printed after
messages.
)";

// Matches runSelftest below: 0 when the run ends with ModalResult::OK, 1 for any other result.
constexpr std::string_view kSelftestHelp = R"(Usage: kelvaron-cli selftest

Runs the ten passes of the generator's self-test and prints one line per pass.
Exit status 0 when every pass reproduces its stored sum, 1 otherwise.
)";

// runProposeSeed always returns 0; the seed depends on the system clock at the moment of the call.
constexpr std::string_view kProposeSeedHelp = R"(Usage: kelvaron-cli propose-seed

Prints a seed proposed from the calendar clock, as the "erzeugen" button does.
)";

// The exit statuses here are runValidate's; only a failed option parse returns kExitUsage from
// runCli.
constexpr std::string_view kValidateHelp = R"(Usage: kelvaron-cli validate [--out DIR]

Qualifies this copy of the program and writes the qualification report kelvaron-qualification-<date and
time>.txt, and as .pdf through kelvaron-print, into DIR (default: the current folder). Installation qualification: every installed file
against the SHA-256 of the manifest kelvaron-files.sha256 beside the program, the window program's
integrity check, and the versions of the program, its runtime and the operating system. Operational
qualification: the generator's reference values and self-test, the page model of the printed list, the
example lists, the reference designs installed with the program (each generated with its report and
tables and compared by SHA-256, its list accepted by verify and a changed copy rejected), and a save
interrupted before its file replaced the old one. The reference designs run with the built-in German
texts, whatever language file is installed. See docs/validation.md.

  --out DIR   the folder for the report

Exit status: 0 every test ran and passed; 1 a test failed (named on standard output); 2 usage error, or
the report or its PDF could not be written; 3 no test failed, but a test could not run here (for example, no
manifest in a build tree): the copy is not qualified.
)";

// Prints the outcome of each pass as the dialog shows it: its OK text or its error note.
class PrintingSelftestView : public SelftestView {
public:
    explicit PrintingSelftestView(std::ostream& out) : out_(out) {}
    // Value and sum displays, progress, event pumping and waits are all no-ops, so the run goes
    // through without pauses and prints only results and notes.
    void showValue(std::string_view) override {}
    void showSum(std::string_view) override {}
    void showResult(std::string_view text) override { out_ << text << '\n'; }
    void setProgress(int) override {}
    // Note text goes through utf8FromCp1252 before printing, while showResult writes its text
    // unchanged.
    void note(std::string_view text) override { out_ << utf8FromCp1252(text) << '\n'; }
    void processPendingEvents() override {}
    void wait(int) override {}

private:
    // Held by reference, so the stream must outlive the view; runSelftest keeps both within one
    // call.
    std::ostream& out_;
};

// Uses a fresh generator and run for each call, so earlier draws cannot affect the passes.
int runSelftest(std::ostream& out) {
    TRandomGenerator generator;
    PrintingSelftestView view(out);
    SelftestRun run;
    return run.run(generator, view) == ModalResult::OK ? 0 : 1;
}

// Uses the system clock rather than a fixed one, so two calls can print different seeds.
int runProposeSeed(std::ostream& out) {
    SystemClock clock;
    TRandomGenerator generator;
    out << proposeSeed(clock, generator) << '\n';
    return 0;
}

// An empty sha256Hex stands for a program file that could not be read; a placeholder is printed
// instead, and the status is 0 either way.
int printVersion(std::ostream& out) {
    const ProgramIdentity program = cliProgramIdentity();
    out << program.name << ' ' << program.version << '\n'
        << "SHA-256: " << (program.sha256Hex.empty() ? "(program file unreadable)" : program.sha256Hex)
        << '\n';
    return 0;
}

} // namespace

// `args` starts at the command, with the program's name already removed; `languageDir` is handed
// to the commands that generate.
int runCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const std::filesystem::path& languageDir, const PrintCommand& print) {
    // With no arguments at all there is nothing to dispatch on, which counts as a usage error.
    if (args.empty())
        return usageError(err, "no command given");
    const std::string& command = args.front();
    // A span over the same strings, so nothing is copied for the commands.
    const auto rest = args.subspan(1);
    if (command == "--help" || command == "-h") {
        out << kMainHelp;
        return 0;
    }
    if (command == "--version") {
        // For example, "kelvaron-cli --version x" prints no version and is refused as a usage
        // error.
        if (!rest.empty())
            return usageError(err, "'--version' takes no arguments");
        return printVersion(out);
    }
    if (command == "verify") {
        if (wantsHelp(rest)) {
            out << kVerifyHelp;
            return 0;
        }
        // A nullopt from the parser means it has already written its message to `err`, so only the
        // status is returned here.
        const auto options = parseVerifyOptions(rest, err);
        if (!options)
            return kExitUsage;
        return runVerify(*options, languageDir, out, err);
    }
    if (command == "generate") {
        if (wantsHelp(rest)) {
            out << kGenerateHelp;
            return 0;
        }
        const auto options = parseGenerateOptions(rest, err);
        if (!options)
            return kExitUsage;
        return runGenerate(*options, languageDir, out, err);
    }
    if (command == "strata") {
        if (wantsHelp(rest)) {
            out << kStrataHelp;
            return 0;
        }
        const auto options = parseStrataOptions(rest, err);
        if (!options)
            return kExitUsage;
        return runStrata(*options, languageDir, out, err);
    }
    if (command == "validate") {
        if (wantsHelp(rest)) {
            out << kValidateHelp;
            return 0;
        }
        const auto options = parseValidateOptions(rest, err);
        if (!options)
            return kExitUsage;
        // Unlike the other runners, validate gets no language folder; it is given the places found
        // from the running program's file, which it checks against the manifest.
        return runValidate(*options, installedPlaces(runningProgramFile()), out, err);
    }
    if (command == "print") {
        // Without a print callable the command is refused, through printNotAvailable. The callable
        // gets all remaining arguments unchecked, so it handles its own --help.
        if (!print)
            return printNotAvailable(err);
        return print(rest, out, err, languageDir);
    }
    // Both commands take nothing but an optional help request, so they share one path and differ
    // only in the help text and the runner chosen.
    if (command == "selftest" || command == "propose-seed") {
        if (wantsHelp(rest)) {
            out << (command == "selftest" ? kSelftestHelp : kProposeSeedHelp);
            return 0;
        }
        if (!rest.empty())
            return usageError(err, "'" + command + "' takes no arguments");
        return command == "selftest" ? runSelftest(out) : runProposeSeed(out);
    }
    // Anything else ends here, including an option placed before the command. For example,
    // "kelvaron-cli --test generate" reports unknown command '--test'.
    return usageError(err, "unknown command '" + command + "'");
}

} // namespace kelvaron::cli
