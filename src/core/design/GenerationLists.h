// The lists of one generation: the study's single list, one list per center, or one list per stratum.
// Every list, whatever made it, has the same parts: where it belongs (its center and its factors'
// levels), its seed, its length and its heading line. The generation, the record, every output of the
// list and the command `strata` take them from here.
#pragma once

#include "core/design/StudyDesign.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

class TRandomGenerator;

struct GenerationList {
    std::int32_t center = 0; // the center's position in `centers` (from 1); 0 without per-center lists
    std::vector<std::int32_t>
        levels;              // the level of every factor (from 1), factor 1 first; empty without factors
    std::int32_t seed = 0;   // as the list text prints it
    std::int32_t length = 0; // the number of patients
    bool operator==(const GenerationList&) const = default;
};

// Whether the checked working values stratify by factors.
[[nodiscard]] inline bool isStratified(const WorkingValues& working) {
    return !working.levelCodes.empty();
}

// The number of lists planGenerationLists makes: 1, the center count, or the strata (centers times the
// factors' level combinations). REQUIRES: checked working values.
[[nodiscard]] std::int64_t generationListCount(const TStudyDesign& design, const WorkingValues& working);

// The lists of a design that has passed the checks, in list order. Strata are ordered with the centers
// outermost (in table order), then by factor 1, factor 2, ..., the last factor's level changing fastest.
// The single list of an unstratified study starts from the study's seed and draws nothing. Otherwise
// every list's seed is drawn first, in list order, from the study's stream: one draw times 2^31, truncated
// (so the first stratum has the first center seed). A stratum's length is "Patienten je Stratum", or
// without it its center's planned size or the patient count. nullopt when a center's planned size
// cannot be read.
[[nodiscard]] std::optional<std::vector<GenerationList>>
planGenerationLists(const TStudyDesign& design, const WorkingValues& working, TRandomGenerator& generator);

// The translated texts a heading begins with.
struct HeadingTexts {
    std::string_view centerLinePrefix;  // FormKelvaron's LabelCenter: "Zentrum"
    std::string_view stratumLinePrefix; // FormLang's LabelStratum: "Stratum"
    bool printSeed = true;              // "Seed ausgeben"
};

// The levels of a stratum as its heading names them: "Geschlecht: männlich, Altersgruppe: < 65".
[[nodiscard]] std::string stratumLevelsText(const TStudyDesign& design, const GenerationList& list);

// The heading line of a list, without its line end (list `number` counts from 1):
//   single list:        "Seed: (17)", or empty without "Seed ausgeben"
//   per center:         "Zentrum 101<TAB>Klinik - Seed: (…)"
//   per center, strata: "Zentrum 101<TAB>Klinik - Geschlecht: männlich, Altersgruppe: < 65 - Seed: (…)"
//   strata, no centers: "Stratum 3<TAB>Geschlecht: männlich, Altersgruppe: < 65 - Seed: (…)"
// Each " - Seed: (…)" only with "Seed ausgeben".
[[nodiscard]] std::string listHeading(const TStudyDesign& design, const WorkingValues& working,
                                      const GenerationList& list, std::int64_t number,
                                      const HeadingTexts& texts);

} // namespace kelvaron
