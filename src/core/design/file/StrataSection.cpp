/*
 * Moves the stratification fields of a TStudyDesign to and from the Strata section of a profile
 * file, key by key. readStrataSection reads the switch and texts, then the factor count, and hands
 * each factor to readFactor for its level list; the first bad length, switch or repeated code ends
 * the read with false. writeStrataSection writes the same keys in the same shape.
 * hasStrataContent, together with whether the file already holds the section, decides whether
 * anything is written.
 */
#include "core/design/file/StrataSection.h"

#include "core/design/Limits.h"
#include "core/text/NumberConversion.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kelvaron {
namespace {

constexpr std::string_view kSection = "Strata";

// The key is the stem with the position appended: ("Name", 3) gives "Name3".
std::string factorKey(std::string_view stem, std::int32_t factor) {
    return std::string(stem) + std::to_string(factor);
}
// The level follows an underscore: ("Code", 2, 5) gives "Code2_5".
std::string levelKey(std::string_view stem, std::int32_t factor, std::int32_t level) {
    return factorKey(stem, factor) + "_" + std::to_string(level);
}

// A list length: present, a decimal whole number, from 0 to `most`.
std::optional<std::int32_t> readLength(const ProfileFile& file, const std::string& key, std::int32_t most) {
    const auto text = file.readString(kSection, key);
    // An absent key and a text that strictInt32 reads as no number both give nullopt, so callers
    // treat a missing length as damage, not as zero.
    const auto length = text ? strictInt32(*text) : std::nullopt;
    if (!length || *length < 0 || *length > most)
        return std::nullopt;
    return length;
}

bool readFactor(const ProfileFile& file, std::int32_t position, TStratumFactor& factor) {
    factor.name = file.readString(kSection, factorKey("Name", position), "");
    factor.variable = file.readString(kSection, factorKey("Variable", position), "");
    factor.levelCount = file.readString(kSection, factorKey("Stufen", position), "");
    const auto levels = readLength(file, factorKey("StufenAnzahl", position), limits::kMaxLevels);
    if (!levels)
        return false;
    factor.levels.setLength(*levels);
    std::set<std::int32_t> codes;
    for (std::int32_t level = 1; level <= *levels; ++level) {
        auto& entry = factor.levels.at(level);
        entry.code = file.readString(kSection, levelKey("Code", position, level), "");
        entry.label = file.readString(kSection, levelKey("Bez", position, level), "");
        // A code typed as no whole number loads as typed and is refused when the list is generated.
        if (const auto code = strictInt32(entry.code); code && !codes.insert(*code).second)
            return false;
    }
    return true;
}

} // namespace

bool hasStrataContent(const TStudyDesign& design) {
    return design.moreStrata || !design.factorCount.empty() || !design.patientsPerStratum.empty() ||
           design.factors.length() > 0;
}

bool readStrataSection(const ProfileFile& file, TStudyDesign& design) {
    // A file without the section resets every strata field, so loading it over a design that had
    // factors drops them.
    if (!file.hasSection(kSection)) {
        design.moreStrata = false;
        design.factorCount.clear();
        design.patientsPerStratum.clear();
        design.factors.setLength(0);
        return true;
    }
    const auto more = file.readString(kSection, "Weitere");
    // An absent Weitere reads as off; a present one must be exactly "0" or "1".
    if (more && *more != "0" && *more != "1")
        return false;
    design.moreStrata = more == "1";
    design.factorCount = file.readString(kSection, "Faktoren", "");
    design.patientsPerStratum = file.readString(kSection, "Patienten", "");
    const auto factors = readLength(file, "Anzahl", limits::kMaxFactors);
    if (!factors)
        return false;
    design.factors.setLength(*factors);
    for (std::int32_t position = 1; position <= *factors; ++position) {
        if (!readFactor(file, position, design.factors.at(position)))
            return false;
    }
    return true;
}

void writeStrataSection(ProfileFile& file, const TStudyDesign& design) {
    if (!hasStrataContent(design) && !file.hasSection(kSection))
        return;
    // When the file has the section but the design has none of it, this still writes Weitere=0,
    // empty texts and Anzahl=0 over the stored factors. Keys of longer lists saved earlier stay in
    // the file, but they lie past the written lengths, so the reader never reaches them.
    file.writeString(kSection, "Weitere", design.moreStrata ? "1" : "0");
    file.writeString(kSection, "Faktoren", design.factorCount);
    file.writeString(kSection, "Patienten", design.patientsPerStratum);
    file.writeString(kSection, "Anzahl", std::to_string(design.factors.length()));
    for (std::int32_t position = 1; position <= design.factors.length(); ++position) {
        const auto& factor = design.factors.at(position);
        file.writeString(kSection, factorKey("Name", position), factor.name);
        file.writeString(kSection, factorKey("Variable", position), factor.variable);
        file.writeString(kSection, factorKey("Stufen", position), factor.levelCount);
        file.writeString(kSection, factorKey("StufenAnzahl", position),
                         std::to_string(factor.levels.length()));
        for (std::int32_t level = 1; level <= factor.levels.length(); ++level) {
            file.writeString(kSection, levelKey("Code", position, level), factor.levels.at(level).code);
            file.writeString(kSection, levelKey("Bez", position, level), factor.levels.at(level).label);
        }
    }
}

} // namespace kelvaron
