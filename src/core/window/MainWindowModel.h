// The main window's state and every rule behind its pages, commands and navigation. The Qt window is a
// view of this model: it forwards user events to the handlers below and shows the state they leave.
// All texts are Windows-1252.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/audit/ReportCircumstances.h"
#include "core/codes/CodeForms.h"
#include "core/design/Page.h"
#include "core/design/Strata.h"
#include "core/design/StudyDesign.h"
#include "core/document/ListText.h"
#include "core/document/TextFingerprint.h"
#include "core/generation/GenerateList.h"
#include "core/i18n/FormLang.h"
#include "core/platform/PrinterDevice.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kelvaron {

class Clock;
struct GenerationFileRequest;
struct ExportChoice;
class FileChooser;
class Progress;
class Prompter;
class TRandomGenerator;
struct FormTable;

struct PageState {
    bool tabVisible = true;
    bool enabled = true;
    bool operator==(const PageState&) const = default;
};

// Which edit fields are usable (enabled, white) or not (disabled, grey).
struct FieldUsability {
    bool editZentren = false;
    bool editFix = true;
    bool editVon = false;
    bool editBis = false;
    bool editFaktoren = false;
    bool operator==(const FieldUsability&) const = default;
};

enum class FocusTarget {
    None,
    EditAnz,
    EditCBeschr,
    EditABeschr,
    EditFName,
    EditFVariable,
    EditFStufen,
    EditSCode,
    EditSBezeichnung,
    EditStratumFallzahl,
};

// The commands that throw work away: closing the window and opening another design lose the design's
// unsaved changes and a list edited by hand; generating replaces the list.
enum class LosingWork { Close, OpenDesign, Generate };

// The edit fields below a grid, showing the selected row.
struct ArmFields {
    std::string editCArm, editCBeschr, editCRatio;
    bool operator==(const ArmFields&) const = default;
};
struct CenterFields {
    std::string editAZentrum, editANummer, editABeschr, editAFallzahl;
    bool operator==(const CenterFields&) const = default;
};
struct FactorFields {
    std::string editFFaktor, editFName, editFVariable, editFStufen;
    bool operator==(const FactorFields&) const = default;
};
struct LevelFields {
    std::string editSStufe, editSCode, editSBezeichnung;
    bool operator==(const LevelFields&) const = default;
};

// The texts the window derives from the translated tables once the interface language is in force.
struct DerivedTexts {
    std::string blockSeparatorLine;    // "------- " + FormLang's LabelBlock + " ------"
    std::string centerLinePrefix;      // FormKelvaron's LabelCenter
    std::string stratumLinePrefix;     // FormLang's LabelStratum
    std::string seedRangeLabel;        // "1 ... 2147483647", the caption of LabelMinMaxSeed
    std::string saveDesignDialogTitle; // the caption of BitBtnSave without its access key
    std::string openDesignDialogTitle; // the caption of BitBtnLoad without its access key
    std::string saveReportDialogTitle; // the caption of BitBtnReport without its access key
    bool operator==(const DerivedTexts&) const = default;
};

class MainWindowModel {
public:
    // `formKelvaron` gives the captions the grids and labels are built from, `formLang` the messages;
    // both are read when a rule runs, so a translation applied at start-up reaches every later text.
    MainWindowModel(Prompter& prompter, Clock& clock, TRandomGenerator& generator,
                    const FormTable& formKelvaron, const FormTable& formLang);

    // What the user edits directly: the design's fields and the list options. `listText` is the text
    // "Generieren" wrote; the window moves it into its list view, which owns it from then on.
    TStudyDesign design;
    ListOptions options;
    ListText listText;

    // Derives the texts that follow from the translated tables; run once the language file is applied,
    // before the first page is shown. Every front end calls it; nothing else derives these texts.
    void applyTranslation();
    [[nodiscard]] const DerivedTexts& derivedTexts() const { return derived_; }
    [[nodiscard]] const std::string& blockSeparatorLine() const { return derived_.blockSeparatorLine; }
    [[nodiscard]] const std::string& centerLinePrefix() const { return derived_.centerLinePrefix; }
    [[nodiscard]] const std::string& stratumLinePrefix() const { return derived_.stratumLinePrefix; }

