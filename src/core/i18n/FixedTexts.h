// Texts the program shows that no language file replaces (Windows-1252).
#pragma once

#include <string_view>

namespace kelvaron::fixed {

inline constexpr std::string_view kMissingLanguageFile =
    "Missing language file. Please reinstall the software.";
inline constexpr std::string_view kInternalError61 = "Internal Error #61";
inline constexpr std::string_view kSelftestErrorPrefix = "Internal self test error - pass# ";
inline constexpr std::string_view kBoxTitle = "Kelvaron";

// The file dialogs' name filters that are the same in every language (the export dialog's title and the
// filter of all files are catalogue entries).
inline constexpr std::string_view kDesignFileFilter = "Kelvaron Design (*.kvd)";
inline constexpr std::string_view kTextFileFilter = "*.txt";
inline constexpr std::string_view kCsvFileFilter = "CSV (*.csv)";
inline constexpr std::string_view kRedcapFileFilter = "REDCap (*.csv)";

// Fragments of the list text and the seed range label.
inline constexpr std::string_view kSeedLinePrefix = "Seed: (";
inline constexpr std::string_view kCenterSeedPrefix = " - Seed: (";
inline constexpr std::string_view kSeedSuffix = ")";
inline constexpr std::string_view kSeedRange = "1 ... 2147483647";
inline constexpr std::string_view kBlockSeparatorBefore = "------- ";
inline constexpr std::string_view kBlockSeparatorAfter = " ------";

} // namespace kelvaron::fixed
