#include "cli/StrataCommand.h"

#include "cli/CliCommon.h"
#include "cli/CliPrompter.h"
#include "core/design/GenerationChecks.h"
#include "core/design/GenerationLists.h"
#include "core/design/Strata.h"
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/ApplicationForms.h"
#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormLang.h"
#include "core/i18n/Translator.h"
#include "core/platform/SystemClock.h"
#include "core/text/CodePage.h"
#include "core/text/PathText.h"
#include "core/window/MainWindowModel.h"

#include <system_error>

namespace kelvaron::cli {
namespace {

void printLists(const TStudyDesign& design, const WorkingValues& working,
                std::span<const GenerationList> lists, std::ostream& out) {
    out << "stratum\tcenter";
    for (std::int32_t factor = 1; factor <= static_cast<std::int32_t>(working.levelCodes.size()); ++factor)
        out << '\t' << utf8FromCp1252(factorName(design, factor));
    out << "\tseed\tpatients\n";
    std::int64_t number = 0;
    for (const GenerationList& list : lists) {
        out << ++number << '\t';
        if (design.centers.contains(list.center))
            out << utf8FromCp1252(design.centers.at(list.center).number);
        for (std::size_t f = 0; f < list.levels.size(); ++f) {
            const auto factor = static_cast<std::int32_t>(f + 1);
            const std::int32_t level = list.levels[f];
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
    SystemClock clock;
    TRandomGenerator generator;
    ApplicationForms forms;
    (void)ApplyLanguageFile(forms.inCreationOrder(), languageDir, kLanguageFileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(options.design, error)) {
        prompter.note(forms.formLang.captionOf("MessageErrorFileOpen") + " " + pathText(options.design));
        return kExitUsage;
    }
    MainWindowModel model(prompter, clock, generator, forms.formKelvaron, forms.formLang);
    model.applyTranslation();
    model.showFirstPage();
    if (!model.loadDesign(options.design))
        return kExitUsage;
    const bool seedWasEmpty = model.design.seed.empty();
    if (!model.TabSheetDesignExit())
        return kExitStopped;
    if (seedWasEmpty)
        err << "Proposed seed: " << model.design.seed << '\n';

    const Messages messages(forms.formLang, prompter);
    const GenerationCheckContext context{model.design, messages};
    CheckedDesign checked{model.working(), std::nullopt};
    if (!CheckGeneration(context, checked) || !CheckGenerationLimits(context, checked) ||
        !CheckStrataBlocks(context, checked))
        return kExitStopped;
    if (model.design.perCenterLists && checked.working.centerCount == 0) {
        prompter.note(fixed::kInternalError61);
        return kExitStopped;
    }
    const auto lists = planGenerationLists(model.design, checked.working, generator);
    if (!lists) {
        messages.show("MessageCenterPatientCount");
        return kExitStopped;
    }
    printLists(model.design, checked.working, *lists, out);
    return prompter.shownCount() > 0 ? kExitWithMessages : kExitGenerated;
}

} // namespace kelvaron::cli