    [[nodiscard]] const WorkingValues& working() const { return working_; }
    [[nodiscard]] const FieldUsability& usable() const { return usable_; }
    [[nodiscard]] const std::array<std::string, 3>& armsHeader() const { return armsHeader_; }
    [[nodiscard]] const std::array<std::string, 4>& centersHeader() const { return centersHeader_; }
    [[nodiscard]] const std::array<std::string, 4>& factorsHeader() const { return factorsHeader_; }
    [[nodiscard]] const std::array<std::string, 3>& levelsHeader() const { return levelsHeader_; }
    // Row 0 of the arms grid's description column.
    [[nodiscard]] const std::string& armDescriptionHeading() const { return armsHeader_[1]; }
    // The current rows of the grids, counted from 1; 0 = none selected.
    [[nodiscard]] std::int32_t armsRow() const { return armsRow_; }
    [[nodiscard]] std::int32_t centersRow() const { return centersRow_; }
    [[nodiscard]] std::int32_t factorsRow() const { return factorsRow_; }
    // The row of the levels grid, which shows the levels of the factor in factorsRow().
    [[nodiscard]] std::int32_t levelsRow() const { return levelsRow_; }
    [[nodiscard]] const ArmFields& armFields() const { return armFields_; }
    [[nodiscard]] const CenterFields& centerFields() const { return centerFields_; }
    [[nodiscard]] const FactorFields& factorFields() const { return factorFields_; }
    [[nodiscard]] const LevelFields& levelFields() const { return levelFields_; }
    // The first column of the factors and levels grids: "Faktor 2", "Stufe 3" (positions from 1).
    [[nodiscard]] std::string factorLabel(std::int32_t factor) const;
    [[nodiscard]] std::string levelLabel(std::int32_t level) const;
    [[nodiscard]] const std::string& editSumme() const { return editSumme_; }
    [[nodiscard]] FocusTarget focus() const { return focus_; }
    // The field that should take the focus now; the request is used up.
    [[nodiscard]] FocusTarget takeFocus() { return std::exchange(focus_, FocusTarget::None); }
    // Whether the list view must be emptied because another design was opened; the request is used up.
    [[nodiscard]] bool takeListViewClearing() { return std::exchange(clearListView_, false); }

    [[nodiscard]] Page activePage() const { return active_; }
    [[nodiscard]] const PageState& page(Page page) const { return pages_[index(page)]; }
    // Initial state of the first display: design page active, centers and strata pages hidden.
    void showFirstPage();

    // Navigation by the user: Back, Next, or a chosen tab. Each runs the leave check of the current
    // page, then activates the new page and runs the page-change rules.
    void BitBtnNextClick();
    void BitBtnBackClick();
    void choosePage(Page target);
    // The focus leaves the current page for a command outside the pages (Load, Save, Close).
    void leaveCurrentPage();
    void PageControl1Change();

    // Design page. Returns false when the user is sent back to the design page.
    [[nodiscard]] bool TabSheetDesignExit();
    void TabSheetDesignShow() { focus_ = FocusTarget::EditAnz; }
    // The user sets "Listen pro Zentrum": the box's click rule follows.
    void setPerCenterLists(bool perCenter);
    void CheckBoxZentrenClick();
    void CheckBoxZentrenKeyDown();
    // The user sets "Weitere Strata": the strata page and the factor count follow it, as the centers
    // page and the center count follow "Randomisierungsliste für jedes Zentrum".
    void setMoreStrata(bool moreStrata);
    void CheckBoxStrataClick();

    // Arms page.
    // The grid's current row moved (by keys or a click) without a handler of its own.
    void selectArmRow(std::int32_t row) { armsRow_ = row; }
    void StringGridArmeClick(std::int32_t row);
    void StringGridArmeExit() { fillArmFields(); }
    void EditCBeschrChange(std::string_view text);
    void EditCRatioChange(std::string_view text);

