// The generation report as a printed document: the report's items as a ruled table, the predictability of
// the design, and per list a page of charts: the running deviation of every arm from its ratio with the
// block ends marked, and the block sizes used with how often. Drawn on a PrinterDevice through the page
// model, so that a PDF writer makes it a vector document.
#pragma once

#include "core/analysis/Predictability.h"
#include "core/audit/GenerationRecord.h"
#include "core/i18n/FormTable.h"
#include "core/platform/PrinterDevice.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvaron {

// Lists beyond this many get no chart page; a row of the table says so.
inline constexpr std::size_t kMaxChartLists = 20;
// Arms beyond this many are left out of the charts; a line on the chart page says so.
inline constexpr std::size_t kMaxChartArms = 12;
// More block ends than this are not marked in the chart; a line on the chart page says so.
inline constexpr std::size_t kMaxMarkedBlockEnds = 200;

struct ReportDocumentInput {
    const GenerationRecord& record;
    std::string_view reportUtf8; // the text report of the same generation, as generationReport wrote it
    const FormTable& formLang;   // the labels
    std::optional<Predictability> predictability;
};

// The predictability of the design a record was generated from: its block mode and sizes as the checks
// accepted them, its ratios, lists as long as its first list with patients. nullopt when it has none.
[[nodiscard]] std::optional<Predictability> recordPredictability(const GenerationRecord& record);

// Prints the document as one job on `device`, `dateText` (Windows-1252) at the top right of every page.
[[nodiscard]] PrintStatus printReportDocument(PrinterDevice& device, const ReportDocumentInput& input,
                                              std::string_view dateText);

} // namespace kelvaron
