// The qualification report as printed pages: a title page with the program, the machine and the result,
// the summary table, every test, and the signature block for the executor and the reviewer. Drawn on any
// PrinterDevice; the print program writes it to a PDF file.
#pragma once

#include "core/platform/PrinterDevice.h"
#include "core/validation/QualificationReport.h"

#include <vector>

namespace kelvaron {

// Texts are UTF-8 and drawn in Windows-1252. Lengths follow the device's resolution.
[[nodiscard]] PrintStatus printQualificationReport(PrinterDevice& device, const QualificationFacts& facts,
                                                   const std::vector<QualificationTest>& tests);

} // namespace kelvaron
