// What one generation produced and how, as plain values: the input of the generation report, the CSV and
// REDCap tables and the verification of a list file. A generation fills these from its own result; none of
// them is read back from the list text.
#pragma once

#include "core/design/StudyDesign.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

// One list: the study's, one center's or one stratum's (a GenerationList as it was generated).
struct ListRecord {
    bool perCenter = false;
    std::string centerNumber;      // Windows-1252, as entered; empty for the study's list
    std::string centerDescription; // Windows-1252, as entered; empty for the study's list
    std::int32_t seed = 0;         // as the list text prints it
    // The block plan as drawn, without the plan's terminating 0: a last block cut to the patients left
    // keeps the size drawn for it, and holds fewer patients. A center whose plan failed has none.
    std::vector<std::int32_t> blockSizes;
    // The arm of every patient position, 1-based; 0 marks a position the allocation left unassigned.
    std::vector<std::int32_t> patientArms;
    // A stratum's number in stratum order (from 1), its center's position in the centers list (from 1; 0
    // without per-center lists) and the level of each factor (from 1, factor 1 first); 0, 0 and empty for
    // a list of a design without factors.
    std::int32_t stratum = 0;
    std::int32_t center = 0;
    std::vector<std::int32_t> levels = {};
    bool operator==(const ListRecord&) const = default;
};

// A question the checks asked before the generation, with the answer given.
struct AnsweredQuestion {
    std::string text; // Windows-1252, as shown
    bool yes = false;
    bool operator==(const AnsweredQuestion&) const = default;
};

// How a test list ("Testliste erzeugen") was made; the rule is in docs/test-list.md.
struct TestListRecord {
    std::int32_t seed = 0; // the seed its lists were generated from instead of the study's
    // The mark every form of the test list carries, Windows-1252: FormLang's LabelTestListMark, "TEST –
    // nicht zur Randomisierung von Patienten".
    std::string mark;
    // None of the candidate seeds gave lists that differ from the real ones: the design admits one list
    // only (no patients, or arms with ratio 0), and the test list gives every patient the real list's arm.
    bool likeRealList = false;
    bool operator==(const TestListRecord&) const = default;
};

struct GenerationRecord {
    TStudyDesign design; // the texts as entered; arm r's description names arm r in the tables
    // The ratios the allocation used (the working values' armRatios): one per arm, arm 1 first.
    std::vector<std::int32_t> armRatios;
    bool markBlocks = true; // "Blöcke markieren"
    bool printSeed = true;  // "Seed ausgeben"
    std::vector<AnsweredQuestion> questions;
    std::int32_t studySeed = 0; // the validated study seed
    std::vector<ListRecord> lists;
    // The code of every level of every factor, as the checks converted them (the working values'
    // levelCodes); empty for a design without factors. A list's levels index into them.
    std::vector<std::vector<std::int32_t>> levelCodes = {};
    // Set for a test list, whose lists (and codes) come from its own seed; nullopt for the real list.
    std::optional<TestListRecord> test = {};
    bool operator==(const GenerationRecord&) const = default;
};

// The text before a test list's title and the title of each of its forms: its mark and ": ".
inline constexpr std::string_view kTestMarkSeparator = ": ";

// The title of a generation's list and of every form of it, Windows-1252: the study's title, and for a
// test list its mark first ("TEST – nicht zur Randomisierung von Patienten: Studie X", the mark alone for an
// empty title), so that a title cut at the right edge of a page keeps the mark. The list text's first line.
[[nodiscard]] std::string markedTitle(std::string_view studyName, const std::string* testMark);
[[nodiscard]] std::string generationTitle(const GenerationRecord& record);

// The randomisation code of patient position `position` (from 0) of list `list` (from 0), UTF-8: the
// code column of a table.
using RandomisationNumbers = std::function<std::string(std::size_t list, std::size_t position)>;

// The seed the generation's lists came from: the test list's seed, or the study's.
[[nodiscard]] inline std::int32_t listsSeed(const GenerationRecord& record) {
    return record.test ? record.test->seed : record.studySeed;
}

// The file a design was loaded from.
struct DesignFileRecord {
    std::string pathUtf8;
    std::string sha256Hex;
    bool operator==(const DesignFileRecord&) const = default;
};

// A file a run wrote before its report: its form (the catalogue key naming it, ReportForm...), its path
// (UTF-8, absolute as far as it can be made) and the SHA-256 of its bytes.
struct WrittenFile {
    std::string formKey;
    std::string pathUtf8;
    std::string sha256Hex;
    bool operator==(const WrittenFile&) const = default;
};

// The circumstances of a generation that the report states beside the record. All texts UTF-8.
struct ReportFacts {
    std::string programName;
    std::string programVersion;
    std::string programSha256Hex;
    bool selftestPassed = false;
    std::string timestamp; // ISO 8601 with the UTC offset, e.g. 2025-03-14T09:26:53+01:00
    std::string user;      // the operating-system user
    std::optional<DesignFileRecord> designFile;
    // The SHA-256 of the list as exported (the list text with CR LF line ends, Windows-1252).
    std::string exportedListSha256Hex;
    bool operator==(const ReportFacts&) const = default;
};

} // namespace kelvaron
