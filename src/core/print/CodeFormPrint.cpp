/*
 * Prints the forms that carry randomisation codes. The site copy and the unblinding key share
 * printTables and differ only by a TableForm: page name, optional signature, a column builder and
 * a row builder. Envelope cards and the list form go to printEnvelopeCards. printedListsFor draws
 * the codes for a generation record to produce the lists that are printed. codeFormTexts gathers
 * the captions from the language form and the print form.
 */
#include "core/print/CodeFormPrint.h"

#include "core/engine/Int32.h"
#include "core/engine/TRandomGenerator.h"
#include "core/print/EnvelopeCards.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kelvaron {
namespace {

// Column widths in units of 1/800 of the page width; the table's left margin is 100 units, so a table
// may reach 750. The patient number stands right-aligned in the narrow cell left of the margin.
constexpr std::int32_t kCodeWidth = 150;

// The width of the code column: kCodeWidth, or more when the widest code needs it (long prefixes, a
// test list's "TEST-"). Within a list every code has the same prefix and as many drawn characters, so the
// widest code of a list is its prefix and that many of the alphabet's widest character.
std::int32_t codeColumnWidth(TMyPrinter& printer, const std::vector<PrintedList>& lists) {
    const Canvas& canvas = printer.canvas();
    std::int32_t widestCharacter = 0;
    // The alphabet's widest character is measured one character at a time, so drawn characters are
    // never underestimated.
    for (const char c : kCodeAlphabet)
        widestCharacter = std::max(widestCharacter, canvas.textWidth(std::string(1, c)));
    std::int64_t widest = 0;
    for (const PrintedList& list : lists) {
        if (list.positions.empty())
            continue;
        // Only the first position is measured, since every code of a list shares its prefix and
        // length.
        const std::string& code = list.positions.front().code;
        const std::size_t dash = code.rfind('-');
        // The prefix runs through the last dash. For example, "TEST-AB12" has prefix "TEST-" and
        // four drawn characters; a code without a dash has no prefix.
        const std::size_t prefix = dash == std::string::npos ? 0 : dash + 1;
        // The blank before the prefix and the two after it are measured with it. For example, a
        // measured text of 40 plus 4 characters of width 12 gives 88.
        const std::int64_t width = std::int64_t{canvas.textWidth(" " + code.substr(0, prefix) + "  ")} +
                                   static_cast<std::int64_t>(code.size() - prefix) * widestCharacter;
        widest = std::max(widest, width);
    }
    // With no list holding positions, or a columnUnit not above zero (which would make the
    // division meaningless), the default width stays.
    if (widest == 0 || printer.columnUnit <= 0.0f)
        return kCodeWidth;
    // Rounded up to whole units and capped at 700. For example, widest 900 with columnUnit 4.0
    // gives 225, which is above 150, so 225.
    const double units = std::ceil(static_cast<double>(widest) / static_cast<double>(printer.columnUnit));
    return std::max(kCodeWidth, static_cast<std::int32_t>(std::min(units, 700.0)));
}

TableColumns siteCopyColumns(const CodeFormTexts& texts, bool openLabel, std::int32_t codeWidth) {
    const ColumnTitles& list = texts.columns;
    TableColumns columns;
    TFormDruck::AddColumn(columns, list[0], 0, 0);
    TFormDruck::AddColumn(columns, texts.site.code, codeWidth, 1);
    // With the default code width, the open-label layout (arm column included) adds up to 650
    // units and the blinded layout to 600.
    if (openLabel) {
        TFormDruck::AddColumn(columns, list[2], 125, 1);
        TFormDruck::AddColumn(columns, list[4], 125, 1);
        TFormDruck::AddColumn(columns, list[5], 100, 1);
        TFormDruck::AddColumn(columns, list[6], 75, 1);
        TFormDruck::AddColumn(columns, texts.initials, 75, 1);
    } else {
        TFormDruck::AddColumn(columns, list[4], 150, 1);
        TFormDruck::AddColumn(columns, list[5], 100, 1);
        TFormDruck::AddColumn(columns, list[6], 100, 1);
        TFormDruck::AddColumn(columns, texts.initials, 100, 1);
    }
    return columns;
}

TableColumns keyColumns(const CodeFormTexts& texts, std::int32_t codeWidth) {
    const ColumnTitles& list = texts.columns;
    TableColumns columns;
    TFormDruck::AddColumn(columns, list[0], 0, 0);
    TFormDruck::AddColumn(columns, texts.site.code, codeWidth, 1);
    // With the default code width the key's columns add up to 575 units.
    TFormDruck::AddColumn(columns, list[1], 50, 1);
    TFormDruck::AddColumn(columns, list[2], 200, 1);
    TFormDruck::AddColumn(columns, list[3], 175, 1);
    return columns;
}

using RowsOf = std::vector<std::string> (*)(const PrintedList& list, const std::string& centerName,
                                            bool openLabel);

// Rows are tab-separated cells in column order: patient, code and, for open label, the arm's
// description. The site copy's later columns get no text from here.
std::vector<std::string> siteCopyRows(const PrintedList& list, const std::string& /*centerName*/,
                                      bool openLabel) {
    std::vector<std::string> rows;
    rows.reserve(list.positions.size());
    for (const PrintedPosition& position : list.positions) {
        std::string row = std::to_string(position.patient) + "\t" + position.code;
        if (openLabel)
            row.append("\t").append(position.armDescription);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Five cells per row: patient, code, arm number, arm description and the center name. printTables
// passes the center name only for a list whose heading names a center, otherwise the empty text.
std::vector<std::string> keyRows(const PrintedList& list, const std::string& centerName, bool /*openLabel*/) {
    std::vector<std::string> rows;
    rows.reserve(list.positions.size());
    for (const PrintedPosition& position : list.positions) {
        rows.push_back(std::to_string(position.patient) + "\t" + position.code + "\t" +
                       std::to_string(position.arm) + "\t" + position.armDescription + "\t" + centerName);
    }
    return rows;
}

// What tells the site copy and the key apart.
struct TableForm {
    std::string_view name;      // at the top left of every page
    std::string_view signature; // above the footer of every page; empty for none
    // Called with the measured code width once the printer's canvas is available.
    std::function<TableColumns(std::int32_t codeWidth)> columns;
    RowsOf rows;
};

// Every list on pages of its own in the printed list's frame.
PrintStatus printTables(PrinterDevice& device, const CodeFormSource& source, std::string_view dateText,
                        const TableForm& form) {
    // The date text is copied into the callback the printer calls for it.
    TMyPrinter printer(device, [date = std::string(dateText)] { return date; });
    printer.tableTitle = source.title;
    printer.footer.SetLeftText(source.title);
    printer.header.SetLeftText(form.name);
    setUpListPages(printer, source.caption);
    if (!form.signature.empty()) {
        printer.signatureText = form.signature;
        // Room for the signature line above the footer, whatever the page's margins.
        printer.gapBelowTable = int32::add(printer.gapBelowTable, int32::mul(3, printer.lineHeight));
        printer.UpdateRowsPerPage();
    }
    // When the job cannot start, nothing is measured or printed and its status is returned.
    if (PrintStatus started = printer.BeginJob(); !started.ok())
        return started;
    // The code width is measured once on the started job's canvas, and the same columns serve
    // every list.
    const TableColumns columns = form.columns(codeColumnWidth(printer, source.lists));
    // A list counts as a center only if its heading begins with this prefix and a blank. Then the
    // footer shows label and name, and the rows get the name.
    const std::string centerHeading = source.texts.site.centerLinePrefix + " ";
    TFormDruck heading;
    // A list without patients (a center whose block plan failed) leaves no trace, as in the printed list.
    bool printed = false;
    for (const PrintedList& list : source.lists) {
        if (list.positions.empty())
            continue;
        // Every printed list after the first starts on a new page.
        if (printed)
            printer.NewPage();
        printed = true;
        // The parsed fields are cleared first, so a list without a heading does not inherit the
        // previous list's center.
        heading.centerHeading.clear();
        heading.centerLabel.clear();
        heading.centerName.clear();
        if (!list.heading.empty())
            heading.ParseCenterLine(list.heading);
        const bool center = !list.heading.empty() && list.heading.starts_with(centerHeading);
        printer.tableSubtitle = heading.centerHeading;
        printer.footer.SetCenterText(center ? heading.centerLabel + ": " + heading.centerName
                                            : heading.centerLabel);
        printer.rows = form.rows(list, center ? heading.centerName : std::string(), source.openLabel);
        printer.PrintTable(columns);
    }
    // If every list was empty, the columns are still printed once with no rows before the document
    // ends.
    if (!printed) {
        printer.rows.clear();
        printer.PrintTable(columns);
    }
    return printer.EndDoc();
}

} // namespace

CodeFormTexts codeFormTexts(const FormTable& formLang, const FormTable& formDruck,
                            std::string centerLinePrefix) {
    // Captions come from the language form by component name and the column titles from the print
    // form; the center line prefix is moved into the site texts.
    CodeFormTexts texts;
    texts.site = {formLang.captionOf("LabelSiteCopy"),     std::move(centerLinePrefix),
                  formLang.captionOf("LabelStratum"),      formLang.captionOf("LabelSiteCopyPatient"),
                  formLang.captionOf("LabelSiteCopyCode"), formLang.captionOf("LabelSiteCopyArm")};
    texts.columns = columnTitlesOf(formDruck);
    texts.initials = formLang.captionOf("LabelColumnInitials");
    texts.unblindingKey = formLang.captionOf("LabelUnblindingKey");
    texts.signature = formLang.captionOf("LabelSignatureDate");
    return texts;
}

std::variant<std::vector<PrintedList>, CatalogueMessage>
printedListsFor(PrintedForm form, const GenerationRecord& record, const SiteCopyTexts& texts) {
    // With codes turned off, only envelope cards print, from lists built without codes (nullptr).
    // Every other form gives the catalogue message "MessageCodesOff".
    if (!record.design.randomisationCodes) {
        if (form != PrintedForm::EnvelopeCards)
            return CatalogueMessage{"MessageCodesOff", {}};
        return printedLists(record, nullptr, texts);
    }
    // A generator made here draws the codes; a refusal from the draw is passed on as its catalogue
    // message instead of lists.
    TRandomGenerator generator;
    auto drawn = drawRandomisationCodes(record, generator);
    if (auto* refused = std::get_if<CatalogueMessage>(&drawn))
        return std::move(*refused);
    return printedLists(record, &std::get<RandomisationCodes>(drawn), texts);
}

PrintStatus printSiteCopy(PrinterDevice& device, const CodeFormSource& source, std::string_view dateText) {
    // The lambda refers to source, which outlives the printTables call it is used in.
    const auto columns = [&](std::int32_t codeWidth) {
        return siteCopyColumns(source.texts, source.openLabel, codeWidth);
    };
    return printTables(device, source, dateText,
                       TableForm{source.texts.site.title, {}, columns, siteCopyRows});
}

PrintStatus printUnblindingKey(PrinterDevice& device, const CodeFormSource& source,
                               std::string_view dateText) {
    const auto columns = [&](std::int32_t codeWidth) { return keyColumns(source.texts, codeWidth); };
    return printTables(device, source, dateText,
                       TableForm{source.texts.unblindingKey, source.texts.signature, columns, keyRows});
}

PrintStatus printCodeForm(PrinterDevice& device, PrintedForm form, const CodeFormSource& source,
                          std::string_view dateText) {
    // SiteCopy and UnblindingKey have their own printers. EnvelopeCards, List and any value
    // outside the enumeration fall through to printEnvelopeCards.
    switch (form) {
    case PrintedForm::SiteCopy:
        return printSiteCopy(device, source, dateText);
    case PrintedForm::UnblindingKey:
        return printUnblindingKey(device, source, dateText);
    case PrintedForm::EnvelopeCards:
    case PrintedForm::List:
        break;
    }
    return printEnvelopeCards(device, source);
}

} // namespace kelvaron
