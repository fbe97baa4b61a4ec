// The report of one generation: plain UTF-8 text, one item per line as "label: value", for a person and
// for grep. The labels are catalogue entries (Report...), so a language file translates them. Values are
// written as entered; a control character in a value (other than the tab) is written as \xHH, so no value
// can start a line of its own.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/i18n/FormTable.h"

#include <span>
#include <string>

namespace kelvaron {

// The lines, in this order: the title; program, version and program SHA-256; time; user; design file and
// its SHA-256 (when the design came from a file); the generator and the self-test result; every design
// text (title, counts, arms, centers when there is one list per center, the factors with their levels
// when "Weitere Strata" is on, block mode and the sizes it uses, seed); the list options; every question
// asked with its answer; the study seed; per list its stratum and levels (stratified lists), its name,
// seed, patients, patients per arm (and without an arm, when there are any), the block sizes used with
// their counts and the largest deviation from the ratio with its position; last the SHA-256 of the
// exported list.
//
// A report of a test list or of a design with randomisation codes says more, and only such a report:
// a test list's title begins with its mark; after the self-test the status (the mark, or a real list);
// after the list options, with codes, whether the trial is open-label and the codes' prefix and length;
// after the study seed the test list's seed (and that the design admits one list only, when it does), and
// with codes their seed, characters and rule; last, for every file of `files` (the files the run wrote
// before the report, in order), its form, its path and its SHA-256.
[[nodiscard]] std::string generationReport(const GenerationRecord& record, const ReportFacts& facts,
                                           const FormTable& formLang,
                                           std::span<const WrittenFile> files = {});

// Whether the report of `record` says which forms were written, the status and the codes' rule: for a test
// list and for a design with randomisation codes.
[[nodiscard]] bool reportDescribesRun(const GenerationRecord& record);

} // namespace kelvaron
