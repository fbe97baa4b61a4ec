#include "core/generation/GenerateList.h"

#include "core/audit/RecordingPrompter.h"
#include "core/design/GenerationChecks.h"
#include "core/design/Limits.h"
#include "core/engine/BlockRandomization.h"
#include "core/engine/ListSink.h"
#include "core/engine/ListStream.h"
#include "core/engine/ListWriter.h"
#include "core/engine/PatientLines.h"
#include "core/engine/TRandomGenerator.h"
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
// A center heading beside prefix, number and description: blank, tab, " - Seed: (", a seed, ")", line feed.
constexpr std::int64_t kCenterHeadingBytes = 40;

// A center's seed is one draw of the study's stream times 2^31: 0 ... 2^31 - 1.
constexpr std::int64_t kCenterSeedRange = std::int64_t{1} << 31;

class ListGeneration {
public:
    ListGeneration(const GenerationInput& input, TRandomGenerator& generator, const ListOutput& output)
        : input_(input), generator_(generator), output_(output), checked_{input.working, std::nullopt},
          writer_(output.sink, output.lineEnds) {
        descriptions_.push_back(input.armDescriptionHeading);
        for (const auto& arm : input.design.arms.visible())
            descriptions_.push_back(arm.description);
    }

    GenerationResult run() && {
        writer_.line(input_.design.studyName);
        const GenerationCheckContext context{input_.design, input_.messages};
        if (!CheckGeneration(context, checked_) || !CheckGenerationLimits(context, checked_))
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
        return input_.design.perCenterLists ? perCenter() : single();
    }

private:
    [[nodiscard]] const WorkingValues& working() const { return checked_.working; }

    GenerationResult single() {
        // A single list's text is kept whatever its plan brings.
        output_.sink.keep();
        const std::int32_t seed = working().listSeed;
        if (input_.options.printSeed)
            writer_.text(fixed::kSeedLinePrefix).number(seed).text(fixed::kSeedSuffix);
        writer_.endLine();
        BlockRandomization blocks(parameters(), working().patientCount, working().armRatios, generator_,
                                  seed);
        if (!blocks.PlanBlocks()) {
            input_.messages.show("MessageBlockRestictions");
            return finish(GenerationOutcome::Stopped);
        }
        allocateAndWrite(blocks, working().patientCount, recordList(seed, {}, {}));
        return finish(GenerationOutcome::Generated);
    }

    GenerationResult perCenter() {
        if (working().centerCount == 0) {
            input_.messages.prompter().note(fixed::kInternalError61);
            return finishWithoutText();
        }
        // Unless a center's size cannot be read, which drops the text when that center is reached.
        if (everyCenterSizeReadable())
            output_.sink.keep();
        const std::vector<std::int32_t> centerSeeds = drawCenterSeeds();
        for (std::int32_t center = 1; center <= working().centerCount; ++center) {
            const auto size = strictInt32(plannedSizeText(input_.design, center));
            if (!size) {
                input_.messages.show("MessageCenterPatientCount");
                return finishWithoutText();
            }
            const std::int32_t seed = centerSeeds[static_cast<std::size_t>(center - 1)];
            writeCenterHeading(center, seed);
            BlockRandomization blocks(parameters(), *size, working().armRatios, generator_, seed);
            const bool planned = blocks.PlanBlocks();
            ListRecord* record = recordCenter(center, seed);
            if (!planned) {
                input_.messages.show("MessageBlockRestictions");
                continue;
            }
            allocateAndWrite(blocks, *size, record);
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

    // All center seeds come first, so a center's seed does not depend on how many centers follow.
    [[nodiscard]] std::vector<std::int32_t> drawCenterSeeds() {
        ListStream study(generator_, working().listSeed);
        std::vector<std::int32_t> seeds;
        seeds.reserve(static_cast<std::size_t>(std::max(working().centerCount, 0)));
        for (std::int32_t center = 1; center <= working().centerCount; ++center)
            seeds.push_back(static_cast<std::int32_t>(truncatedProduct(study.Draw(), kCenterSeedRange)));
        return seeds;
    }

    void writeCenterHeading(std::int32_t center, std::int32_t seed) {
        const auto& centers = input_.design.centers;
        const bool listed = centers.contains(center);
        writer_.text(input_.centerLinePrefix)
            .text(" ")
            .text(listed ? centers.at(center).number : std::string_view())
            .tab()
            .text(listed ? centers.at(center).description : std::string_view());
        if (input_.options.printSeed)
            writer_.text(fixed::kCenterSeedPrefix).number(seed).text(fixed::kSeedSuffix);
        writer_.endLine();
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
    ListRecord* recordList(std::int32_t seed, std::string_view centerNumber,
                           std::string_view centerDescription) {
        if (!output_.recordLists)
            return nullptr;
        ListRecord& list = result_.lists.emplace_back();
        list.perCenter = input_.design.perCenterLists;
        list.centerNumber = centerNumber;
        list.centerDescription = centerDescription;
        list.seed = seed;
        return &list;
    }
    ListRecord* recordCenter(std::int32_t center, std::int32_t seed) {
        const auto& centers = input_.design.centers;
        if (centers.contains(center))
            return recordList(seed, centers.at(center).number, centers.at(center).description);
        return recordList(seed, {}, {});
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
        auto listBytes = [&](std::int64_t n) {
            return n <= 0 ? 0
                          : n * perPatient + (n / std::max<std::int64_t>(smallestBlock, 1) + 1) * separator;
        };
        std::int64_t total = static_cast<std::int64_t>(design.studyName.size()) + kTitleAndSeedLineBytes;
        if (!design.perCenterLists)
            return total + listBytes(working().patientCount);
        for (std::int32_t center = 1; center <= working().centerCount; ++center) {
            std::int64_t heading =
                static_cast<std::int64_t>(input_.centerLinePrefix.size()) + kCenterHeadingBytes;
            if (design.centers.contains(center)) {
                const auto& entry = design.centers.at(center);
                heading += static_cast<std::int64_t>(entry.number.size() + entry.description.size());
            }
            total += heading + listBytes(strictInt32(plannedSizeText(design, center)).value_or(0));
        }
        return total;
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
    return record;
}

} // namespace kelvaron
