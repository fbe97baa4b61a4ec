#include "cli/PlanCheckCommand.h"

#include "cli/CliCommon.h"
#include "cli/CliPrompter.h"
#include "cli/PlannedLists.h"
#include "core/analysis/PlanCheck.h"
#include "core/analysis/Predictability.h"
#include "core/audit/ListStatistics.h"
#include "core/design/GenerationLists.h"
#include "core/design/Limits.h"
#include "core/text/CodePage.h"
#include "core/text/NumberConversion.h"

namespace kelvaron::cli {
namespace {

constexpr std::int32_t kMaxRuns = 100'000;

// A whole number from `low` to `high` as the option's value, or a message on err.
std::optional<std::int64_t> optionValue(const std::string& option, const std::string& text, std::int64_t low,
                                        std::int64_t high, std::ostream& err) {
    const auto value = strictInt32(text);
    if (!value || *value < low || *value > high) {
        err << "kelvaron-cli plan-check: " << option << " needs a whole number from " << low << " to " << high
            << ", not '" << text << "'\n";
        return std::nullopt;
    }
    return *value;
}

std::string patientsOf(std::uint64_t numerator, std::int64_t ratioSum) {
    return twoDecimals(RatioDeviation{numerator, ratioSum, 0, 0});
}

void printDistribution(const ImbalanceDistribution& distribution, std::int64_t ratioSum, std::ostream& out) {
    out << '\t' << patientsOf(distribution.median, ratioSum) << '\t'
        << patientsOf(distribution.percentile95, ratioSum) << '\t'
        << patientsOf(distribution.maximum, ratioSum) << '\n';
}

void printPredictability(const std::optional<Predictability>& predictability, std::ostream& out) {
    out << "Predictability: ";
    if (!predictability) {
        out << "not available (no list of this design can be planned)\n";
        return;
    }
    out << fourDecimals(predictability->correctShare);
    if (predictability->exact)
        out << " exact";
    else
        out << " simulated (seed " << predictability->seed << ", " << predictability->guesses << " guesses)";
    out << "; fully random allocation: " << fourDecimals(predictability->randomShare) << '\n';
}

void printResult(const TStudyDesign& design, std::span<const GenerationList> lists,
                 const PlanCheckInput& input, const PlanCheckResult& result, std::ostream& out) {
    out << "Seed: " << input.seed << '\n' << "Runs: " << result.runs;
    if (result.runs < input.runs)
        out << " (of " << input.runs << " asked for: fewer keep the check short)";
    out << '\n'
        << "Patients: " << input.patients << ", spread over " << lists.size()
        << (lists.size() == 1 ? " list" : " lists in proportion to their planned lengths") << '\n'
        << "Imbalance: the largest |count - patients * ratio / ratio sum| over the arms, in patients\n"
        << "list\tcenter\tplanned\tmedian\tp95\tmaximum\n";
    for (std::size_t index = 0; index < lists.size(); ++index) {
        out << index + 1 << '\t';
        if (design.centers.contains(lists[index].center))
            out << utf8FromCp1252(design.centers.at(lists[index].center).number);
        out << '\t' << lists[index].length;
        printDistribution(result.lists[index], result.ratioSum, out);
    }
    out << "all\t\t" << input.patients;
    printDistribution(result.overall, result.ratioSum, out);
    if (result.runsWithListOverrun > 0)
        out << "Runs in which a list received more patients than planned (continued with further blocks): "
            << result.runsWithListOverrun << " of " << result.runs << '\n';
    if (result.failedPlans > 0)
        out << "Lists whose block plan could not be made (their patients left out): " << result.failedPlans
            << '\n';
}

} // namespace

std::optional<PlanCheckOptions> parsePlanCheckOptions(std::span<const std::string> args, std::ostream& err) {
    PlanCheckOptions options;
    options.design.answerYes = false;
    bool haveDesign = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool listOption = arg == "--no-block-marks" || arg == "--no-seed";
        if (!listOption && takeListArgument(args, i, options.design, haveDesign))
            continue;
        if ((arg == "--expected" || arg == "--seed" || arg == "--runs") && i + 1 < args.size()) {
            const std::string& text = args[++i];
            if (arg == "--expected") {
                options.expected = optionValue(arg, text, 0, limits::kMaxPatientLines, err);
                if (!options.expected)
                    return std::nullopt;
            } else {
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
    if (planned.exitCode != kExitGenerated)
        return planned.exitCode;
    const auto& lists = planned.lists;

    const WorkingValues& working = planned.working;
    PlanCheckInput input;
    input.blocks = {working.fixedBlocks, working.fixedBlockSize, working.minBlockSize, working.maxBlockSize,
                    working.armCount};
    input.armRatios = working.armRatios;
    for (const GenerationList& list : lists)
        input.listLengths.push_back(list.length);
    input.patients = options.expected.value_or(working.patientCount);
    input.seed = options.seed.value_or(kPlanCheckSeed);
    input.runs = options.runs.value_or(kPlanCheckRuns);
    const auto result = checkPlan(input);
    if (!result) {
        err << "kelvaron-cli plan-check: this design cannot be simulated with " << input.patients
            << " patients (no list has planned patients to spread them over, or the lists are too long)\n";
        return kExitUsage;
    }
    printResult(planned.design, lists, input, *result, out);

    std::int32_t listLength = 0;
    for (const GenerationList& list : lists) {
        if (list.length > 0) {
            listLength = list.length;
            break;
        }
    }
    printPredictability(designPredictability(input.blocks, input.armRatios, listLength, input.seed), out);
    return prompter.shownCount() > 0 ? kExitWithMessages : kExitGenerated;
}

} // namespace kelvaron::cli
