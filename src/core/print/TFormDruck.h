// The print form's core: lays the list view's text out as the printed randomization list, one table per
// center or stratum with its own pages (its heading on every page), seven columns of which the last three are
// left empty for entries by hand.
#pragma once

#include "core/document/ListText.h"
#include "core/i18n/FormTable.h"
#include "core/i18n/Forms.h"
#include "core/platform/PrinterDevice.h"
#include "core/print/TMyPrinter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

inline constexpr std::size_t kListColumnCount = 7;
using ColumnTitles = std::array<std::string, kListColumnCount>;

// The titles of the seven columns: the captions of the print form's labels LabelColumnId ...
// LabelColumnDate, as the language file left them.
[[nodiscard]] ColumnTitles columnTitlesOf(const FormTable& formDruck);

// What a print reads from the main window; every text is Windows-1252.
struct PrintSource {
    ListText listText;              // the list view's current text (a copy shares its chunks)
    std::string centerLinePrefix;   // a line starting with it is a center heading
    std::string blockSeparatorLine; // printed across its row without cells
    std::string caption;            // the main window's caption, the name of the print job
    ColumnTitles columnTitles = columnTitlesOf(makeFormDruck());
    // A line starting with it and a blank is the heading of a stratum of a list without centers:
    // FormLang's LabelStratum.
    std::string stratumLinePrefix = "Stratum";
};

// The page frame of the printed list and of the forms printed like it (the site copy, the unblinding
// key): columns of 1/800 of the page width, the table's left margin at 100 of them, 12-point rows,
// 10-point bands, the job named `caption`. Called on a new printer, before BeginJob.
void setUpListPages(TMyPrinter& printer, std::string_view caption);

class TFormDruck {
public:
    std::string centerHeading;          // the subtitle: the current center heading with its TAB widened
    std::string centerLabel;            // the heading's first part: prefix and center number
    std::string centerName;             // the center's description up to its first "-"
    std::vector<std::string> memoLines; // Memo1: the working copy of the list lines

    // Prints the list on `printer` as one job: BeginJob, the tables, EndDoc. Returns the job's outcome;
    // when the job cannot start nothing is drawn.
    [[nodiscard]] PrintStatus LayoutList(TMyPrinter& printer, const PrintSource& source);
    // The lines of `listText`, split at line feeds; a final empty line does not count.
    void CopyListLines(const ListText& listText);
    // Sets centerHeading, centerLabel and centerName from a center heading line.
    void ParseCenterLine(std::string_view line);
    static void AddColumn(TableColumns& columns, std::string_view title, std::int32_t width,
                          std::int32_t alignment);
};

// One print of the list on `device`, the printer chosen for it; `dateText` is today's date in the
// system's short date format, shown at the top right of every page.
[[nodiscard]] PrintStatus printList(PrinterDevice& device, const PrintSource& source,
                                    std::string_view dateText);

} // namespace kelvaron
