// The file type of an export, from the export dialog's filter and the name the user typed.
#pragma once

#include "core/platform/FileChooser.h"

#include <filesystem>

namespace kelvaron {

// An extension that names a type decides, so that a file's contents always match its name: ".txt" is the
// list view's text, ".csv" a table (the REDCap table under the REDCap filter, the CSV table under any
// other). A name with another extension, or none, takes the type of the filter chosen. Letter case does
// not matter.
[[nodiscard]] ExportType exportTypeOf(ExportType filterType, const std::filesystem::path& path);

} // namespace kelvaron