    // Centers page.
    void selectCenterRow(std::int32_t row) { centersRow_ = row; }
    void TabSheetZentrenEnter() { fillCenterFields(); }
    void StringGridZentrenClick(std::int32_t row);
    void StringGridZentrenExit() { fillCenterFields(); }
    void EditANummerChange(std::string_view text);
    void EditABeschrChange(std::string_view text);
    void EditAFallzahlChange(std::string_view text);
    // The sum of the planned sizes in EditSumme, brought up to date whenever the centers grid is drawn.
    void updateCenterSum();
    void StringGridZentrenDrawCell() { updateCenterSum(); }
    // Compares the centers' sum with the patient count (the check of leaving the centers page).
    void TabSheetZentrenExit();

    // Strata page: the factors grid with the selected factor's fields, the levels grid of that factor with
    // the selected level's fields, and "Patienten je Stratum". Typing a level count brings the levels grid
    // to it at once (a count that is no number from 0 to 26 leaves the grid as it is).
    // The factors grid's current row moved: the levels grid and the fields show that factor.
    void selectFactorRow(std::int32_t row);
    void TabSheetStrataEnter() { fillStrataFields(); }
    void StringGridFaktorenClick(std::int32_t row);
    void StringGridFaktorenExit() { fillStrataFields(); }
    void EditFNameChange(std::string_view text);
    void EditFVariableChange(std::string_view text);
    void EditFStufenChange(std::string_view text);
    void selectLevelRow(std::int32_t row) { levelsRow_ = row; }
    void StringGridStufenClick(std::int32_t row);
    void StringGridStufenExit() { fillLevelFields(); }
    void EditSCodeChange(std::string_view text);
    void EditSBezeichnungChange(std::string_view text);
    // The check of leaving the strata page: with "Weitere Strata" on, every factor, its levels and
    // "Patienten je Stratum" must pass the strata rules. The first fault is named, its factor and level
    // are selected and the focus goes to the field that corrects it; false then (the page stays).
    [[nodiscard]] bool TabSheetStrataExit();

    // Blocks page: the user chooses fixed or variable blocks, and the block-mode rule runs when a radio
    // button is released.
    void setBlockMode(BlockMode mode);
    void RadioButton1MouseUp();
    void RadioButton1KeyUp() { RadioButton1MouseUp(); }

    // Random generator page: propose a seed into EditZZ.
    void ButtonZZClick();

    // List page: check the design and generate the list into listText.
    GenerationOutcome BitBtnStartClick();
    // "Testliste erzeugen": the same for the design's test list, from a seed of its own; its title and every
    // form of it carry the test list's mark (docs/test-list.md). The list options keep asking for the real
    // list.
    GenerationOutcome BitBtnTestListClick();
    // Whether the list view holds a test list: the last list generated was one, no design was opened since,
    // and the view, however edited, is not empty.
    [[nodiscard]] bool showsTestList() const {
        return generatedText_ && generatedText_->testList && !listViewEmpty_;
    }
    // After the user edited the list view: an emptied view shows no test list, until an undo fills it.
    void listViewEdited(bool empty) { listViewEmpty_ = empty; }
    // The test list's mark, "TEST – nicht zur Randomisierung von Patienten".
    [[nodiscard]] std::string testListMark() const;
    // The same command with the list text written to `output` as it is generated, and listText left empty:
    // how a list goes straight into its export file. The record of the generation is kept only when the
    // output records the lists.
    GenerationOutcome generateInto(const ListOutput& output);
    // Empties the list view; the record of its generation goes with it.
    void clearList();
    // The record of the list in the view, from the generation that wrote it; nullopt when the view holds
    // no generated list.
    [[nodiscard]] const std::optional<GenerationRecord>& generation() const { return generation_; }
    // The file the generated design was loaded from or saved to, when it was generated unchanged since.
    [[nodiscard]] const std::optional<std::filesystem::path>& generationDesignFile() const {
        return generationDesignFile_;
    }
    // Whether the self-test passed at start-up; the generation report states it.
    bool selftestPassed = false;

