/*
 * Reads and writes the Durchfuehrung section of the design file. hasCodesContent compares the
 * design with a freshly constructed TStudyDesign. writeCodesSection writes all five keys when the
 * design differs from those defaults or the file already holds the section. readCodesSection
 * restores those defaults when the section is absent. Otherwise it validates every numeric key
 * before it assigns any field.
 */
#include "core/design/file/CodesSection.h"

#include "core/design/Limits.h"
#include "core/text/NumberConversion.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvaron {
namespace {

constexpr std::string_view kSection = "Durchfuehrung";

// A whole number from `least` to `most`; an absent key gives `absent`, or nullopt when that is below
// `least`. nullopt for anything else.
std::optional<std::int32_t> readNumber(const ProfileFile& file, std::string_view key, std::int32_t least,
                                       std::int32_t most, std::int32_t absent) {
    // An absent key yields `absent` only when it is at least `least`. CodeLaenge passes -1 below
    // 4, so its absence fails, while the other keys pass 0 inside 0 ... 1 or 0 ... 2.
    const auto text = file.readString(kSection, key);
    if (!text)
        return absent < least ? std::nullopt : std::optional<std::int32_t>(absent);
    const auto value = strictInt32(*text);
    if (!value || *value < least || *value > most)
        return std::nullopt;
    return value;
}

} // namespace

bool hasCodesContent(const TStudyDesign& design) {
    // The defaults come from a default-constructed design, so changing TStudyDesign's initialisers
    // changes both what counts as content and what a missing section reads as.
    const TStudyDesign defaults;
    return design.randomisationCodes != defaults.randomisationCodes ||
           design.codePrefix != defaults.codePrefix || design.codePrefixText != defaults.codePrefixText ||
           design.codeLength != defaults.codeLength || design.openLabel != defaults.openLabel;
}

bool readCodesSection(const ProfileFile& file, TStudyDesign& design) {
    const TStudyDesign defaults;
    // Each field is reset explicitly, because `design` may still hold values from an earlier
    // design.
    if (!file.hasSection(kSection)) {
        design.randomisationCodes = defaults.randomisationCodes;
        design.codePrefix = defaults.codePrefix;
        design.codePrefixText = defaults.codePrefixText;
        design.codeLength = defaults.codeLength;
        design.openLabel = defaults.openLabel;
        return true;
    }
    const auto codes = readNumber(file, "Codes", 0, 1, 0);
    const auto prefix = readNumber(file, "CodePraefix", 0, 2, 0);
    // The length has no default in the section: a section without it was not written by this program.
    const auto length = readNumber(file, "CodeLaenge", limits::kMinCodeLength, limits::kMaxCodeLength, -1);
    const auto open = readNumber(file, "Offen", 0, 1, 0);
    // No field has been assigned yet at this point, so a refused section leaves these five fields
    // as they were.
    if (!codes || !prefix || !length || !open)
        return false;
    design.randomisationCodes = *codes == 1;
    // `prefix` was limited to 0 ... 2, the values the enum stores.
    design.codePrefix = static_cast<CodePrefix>(*prefix);
    // The prefix text is neither checked nor required: a missing key gives the empty text.
    design.codePrefixText = file.readString(kSection, "CodePraefixText", "");
    design.codeLength = *length;
    design.openLabel = *open == 1;
    return true;
}

void writeCodesSection(ProfileFile& file, const TStudyDesign& design) {
    if (!hasCodesContent(design) && !file.hasSection(kSection))
        return;
    file.writeString(kSection, "Codes", design.randomisationCodes ? "1" : "0");
    file.writeString(kSection, "CodePraefix", std::to_string(static_cast<int>(design.codePrefix)));
    file.writeString(kSection, "CodePraefixText", design.codePrefixText);
    file.writeString(kSection, "CodeLaenge", std::to_string(design.codeLength));
    file.writeString(kSection, "Offen", design.openLabel ? "1" : "0");
}

} // namespace kelvaron
