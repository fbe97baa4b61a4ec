// The study design as the user typed it, and the working values converted from it.
// All texts are Windows-1252. Number fields are kept as text; their values live in WorkingValues.
#pragma once

#include "core/design/KeptList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaron {

struct TStudyArm {
    std::string label;
    std::string description;
    std::string ratio;
    bool operator==(const TStudyArm&) const = default;
};

struct TStudyCenter {
    std::string label;
    std::string number;
    std::string description;
    std::string plannedSize;
    bool operator==(const TStudyCenter&) const = default;
};

// One level of a stratification factor: the code a data-capture system stores for it (a whole number
// from 0, unique within its factor) and the label the list and the printed form show.
struct TStratumLevel {
    std::string code;
    std::string label;
    bool operator==(const TStratumLevel&) const = default;
};

// A prognostic factor the lists are stratified by, e.g. "Geschlecht" with the variable name `sex`.
// `levelCount` is the number of levels as typed; `levels` is brought to it as `centers` is brought to the
// center count.
struct TStratumFactor {
    std::string name;
    std::string variable;
    std::string levelCount;
    KeptList<TStratumLevel> levels{0};
    bool operator==(const TStratumFactor&) const = default;
};

enum class BlockMode { Fixed, Variable };

// What a randomisation code begins with, before its drawn characters: nothing, a fixed text, or the
// number of the list's center.
enum class CodePrefix { None = 0, Text = 1, CenterNumber = 2 }; // as the design file stores it

// The state of a freshly started program: the two lists hold two entries with empty texts each.
struct TStudyDesign {
    std::string studyName;
    std::string patientCount = "120";
    std::string armCount = "3";
    KeptList<TStudyArm> arms{2};
    bool perCenterLists = false;
    std::string centerCount;
    KeptList<TStudyCenter> centers{2};
    BlockMode blockMode = BlockMode::Fixed;
    std::string fixedBlockSize = "12";
    std::string minBlockSize;
    std::string maxBlockSize;
    std::string seed;
    // "Weitere Strata": the lists are stratified by the factors as well (and by the centers when
    // perCenterLists is on). A design without it is the unstratified design of old files.
    bool moreStrata = false;
    std::string factorCount;
    KeptList<TStratumFactor> factors{0};
    // "Patienten je Stratum": the length of every stratum's list; empty means the center's planned size
    // (per-center lists) or the patient count (one list for the study).
    std::string patientsPerStratum;
    // Randomisation codes (docs/codes.md): every position of every list gets a code that is unique in
    // the study, drawn after the lists; the list text does not change with them.
    bool randomisationCodes = false;
    CodePrefix codePrefix = CodePrefix::None;
    std::string codePrefixText;  // the fixed prefix as typed (CodePrefix::Text)
    std::int32_t codeLength = 6; // the drawn characters: limits::kMinCodeLength ... kMaxCodeLength
    // An open-label trial: the site copy shows every patient's arm. Otherwise it shows none.
    bool openLabel = false;
    bool operator==(const TStudyDesign&) const = default;
};

// The values that the checks and the engine work with; all 0 at program start.
struct WorkingValues {
    std::int32_t patientCount = 0;
    std::int32_t armCount = 0;
    std::int32_t centerCount = 0;
    bool fixedBlocks = false;
    std::int32_t fixedBlockSize = 0;
    std::int32_t minBlockSize = 0;
    std::int32_t maxBlockSize = 0;
    std::vector<std::int32_t> armRatios;
    std::int32_t ratioSum = 0;
    // The seed the list is generated from and printed with: the design's seed without its sign.
    std::int32_t listSeed = 0;
    // The strata, converted by the strata checks: the code of every level of every factor (factor 1
    // first; empty unless "Weitere Strata" is on with factors), and "Patienten je Stratum" (0 when empty
    // or without factors: each stratum's list is as long as its center's or the study's).
    std::vector<std::vector<std::int32_t>> levelCodes;
    std::int32_t patientsPerStratum = 0;
    bool operator==(const WorkingValues&) const = default;
};

} // namespace kelvaron
