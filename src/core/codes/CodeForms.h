// The forms of a generation that carry its randomisation codes:
//
// The unblinding key, for the pharmacy or the emergency unblinding procedure: a CSV table (UTF-8 without
// byte-order mark, comma separated, CR LF), one row per position in list order under the header
//   code,center_number,center_description,patient,arm,arm_description
// and, for a stratified design, `stratum` and one column per factor as in the list's CSV table. The center
// columns are empty for the study's single list; arm 0 with an empty description marks a position the
// allocation left unassigned. A test list's key ends every row with its mark in a column `test_list`.
//
// The site copy, for those who enrol the patients: per list the patient numbers with their codes, and the
// arms only for an open-label design. It holds no seed, no block mark, no block number or size, nothing
// from which the block structure could be read. As a CSV table with the header
//   center_number,center_description,patient,code[,arm,arm_description][,stratum,<factors>]
// (a test list's with its mark in a last column `test_list`) and as text (UTF-8, CR LF): the list's title
// (generationTitle: a test list's begins with its mark) and the form's title, then per list a blank line, its
// heading without seed (none for the study's single list), the column titles and a line per patient:
//   Knie - Zentrumsliste
//
//   Zentrum 101<TAB>Klinik Nord - Geschlecht: männlich
//   Patient<TAB>Code<TAB>Arm
//   1<TAB>101-ARY6UE<TAB>Verum
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/audit/RowOutput.h"
#include "core/codes/RandomisationCodes.h"

#include <string>
#include <string_view>

namespace kelvaron {

inline constexpr std::string_view kUnblindingKeyHeader =
    "code,center_number,center_description,patient,arm,arm_description";
inline constexpr std::string_view kSiteCopyHeader = "center_number,center_description,patient,code";

// The translated texts of the site copy's text form, Windows-1252.
struct SiteCopyTexts {
    std::string title;             // FormLang's LabelSiteCopy: "Zentrumsliste"
    std::string centerLinePrefix;  // FormKelvaron's LabelCenter: "Zentrum"
    std::string stratumLinePrefix; // FormLang's LabelStratum: "Stratum"
    std::string patient;           // FormLang's LabelSiteCopyPatient: "Patient"
    std::string code;              // FormLang's LabelSiteCopyCode: "Code"
    std::string arm;               // FormLang's LabelSiteCopyArm: "Arm"
};

// The heading of `list` in the site copy, Windows-1252: its center and its levels, never its seed:
// "Zentrum 101<TAB>Klinik Nord", "Stratum 3<TAB>Geschlecht: männlich". Empty for the study's single list.
[[nodiscard]] std::string siteCopyHeading(const GenerationRecord& record, const ListRecord& list,
                                          const SiteCopyTexts& texts);

// Each writes the whole form to `out` row by row and finishes it. `codes` are the codes of `record`.
void writeUnblindingKey(const GenerationRecord& record, const RandomisationCodes& codes, RowOutput& out);
void writeSiteCopyCsv(const GenerationRecord& record, const RandomisationCodes& codes, RowOutput& out);
void writeSiteCopyText(const GenerationRecord& record, const RandomisationCodes& codes,
                       const SiteCopyTexts& texts, RowOutput& out);

} // namespace kelvaron
