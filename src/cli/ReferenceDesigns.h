// The operational qualification's runs of the tool itself: the reference designs shipped with the
// program, each generated with its report and tables and compared by SHA-256 with the digests shipped
// beside it, then verified, and the example lists whose every byte is a reference value.
//
// A reference design is a folder holding `design.kvd`, `arguments` (the generate options it needs,
// separated by blanks: --answer, --no-block-marks, --no-seed) and `expected.sha256`, which names the files
// the run must write, each with its digest, as sha256sum prints them:
//   list.txt            the export (-o)              report.txt      the generation report (--report)
//   list.csv            --csv                        redcap.csv      --redcap
//   unblinding-key.csv  --unblinding-key             site-copy.txt   --site-copy
//   site-copy.csv       --site-copy-csv              redcap-blinded.csv  --redcap-blinded
//   messages.txt        what the run printed on standard error, then "exit status: N" and a line feed
// The report's lines that differ from run to run (the program's digest, the time, the user, the paths of
// the design file and of the files written) are replaced by the label and "*" before its digest is taken.
#pragma once

#include "core/validation/QualificationTest.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron::cli {

// The generation report with its run-dependent lines replaced by "<label>*".
[[nodiscard]] std::string normalisedReport(std::string_view report);

// OQ-REF-<folder>-<file> for every file of every reference design in `folder` (in name order), and
// OQ-VERIFY-<folder> for its list; `work` is an empty scratch folder.
[[nodiscard]] std::vector<QualificationTest> referenceDesignTests(const std::filesystem::path& folder,
                                                                  const std::filesystem::path& work);

// OQ-LIST-01: the eight-line list of the example "Studie X" (seed 17); OQ-LIST-02: the center seeds of a
// per-center study with seed 12345. Both designs are held here, not read from the installation.
[[nodiscard]] std::vector<QualificationTest> exampleListTests(const std::filesystem::path& work);

} // namespace kelvaron::cli
