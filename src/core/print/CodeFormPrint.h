// The printed forms of a generation besides the list: the site copy ("Zentrumsliste") and the unblinding
// key, laid out in the printed list's page frame, and the sealed-envelope cards (EnvelopeCards.h). They
// show the generation's record, never the list view's text; their title is the list's title line, so that
// every page and every card says what the printed list says of the study (a test list's mark with it).
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/codes/PrintedPositions.h"
#include "core/i18n/FormLang.h"
#include "core/i18n/FormTable.h"
#include "core/platform/PrinterDevice.h"
#include "core/print/TFormDruck.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvaron {

// What "Drucken" and `kelvaron-cli print` can print.
enum class PrintedForm { List, SiteCopy, UnblindingKey, EnvelopeCards };

// The translated texts of the printed code forms, Windows-1252.
struct CodeFormTexts {
    SiteCopyTexts site;        // the form's title, the headings' prefixes, "Patient", "Code"
    ColumnTitles columns;      // the printed list's column titles
    std::string initials;      // FormLang's LabelColumnInitials: "Kürzel"
    std::string unblindingKey; // FormLang's LabelUnblindingKey: "Entblindungsschlüssel"
    std::string signature;     // FormLang's LabelSignatureDate: "Unterschrift / Datum:"
};

// The texts as the language file left the catalogue `formLang` and the print form `formDruck`.
[[nodiscard]] CodeFormTexts codeFormTexts(const FormTable& formLang, const FormTable& formDruck,
                                          std::string centerLinePrefix);

// One printed code form: its lists and what every page shows besides them.
struct CodeFormSource {
    std::string title;   // the list's title line (generationTitle), Windows-1252
    std::string caption; // the name of the print job
    bool openLabel = false;
    std::vector<PrintedList> lists;
    CodeFormTexts texts;
};

// The lists `form` prints (not PrintedForm::List), or why it cannot be printed: MessageCodesOff for the
// site copy and the unblinding key of a design without codes, or the refusal of drawRandomisationCodes.
// Envelope cards of a design without codes have no code line.
[[nodiscard]] std::variant<std::vector<PrintedList>, CatalogueMessage>
printedListsFor(PrintedForm form, const GenerationRecord& record, const SiteCopyTexts& texts);

// Each prints one job on `device`; `dateText` stands at the top right of every page of the site copy
// and the key. Per list its own pages, with its heading (never a seed) under the title.
//
// Site copy: the patient number, the code, the arm's description only for an open-label design, then
// the columns for entries by hand (Patient, Geb.-Dat., Datum, Kürzel). No block marks, no block numbers.
[[nodiscard]] PrintStatus printSiteCopy(PrinterDevice& device, const CodeFormSource& source,
                                        std::string_view dateText);
// Unblinding key: patient number, code, arm number, arm description, center; a signature line on every
// page.
[[nodiscard]] PrintStatus printUnblindingKey(PrinterDevice& device, const CodeFormSource& source,
                                             std::string_view dateText);

// The form `form` (not PrintedForm::List) of `source`: printSiteCopy, printUnblindingKey or
// printEnvelopeCards.
[[nodiscard]] PrintStatus printCodeForm(PrinterDevice& device, PrintedForm form, const CodeFormSource& source,
                                        std::string_view dateText);

} // namespace kelvaron
