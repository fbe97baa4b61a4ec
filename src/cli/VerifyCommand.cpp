/*
 * Runs the `verify` command. It reads a list file, regenerates the list from the design with the
 * same options as `generate`, and compares the two with verifyListFile. It reports either identity
 * or the first differing line on standard error. The file is read before the list is generated, so
 * an unreadable file ends the run before any question is asked.
 */
#include "cli/VerifyCommand.h"

#include "cli/CliCommon.h"
#include "cli/CliPrompter.h"
#include "core/audit/ListVerification.h"
#include "core/codes/CodeFiles.h"
#include "core/design/Limits.h"
#include "core/file/AtomicFile.h"
#include "core/i18n/FormLang.h"
#include "core/text/CodePage.h"
#include "core/text/PathText.h"

namespace kelvaron::cli {
namespace {

// A list file is at most the export of the longest list text (every LF becomes CR LF); a CSV row is
// shorter than the line it describes plus its center texts. Anything larger is no list of ours.
constexpr std::size_t kMaxListFileBytes = 4 * static_cast<std::size_t>(limits::kMaxListTextBytes);

// The compared lines are CP1252 and are converted to UTF-8 for the terminal; an absent line is
// printed as "(no line)".
void printLine(std::ostream& err, std::string_view label, const std::optional<std::string>& text) {
    err << label;
    if (text)
        err << utf8FromCp1252(*text) << '\n';
    else
        err << "(no line)\n";
}

} // namespace

std::optional<VerifyOptions> parseVerifyOptions(std::span<const std::string> args, std::ostream& err) {
    VerifyOptions options;
    bool haveDesign = false;
    bool haveList = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // takeListArgument takes the design file and the options shared with `generate`. Only the
        // first plain argument after the design becomes the list file; any further one, or an
        // unknown option, is an error.
        if (takeListArgument(args, i, options.list, haveDesign))
            continue;
        if (haveDesign && !haveList && !args[i].empty() && args[i].front() != '-') {
            options.listFile = pathFromUtf8(args[i]);
            haveList = true;
            continue;
        }
        err << "kelvaron-cli verify: unexpected argument '" << args[i] << "' (see --help)\n";
        return std::nullopt;
    }
    // Also catches a missing design, since haveList can only be set once the design is known.
    if (!haveList) {
        err << "kelvaron-cli verify: a design file and a list file are needed (see --help)\n";
        return std::nullopt;
    }
    return options;
}

int runVerify(const VerifyOptions& options, const std::filesystem::path& languageDir, std::ostream& out,
              std::ostream& err) {
    // Reads at most kMaxListFileBytes; any status other than Read ends the run with the usage
    // code.
    const ReadFileResult file = readWholeFile(options.listFile, kMaxListFileBytes);
    if (file.status != ReadFileStatus::Read) {
        err << "kelvaron-cli verify: cannot read the list file " << utf8FromCp1252(pathText(options.listFile))
            << '\n';
        return kExitUsage;
    }
    CliPrompter prompter(err, options.list.answerYes);
    const GeneratedList list = generateList(options.list, languageDir, prompter, err);
    if (!list.generation) {
        err << "kelvaron-cli verify: the design gives no list to compare with\n";
        return kExitUsage;
    }
    // A CSV table of a design with codes has their column, which is compared with the regenerated codes.
    RandomisationNumbers codes;
    // Codes are drawn only for a CSV file of a design with codes; for every other case codes stays
    // empty and only the list text is compared. A refused draw shows its catalogue message and
    // ends with the usage code.
    if (list.generation->design.randomisationCodes && listFileForm(file.bytes) == ListFileForm::Csv) {
        auto drawn = drawCodesOf(*list.generation);
        if (const auto* refused = std::get_if<CatalogueMessage>(&drawn)) {
            Messages(list.formLang, prompter).show(refused->key, refused->suffix);
            return kExitUsage;
        }
        codes = codeColumn(std::get<SharedCodes>(drawn));
    }
    const ListVerification verification =
        verifyListFile(list.listText.all(), *list.generation, file.bytes, codes);
    switch (verification.outcome) {
    case VerifyOutcome::Identical:
        out << "identical: the file holds the list generated from the design\n";
        return kExitIdentical;
    case VerifyOutcome::Different: {
        const LineDifference& difference = *verification.difference;
        err << "different: line " << difference.line << '\n';
        printLine(err, "expected: ", difference.expected);
        printLine(err, "found:    ", difference.found);
        return kExitDifferent;
    }
    case VerifyOutcome::UnreadableForm:
        // An unreadable form leaves the switch for the message below.
        break;
    }
    err << "kelvaron-cli verify: the list file is neither an export, the tool's output nor its CSV table\n";
    return kExitUsage;
}

} // namespace kelvaron::cli
