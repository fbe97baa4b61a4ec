#include "core/generation/GenerateList.h"

#include "core/audit/RecordingPrompter.h"
#include "core/design/GenerationChecks.h"
#include "core/design/GenerationLists.h"
#include "core/design/Limits.h"
#include "core/design/Strata.h"
#include "core/engine/BlockRandomization.h"
#include "core/engine/ListSink.h"
#include "core/engine/ListWriter.h"
#include "core/engine/PatientLines.h"
#include "core/engine/TRandomGenerator.h"
#include "core/generation/TestSeed.h"
#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormLang.h"
#include "core/platform/Prompter.h"
#include "core/text/NumberConversion.h"

#include <algorithm>
#include <vector>

namespace kelvaron {
namespace {

// The longest decimal text of a 32-bit number: a sign and ten digits.
constexpr std::int64_t kInt32Digits = 11;

// The bounds of the estimate below, each at least what the list view's text can hold.
// A patient line beside its description: patient number, tab, arm number (up to kMaxArms), tab, line feed.
constexpr std::int64_t kArmNumberDigits = 6;
constexpr std::int64_t kPatientLineBytes = kInt32Digits + 1 + kArmNumberDigits + 1 + 1;
// The title's line feed and the seed line: "Seed: (", a seed, ")" and a line feed.
constexpr std::int64_t kTitleAndSeedLineBytes = 1 + 24;
// A center or stratum heading beside prefix, number, description and levels: blank, tab, " - Seed: (", a
// seed, ")", line feed.
constexpr std::int64_t kCenterHeadingBytes = 40;

class ListGeneration {
public:
    ListGeneration(const GenerationInput& input, TRandomGenerator& generator, const ListOutput& output)
        : input_(input), generator_(generator), output_(output), checked_{input.working, std::nullopt},
          writer_(output.sink, output.lineEnds), stratumLinePrefix_(input.messages.text("LabelStratum")) {
        if (input.options.testList)
            testMark_ = input.messages.text("LabelTestListMark");
        title_ = markedTitle(input.design.studyName, input.options.testList ? &testMark_ : nullptr);
        descriptions_.push_back(input.armDescriptionHeading);
        for (const auto& arm : input.design.arms.visible())
            descriptions_.push_back(arm.description);
    }

    GenerationResult run() && {
        writer_.line(title_);
        const GenerationCheckContext context{input_.design, input_.messages};
        if (!CheckGeneration(context, checked_) || !CheckGenerationLimits(context, checked_) ||
            !CheckStrataBlocks(context, checked_))
            return finish(GenerationOutcome::Stopped);
        const std::int64_t textBytes = estimatedTextBytes();
        if (textBytes > limits::kMaxListTextBytes) {
            input_.messages.show("MessageListTextTooLarge");
            checked_.pageToActivate = Page::Arme;
            return finish(GenerationOutcome::Stopped);
        }
        output_.sink.expect(static_cast<std::size_t>(textBytes));
        lines_.emplace(writer_, descriptions_, static_cast<std::int32_t>(working().armRatios.size()),
                       input_.options.markBlocks ? &input_.blockSeparatorLine : nullptr);
        return writeLists();
    }

private:
    [[nodiscard]] const WorkingValues& working() const { return checked_.working; }