    // The export command after its dialog: the view's text as it is, or a table or a form with codes of the
    // list as generated. A table or form is written only while the view shows the generated list unchanged
    // (`listViewText`); otherwise a message says why nothing was written. False when nothing was written.
    // `progress`, when given, is told how far the writing has come.
    bool exportList(const ExportChoice& choice, const ListText& listViewText, Progress* progress = nullptr);
    // "Bericht" after its dialog: the generation report of the list as generated, on the same condition.
    bool saveReport(const std::filesystem::path& path, const ListText& listViewText,
                    const ProgramIdentity& program, Progress* progress = nullptr);
    // "Planung prüfen": the plan check of the design with the defaults of kelvaron-cli plan-check, as its
    // text (UTF-8); nullopt after the messages of the checks a generation runs (PlanCheckCommand.cpp).
    [[nodiscard]] std::optional<std::string> planCheck();
    // Draws the report document of a generation, to be written to `path`, from its record and its text
    // report (UTF-8) into `bytes` (the PDF); a failure names its cause. Given where Qt lays the pages out.
    using ReportPdfDrawer = std::function<PrintStatus(
        const GenerationRecord& record, const std::string& reportUtf8, const FormTable& formLang,
        const std::filesystem::path& path, std::string& bytes)>;
    // "Bericht" as a PDF document: the same report drawn by `draw`, on the same condition, written all or
    // nothing; a drawing that fails shows its message and writes nothing.
    bool saveReportPdf(const std::filesystem::path& path, const ListText& listViewText,
                       const ProgramIdentity& program, const ReportPdfDrawer& draw,
                       Progress* progress = nullptr);

    // Design file commands after their dialogs; nullopt = the dialog was cancelled. True when a design
    // was read; a file that cannot be opened or is no design shows MessageErrorFileOpen and changes
    // nothing.
    bool loadDesign(const std::optional<std::filesystem::path>& path);
    // A design file named on the command line: loaded as loadDesign() does, except that a file which does
    // not exist (or is a folder) is reported as one that cannot be opened instead of being read as an
    // empty design.
    bool loadNamedDesign(const std::filesystem::path& path);
    void saveDesign(const std::filesystem::path& path);

    // Unsaved work (UnsavedWork.cpp). The design is unsaved when it differs from the file it was last
    // loaded from or saved to, or, without a file, from the design of a freshly started program; what the
    // design-page check adds to an unchanged design (the proposed seed, the arm labels) is no change until
    // a list is generated from a seed that no design file holds.
    [[nodiscard]] bool designUnsaved() const;
    // Whether the list view's text differs from the list as generated (an empty view when none was).
    [[nodiscard]] bool listEdited(const ListText& listViewText) const;
    // The window's caption: the form's caption, preceded by the design file's name (or "Unbenannt" for an
    // unsaved design without a file) and "*" while the design is unsaved.
    [[nodiscard]] std::string windowTitle() const;
    // Asks before `command` loses unsaved work; "Speichern" saves the design, to its file or to one chosen
    // in the save dialog of `files`. True when the command may go on.
    [[nodiscard]] bool mayLoseWork(LosingWork command, const ListText& listViewText, FileChooser& files);
    // Commands that need a list say so when the list view is empty, before anything else; true then.
    [[nodiscard]] bool refuseEmptyList(bool listViewEmpty) const;
    // True when the view shows the generated list unchanged; otherwise shows why no report or table is
    // written.
    [[nodiscard]] bool viewShowsGeneration(const ListText& listViewText) const;

