/*
 * Builds the generation report as UTF-8 text, one "label: value" line per item, from the record,
 * the facts of the run and the label catalogue. ReportWriter collects the lines. Labels come from
 * the catalogue in Windows-1252 and are converted, values from the design or a list are converted
 * as well, and every value goes through visible so that no value can break its line.
 * generationReport calls the section writers in a fixed order: program and run facts, the design,
 * the options, the code settings, the answered questions, the seeds, each list with its stratum
 * and statistics, the list digest and, for a run, the written files.
 */
#include "core/audit/GenerationReport.h"

#include "core/audit/CodeRule.h"
#include "core/audit/ListStatistics.h"
#include "core/design/Strata.h"
#include "core/text/CodePage.h"

#include <cstdio>

namespace kelvaron {
namespace {

// Control characters become \xHH, so every item stays on its own line.
std::string visible(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab is kept, and every other byte below 0x20, as well as DEL, is escaped, so a line feed
        // becomes \x0A. Bytes from 0x80 up pass through unchanged, which keeps UTF-8 sequences
        // whole.
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            // Room for four characters and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out.append(escaped);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Holds a reference to the catalogue, which must outlive the writer, and appends to one growing
// string until take hands it out.
class ReportWriter {
public:
    explicit ReportWriter(const FormTable& formLang) : formLang_(formLang) {}

    // The label of a catalogue entry, UTF-8.
    [[nodiscard]] std::string label(std::string_view key) const {
        return utf8FromCp1252(formLang_.captionOf(key));
    }
    [[nodiscard]] std::string yesNo(bool yes) const { return label(yes ? "ReportYes" : "ReportNo"); }

    // Labels are written as they come and are never escaped; only values, and whole lines, go
    // through visible.
    void heading(std::string_view key) { text_.append(label(key)).push_back('\n'); }
    void line(std::string_view utf8) { text_.append(visible(utf8)).push_back('\n'); }
    void item(std::string_view labelText, std::string_view valueUtf8) {
        text_.append(labelText).append(": ").append(visible(valueUtf8)).push_back('\n');
    }
    void itemOf(std::string_view key, std::string_view valueUtf8) { item(label(key), valueUtf8); }
    // A Windows-1252 value from the design or the list.
    void itemOfText(std::string_view key, std::string_view cp1252) { itemOf(key, utf8FromCp1252(cp1252)); }

    // Moves the text out, so take is called once, at the end.
    [[nodiscard]] std::string take() { return std::move(text_); }

private:
    const FormTable& formLang_;
    std::string text_;
};

// The factors with their levels, when the design is stratified by them; a design without adds no line.
void writeFactors(ReportWriter& report, const TStudyDesign& design) {
    // An unstratified design gets no line at all, not even a "no".
    if (!design.moreStrata)
        return;
    report.itemOf("ReportMoreStrata", report.yesNo(true));
    report.itemOfText("ReportFactorCount", design.factorCount);
    report.itemOfText("ReportPatientsPerStratum", design.patientsPerStratum);
    const std::string factorLabel = report.label("ReportFactor");
    std::int32_t position = 0;
    // Factors and levels are numbered from 1 in the order visible() yields them, so item labels
    // read like "<Factor> 2 <Level> 1 <Code>".
    for (const auto& factor : design.factors.visible()) {
        const std::string prefix = factorLabel + " " + std::to_string(++position) + " ";
        report.item(prefix + report.label("ReportFactorName"), utf8FromCp1252(factor.name));
        report.item(prefix + report.label("ReportVariable"), utf8FromCp1252(factor.variable));
        report.item(prefix + report.label("ReportLevelCount"), utf8FromCp1252(factor.levelCount));
        std::int32_t level = 0;
        for (const auto& entry : factor.levels.visible()) {
            const std::string levelPrefix =
                prefix + report.label("ReportLevel") + " " + std::to_string(++level) + " ";
            report.item(levelPrefix + report.label("ReportCode"), utf8FromCp1252(entry.code));
            report.item(levelPrefix + report.label("ReportLabel"), utf8FromCp1252(entry.label));
        }
    }
}

void writeDesign(ReportWriter& report, const TStudyDesign& design) {
    report.itemOfText("ReportStudyTitle", design.studyName);
    report.itemOfText("ReportPatientCount", design.patientCount);
    report.itemOfText("ReportArmCount", design.armCount);
    const std::string arm = report.label("ReportArm");
    std::int32_t position = 0;
    for (const auto& entry : design.arms.visible()) {
        const std::string prefix = arm + " " + std::to_string(++position) + " ";
        report.item(prefix + report.label("ReportLabel"), utf8FromCp1252(entry.label));
        report.item(prefix + report.label("ReportDescription"), utf8FromCp1252(entry.description));
        report.item(prefix + report.label("ReportRatio"), utf8FromCp1252(entry.ratio));
    }
    report.itemOf("ReportPerCenter", report.yesNo(design.perCenterLists));
    // Centers are listed only for per-center lists; otherwise only the "no" answer is written.
    if (design.perCenterLists) {
        report.itemOfText("ReportCenterCount", design.centerCount);
        const std::string center = report.label("ReportCenter");
        position = 0;
        for (const auto& entry : design.centers.visible()) {
            const std::string prefix = center + " " + std::to_string(++position) + " ";
            report.item(prefix + report.label("ReportLabel"), utf8FromCp1252(entry.label));
            report.item(prefix + report.label("ReportCenterNumber"), utf8FromCp1252(entry.number));
            report.item(prefix + report.label("ReportDescription"), utf8FromCp1252(entry.description));
            report.item(prefix + report.label("ReportCenterSize"), utf8FromCp1252(entry.plannedSize));
        }
    }
    writeFactors(report, design);
    // Only the sizes of the chosen block mode are stated; the other mode's fields are left out.
    const bool fixed = design.blockMode == BlockMode::Fixed;
    report.itemOf("ReportBlockMode", report.label(fixed ? "ReportBlockFixed" : "ReportBlockVariable"));
    if (fixed) {
        report.itemOfText("ReportFixedBlockSize", design.fixedBlockSize);
    } else {
        report.itemOfText("ReportMinBlockSize", design.minBlockSize);
        report.itemOfText("ReportMaxBlockSize", design.maxBlockSize);
    }
    // The seed as typed. The validated seed is written later as the study seed.
    report.itemOfText("ReportSeedEntered", design.seed);
}

// A stratum's number and its levels with their codes: "Geschlecht: männlich (1), Altersgruppe: unter 65 (1)".
void writeStratum(ReportWriter& report, const GenerationRecord& record, const ListRecord& list) {
    // A list of a design without factors has stratum 0 and gets no stratum lines.
    if (list.stratum == 0)
        return;
    report.itemOf("ReportStratum", std::to_string(list.stratum));
    std::string levels;
    for (std::size_t f = 0; f < list.levels.size(); ++f) {
        const auto factor = static_cast<std::int32_t>(f + 1);
        const std::int32_t level = list.levels[f];
        if (f > 0)
            levels.append(", ");
        levels.append(utf8FromCp1252(factorName(record.design, factor)))
            .append(": ")
            .append(utf8FromCp1252(levelLabel(record.design, factor, level)));
        // The code is added only when the level falls inside levelCodes. Levels are 1-based, so
        // level 2 reads levelCodes[f][1]; a level out of range shows its label without a code.
        if (f < record.levelCodes.size() && level >= 1 &&
            static_cast<std::size_t>(level) <= record.levelCodes[f].size())
            levels.append(" (")
                .append(std::to_string(record.levelCodes[f][static_cast<std::size_t>(level - 1)]))
                .append(")");
    }
    report.itemOf("ReportLevels", levels);
}

void writeList(ReportWriter& report, const ListRecord& list, std::span<const std::int32_t> armRatios) {
    std::string name = report.label("ReportStudyList");
    // A center's list is named by the center label, its number and, when not empty, its
    // description.
    if (list.perCenter) {
        name = report.label("ReportCenter") + " " + utf8FromCp1252(list.centerNumber);
        if (!list.centerDescription.empty())
            name.append(" ").append(utf8FromCp1252(list.centerDescription));
    }
    report.itemOf("ReportList", name);
    report.itemOf("ReportListSeed", std::to_string(list.seed));
    report.itemOf("ReportPatients", std::to_string(list.patientArms.size()));

    // The counts are taken against the ratios the allocation used, not the ratios as typed.
    const ListStatistics statistics = listStatistics(list, armRatios);
    const std::string inArm = report.label("ReportPatientsInArm");
    for (std::size_t a = 0; a < statistics.patientsPerArm.size(); ++a)
        report.item(inArm + " " + std::to_string(a + 1), std::to_string(statistics.patientsPerArm[a]));
    // Written only when some position was left at arm 0.
    if (statistics.unassigned > 0)
        report.itemOf("ReportUnassigned", std::to_string(statistics.unassigned));
    const std::string ofSize = report.label("ReportBlocksOfSize");
    for (const auto& [size, count] : statistics.blocksBySize)
        report.item(ofSize + " " + std::to_string(size), std::to_string(count));
    // A cut last block reads like "4 <of> 6": 4 patients in a block drawn with size 6.
    if (statistics.shortenedLastBlockSize > 0) {
        report.itemOf("ReportShortenedBlock", std::to_string(statistics.shortenedLastBlockPatients) + " " +
                                                  report.label("ReportShortenedOf") + " " +
                                                  std::to_string(statistics.shortenedLastBlockSize));
    }
    const auto& deviation = statistics.deviation;
    std::string value = twoDecimals(deviation);
    // A position of 0 adds no patient and arm; only the number is written.
    if (deviation.position > 0) {
        value.append(" (")
            .append(report.label("ReportPatient"))
            .append(" ")
            .append(std::to_string(deviation.position))
            .append(", ")
            .append(report.label("ReportArm"))
            .append(" ")
            .append(std::to_string(deviation.arm))
            .append(")");
    }
    report.itemOf("ReportDeviation", value);
}

// The codes' settings from the design: open-label, prefix, length.
void writeCodeSettings(ReportWriter& report, const GenerationRecord& record) {
    const TStudyDesign& design = record.design;
    report.itemOf("ReportCodes", report.yesNo(true));
    report.itemOf("ReportOpenLabel", report.yesNo(design.openLabel));
    std::string prefix;
    switch (design.codePrefix) {
    case CodePrefix::None:
        prefix = report.label("ReportCodePrefixNone");
        break;
    case CodePrefix::CenterNumber:
        prefix = report.label("ReportCodePrefixCenter");
        break;
    case CodePrefix::Text:
        prefix = utf8FromCp1252(design.codePrefixText);
        break;
    }
    // A test list's codes start with the test prefix before the design's, so the stated prefix is
    // "TEST- " followed by the value chosen above.
    if (record.test)
        prefix = std::string(kTestCodePrefix) + " " + prefix;
    report.itemOf("ReportCodePrefix", prefix);
    // The length as used, kept to 4 ... 12, which can differ from the number entered.
    report.itemOf("ReportCodeLength", std::to_string(codeLengthOf(design)));
}

// The seed of a test list, and the seed, characters and rule of the codes.
void writeSeedsOfRun(ReportWriter& report, const GenerationRecord& record) {
    if (record.test) {
        report.itemOf("ReportTestSeed", std::to_string(record.test->seed));
        // Written only when true; a test list whose lists differ from the real ones adds no line
        // for it.
        if (record.test->likeRealList)
            report.itemOf("ReportTestLikeReal", report.yesNo(true));
    }
    // The code seed, alphabet and rule are stated only for a design that draws codes.
    if (!record.design.randomisationCodes)
        return;
    // Room for "0x", eight hexadecimal digits and the terminating zero.
    char bits[11];
    std::snprintf(bits, sizeof bits, "0x%08X", static_cast<unsigned>(kCodeSeedBits));
    // Written as "<code seed> (<lists seed> XOR <bits>)", so a reader can redo the derivation from
    // the report alone.
    report.itemOf("ReportCodeSeed", std::to_string(codeSeedOf(record)) + " (" +
                                        std::to_string(listsSeed(record)) + " XOR " + bits + ")");
    report.itemOf("ReportCodeAlphabet", std::string(kCodeAlphabet));
    report.itemOf("ReportCodeRule", report.label("ReportCodeRuleText"));
}

} // namespace

bool reportDescribesRun(const GenerationRecord& record) {
    // Decides whether the report gets the status line, the seeds of the run and the list of files
    // written before it.
    return record.test.has_value() || record.design.randomisationCodes;
}

std::string generationReport(const GenerationRecord& record, const ReportFacts& facts,
                             const FormTable& formLang, std::span<const WrittenFile> files) {
    ReportWriter report(formLang);
    const bool describesRun = reportDescribesRun(record);
    // A test list's report begins with its mark joined to the title, as a plain line, so the mark
    // survives a cut line; the real list's report begins with the title alone.
    if (record.test)
        report.line(utf8FromCp1252(markedTitle(formLang.captionOf("ReportTitle"), &record.test->mark)));
    else
        report.heading("ReportTitle");
    report.itemOf("ReportProgram", facts.programName);
    report.itemOf("ReportVersion", facts.programVersion);
    report.itemOf("ReportProgramSha256", facts.programSha256Hex);
    report.itemOf("ReportTime", facts.timestamp);
    report.itemOf("ReportUser", facts.user);
    // A design that was never saved is stated as such, not left out.
    if (facts.designFile) {
        report.itemOf("ReportDesignFile", facts.designFile->pathUtf8);
        report.itemOf("ReportDesignFileSha256", facts.designFile->sha256Hex);
    } else {
        report.itemOf("ReportDesignFile", report.label("ReportNotSaved"));
    }
    report.itemOf("ReportGenerator", report.label("ReportGeneratorName"));
    report.itemOf("ReportSelftest", report.label(facts.selftestPassed ? "ReportPassed" : "ReportFailed"));
    if (describesRun) {
        report.itemOf("ReportStatus",
                      record.test ? utf8FromCp1252(record.test->mark) : report.label("ReportStatusReal"));
    }
    writeDesign(report, record.design);
    report.itemOf("ReportMarkBlocks", report.yesNo(record.markBlocks));
    report.itemOf("ReportPrintSeed", report.yesNo(record.printSeed));
    if (record.design.randomisationCodes)
        writeCodeSettings(report, record);
    // Each question is followed by its answer, in the order the checks asked them.
    for (const auto& question : record.questions) {
        report.itemOfText("ReportQuestion", question.text);
        report.itemOf("ReportAnswer", report.yesNo(question.yes));
    }
    // For a test list, the lists come from the test seed written next, not from this seed.
    report.itemOf("ReportStudySeed", std::to_string(record.studySeed));
    if (describesRun)
        writeSeedsOfRun(report, record);
    // Each list's stratum lines come right before its list lines, so a stratum heads the list it
    // belongs to.
    for (const auto& list : record.lists) {
        writeStratum(report, record, list);
        writeList(report, list, record.armRatios);
    }
    report.itemOf("ReportListSha256", facts.exportedListSha256Hex);
    // For a record that does not describe a run, `files` is not stated even when given.
    if (describesRun) {
        for (const auto& file : files) {
            report.itemOf("ReportForm", report.label(file.formKey));
            report.itemOf("ReportFile", file.pathUtf8);
            report.itemOf("ReportFileSha256", file.sha256Hex);
        }
    }
    return report.take();
}

} // namespace kelvaron