    // The study's single list, a center's or a stratum's: each list is written the same way, from its
    // heading through its blocks.
    GenerationResult writeLists() {
        const auto& design = input_.design;
        const bool singleList = !design.perCenterLists && !isStratified(working());
        if (design.perCenterLists && working().centerCount == 0) {
            input_.messages.prompter().note(fixed::kInternalError61);
            return finishWithoutText();
        }
        // A single list's text is kept whatever its plan brings; other lists' text unless a center's size
        // cannot be read, which drops it.
        const bool sizesReadable = singleList || everyCenterSizeReadable();
        if (sizesReadable)
            output_.sink.keep();
        // A test list's lists are those of its own seed; the working values keep the study's.
        WorkingValues listsWorking = working();
        if (input_.options.testList && sizesReadable) {
            const TestSeed test = chooseTestSeed(design, working());
            listsWorking.listSeed = test.seed;
            result_.test = TestListRecord{test.seed, testMark_, test.likeRealList};
            if (test.likeRealList)
                input_.messages.show("MessageTestListLikeReal");
        }
        const auto lists = planGenerationLists(design, listsWorking, generator_);
        if (!lists) {
            input_.messages.show("MessageCenterPatientCount");
            return finishWithoutText();
        }
        const HeadingTexts headings{input_.centerLinePrefix, stratumLinePrefix_, input_.options.printSeed};
        bool planFailureShown = false;
        for (std::size_t index = 0; index < lists->size(); ++index) {
            const GenerationList& list = (*lists)[index];
            const auto number = static_cast<std::int64_t>(index) + 1;
            writer_.line(listHeading(design, working(), list, number, headings));
            BlockRandomization blocks(parameters(), list.length, working().armRatios, generator_, list.seed);
            const bool planned = blocks.PlanBlocks();
            // The study's single list is recorded once it is planned; every other list with its heading.
            ListRecord* record = singleList && !planned ? nullptr : recordList(list, number);
            if (!planned) {
                // One message for a study's or a center's list; strata share one, however many fail.
                if (!planFailureShown)
                    input_.messages.show("MessageBlockRestictions");
                planFailureShown = isStratified(working());
                if (singleList)
                    return finish(GenerationOutcome::Stopped);
                continue;
            }
            allocateAndWrite(blocks, list.length, record);
        }
        return finish(GenerationOutcome::Generated);
    }

    [[nodiscard]] bool everyCenterSizeReadable() const {
        for (std::int32_t center = 1; center <= working().centerCount; ++center) {
            if (!strictInt32(plannedSizeText(input_.design, center)))
                return false;
        }
        return true;
    }

    // The n patients' blocks in order, each written as it is allocated; recorded when `record` is not null.
    void allocateAndWrite(BlockRandomization& blocks, std::int32_t n, ListRecord* record) {
        lines_->restartNumbering();
        if (record)
            record->patientArms.reserve(static_cast<std::size_t>(std::max(n, 0)));
        bool incompleteShown = false;
        while (const auto block = blocks.AllocateArms()) {
            if (!incompleteShown && blocks.allocation() == Allocation::Incomplete) {
                input_.messages.show("MessageInvalidParameter");
                incompleteShown = true;
            }
            lines_->block(block->size, block->arms);
            if (record) {
                record->blockSizes.push_back(block->drawnSize);
                record->patientArms.insert(record->patientArms.end(), block->arms.begin(), block->arms.end());
            }
        }
    }

    // The record of a list about to be written: its seed as printed and where it belongs; its block plan
    // and patients' arms follow as they are allocated. Null when the output records no list.
    ListRecord* recordList(const GenerationList& list, std::int64_t number) {
        if (!output_.recordLists)
            return nullptr;
        const auto& centers = input_.design.centers;
        ListRecord& record = result_.lists.emplace_back();
        record.perCenter = input_.design.perCenterLists;
        if (centers.contains(list.center)) {
            record.centerNumber = centers.at(list.center).number;
            record.centerDescription = centers.at(list.center).description;
        }
        record.seed = list.seed;
        if (isStratified(working())) {
            record.stratum = static_cast<std::int32_t>(number);
            record.center = list.center;
            record.levels = list.levels;
        }
        return &record;
    }

    // An upper bound of the list view's text, from the checked working values: long descriptions in a
    // long list could otherwise ask for more memory than any machine has. The export form is larger by
    // its carriage returns.
    [[nodiscard]] std::int64_t estimatedTextBytes() const {
        const auto& design = input_.design;
        std::int64_t longest = 0;
        for (auto description : descriptions_)
            longest = std::max<std::int64_t>(longest, static_cast<std::int64_t>(description.size()));
        const std::int64_t perPatient = kPatientLineBytes + longest;
        // A block holds at least the smallest candidate of the variable mode, or the fixed size.
        const std::int64_t smallestBlock = working().fixedBlocks
                                               ? working().fixedBlockSize
                                               : static_cast<std::int64_t>(working().armCount) *
                                                     (working().minBlockSize / working().armCount);
        const std::int64_t separator =
            input_.options.markBlocks ? static_cast<std::int64_t>(input_.blockSeparatorLine.size()) + 1 : 0;
        // Every level combination of the factors is a list of its own, with the levels in its heading.
        const std::int64_t combinations = levelCombinations(working());
        const std::int64_t levelsBytes = longestLevelsText();
        auto listBytes = [&](std::int64_t n) {
            if (working().patientsPerStratum > 0)
                n = working().patientsPerStratum;
            const std::int64_t patients =
                n <= 0 ? 0 : n * perPatient + (n / std::max<std::int64_t>(smallestBlock, 1) + 1) * separator;
            return combinations * (patients + levelsBytes);
        };
        std::int64_t total = static_cast<std::int64_t>(title_.size()) + kTitleAndSeedLineBytes;
        if (!design.perCenterLists) {
            const std::int64_t stratumHeading =
                isStratified(working())
                    ? combinations *
                          (static_cast<std::int64_t>(stratumLinePrefix_.size()) + kCenterHeadingBytes)
                    : 0;
            return total + stratumHeading + listBytes(working().patientCount);
        }
        for (std::int32_t center = 1; center <= working().centerCount; ++center) {
            std::int64_t heading =
                static_cast<std::int64_t>(input_.centerLinePrefix.size()) + kCenterHeadingBytes;
            if (design.centers.contains(center)) {
                const auto& entry = design.centers.at(center);
                heading += static_cast<std::int64_t>(entry.number.size() + entry.description.size());
            }
            total +=
                heading * combinations + listBytes(strictInt32(plannedSizeText(design, center)).value_or(0));
        }
        return total;
    }

