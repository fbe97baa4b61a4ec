/*
 * Holds the built-in German message catalogue and serves it three ways: as a span of entries, as
 * the language form whose labels carry the texts, and as messages shown or asked through the
 * prompter. kEntries is the one table all three read. catalogueEntries hands it out unchanged, and
 * makeFormLang copies it into labels in table order. Messages::show reads each entry's display
 * kind to choose how a message appears, while Messages::ask ignores the kind. Every key lookup
 * scans the table linearly, and the table never changes at run time.
 */
#include "core/i18n/FormLang.h"

#include "core/platform/Prompter.h"
#include "core/text/CodePage.h"

#include <algorithm>
#include <array>

namespace kelvaron {
namespace {

using enum MessageDisplay;

// Each entry holds a key, its German text in UTF-8 and a display kind. The kind matters only to
// Messages::show, which sends Notice entries to the prompter's box and every other kind to its
// note. None marks labels, button captions and report words, and each Question entry's text ends
// in a question. The table's order is the label order of the language form, and when a key
// repeats, displayOf finds its first entry.
constexpr std::array kEntries = {
    CatalogueEntry{"MessageArmCount", "Gültige Anzahl für Studienarme eingeben!", Plain},
    CatalogueEntry{"MessagePatientCount", "Gültige Patientenzahl eingeben!", Plain},
    CatalogueEntry{"MessageCenterCount", "Gültige Anzahl für Zentren eingeben!", Plain},
    CatalogueEntry{"MessageCheckListEachCenter",
                   "Studienzentren kann nur ausgewählt werden, wenn im Studiendesign 'Randomisierungsliste "
                   "für jedes Zentrum' markiert ist!",
                   Plain},
    CatalogueEntry{"MessageCenterPatientCount", "Ungültige Patientenzahl für die einzelnen Zentren!", Plain},
    CatalogueEntry{"MessageInvalidParameter", "Ungültige Paramter - Liste nicht korrekt abgeschlossen!",
                   Plain},
    CatalogueEntry{"MessageBlockRestictions",
                   "Blöcke konnten nicht generiert werden, Blockgröße zu stark eingeschränkt?", Plain},
    CatalogueEntry{"MessageValidNumber", "Eingabewert: gültige Zahl im Bereich von 1 bis", Plain},
    CatalogueEntry{"MessageValidRatio", "Gültige Ratios für Studienarme eingeben!", Plain},
    CatalogueEntry{"MessageArmPatientCount",
                   "Die geplante Patientenzahl ist kleiner als die Anzahl der Studienarme!", Plain},
    CatalogueEntry{"MessageValidBlockSize", "Gültige Blockgröße eingeben!", Plain},
    CatalogueEntry{"MessageExpectedSampleSize", "Bitte erwartete Fallzahl für jedes Zentrum angeben!", Plain},
    CatalogueEntry{"MessageRatioSampleSize",
                   "Die verwendeten Ratios der Studienarme passen nicht zur angegebenen Fallzahl. Abbrechen?",
                   Question},
    CatalogueEntry{"MessageRatioSampleSize2",
                   "Die verwendeten Ratios der Studienarme passen nicht zur angegebenen Fallzahl.", Notice},
    CatalogueEntry{"MessageBlockSize",
                   "Die minimale Blockgröße muß kleiner als die maximale Blockgröße sein.", Notice},
    CatalogueEntry{"MessageBlockSizeRatio",
                   "Die minimale Blockgröße paßt nicht zur Ratio bzw. Anzahl der Studienarme. Abbrechen?",
                   Question},
    // The checks' questions and notices for equal ratios (the arm count as divisor); for the smallest
    // block size not below the largest they show MessageBlockSize.
    CatalogueEntry{"MessageArmCountSampleSize",
                   "Die verwendete Anzahl der Studienarme paßt nicht zur angegebenen Fallzahl. Abbrechen?",
                   Question},
    CatalogueEntry{"MessageArmCountBlockSize",
                   "Die verwendete Anzahl der Studienarme paßt nicht zur angegebenen Blockgröße. Abbrechen?",
                   Question},
    CatalogueEntry{"MessageBlockSizePatientCount",
                   "Die verwendete Blockgröße paßt nicht zur angegebenen Patientenzahl. ", Notice},
    CatalogueEntry{"MessageMinBlockSizeArmCount",
                   "Die minimale Blockgröße paßt nicht zur Anzahl der Studienarme. Abbrechen?", Question},
    CatalogueEntry{"MessageSampleSizeError",
                   "Die Summe der Fallzahlen für die Zentren übersteigt die Studiefallzahl. Soll die "
                   "Studienfallzahl angepaßt werden?",
                   Question},
    CatalogueEntry{"MessageSampleSizeError2",
                   "Die Summe der Fallzahlen für die Zentren ist kleiner als die Studienfallzahl.", Plain},
    CatalogueEntry{"MessageErrorFileOpen", "Fehler beim Öffnen der Datei", Plain},
    CatalogueEntry{"LabelBlock", "Block", None},
    CatalogueEntry{"MessageWindowsVersion", "Diese Windows-Version wird nicht unterstützt.", Plain},
    CatalogueEntry{"MessageSignature", "Programm ist nicht signiert oder die Signatur ist defekt.", Plain},
    CatalogueEntry{"MessageSelftest", "Selbsttest fehlgeschlagen. Kelvaron wird beendet.", Plain},
    CatalogueEntry{"MessageErrorFileSave", "Fehler beim Erstellen der Datei", Plain},
    // Limits of what a list generation and a design can hold.
    CatalogueEntry{"MessageArmCountRange", "Die Anzahl der Studienarme muß zwischen 1 und 65536 liegen.",
                   Plain},
    CatalogueEntry{"MessageCenterCountRange", "Die Anzahl der Zentren muß zwischen 1 und 65536 liegen.",
                   Plain},
    CatalogueEntry{"MessageRatioRange",
                   "Ratios der Studienarme dürfen nicht negativ sein, ihre Summe muß größer als 0 und "
                   "höchstens 2147483647 sein.",
                   Plain},
    CatalogueEntry{"MessageBlockSizeRange", "Die Blockgröße muß größer als 0 sein.", Plain},
    CatalogueEntry{"MessageMinBlockSizeRange",
                   "Die minimale Blockgröße muß mindestens so groß wie die Anzahl der Studienarme sein.",
                   Plain},
    CatalogueEntry{"MessageBlockSizeTooLarge",
                   "Blockgröße oder Ratios zu groß - die Blöcke können nicht berechnet werden.", Plain},
    CatalogueEntry{"MessageListTooLong",
                   "Eine Randomisierungsliste darf höchstens 10000000 Patienten umfassen.", Plain},
    CatalogueEntry{"MessageErrorFileContent", "Zu viele Studienarme oder Zentren in der Datei", Plain},
    CatalogueEntry{"MessageCenterBlockSize",
                   "Die geplante Fallzahl des Zentrums paßt nicht zur Blockgröße. Zentrum", Notice},
    CatalogueEntry{
        "MessageListTextTooLarge",
        "Die Randomisierungsliste würde mehr als 1 GB Text umfassen - bitte kürzere Beschreibungen "
        "verwenden!",
        Plain},
    // The stratification factors: their rules, the limits of the strata and the file's section.
    CatalogueEntry{"MessageFactorCount", "Gültige Anzahl für Faktoren eingeben (0 bis 8)!", Plain},
    CatalogueEntry{
        "MessageFactorVariable",
        "Der Variablenname muß mit einem Buchstaben beginnen und darf nur Buchstaben, Ziffern und _ "
        "enthalten. Faktor",
        Plain},
    CatalogueEntry{"MessageFactorVariableReserved",
                   "Der Variablenname ist einer Spalte der Tabellen vorbehalten (auch jeder Name, der mit "
                   "redcap_ beginnt). Faktor",
                   Plain},
    CatalogueEntry{"MessageFactorVariableTwice", "Der Variablenname kommt mehrfach vor. Faktor", Plain},
    CatalogueEntry{"MessageFactorLevelCount", "Ein Faktor muß 2 bis 26 Stufen haben. Faktor", Plain},
    CatalogueEntry{"MessageLevelCode", "Der Code einer Stufe muß eine ganze Zahl ab 0 sein. Faktor", Plain},
    CatalogueEntry{"MessageLevelCodeTwice", "Der Code einer Stufe kommt im Faktor mehrfach vor. Faktor",
                   Plain},
    CatalogueEntry{"MessagePatientsPerStratum", "Gültige Patientenzahl je Stratum eingeben!", Plain},
    CatalogueEntry{"MessageStrataCountRange",
                   "Es darf höchstens 65536 Strata geben (Zentren mal Kombinationen der Faktorstufen).",
                   Plain},
    CatalogueEntry{"MessageStrataTooLong",
                   "Alle Strata zusammen dürfen höchstens 10000000 Patienten umfassen.", Plain},
    CatalogueEntry{"MessageStrataBlocks",
                   "%1 Strata mit der kleinsten Blockgröße %2 brauchen mindestens %3 Patienten, geplant sind "
                   "%4. Viele Blöcke blieben unvollständig. Abbrechen?",
                   Question},
    CatalogueEntry{"MessageErrorStrataSection",
                   "Der Abschnitt Strata der Datei ist beschädigt, die Datei wurde nicht geladen:", Plain},
    CatalogueEntry{
        "MessageErrorCodesSection",
        "Der Abschnitt Durchfuehrung der Datei ist beschädigt, die Datei wurde nicht geladen:", Plain},
    CatalogueEntry{"LabelStratum", "Stratum", None},
    CatalogueEntry{"MessageCodesOff",
                   "Es wurde nichts geschrieben: Zentrumsliste und Entblindungsschlüssel brauchen ein Design "
                   "mit Randomisierungscodes.",
                   Plain},
    CatalogueEntry{"LabelSiteCopy", "Zentrumsliste", None},
    CatalogueEntry{"LabelSiteCopyPatient", "Patient", None},
    CatalogueEntry{"LabelSiteCopyCode", "Code", None},
    CatalogueEntry{"LabelSiteCopyArm", "Studienarm", None},
    // Why a generation gets no randomisation codes, and the site copy's texts.
    CatalogueEntry{
        "MessageCodePrefix",
        "Es wurde nichts geschrieben: Das Präfix der Randomisierungscodes muß 1 bis 12 Zeichen lang "
        "sein, nur Buchstaben A-Z, Ziffern, - und _.",
        Plain},
    CatalogueEntry{
        "MessageCodeLength",
        "Es wurde nichts geschrieben: Die Studie hat zu viele Listenplätze für Randomisierungscodes "
        "dieser Länge. Mindestlänge:",
        Plain},
    // The printed forms of the codes, and the choice of form in the print command.
    CatalogueEntry{"LabelPrintedList", "Randomisierungsliste", None},
    CatalogueEntry{"LabelUnblindingKey", "Entblindungsschlüssel", None},
    CatalogueEntry{"LabelEnvelopeCards", "Umschlagkarten", None},
    CatalogueEntry{"LabelPrintChoice", "Was soll gedruckt werden?", None},
    CatalogueEntry{"LabelSignatureDate", "Unterschrift / Datum:", None},
    CatalogueEntry{"LabelColumnInitials", "Kürzel", None},
    CatalogueEntry{
        "MessagePrintListEdited",
        "Es wurde nichts gedruckt: Die Liste wurde nach dem Generieren von Hand geändert. "
        "Zentrumsliste, Entblindungsschlüssel und Umschlagkarten zeigen die Liste, wie sie generiert "
        "wurde.",
        Plain},
    // Refusals of the REDCap table, and the labels of the generation report (never shown as messages).
    CatalogueEntry{"MessageRedcapCenterNumber",
                   "Die REDCap-Tabelle wurde nicht geschrieben: Die Zentrumsnummer muß eine ganze Zahl ab 1 "
                   "sein. Zentrum",
                   Plain},
    CatalogueEntry{
        "MessageRedcapCenterTwice",
        "Die REDCap-Tabelle wurde nicht geschrieben: Die Zentrumsnummer kommt mehrfach vor. Zentrum", Plain},
    CatalogueEntry{"MessageRedcapUnassigned",
                   "Die REDCap-Tabelle wurde nicht geschrieben: Die Liste enthält Patienten ohne Studienarm.",
                   Plain},
    // Why the window writes no report or table: they describe only the list as generated.
    CatalogueEntry{"MessageNoGeneratedList",
                   "Es wurde nichts geschrieben: Es gibt keine generierte Liste. Bitte zuerst die Liste "
                   "generieren.",
                   Plain},
    CatalogueEntry{
        "MessageListEdited",
        "Es wurde nichts geschrieben: Die Liste wurde nach dem Generieren von Hand geändert. Bericht "
        "und Tabellen beschreiben nur die Liste, wie sie generiert wurde.",
        Plain},
    CatalogueEntry{"ReportTitle", "Kelvaron-Generierungsbericht", None},
    CatalogueEntry{"ReportProgram", "Programm", None},
    CatalogueEntry{"ReportVersion", "Version", None},
    CatalogueEntry{"ReportProgramSha256", "SHA-256 des Programms", None},
    CatalogueEntry{"ReportTime", "Zeitpunkt", None},
    CatalogueEntry{"ReportUser", "Benutzer", None},
    CatalogueEntry{"ReportDesignFile", "Designdatei", None},
    CatalogueEntry{"ReportDesignFileSha256", "SHA-256 der Designdatei", None},
    CatalogueEntry{"ReportGenerator", "Zufallsgenerator", None},
    CatalogueEntry{
        "ReportGeneratorName",
        "Minimal-Standard-Generator nach Park und Miller mit Mischtabelle aus 32 Einträgen (Bays-Durham)",
        None},
    CatalogueEntry{"ReportSelftest", "Selbsttest", None},
    CatalogueEntry{"ReportPassed", "bestanden", None},
    CatalogueEntry{"ReportFailed", "nicht bestanden", None},
    CatalogueEntry{"ReportYes", "ja", None},
    CatalogueEntry{"ReportNo", "nein", None},
    CatalogueEntry{"ReportStudyTitle", "Studientitel", None},
    CatalogueEntry{"ReportPatientCount", "Patientenzahl", None},
    CatalogueEntry{"ReportArmCount", "Anzahl Studienarme", None},
    CatalogueEntry{"ReportArm", "Studienarm", None},
    CatalogueEntry{"ReportLabel", "Bezeichnung", None},
    CatalogueEntry{"ReportDescription", "Beschreibung", None},
    CatalogueEntry{"ReportRatio", "Ratio", None},
    CatalogueEntry{"ReportPerCenter", "Liste für jedes Zentrum", None},
    CatalogueEntry{"ReportCenterCount", "Anzahl Zentren", None},
    CatalogueEntry{"ReportCenter", "Zentrum", None},
    CatalogueEntry{"ReportCenterNumber", "Nummer", None},
    CatalogueEntry{"ReportCenterSize", "Fallzahl", None},
    CatalogueEntry{"ReportBlockMode", "Blockgröße", None},
    CatalogueEntry{"ReportBlockFixed", "fest", None},
    CatalogueEntry{"ReportBlockVariable", "variabel", None},
    CatalogueEntry{"ReportFixedBlockSize", "Feste Blockgröße", None},
    CatalogueEntry{"ReportMinBlockSize", "Kleinste Blockgröße", None},
    CatalogueEntry{"ReportMaxBlockSize", "Größte Blockgröße", None},
    CatalogueEntry{"ReportSeedEntered", "Seed (Eingabe)", None},
    CatalogueEntry{"ReportMarkBlocks", "Blöcke markieren", None},
    CatalogueEntry{"ReportPrintSeed", "Seed ausgeben", None},
    CatalogueEntry{"ReportQuestion", "Frage", None},
    CatalogueEntry{"ReportAnswer", "Antwort", None},
    CatalogueEntry{"ReportStudySeed", "Seed der Studie", None},
    CatalogueEntry{"ReportList", "Liste", None},
    CatalogueEntry{"ReportStudyList", "Studie", None},
    CatalogueEntry{"ReportListSeed", "Seed der Liste", None},
    CatalogueEntry{"ReportPatients", "Patienten", None},
    CatalogueEntry{"ReportPatientsInArm", "Patienten im Studienarm", None},
    CatalogueEntry{"ReportUnassigned", "Patienten ohne Studienarm", None},
    CatalogueEntry{"ReportBlocksOfSize", "Blöcke der Größe", None},
    CatalogueEntry{"ReportShortenedBlock", "Letzter Block gekürzt", None},
    CatalogueEntry{"ReportShortenedOf", "von", None},
    CatalogueEntry{"ReportDeviation", "Größte Abweichung vom Verhältnis", None},
    CatalogueEntry{"ReportPatient", "Patient", None},
    CatalogueEntry{"ReportMoreStrata", "Weitere Strata", None},
    CatalogueEntry{"ReportFactorCount", "Anzahl Faktoren", None},
    CatalogueEntry{"ReportPatientsPerStratum", "Patienten je Stratum", None},
    CatalogueEntry{"ReportFactor", "Faktor", None},
    CatalogueEntry{"ReportFactorName", "Name", None},
    CatalogueEntry{"ReportVariable", "Variable", None},
    CatalogueEntry{"ReportLevelCount", "Anzahl Stufen", None},
    CatalogueEntry{"ReportLevel", "Stufe", None},
    CatalogueEntry{"ReportCode", "Code", None},
    CatalogueEntry{"ReportStratum", "Stratum", None},
    CatalogueEntry{"ReportLevels", "Faktorstufen", None},
    CatalogueEntry{"ReportListSha256", "SHA-256 der exportierten Liste", None},
    CatalogueEntry{"ReportNotSaved", "(nicht gespeichert)", None},
    // A test list ("Testliste erzeugen"), and the report's lines on the forms of a run, the codes and a
    // test list (written only for a design with codes or a test list).
    CatalogueEntry{"LabelTestListMark", "TEST – nicht zur Randomisierung von Patienten", None},
    CatalogueEntry{"MessageTestListLikeReal",
                   "Dieses Design läßt nur eine Liste zu: Die Testliste gibt jedem Patienten denselben "
                   "Studienarm wie die Randomisierungsliste.",
                   Plain},
    CatalogueEntry{"ReportStatus", "Status", None},
    CatalogueEntry{"ReportStatusReal", "Randomisierungsliste der Studie (keine Testliste)", None},
    CatalogueEntry{"ReportTestSeed", "Seed der Testliste", None},
    CatalogueEntry{"ReportTestLikeReal",
                   "Testliste wie Randomisierungsliste (das Design läßt nur eine Liste zu)", None},
    CatalogueEntry{"ReportCodes", "Randomisierungscodes", None},
    CatalogueEntry{"ReportOpenLabel", "Offene Studie (Arme in der Zentrumsliste)", None},
    CatalogueEntry{"ReportCodePrefix", "Präfix der Codes", None},
    CatalogueEntry{"ReportCodePrefixNone", "keines", None},
    CatalogueEntry{"ReportCodePrefixCenter", "Zentrumsnummer", None},
    CatalogueEntry{"ReportCodeLength", "Zeichen je Code", None},
    CatalogueEntry{"ReportCodeAlphabet", "Zeichenvorrat der Codes", None},
    CatalogueEntry{"ReportCodeSeed", "Seed der Codes", None},
    CatalogueEntry{"ReportCodeRule", "Regel der Codes", None},
    CatalogueEntry{"ReportCodeRuleText",
                   "je Listenplatz in Listenreihenfolge jedes Zeichen mit DrawIndex(25) aus dem Generator "
                   "ab dem Seed der Codes; ein schon vergebener Code wird neu gezogen",
                   None},
    CatalogueEntry{"ReportForm", "Erzeugte Form", None},
    CatalogueEntry{"ReportFile", "Datei", None},
    CatalogueEntry{"ReportFileSha256", "SHA-256 der Datei", None},
    CatalogueEntry{"ReportFormList", "Randomisierungsliste (Export)", None},
    CatalogueEntry{"ReportFormCsv", "Liste als CSV-Tabelle", None},
    CatalogueEntry{"ReportFormRedcap", "REDCap-Tabelle", None},
    CatalogueEntry{"ReportFormUnblindingKey", "Entblindungsschlüssel", None},
    CatalogueEntry{"ReportFormSiteCopy", "Zentrumsliste (Text)", None},
    CatalogueEntry{"ReportFormSiteCopyCsv", "Zentrumsliste (CSV)", None},
    CatalogueEntry{"ReportFormRedcapBlinded", "REDCap-Tabelle für verblindete Randomisierung", None},
    // Before work is lost: the questions (asked with their own buttons) and the buttons' captions.
    CatalogueEntry{"MessageSaveDesignChanges", "Änderungen am Studiendesign speichern?", None},
    CatalogueEntry{"MessageEditedListLost",
                   "Die Liste wurde nach dem Generieren von Hand geändert; diese Änderungen gehen verloren.",
                   None},
    CatalogueEntry{
        "MessageReplaceEditedList",
        "Die Liste wurde nach dem Generieren von Hand geändert. Soll sie durch eine neu generierte "
        "Liste ersetzt werden?",
        None},
    CatalogueEntry{"ButtonSave", "Speichern", None},
    CatalogueEntry{"ButtonDontSave", "Nicht speichern", None},
    CatalogueEntry{"ButtonDiscard", "Verwerfen", None},
    CatalogueEntry{"ButtonReplace", "Ersetzen", None},
    CatalogueEntry{"ButtonCancel", "Abbrechen", None},
    CatalogueEntry{"TitleUntitled", "Unbenannt", None},
    CatalogueEntry{"MessageEmptyList", "Die Liste ist leer. Bitte zuerst die Liste generieren.", Plain},
    CatalogueEntry{"MessageNoManual", "Das Handbuch wurde nicht gefunden:", Plain},
    // The file dialogs' own texts.
    CatalogueEntry{"ExportDialogTitle", "Liste exportieren", None},
    CatalogueEntry{"AllFilesFilter", "Alle Dateien (*.*)", None},
    // Beside the progress bar of a long command.
    CatalogueEntry{"ProgressExport", "Die Liste wird exportiert …", None},
    CatalogueEntry{"ProgressReport", "Der Bericht wird erstellt …", None},
    // The report as a document: its table, the predictability and the charts of every list.
    CatalogueEntry{"ReportPdfItem", "Angabe", None},
    CatalogueEntry{"ReportPdfValue", "Wert", None},
    CatalogueEntry{"ReportPdfPredictability", "Vorhersagbarkeit (Anteil richtig geratener Arme)", None},
    CatalogueEntry{"ReportPdfRandomShare", "Bei rein zufälliger Zuteilung (1 / Anzahl Arme)", None},
    CatalogueEntry{"ReportPdfExact", "exakt", None},
    CatalogueEntry{"ReportPdfSimulated", "simuliert, Seed", None},
    CatalogueEntry{"ReportPdfGuesses", "geratene Patienten", None},
    CatalogueEntry{"ReportPdfNotAvailable", "nicht bestimmbar", None},
    CatalogueEntry{"ReportPdfChartLists", "Listen mit Diagrammen", None},
    CatalogueEntry{
        "ReportPdfDeviationChart",
        "Laufende Abweichung vom Verhältnis: Anzahl im Arm nach Patient k - k × Ratio / Summe der Ratios",
        None},
    CatalogueEntry{"ReportPdfBlockEnds", "Blockende", None},
    CatalogueEntry{"ReportPdfBlockEndsNotMarked", "Blockenden nicht markiert (mehr als 200 Blöcke)", None},
    CatalogueEntry{"ReportPdfArmsCharted", "Arme im Diagramm", None},
    CatalogueEntry{"ReportPdfBlockChart", "Verwendete Blockgrößen und Anzahl der Blöcke", None},
    CatalogueEntry{"ReportPdfBlockSize", "Blockgröße", None},
    CatalogueEntry{"ReportPdfNoPatients", "Keine Patienten", None},
    // The export dialog's filters of the forms with randomisation codes; the dialog adds the pattern.
    CatalogueEntry{"ExportSiteCopyFilter", "Zentrumsliste", None},
    CatalogueEntry{"ExportSiteCopyCsvFilter", "Zentrumsliste CSV", None},
    CatalogueEntry{"ExportUnblindingKeyFilter", "Entblindungsschlüssel", None},
    CatalogueEntry{"ExportRedcapBlindedFilter", "REDCap, verblindet", None},
    // The report dialog's second filter, the report as a PDF document; the dialog adds the pattern.
    CatalogueEntry{"ReportPdfFilter", "Bericht als PDF", None},
    // "Planung prüfen" on the blocks page: the title of its result, and why a design has none.
    CatalogueEntry{"PlanCheckTitle", "Planung prüfen", None},
    CatalogueEntry{
        "MessagePlanCheckImpossible",
        "Dieses Design kann mit der geplanten Patientenzahl nicht simuliert werden (keine Liste mit "
        "geplanten Patienten, oder die Listen sind zu lang).",
        Plain},
    // The words of its text, in the order of its lines.
    CatalogueEntry{"PlanCheckSeed", "Seed", None},
    CatalogueEntry{"PlanCheckRuns", "Durchläufe", None},
    CatalogueEntry{"PlanCheckOf", "von", None},
    CatalogueEntry{"PlanCheckRunsReduced", "verlangten: weniger halten die Prüfung kurz", None},
    CatalogueEntry{"PlanCheckPatients", "Patienten", None},
    CatalogueEntry{"PlanCheckSpreadOver", "verteilt auf", None},
    CatalogueEntry{"PlanCheckOneList", "Liste", None},
    CatalogueEntry{"PlanCheckLists", "Listen im Verhältnis ihrer geplanten Längen", None},
    CatalogueEntry{"PlanCheckImbalance",
                   "Ungleichgewicht: die größte |Anzahl - Patienten × Ratio / Summe der Ratios| über die "
                   "Arme, in Patienten",
                   None},
    CatalogueEntry{"PlanCheckColumnList", "Liste", None},
    CatalogueEntry{"PlanCheckColumnCenter", "Zentrum", None},
    CatalogueEntry{"PlanCheckColumnPlanned", "geplant", None},
    CatalogueEntry{"PlanCheckColumnMedian", "Median", None},
    CatalogueEntry{"PlanCheckColumnP95", "P95", None},
    CatalogueEntry{"PlanCheckColumnMaximum", "Maximum", None},
    CatalogueEntry{"PlanCheckAllLists", "alle", None},
    CatalogueEntry{"PlanCheckOverrun",
                   "Durchläufe, in denen eine Liste mehr Patienten als geplant erhielt (mit weiteren Blöcken "
                   "fortgesetzt)",
                   None},
    CatalogueEntry{"PlanCheckFailedPlans",
                   "Listen, deren Blockplan nicht erstellt werden konnte (ihre Patienten ausgelassen)", None},
    CatalogueEntry{"PlanCheckPredictability", "Vorhersagbarkeit", None},
    CatalogueEntry{"PlanCheckNotAvailable",
                   "nicht bestimmbar (keine Liste dieses Designs kann geplant werden)", None},
    CatalogueEntry{"PlanCheckExact", "exakt", None},
    CatalogueEntry{"PlanCheckSimulatedSeed", "simuliert (Seed", None},
    CatalogueEntry{"PlanCheckGuesses", "geratene Patienten)", None},
    CatalogueEntry{"PlanCheckRandomShare", "rein zufällige Zuteilung", None},
};

// Finds the display kind of a key for show. A key that is not in the table is treated as Plain, so
// it is shown as a note, never as a box.
MessageDisplay displayOf(std::string_view key) {
    // Scans the table in order and stops at the first entry whose key matches exactly, so a key
    // that differs only in case is not found.
    const auto* entry =
        std::find_if(kEntries.begin(), kEntries.end(), [&](const CatalogueEntry& e) { return e.key == key; });
    // find_if returns end() when nothing matched, so the Plain fallback also keeps that iterator
    // from being dereferenced.
    return entry == kEntries.end() ? Plain : entry->display;
}

} // namespace

// Exposes the table itself rather than a copy. The span stays valid for the whole run because
// kEntries is a namespace-scope constexpr array with static storage.
std::span<const CatalogueEntry> catalogueEntries() {
    return kEntries;
}

// Builds the language form from the catalogue: one group box, then one label per entry in table
// order, so entry i becomes component i + 1. Each label is named after its key and captioned with
// the entry's text converted by cp1252FromUtf8. Every hint is empty. A new form is built on each
// call, so a caller can change it without affecting later calls.
FormTable makeFormLang() {
    // The form starts with no components; the group box and the labels are added below.
    FormTable form{"FormLang", "Language", {}};
    // The group box goes in before any label and has the caption Messages.
    form.components.push_back(
        {.name = "GroupBoxMessages", .className = "TGroupBox", .caption = "Messages", .hint = std::string()});
    // Every entry becomes a label, the None ones included. The form therefore carries every key of
    // the catalogue, not only the messages.
    for (const auto& entry : kEntries) {
        // The key is copied into the component's own name string, and the caption is the converted
        // text, not the UTF-8 original.
        form.components.push_back({.name = std::string(entry.key),
                                   .className = "TLabel",
                                   .caption = cp1252FromUtf8(entry.germanUtf8),
                                   .hint = std::string()});
    }
    return form;
}

// Shows one message: the key's text, then an optional suffix, through the prompter call chosen by
// the key's display kind.
void Messages::show(std::string_view key, std::string_view suffix) const {
    // The suffix and the choice of prompter call below depend only on the key and the suffix, not
    // on what text() returns.
    std::string message = text(key);
    // The suffix follows a single space and is added only when it is non-empty, so an empty suffix
    // leaves no trailing space. With the German texts, show("MessageCenterBlockSize", "7") ends in
    // "Zentrum 7", and show("MessageValidNumber", "100") ends in "von 1 bis 100". The %1 to %4
    // placeholders of MessageStrataBlocks are not filled here.
    if (!suffix.empty())
        message.append(" ").append(suffix);
    // Only Notice goes to box; Plain, Question, None and unknown keys go to note. For example,
    // MessageBlockSize (Notice) opens a box, while MessageRatioSampleSize (Question) is shown as a
    // note here. Show returns no answer; ask is the call that returns one.
    if (displayOf(key) == Notice)
        prompter_.box(message);
    else
        prompter_.note(message);
}

// Poses the key's text as a question and returns the prompter's answer. It takes no suffix and
// does not read the display kind, so any key can be asked, including one not marked Question.
bool Messages::ask(std::string_view key) const {
    return prompter_.question(text(key));
}

} // namespace kelvaron
