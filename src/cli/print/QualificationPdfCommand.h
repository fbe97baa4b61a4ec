// kelvaron-print --qualification-pdf REPORT.txt OUT.pdf: the qualification report that `kelvaron-cli
// validate` wrote, as a PDF file. The tool runs it after writing the text report; it is not a command of
// kelvaron-cli.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

inline constexpr std::string_view kQualificationPdfOption = "--qualification-pdf";

// The arguments after the option. 0 written; 2 usage error, an unreadable report or an unwritable PDF.
[[nodiscard]] int runQualificationPdf(std::span<const std::string> args, std::ostream& err);

} // namespace kelvaron::cli
