/*
 * Builds the planned lists of a design by driving the window model without a window: the language
 * file is applied to the forms, the design is loaded, the design page is left as the window leaves
 * it, and the checks of a generation run without generating. The exit code is raised step by step,
 * so an early return reports the stage that stopped.
 */
#include "cli/PlannedLists.h"

#include "cli/CliPrompter.h"
#include "core/design/CheckedLists.h"
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/ApplicationForms.h"
#include "core/i18n/FormLang.h"
#include "core/i18n/Translator.h"
#include "core/platform/SystemClock.h"
#include "core/text/PathText.h"
#include "core/window/MainWindowModel.h"

#include <system_error>

namespace kelvaron::cli {

PlannedLists planListsOf(const std::filesystem::path& design, const std::filesystem::path& languageDir,
                         CliPrompter& prompter, std::ostream& err) {
    PlannedLists planned;
    SystemClock clock;
    TRandomGenerator generator;
    ApplicationForms forms;
    (void)ApplyLanguageFile(forms.inCreationOrder(), languageDir, kLanguageFileName);
    std::error_code error;
    // Checked before the model is built, so an unreadable path gives kExitUsage with the
    // open-error caption; the error_code overload keeps the check from throwing.
    if (!std::filesystem::is_regular_file(design, error)) {
        prompter.note(forms.formLang.captionOf("MessageErrorFileOpen") + " " + pathText(design));
        planned.exitCode = kExitUsage;
        return planned;
    }
    MainWindowModel model(prompter, clock, generator, forms.formKelvaron, forms.formLang);
    model.applyTranslation();
    model.showFirstPage();
    // Set before loading: once the design has loaded, a refusal by the page or by the checks
    // returns kExitStopped instead.
    planned.exitCode = kExitUsage;
    if (!model.loadDesign(design))
        return planned;
    planned.exitCode = kExitStopped;
    // Read before TabSheetDesignExit, which may fill in a seed; only a seed that was empty before
    // is reported on err.
    const bool seedWasEmpty = model.design.seed.empty();
    if (!model.TabSheetDesignExit())
        return planned;
    if (seedWasEmpty)
        err << "Proposed seed: " << model.design.seed << '\n';

    const Messages messages(forms.formLang, prompter);
    CheckedLists checkedLists = checkAndPlanLists({model.design, messages}, model.working());
    if (!checkedLists.lists)
        return planned;
    planned.exitCode = kExitGenerated;
    planned.design = model.design;
    // Taken from the check result, as the checks converted the values, not from the model.
    planned.working = std::move(checkedLists.checked.working);
    planned.lists = std::move(*checkedLists.lists);
    return planned;
}

} // namespace kelvaron::cli
