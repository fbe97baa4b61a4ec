/*
 * Builds the component tables for three forms as FormTable values: a tabbed main form, a print
 * form and a self-test form. Each table holds a form name, a caption and an ordered list of
 * FormComponent entries. Small factory helpers in the anonymous namespace copy names and class
 * names unchanged and pass captions and memo lines through text(). The helpers differ in which
 * text fields they set: captioned sets caption and hint, hinted assigns only hint, and nonVisual
 * sets neither. makeFormKelvaron appends page after page, so the list order follows the call
 * order, with each tab sheet entry followed by its controls.
 */
#include "core/i18n/Forms.h"

#include "core/text/CodePage.h"

#include <initializer_list>
#include <string_view>

namespace kelvaron {
namespace {

// The published text properties follow the toolkit: every control publishes Hint; labels, buttons,
// check boxes, radio buttons, tab sheets and panels also publish Caption; edits, memos, rich edits,
// grids, images, page controls and progress bars publish no Caption; timers and dialogs publish neither.

std::string text(std::string_view utf8) {
    // Every UTF-8 caption, hint and memo literal in this file reaches cp1252FromUtf8 through this
    // one call site. Component and class names never pass through it.
    return cp1252FromUtf8(utf8);
}

// Used for controls that publish both Caption and Hint. hintUtf8 defaults to an empty view, so
// label("LabelArm", "Arm") yields caption text("Arm") and hint text("").
FormComponent captioned(std::string_view name, std::string_view className, std::string_view captionUtf8,
                        std::string_view hintUtf8 = {}) {
    // Designated initializers must follow FormComponent's declaration order, so these four fields
    // have to stay in the order name, className, caption, hint. Fields not named, such as lines,
    // keep their defaults.
    return {.name = std::string(name),
            .className = std::string(className),
            .caption = text(captionUtf8),
            .hint = text(hintUtf8)};
}

// label, bitBtn, checkBox and tabSheet only fix the class name. Each forwards to captioned without
// a hint, so the control gets an empty hint.
FormComponent label(std::string_view name, std::string_view captionUtf8) {
    return captioned(name, "TLabel", captionUtf8);
}

FormComponent bitBtn(std::string_view name, std::string_view captionUtf8) {
    return captioned(name, "TBitBtn", captionUtf8);
}

FormComponent checkBox(std::string_view name, std::string_view captionUtf8) {
    return captioned(name, "TCheckBox", captionUtf8);
}

FormComponent tabSheet(std::string_view name, std::string_view captionUtf8) {
    return captioned(name, "TTabSheet", captionUtf8);
}

// A control without a Caption property.
FormComponent hinted(std::string_view name, std::string_view className) {
    // Unlike captioned, caption is left at FormComponent's default rather than set. Unlike
    // nonVisual, hint is assigned, here directly as an empty std::string without going through
    // text().
    return {.name = std::string(name), .className = std::string(className), .hint = std::string()};
}

// Edits publish Hint only, following the toolkit note above, so they carry no caption text.
FormComponent edit(std::string_view name) {
    return hinted(name, "TEdit");
}

// A non-visual component: no text property at all.
FormComponent nonVisual(std::string_view name, std::string_view className) {
    // Both caption and hint keep FormComponent's defaults. Only timers and dialogs are built this
    // way.
    return {.name = std::string(name), .className = std::string(className)};
}

FormComponent memo(std::string_view name, std::initializer_list<std::string_view> linesUtf8) {
    // Starting from hinted gives a memo an empty hint and no caption; its text goes into lines
    // instead.
    FormComponent component = hinted(name, "TMemo");
    // Lines are converted one by one and appended in the order given, with trailing spaces kept.
    // An empty list, as FormDruck's Memo1 passes, leaves lines empty. An empty string, as at the
    // end of Memo2, adds a blank line.
    for (const auto line : linesUtf8)
        component.lines.push_back(text(line));
    return component;
}

// Each add...Page function appends to the end of form.components, first the TTabSheet entry and
// then that page's controls. Nothing is cleared, so calling one twice duplicates its page, and
// calling them in another order reorders the whole list.
void addDesignPage(FormTable& form) {
    // A & in a caption stays in the stored text; the toolkit treats the character after it as the
    // accelerator key. ImageLogo1 at the end of this page is built with hinted, as images publish
    // no Caption.
    form.components.insert(form.components.end(),
                           {
                               tabSheet("TabSheetDesign", "Studiendesign"),
                               label("LabelStudName", "Bezeichnung der Studie"),
                               edit("EditStudName"),
                               label("LabelSampleSizePlanned", "Geplante Patientenzahl"),
                               edit("EditAnz"),
                               label("LabelArmCount", "Anzahl der Studienarme"),
                               edit("EditArme"),
                               checkBox("CheckBoxZentren", "&Randomisierungsliste für jedes Zentrum"),
                               label("LabelCenterCount", "Anzahl der Zentren"),
                               edit("EditZentren"),
                               checkBox("CheckBoxStrata", "Weitere &Strata (Prognosefaktoren)"),
                               label("LabelFactorCount", "Anzahl der Faktoren"),
                               edit("EditFaktoren"),
                               hinted("ImageLogo1", "TImage"),
                           });
}

// The grid pages for arms, centers and strata each pair a TStringGrid with labels and edits. The
// grids go through hinted and so get only an empty hint.
void addArmsPage(FormTable& form) {
    form.components.insert(form.components.end(), {
                                                      tabSheet("TabSheetArme", "Studienarme"),
                                                      hinted("StringGridArme", "TStringGrid"),
                                                      label("LabelArm", "Arm"),
                                                      edit("EditCArm"),
                                                      label("LabelArmDescr", "Beschreibung"),
                                                      edit("EditCBeschr"),
                                                      label("LabelRatio", "Ratio"),
                                                      edit("EditCRatio"),
                                                  });
}

void addCentersPage(FormTable& form) {
    form.components.insert(form.components.end(), {
                                                      tabSheet("TabSheetZentren", "Studienzentren"),
                                                      hinted("StringGridZentren", "TStringGrid"),
                                                      label("LabelCenterSum", "Summe"),
                                                      edit("EditSumme"),
                                                      label("LabelCenter", "Zentrum"),
                                                      edit("EditAZentrum"),
                                                      label("LabelCenterId", "Nummer"),
                                                      edit("EditANummer"),
                                                      label("LabelCenterDescr", "Beschreibung"),
                                                      edit("EditABeschr"),
                                                      label("LabelSampleSize", "Geplante Fallzahl"),
                                                      edit("EditAFallzahl"),
                                                  });
}

// The factors the lists are stratified by, and the levels of the selected factor.
void addStrataPage(FormTable& form) {
    // This page has two grids, factors first and levels second, each followed by its own labels
    // and edits. LabelStratumFallzahlHint is an ordinary label: its text goes into caption, not
    // into hint.
    form.components.insert(form.components.end(), {
                                                      tabSheet("TabSheetStrata", "Strata"),
                                                      hinted("StringGridFaktoren", "TStringGrid"),
                                                      label("LabelFactor", "Faktor"),
                                                      edit("EditFFaktor"),
                                                      label("LabelFactorName", "Name"),
                                                      edit("EditFName"),
                                                      label("LabelFactorVariable", "Variablenname"),
                                                      edit("EditFVariable"),
                                                      label("LabelFactorLevels", "Stufen"),
                                                      edit("EditFStufen"),
                                                      hinted("StringGridStufen", "TStringGrid"),
                                                      label("LabelLevel", "Stufe"),
                                                      edit("EditSStufe"),
                                                      label("LabelLevelCode", "Code"),
                                                      edit("EditSCode"),
                                                      label("LabelLevelLabel", "Bezeichnung"),
                                                      edit("EditSBezeichnung"),
                                                      label("LabelStratumFallzahl", "Patienten je Stratum"),
                                                      edit("EditStratumFallzahl"),
                                                      label("LabelStratumFallzahlHint",
                                                            "leer: Fallzahl des Zentrums bzw. der Studie"),
                                                  });
}

void addBlocksPage(FormTable& form) {
    // RadioButton2 is the only entry in this file given a non-empty hint, passed as captioned's
    // fourth argument. Memo2's list ends with an empty string, so its lines end with a blank one.
    form.components.insert(
        form.components.end(),
        {
            tabSheet("TabSheetBlock", "Blöcke"),
            label("LabelBlockSize", "Blockgröße"),
            captioned("RadioButton1", "TRadioButton", "fest"),
            edit("EditFix"),
            captioned("RadioButton2", "TRadioButton", "variabel",
                      "Größe der Blöcke wird per Zufallsgenerator vorgegeben"),
            edit("EditVon"),
            label("LabelTo", "bis"),
            edit("EditBis"),
            bitBtn("BitBtnPlanCheck", "Planung prüfen …"),
            memo("Memo2",
                 {
                     "Über die Blockgröße kann angegeben werden, nach welcher Patientenzahl das ",
                     "Verhältnis der Studienarme ausgeglichen sein soll.",
                     "Bedingungen:",
                     "   1) die Fallzahl der Studie muß durch die Blockgröße teilbar sein",
                     "   2) - die Blockgröße muß durch die Anzahl der Studienarme teilbar sein (bei Gleich-",
                     "         verteilung der Studienarme - Ratio jeweils gleich 1)",
                     "       bzw.  ",
                     "       - die Blockgröße muß durch die Summe der Ratios teilbar sein (bei ungleicher",
                     "         Verteilung der Studienarme - bei min. einem Arm Ratio größer als 1)",
                     "",
                 }),
        });
}

void addRandomGeneratorPage(FormTable& form) {
    // ButtonZZ is a TButton built by calling captioned directly, since no helper exists for that
    // class. SpinEditCodeLength goes through hinted, so its range appears only as the neighbouring
    // label's text; nothing here enforces it.
    form.components.insert(
        form.components.end(),
        {
            tabSheet("TabSheetZufall", "Zufallsgenerator"),
            label("LabelStartValue", "Startwert für Zufallsgenrator (Seed)"),
            edit("EditZZ"),
            captioned("ButtonZZ", "TButton", "erzeugen"),
            label("LabelMinMaxSeed", "1 - MAXLONG"),
            // Randomisation codes, drawn from the seed after the lists (docs/codes.md).
            checkBox("CheckBoxCodes", "Randomisierungs&codes (Zentrumsliste, Entblindungsschlüssel)"),
            captioned("RadioButtonPrefixNone", "TRadioButton", "ohne Präfix"),
            captioned("RadioButtonPrefixText", "TRadioButton", "Präfix:"),
            edit("EditCodePrefix"),
            captioned("RadioButtonPrefixCenter", "TRadioButton", "Zentrumsnummer als Präfix"),
            label("LabelCodeLength", "Zeichen je Code (4 bis 12)"),
            hinted("SpinEditCodeLength", "TSpinEdit"),
            checkBox("CheckBoxOpenLabel", "&Offene Studie: die Zentrumsliste zeigt die Studienarme"),
            memo("Memo1",
                 {
                     "Mit vorgegebenem Startwert können Randomisierungslisten reproduziert ",
                     "werden. Dieser Werte darf erst nach Abschluß der Randomisierungsphase ",
                     "bzw. nach Aufhebung der Verblindung bekanntgegeben werden, da mit ",
                     "diesem Programm daraus die gleiche Folge Zufallszahlen generiert werden ",
                     "kann. Mit dem Button 'erzeugen' wird unter Verwendung der Systemzeit ",
                     "eine Pseudozufallszahl als Startwert vorgeschlagen.",
                     "Zur Erzeugung der Zufallszahlen wird der Algorithmus von Park und Miller ",
                     "mit Bays-Durham-Korrektur verwendet.",
                 }),
        });
}

void addListPage(FormTable& form) {
    // The output buttons use bitBtn, so each gets its caption, with its & marker, and an empty
    // hint. RichEditList publishes Hint only and carries no text.
    form.components.insert(form.components.end(), {
                                                      tabSheet("TabSheetListe", "Liste ausgeben"),
                                                      bitBtn("BitBtnStart", "&Generieren"),
                                                      bitBtn("BitBtnTestList", "&Testliste erzeugen"),
                                                      checkBox("CheckBoxBlocks", "Blöcke markieren"),
                                                      checkBox("CheckBoxSeed", "Seed ausgeben"),
                                                      hinted("RichEditList", "TRichEdit"),
                                                      bitBtn("BitBtnExport", "&Export"),
                                                      bitBtn("BitBtnReport", "&Bericht"),
                                                      bitBtn("BitBtnPrint", "&Drucken"),
                                                      bitBtn("BitBtnClipboard", "&Kopieren"),
                                                  });
}

void addInfoPage(FormTable& form) {
    // ImageLogo and ImageLogo2 join ImageLogo1 from the design page as hinted TImage entries. The
    // label texts, including the web address, are stored as captions like any other label.
    form.components.insert(form.components.end(),
                           {
                               tabSheet("TabSheetInfo", "Info"),
                               hinted("ImageLogo", "TImage"),
                               hinted("ImageLogo2", "TImage"),
                               label("LabelCompany1", "Morvex Software"),
                               label("LabelCompany2", "Randomisierungslisten für klinische Studien"),
                               label("LabelWWW", "https://kelvaron.example"),
                               label("LabelManual", "Handbuch (F1)"),
                               bitBtn("BitBtnSelftest", "Selbsttest"),
                               bitBtn("BitBtnValidate", "Validierung ausführen"),
                           });
}

} // namespace

// Builds the main form in a fixed sequence. The page control comes first, then each page's sheet
// and controls in the order of the calls below. The buttons outside the pages and the non-visual
// components come last.
FormTable makeFormKelvaron() {
    // FormTable is aggregate-initialized by position as name, caption, components. Only the
    // caption goes through text(), and components starts empty and is filled by the appends that
    // follow.
    FormTable form{"FormKelvaron", text("Morvex Kelvaron Version 1.5"), {}};
    // PageControl1 is pushed before any page, so it precedes every tab sheet in the list.
    form.components.push_back(hinted("PageControl1", "TPageControl"));
    addDesignPage(form);
    addArmsPage(form);
    addCentersPage(form);
    addStrataPage(form);
    addBlocksPage(form);
    addRandomGeneratorPage(form);
    addListPage(form);
    addInfoPage(form);
    // These entries follow all eight pages in the list. The two TSaveDialog components share a
    // class and differ only by name.
    form.components.insert(form.components.end(), {
                                                      bitBtn("BitBtnBack", "&zurück"),
                                                      bitBtn("BitBtnNext", "&weiter"),
                                                      bitBtn("BitBtnLoad", "Studiendesign öffnen"),
                                                      bitBtn("BitBtnSave", "Studiendesign speichern"),
                                                      bitBtn("BitBtnClose", "Schließen"),
                                                      nonVisual("TimerStart", "TTimer"),
                                                      nonVisual("SaveDialogDesign", "TSaveDialog"),
                                                      nonVisual("OpenDialogDesign", "TOpenDialog"),
                                                      nonVisual("SaveDialogExport", "TSaveDialog"),
                                                  });
    // Returned by value, so each call builds and hands back a new table.
    return form;
}

// Builds the print form in one aggregate expression, with components in the order written. Memo1
// is created with an empty line list. The seven labels hold the printed column titles as captions.
FormTable makeFormDruck() {
    return {"FormDruck",
            text("Druck"),
            {
                captioned("Button2", "TButton", "Drucken"),
                memo("Memo1", {}),
                nonVisual("PrintDialog1", "TPrintDialog"),
                // The titles of the printed list's columns.
                label("LabelColumnId", "ID"),
                label("LabelColumnArm", "Arm"),
                label("LabelColumnArmName", "Studienarm"),
                label("LabelColumnCenter", "Zentrum"),
                label("LabelColumnPatient", "Patient"),
                label("LabelColumnBirthDate", "Geb.-Dat."),
                label("LabelColumnDate", "Datum"),
            }};
}

// PanelSelftest goes through captioned with an empty caption, so unlike the hinted progress bar it
// does carry a caption, converted from the empty string. EditZZ and TimerStart also appear in the
// main form but live in a separate table, so they do not clash within one list.
FormTable makeFormSelftest() {
    return {"FormSelftest",
            text("Selbsttest"),
            {
                bitBtn("BitBtnClose", "Abbrechen"),
                captioned("PanelSelftest", "TPanel", ""),
                label("Label1", "Zufallszahlen"),
                label("Label2", "Prüfsumme"),
                label("Label3", "Ergebnis"),
                edit("EditZZ"),
                edit("EditSum"),
                edit("EditResult"),
                hinted("ProgressBarZZ", "TProgressBar"),
                nonVisual("TimerStart", "TTimer"),
            }};
}

} // namespace kelvaron
