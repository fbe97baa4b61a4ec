// The file type of an export, from the export dialog's filter and the name the user typed.
#pragma once

#include "core/platform/FileChooser.h"

#include <filesystem>

namespace kelvaron {

// An extension that names a type decides, so that a file's contents always match its name: ".txt" is a
// text, ".csv" a table. Under the site copy's filters the extension chooses only between the site copy's
// two forms, so that a name typed there never gets a form that shows the seed or the blocks: ".txt" the
// site copy as text, ".csv" as CSV. Under the other filters ".txt" is the list view's text, and ".csv" the
// table of the filter (the list's CSV table under the text filter). A name with another extension, or
// none, takes the type of the filter chosen. Letter case does not matter.
[[nodiscard]] ExportType exportTypeOf(ExportType filterType, const std::filesystem::path& path);

// Whether the report dialog's name asks for the report as a PDF document: its extension is ".pdf" in any
// letter case (the dialog's PDF filter adds it to a name typed without one). Any other name is a text.
[[nodiscard]] bool reportIsPdf(const std::filesystem::path& path);

} // namespace kelvaron