    [[nodiscard]] const Messages& messages() const { return messages_; }

private:
    static std::size_t index(Page page) { return static_cast<std::size_t>(page); }
    // A grid's current row after its list changed length: within the rows, and a row when there is one.
    static std::int32_t clampRow(std::int32_t row, std::int32_t length);
    PageState& pageState(Page page) { return pages_[index(page)]; }
    void hideCentersPage();
    void hideStrataPage();
    void navigate(Page target);
    // TabSheetDesignExit for a page change or a command: a design unchanged before the check counts as
    // unchanged after it.
    [[nodiscard]] bool leaveDesignPage();
    // Makes `target` the active page, shown with what every showing of it brings: the fields of the
    // grid's current row below the arms or centers grid, the focus on EditAnz on the design page.
    void showPage(Page target);
    [[nodiscard]] std::optional<Page> neighbour(int direction) const;
    void fillArmFields();
    void fillCenterFields();
    void writeCentersHeader();
    void writeStrataHeaders();
    // The centers part of leaving the design page: the center count converted and the centers list brought
    // to it. False when the count is refused.
    [[nodiscard]] bool leaveDesignPageCenters();
    // The strata part of leaving the design page: the factor count converted and the factors and their
    // levels brought to their counts. False when the count is refused.
    [[nodiscard]] bool leaveDesignPageStrata();
    // The fields below both grids of the strata page, from their current rows.
    void fillStrataFields();
    void fillLevelFields();
    [[nodiscard]] TStratumFactor* selectedFactor();
    // Selects the factor and level of a strata finding and asks for the focus on the field that corrects it.
    void pointAt(const StrataFinding& finding);
    // A design whose Strata section would not load again is not saved: the level fault that causes it is
    // shown on the strata page.
    void showUnsavableLevels(const std::filesystem::path& path);
    // The comparison of the centers' planned sizes with the patient count, its messages shown through
    // `messages`: a sum of 0 is named, a larger sum offered as the new patient count (Yes adopts it), a
    // smaller one named.
    void compareCenterSum(const Messages& messages);
    [[nodiscard]] std::string caption(std::string_view component) const;
    [[nodiscard]] GenerationOutcome generate(const ListOutput& output);
    // The page of a design fault the generation's checks found, shown as the user mends it there.
    void showFault(std::optional<Page> page);
    // Makes the report, tables and forms with codes `request` asks for of the generation in the view, then
    // writes them; false, with the message why, when any is refused or cannot be written.
    bool writeGenerationFiles(const GenerationFileRequest& request, Progress* progress);
    // The site copy's texts in the interface's language.
    [[nodiscard]] SiteCopyTexts siteCopyTexts() const;

    Clock& clock_;
    TRandomGenerator& generator_;
    const FormTable& formKelvaron_;
    const FormTable& formLang_;
    Messages messages_;
    DerivedTexts derived_;
    WorkingValues working_;
    FieldUsability usable_;
    std::array<std::string, 3> armsHeader_;    // row 0 of the arms grid
    std::array<std::string, 4> centersHeader_; // row 0 of the centers grid
    std::array<std::string, 4> factorsHeader_; // row 0 of the factors grid
    std::array<std::string, 3> levelsHeader_;  // row 0 of the levels grid
    std::int32_t armsRow_ = 1;
    std::int32_t centersRow_ = 1;
    std::int32_t factorsRow_ = 1;
    std::int32_t levelsRow_ = 1;
    ArmFields armFields_;
    CenterFields centerFields_;
    FactorFields factorFields_;
    LevelFields levelFields_;
    std::string editSumme_ = "0";
    FocusTarget focus_ = FocusTarget::None;
    bool clearListView_ = false;
    std::array<PageState, kPages.size()> pages_{};
    Page active_ = Page::Design;
    // The file the design was last loaded from or saved to, with the design as it was then.
    std::optional<std::pair<std::filesystem::path, TStudyDesign>> designFile_;
    // The design as last loaded or saved, or as the program started, with what the design-page check
    // added to it: what an unsaved design is compared with.
    TStudyDesign savedDesign_;
    std::optional<GenerationRecord> generation_;
    // The text the last "Generieren" wrote, whatever its outcome: its revision, its fingerprint, which
    // tells a text edited and edited back from one that differs, and whether it was empty. None after
    // clearList(): the view is then expected empty.
    struct GeneratedText {
        std::uint64_t revision = 0;
        TextFingerprint::Value fingerprint{};
        bool empty = true;
        bool testList = false;
    };
    std::optional<GeneratedText> generatedText_;
    // Whether the list view is empty: as generated, then as the user's last edit left it.
    bool listViewEmpty_ = true;
    // The design file of the generation, when the design was generated as loaded or saved.
    std::optional<std::filesystem::path> generationDesignFile_;
};

} // namespace kelvaron