    // The longest levels part of a stratum's heading (" - " and stratumLevelsText), 0 without factors.
    [[nodiscard]] std::int64_t longestLevelsText() const {
        if (!isStratified(working()))
            return 0;
        std::int64_t bytes = 3;
        for (std::int32_t factor = 1; factor <= static_cast<std::int32_t>(working().levelCodes.size());
             ++factor) {
            std::size_t longestLabel = 0;
            for (std::int32_t level = 1;
                 level <=
                 static_cast<std::int32_t>(working().levelCodes[static_cast<std::size_t>(factor - 1)].size());
                 ++level)
                longestLabel = std::max(longestLabel, levelLabel(input_.design, factor, level).size());
            bytes += static_cast<std::int64_t>(factorName(input_.design, factor).size() + longestLabel) + 4;
        }
        return bytes;
    }

    [[nodiscard]] BlockParameters parameters() const {
        return {working().fixedBlocks, working().fixedBlockSize, working().minBlockSize,
                working().maxBlockSize, working().armCount};
    }

    GenerationResult finish(GenerationOutcome outcome) {
        writer_.flush();
        result_.outcome = outcome;
        result_.pageToActivate = checked_.pageToActivate;
        result_.working = std::move(checked_.working);
        return std::move(result_);
    }
    GenerationResult finishWithoutText() {
        writer_.discard();
        return finish(GenerationOutcome::Stopped);
    }

    const GenerationInput& input_;
    TRandomGenerator& generator_;
    const ListOutput& output_;
    CheckedDesign checked_;
    GenerationResult result_;
    ListWriter writer_;
    std::optional<PatientLineWriter> lines_;
    std::vector<std::string_view> descriptions_;
    std::string stratumLinePrefix_; // FormLang's LabelStratum
    std::string testMark_;          // FormLang's LabelTestListMark for a test list, else empty
    std::string title_;             // the list's first line: markedTitle()
};

} // namespace

GenerationResult generateList(const GenerationInput& input, TRandomGenerator& generator,
                              const ListOutput& output) {
    RecordingPrompter recorder(input.messages.prompter());
    const Messages recordingMessages(input.messages.formLang(), recorder);
    const GenerationInput recorded{input.design,
                                   input.working,
                                   recordingMessages,
                                   input.options,
                                   input.blockSeparatorLine,
                                   input.centerLinePrefix,
                                   input.armDescriptionHeading};
    GenerationResult result = ListGeneration(recorded, generator, output).run();
    result.questions = recorder.takeQuestions();
    return result;
}

GenerationRecord takeGenerationRecord(const TStudyDesign& design, const ListOptions& options,
                                      GenerationResult& result) {
    GenerationRecord record;
    record.design = design;
    record.armRatios = result.working.armRatios;
    record.markBlocks = options.markBlocks;
    record.printSeed = options.printSeed;
    record.questions = std::move(result.questions);
    record.studySeed = result.working.listSeed;
    record.lists = std::move(result.lists);
    record.levelCodes = result.working.levelCodes;
    record.test = options.testList ? std::move(result.test) : std::nullopt;
    return record;
}

} // namespace kelvaron
