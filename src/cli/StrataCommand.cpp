/*
 * Implements the strata command: parses a design path and --answer, plans the lists through
 * planListsOf without generating, and prints one tab-separated row per planned list under a
 * header. The exit status comes from the planning, or from whether the prompter showed any message
 * on the way.
 */
#include "cli/StrataCommand.h"

#include "cli/CliCommon.h"
#include "cli/CliPrompter.h"
#include "cli/PlannedLists.h"
#include "core/design/GenerationLists.h"
#include "core/design/Strata.h"
#include "core/text/CodePage.h"

namespace kelvaron::cli {
namespace {

void printLists(const TStudyDesign& design, const WorkingValues& working,
                std::span<const GenerationList> lists, std::ostream& out) {
    // One column per factor, counted by working.levelCodes, so the header matches the level
    // columns of every row.
    out << "stratum\tcenter";
    for (std::int32_t factor = 1; factor <= static_cast<std::int32_t>(working.levelCodes.size()); ++factor)
        out << '\t' << utf8FromCp1252(factorName(design, factor));
    out << "\tseed\tpatients\n";
    std::int64_t number = 0;
    for (const GenerationList& list : lists) {
        // Rows are numbered from 1 in list order.
        out << ++number << '\t';
        // A list whose center is not in the design leaves the center column empty.
        if (design.centers.contains(list.center))
            out << utf8FromCp1252(design.centers.at(list.center).number);
        for (std::size_t f = 0; f < list.levels.size(); ++f) {
            const auto factor = static_cast<std::int32_t>(f + 1);
            const std::int32_t level = list.levels[f];
            // Levels are 1-based: level 1 of factor f reads levelCodes[f][0].
            out << '\t' << utf8FromCp1252(levelLabel(design, factor, level)) << " ("
                << working.levelCodes[f][static_cast<std::size_t>(level - 1)] << ')';
        }
        out << '\t' << list.seed << '\t' << list.length << '\n';
    }
}

} // namespace

std::optional<GenerateOptions> parseStrataOptions(std::span<const std::string> args, std::ostream& err) {
    GenerateOptions options;
    bool haveDesign = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --no-block-marks and --no-seed shape a list's text, so they are refused here before
        // takeListArgument is asked.
        const bool listOption = args[i] == "--no-block-marks" || args[i] == "--no-seed";
        if (!listOption && takeListArgument(args, i, options, haveDesign))
            continue;
        err << "kelvaron-cli strata: unexpected argument '" << args[i] << "' (see --help)\n";
        return std::nullopt;
    }
    if (!haveDesign) {
        err << "kelvaron-cli strata: no design file given (see --help)\n";
        return std::nullopt;
    }
    return options;
}

int runStrata(const GenerateOptions& options, const std::filesystem::path& languageDir, std::ostream& out,
              std::ostream& err) {
    CliPrompter prompter(err, options.answerYes);
    const PlannedLists planned = planListsOf(options.design, languageDir, prompter, err);
    if (planned.exitCode != kExitGenerated)
        return planned.exitCode;
    printLists(planned.design, planned.working, planned.lists, out);
    // When the checks showed questions or notes, the rows are still printed, but kExitWithMessages
    // is returned.
    return prompter.shownCount() > 0 ? kExitWithMessages : kExitGenerated;
}

} // namespace kelvaron::cli
