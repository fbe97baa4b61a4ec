/*
 * Parses the arguments of plan-check and runs it. parsePlanCheckOptions hands the design file and
 * --answer to takeListArgument and checks each numeric option's range through optionValue.
 * runPlanCheck then plans the design's lists, gives them with the request to planCheckText and
 * prints the resulting text on out. An argument problem ends in a message on err and nullopt, and
 * a design that cannot be simulated ends with the usage exit status.
 */
#include "cli/PlanCheckCommand.h"

#include "cli/CliCommon.h"
#include "cli/CliPrompter.h"
#include "cli/PlannedLists.h"
#include "core/analysis/PlanCheckText.h"
#include "core/analysis/Predictability.h"
#include "core/audit/ListStatistics.h"
#include "core/design/GenerationLists.h"
#include "core/design/Limits.h"
#include "core/text/CodePage.h"
#include "core/text/NumberConversion.h"

namespace kelvaron::cli {
namespace {

// The upper bound of --runs; the message prints it as 100000.
constexpr std::int32_t kMaxRuns = 100'000;

// A whole number from `low` to `high` as the option's value, or a message on err.
std::optional<std::int64_t> optionValue(const std::string& option, const std::string& text, std::int64_t low,
                                        std::int64_t high, std::ostream& err) {
    const auto value = strictInt32(text);
    // For example "--runs 0" fails the low bound and prints "--runs needs a whole number from 1 to
    // 100000, not '0'".
    if (!value || *value < low || *value > high) {
        err << "kelvaron-cli plan-check: " << option << " needs a whole number from " << low << " to " << high
            << ", not '" << text << "'\n";
        return std::nullopt;
    }
    return *value;
}

} // namespace

std::optional<PlanCheckOptions> parsePlanCheckOptions(std::span<const std::string> args, std::ostream& err) {
    PlanCheckOptions options;
    // Here a question is answered no unless "--answer yes" is given, whereas generate answers yes
    // by default.
    options.design.answerYes = false;
    bool haveDesign = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // These two are kept from takeListArgument, so they reach the unexpected-argument message
        // below.
        const bool listOption = arg == "--no-block-marks" || arg == "--no-seed";
        if (!listOption && takeListArgument(args, i, options.design, haveDesign))
            continue;
        // One of these options given as the last argument has no value, so it also ends as an
        // unexpected argument.
        if ((arg == "--expected" || arg == "--seed" || arg == "--runs") && i + 1 < args.size()) {
            const std::string& text = args[++i];
            if (arg == "--expected") {
                options.expected = optionValue(arg, text, 0, limits::kMaxPatientLines, err);
                if (!options.expected)
                    return std::nullopt;
            } else {
                // Both ranges lie within int32, so the cast below keeps the value.
                const auto value = arg == "--seed" ? optionValue(arg, text, 1, 2147483647, err)
                                                   : optionValue(arg, text, 1, kMaxRuns, err);
                if (!value)
                    return std::nullopt;
                (arg == "--seed" ? options.seed : options.runs) = static_cast<std::int32_t>(*value);
            }
            continue;
        }
        err << "kelvaron-cli plan-check: unexpected argument '" << arg << "' (see --help)\n";
        return std::nullopt;
    }
    if (!haveDesign) {
        err << "kelvaron-cli plan-check: no design file given (see --help)\n";
        return std::nullopt;
    }
    return options;
}

int runPlanCheck(const PlanCheckOptions& options, const std::filesystem::path& languageDir, std::ostream& out,
                 std::ostream& err) {
    CliPrompter prompter(err, options.design.answerYes);
    const PlannedLists planned = planListsOf(options.design.design, languageDir, prompter, err);
    // A stopped run or an unreadable design returns its status without printing a check.
    if (planned.exitCode != kExitGenerated)
        return planned.exitCode;
    const auto& lists = planned.lists;

    const PlanCheckRequest request{options.expected, options.seed, options.runs};
    const auto text = planCheckText(planned.design, planned.working, lists, request);
    if (!text) {
        err << "kelvaron-cli plan-check: this design cannot be simulated with "
            << planCheckPatients(planned.working, request)
            << " patients (no list has planned patients to spread them over, or the lists are too long)\n";
        return kExitUsage;
    }
    out << *text;
    // The checks' messages count as they do for generate, turning success into kExitWithMessages.
    return prompter.shownCount() > 0 ? kExitWithMessages : kExitGenerated;
}

} // namespace kelvaron::cli
