// Navigation, page-change rules and the commands of the main window.
#include "core/window/MainWindowModel.h"

#include "core/audit/RecordingPrompter.h"
#include "core/document/TextFingerprint.h"
#include "core/engine/DigestingSink.h"
#include "core/engine/ListSink.h"
#include "core/engine/SeedProposal.h"
#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormTable.h"
#include "core/text/NumberConversion.h"

namespace kelvaron {

MainWindowModel::MainWindowModel(Prompter& prompter, Clock& clock, TRandomGenerator& generator,
                                 const FormTable& formKelvaron, const FormTable& formLang)
    : clock_(clock), generator_(generator), formKelvaron_(formKelvaron), formLang_(formLang),
      messages_(formLang, prompter) {}

void MainWindowModel::applyTranslation() {
    derived_ = {.blockSeparatorLine = std::string(fixed::kBlockSeparatorBefore) +
                                      formLang_.captionOf("LabelBlock") +
                                      std::string(fixed::kBlockSeparatorAfter),
                .centerLinePrefix = caption("LabelCenter"),
                .stratumLinePrefix = formLang_.captionOf("LabelStratum"),
                .seedRangeLabel = std::string(fixed::kSeedRange),
                .saveDesignDialogTitle = withoutAccessKey(caption("BitBtnSave")),
                .openDesignDialogTitle = withoutAccessKey(caption("BitBtnLoad")),
                .saveReportDialogTitle = withoutAccessKey(caption("BitBtnReport"))};
}

std::string MainWindowModel::caption(std::string_view component) const {
    return formKelvaron_.captionOf(component);
}

void MainWindowModel::showFirstPage() {
    active_ = Page::Design;
    hideCentersPage();
    hideStrataPage();
}

void MainWindowModel::hideCentersPage() {
    auto& centers = pageState(Page::Zentren);
    centers.tabVisible = false;
    centers.enabled = false;
}

std::optional<Page> MainWindowModel::neighbour(int direction) const {
    const auto count = static_cast<int>(kPages.size());
    for (int step = 1; step < count; ++step) {
        const int position = ((static_cast<int>(index(active_)) + direction * step) % count + count) % count;
        const Page candidate = kPages[static_cast<std::size_t>(position)];
        if (page(candidate).tabVisible)
            return candidate;
    }
    return std::nullopt;
}

void MainWindowModel::BitBtnNextClick() {
    if (const auto target = neighbour(+1))
        navigate(*target);
}

void MainWindowModel::BitBtnBackClick() {
    if (const auto target = neighbour(-1))
        navigate(*target);
}

void MainWindowModel::choosePage(Page target) {
    if (target != active_)
        navigate(target);
}

void MainWindowModel::leaveCurrentPage() {
    if (active_ == Page::Design)
        (void)leaveDesignPage();
    else if (active_ == Page::Zentren)
        TabSheetZentrenExit();
    else if (active_ == Page::Strata)
        (void)TabSheetStrataExit();
}

void MainWindowModel::navigate(Page target) {
    if (active_ == Page::Design && !leaveDesignPage()) {
        showPage(Page::Design); // the check undoes the navigation
        return;
    }
    if (active_ == Page::Zentren)
        TabSheetZentrenExit();
    // The strata check keeps the page, with the fault selected; only the design page, where the factor count
    // and the switch are, may be reached past it.
    if (active_ == Page::Strata && target != Page::Design && !TabSheetStrataExit()) {
        showPage(Page::Strata);
        return;
    }
    active_ = target;
    if (active_ == Page::Zentren)
        TabSheetZentrenEnter();
    if (active_ == Page::Strata)
        TabSheetStrataEnter();
    if (active_ == Page::Design)
        TabSheetDesignShow();
    PageControl1Change();
}

void MainWindowModel::PageControl1Change() {
    if (!design.perCenterLists)
        hideCentersPage();
    if (active_ == Page::Zentren && !design.perCenterLists) {
        messages_.show("MessageCheckListEachCenter");
        showPage(Page::Design);
    }
    if (!design.moreStrata)
        hideStrataPage();
    if (active_ == Page::Arme)
        fillArmFields();
    if (active_ == Page::Zentren)
        fillCenterFields();
    if (active_ == Page::Strata)
        fillStrataFields();
}

void MainWindowModel::showPage(Page target) {
    active_ = target;
    if (target == Page::Design)
        TabSheetDesignShow();
    else if (target == Page::Arme)
        fillArmFields();
    else if (target == Page::Zentren)
        fillCenterFields();
    else if (target == Page::Strata)
        fillStrataFields();
}

void MainWindowModel::ButtonZZClick() {
    design.seed = std::to_string(proposeSeed(clock_, generator_));
}

GenerationOutcome MainWindowModel::BitBtnStartClick() {
    clearList();
    ListTextSink view(listText);
    DigestingSink<TextFingerprint> fingerprint(view);
    const GenerationOutcome outcome = generate(ListOutput{fingerprint, LineEnds::Lf, true});
    generatedText_ =
        GeneratedText{listText.revision(), fingerprint.digest().value(), listText.empty(), options.testList};
    listViewEmpty_ = listText.empty();
    return outcome;
}

GenerationOutcome MainWindowModel::BitBtnTestListClick() {
    options.testList = true;
    const GenerationOutcome outcome = BitBtnStartClick();
    options.testList = false;
    return outcome;
}

std::string MainWindowModel::testListMark() const {
    return messages_.text("LabelTestListMark");
}

GenerationOutcome MainWindowModel::generateInto(const ListOutput& output) {
    clearList();
    return generate(output);
}

GenerationOutcome MainWindowModel::generate(const ListOutput& output) {
    // Per-center lists are as long as the centers' planned sizes: before they are generated the user is
    // told when those do not add up to the study's patient count, however the list page was reached.
    // Yes to adopting a larger sum changes the patient count; No keeps it, and the lists follow the
    // centers' sizes all the same. The answer is part of the generation's record. A center count that
    // gives no list (not a number, 0 or less) is left to the generation's own messages.
    std::vector<AnsweredQuestion> centerQuestions;
    if (design.perCenterLists && strictInt32(design.centerCount).value_or(0) > 0) {
        RecordingPrompter recorder(messages_.prompter());
        updateCenterSum();
        compareCenterSum(Messages(formLang_, recorder));
        centerQuestions = recorder.takeQuestions();
    }
    const GenerationInput input{design,
                                working_,
                                messages_,
                                options,
                                derived_.blockSeparatorLine,
                                derived_.centerLinePrefix,
                                armDescriptionHeading()};
    GenerationResult result = generateList(input, generator_, output);
    result.questions.insert(result.questions.begin(), centerQuestions.begin(), centerQuestions.end());
    if (result.outcome == GenerationOutcome::Generated && output.recordLists) {
        generation_ = takeGenerationRecord(design, options, result);
        if (designFile_ && designFile_->second == design)
            generationDesignFile_ = designFile_->first;
    }
    working_ = std::move(result.working);
    showFault(result.pageToActivate);
    return result.outcome;
}

void MainWindowModel::showFault(std::optional<Page> page) {
    // A fault in the strata is shown where it is mended, however its page was left: on the strata page,
    // with its factor and level selected.
    if (page == Page::Strata) {
        WorkingValues unused;
        if (const auto finding = checkStrata(design, unused))
            pointAt(*finding);
    }
    if (page)
        showPage(*page);
}

void MainWindowModel::clearList() {
    listText.clear();
    generation_.reset();
    generatedText_.reset();
    generationDesignFile_.reset();
}

} // namespace kelvaron
