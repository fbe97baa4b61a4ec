// The list as a table for other programs: UTF-8 without byte-order mark, comma separated, CR LF, one row
// per patient in list order under the header
//   center_number,center_description,patient,arm,arm_description,block,block_size,position_in_block
// A single list leaves the two center columns empty. Patients count from 1 in every list, blocks from 1
// in every list, block_size is the block's planned size (a cut last block shows fewer positions).
// A position the allocation left unassigned has arm 0 and an empty arm_description: it belongs to no arm,
// whatever the list text shows in that column.
// A stratified list adds, after these columns, `stratum` (the stratum's number in stratum order) and one
// column per factor named by its variable name with the level's code: ...,position_in_block,stratum,sex.
// With the randomisation codes of the generation, a last column `code` holds each position's code; a test
// list adds `test_list` after everything, holding its mark in every row. Without either, the table is as
// it has always been.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/audit/RowOutput.h"

#include <string>
#include <string_view>

namespace kelvaron {

inline constexpr std::string_view kListCsvHeader =
    "center_number,center_description,patient,arm,arm_description,block,block_size,position_in_block";
inline constexpr std::string_view kStratumColumn = "stratum";
inline constexpr std::string_view kCodeColumn = "code";
// The column of a test list's mark in the CSV tables (the list's, the unblinding key, the site copy).
inline constexpr std::string_view kTestListColumn = "test_list";

// Writes the table to `out` row by row, the header first; with `codes` (the codes of `record`) it has the
// code column.
void writeListCsv(const GenerationRecord& record, RowOutput& out, const RandomisationNumbers& codes = {});
// The whole table as one string.
[[nodiscard]] std::string listCsv(const GenerationRecord& record, const RandomisationNumbers& codes = {});

// ",test_list" for a test list, else empty: the end of a CSV table's header.
[[nodiscard]] std::string testListHeader(const GenerationRecord& record);
// "," and the mark as a CSV field (UTF-8) for a test list, else empty: the end of each of its rows.
[[nodiscard]] std::string testListField(const GenerationRecord& record);

} // namespace kelvaron
