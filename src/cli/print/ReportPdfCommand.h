// `kelvaron-cli generate ... --report-pdf FILE`: the tool hands a generation whose report is also wanted as a
// PDF document to the print program, which lays the document's pages out with Qt.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

// `generate` with the arguments after "generate", as the tool runs it, and the report document written
// beside the other files (the same exit codes).
[[nodiscard]] int runGenerateWithReportPdf(std::span<const std::string> args, std::ostream& out,
                                           std::ostream& err, const std::filesystem::path& languageDir);

} // namespace kelvaron::cli
