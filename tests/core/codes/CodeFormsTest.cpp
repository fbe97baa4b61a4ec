/*
 * Tests the forms written from drawn randomisation codes: the unblinding key, the site copy as
 * text and as CSV, the blinded REDCap table, and the files makeCodeFiles prepares for
 * writeAuditFiles. Each form is rendered by written(), which runs a writer into a RowOutput and
 * returns its text. rowsOf and fieldsOf then cut that text at CR LF and at commas, so each row can
 * be matched with its list and position in the record. Codes come from codesOf, which draws them
 * with a fresh TRandomGenerator, so a form that makeCodeFiles writes can be compared byte for byte
 * with one written directly.
 */
#include "core/codes/CodeForms.h"

#include "CodeRecords.h"
#include "core/audit/RedcapTable.h"
#include "core/codes/CodeFiles.h"
#include "core/engine/TRandomGenerator.h"
#include "support/FakePrompter.h"
#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

// std::get throws if the record is refused instead of coded. Each call starts a new generator, so
// two calls for the same record give the same codes, which the comparisons with makeCodeFiles
// need.
RandomisationCodes codesOf(const GenerationRecord& record) {
    TRandomGenerator generator;
    return std::get<RandomisationCodes>(drawRandomisationCodes(record, generator));
}

// Captions for writeSiteCopyText. The golden text below shows "Zentrumsliste" after the study
// name, "Zentrum" before a center's number, and "Patient" and "Code" as the column heads.
// "Stratum" heads a list that has no center.
const SiteCopyTexts kTexts{"Zentrumsliste", "Zentrum", "Stratum", "Patient", "Code", "Studienarm"};

// Takes any callable that writes into a RowOutput, so each test can pass a lambda that binds the
// record and codes.
template <typename Write> std::string written(Write write) {
    RowOutput out;
    write(out);
    return out.take();
}

// A row is everything before a CR LF. Text after the last CR LF would be dropped, so the
// expectation below catches a table whose final row lacks its end. Example: "a\r\nb\r\n" gives "a"
// and "b", and start ends at 6, the table's size.
std::vector<std::string> rowsOf(const std::string& table) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (auto end = table.find("\r\n"); end != std::string::npos; end = table.find("\r\n", start)) {
        rows.push_back(table.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, table.size()) << "every row ends with CR LF";
    return rows;
}

// std::getline yields no field after a trailing comma, so one empty field is added. Example:
// "101,," gives "101" and "" from getline, and the added "" makes three fields. An empty row gives
// no fields.
std::vector<std::string> fieldsOf(const std::string& row) {
    std::vector<std::string> fields;
    std::stringstream in(row);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    if (!row.empty() && row.back() == ',')
        fields.emplace_back();
    return fields;
}

struct NamedRecord {
    const char* name;
    GenerationRecord record;
};

// The designs are one list of 10, three centers of 8, 12 and 5, and four strata of 6. All of them
// use the center-number prefix, so per-center codes begin with "101-" and similar, and the single
// list, which has no center number, gets no prefix.
std::vector<NamedRecord> designs() {
    std::vector<NamedRecord> result{{"single", test::singleListRecord(10)},
                                    {"per center", test::perCenterRecord({8, 12, 5})},
                                    {"stratified", test::stratifiedRecord()}};
    for (auto& d : result)
        d.record.design.codePrefix = CodePrefix::CenterNumber;
    return result;
}

TEST(UnblindingKey, MapsEveryCodeBackToItsListPositionAndArm) {
    for (const auto& d : designs()) {
        const auto codes = codesOf(d.record);
        const auto rows = rowsOf(written([&](RowOutput& out) { writeUnblindingKey(d.record, codes, out); }));
        // A record with level codes is stratified. Its key header gains ",stratum,sex" and each
        // row has 8 fields instead of 6.
        const bool stratified = !d.record.levelCodes.empty();
        EXPECT_EQ(rows.front(), std::string(kUnblindingKeyHeader) + (stratified ? ",stratum,sex" : ""))
            << d.name;
        // Data rows follow the lists in order and each list's positions in order, starting below
        // the header. Field 3 is the 1-based position, field 4 the arm number and field 5 its
        // description: arm 1 is "Verum" and arm 2 is "Placebo", as set in codedRecord.
        std::size_t row = 1;
        for (std::size_t l = 0; l < d.record.lists.size(); ++l) {
            const auto& list = d.record.lists[l];
            for (std::size_t p = 0; p < list.patientArms.size(); ++p, ++row) {
                const auto fields = fieldsOf(rows.at(row));
                ASSERT_EQ(fields.size(), stratified ? 8u : 6u) << d.name << ": " << rows[row];
                EXPECT_EQ(fields[0], codes.code(l, p)) << d.name;
                EXPECT_EQ(fields[1], list.centerNumber) << d.name;
                EXPECT_EQ(fields[3], std::to_string(p + 1)) << d.name;
                EXPECT_EQ(fields[4], std::to_string(list.patientArms[p])) << d.name;
                EXPECT_EQ(fields[5], list.patientArms[p] == 1 ? "Verum" : "Placebo") << d.name;
                if (stratified) {
                    EXPECT_EQ(fields[6], std::to_string(list.stratum)) << d.name;
                }
            }
        }
        // The row count is checked too, so the key may hold no rows beyond the record's positions.
        EXPECT_EQ(row, rows.size()) << d.name;
    }
}

// Each design runs once blinded and once open label. A list seed of 987654321 must appear in
// neither form, and neither may any word for seed or block or a "---" rule. Arm descriptions must
// appear exactly when the design is open label, and only then does the CSV header gain
// ",arm,arm_description".
TEST(SiteCopy, ShowsNothingOfTheBlocksNorTheSeedsAndTheArmsOnlyWhenOpenLabel) {
    for (const bool open : {false, true}) {
        // d is a copy so that its record can be changed for this pass.
        for (auto d : designs()) {
            d.record.design.openLabel = open;
            d.record.lists.front().seed = 987654321;
            const auto codes = codesOf(d.record);
            const std::string text =
                written([&](RowOutput& out) { writeSiteCopyText(d.record, codes, kTexts, out); });
            const std::string csv = written([&](RowOutput& out) { writeSiteCopyCsv(d.record, codes, out); });
            for (const std::string& form : {text, csv}) {
                for (const char* hidden : {"Seed", "seed", "Block", "block", "---", "987654321"})
                    EXPECT_EQ(form.find(hidden), std::string::npos) << d.name << " shows " << hidden;
                EXPECT_EQ(form.find("Verum") != std::string::npos, open) << d.name << ": " << form;
                EXPECT_EQ(form.find("Placebo") != std::string::npos, open) << d.name;
                EXPECT_NE(form.find(codes.code(0, 0)), std::string::npos) << d.name;
            }
            EXPECT_TRUE(csv.starts_with(std::string(kSiteCopyHeader) + (open ? ",arm,arm_description" : "")))
                << d.name;
        }
    }
}

// Golden site copy for centers 101 (3 patients) and 102 (2 patients). The text opens with the
// study name, " - " and the caption. Each center follows after an empty line, as "Zentrum
// <number>\t<description>", then the column heads, then one "position\tcode" row per patient.
// These codes are the golden codes checked in RandomisationCodesTest.
TEST(SiteCopy, TheTextOfTwoCentersWithTheirCodes) {
    GenerationRecord record = test::perCenterRecord({3, 2});
    record.design.codePrefix = CodePrefix::CenterNumber;
    const auto codes = codesOf(record);
    EXPECT_EQ(written([&](RowOutput& out) { writeSiteCopyText(record, codes, kTexts, out); }),
              "Knie - Zentrumsliste\r\n"
              "\r\nZentrum 101\tKlinik 101\r\nPatient\tCode\r\n"
              "1\t101-ARY6UE\r\n2\t101-P4NV4P\r\n3\t101-TFYRWC\r\n"
              "\r\nZentrum 102\tKlinik 102\r\nPatient\tCode\r\n"
              "1\t102-FPTCGY\r\n2\t102-MYRRE7\r\n");
    // The label is opened after the codes were drawn, and the same codes are reused. The arm
    // columns follow codedList's alternating arms: 1, 2, 1 for center 101 and 1, 2 for center 102.
    record.design.openLabel = true;
    EXPECT_EQ(written([&](RowOutput& out) { writeSiteCopyCsv(record, codes, out); }),
              "center_number,center_description,patient,code,arm,arm_description\r\n"
              "101,Klinik 101,1,101-ARY6UE,1,Verum\r\n101,Klinik 101,2,101-P4NV4P,2,Placebo\r\n"
              "101,Klinik 101,3,101-TFYRWC,1,Verum\r\n"
              "102,Klinik 102,1,102-FPTCGY,1,Verum\r\n102,Klinik 102,2,102-MYRRE7,2,Placebo\r\n");
}

// With the center fields cleared, a list is headed by its stratum number and its factor levels.
// Stratum 2 is center 101 crossed with sex level 2, so its heading shows "Geschlecht: w".
TEST(SiteCopy, AStratumWithoutCentersIsHeadedByItsNumberAndLevels) {
    GenerationRecord record = test::stratifiedRecord();
    for (auto& list : record.lists) {
        list.perCenter = false;
        list.centerNumber.clear();
        list.centerDescription.clear();
    }
    const auto codes = codesOf(record);
    const std::string text = written([&](RowOutput& out) { writeSiteCopyText(record, codes, kTexts, out); });
    EXPECT_NE(text.find("\r\nStratum 2\tGeschlecht: w\r\nPatient\tCode\r\n1\t"), std::string::npos) << text;
}

// Only the blinded REDCap file is requested, so makeCodeFiles returns exactly one AuditFile.
// Writing that file into a RowOutput renders the table without touching the folder.
TEST(RedcapBlinded, EveryCodeIsARandomisationNumberOnceAndTheRestIsTheOpenTable) {
    for (const auto& d : designs()) {
        CodeFileRequest request;
        const test::ScratchFolder folder;
        request.redcapBlinded = folder / "redcap.csv";
        auto made = makeCodeFiles(request, d.record);
        ASSERT_TRUE(std::holds_alternative<std::vector<AuditFile>>(made)) << d.name;
        const auto blinded = rowsOf(
            written([&](RowOutput& out) { std::get<std::vector<AuditFile>>(made).front().write(out); }));
        // The open table is the reference. The header rows must be equal, and each data row must
        // be the code followed directly by the open table's row at the same place.
        const auto open = rowsOf(std::get<std::string>(redcapTable(d.record)));
        ASSERT_EQ(blinded.size(), open.size()) << d.name;
        EXPECT_EQ(blinded.front(), open.front()) << d.name;
        const auto codes = codesOf(d.record);
        std::set<std::string> numbers;
        std::size_t row = 1;
        for (std::size_t l = 0; l < d.record.lists.size(); ++l) {
            for (std::size_t p = 0; p < d.record.lists[l].patientArms.size(); ++p, ++row) {
                EXPECT_EQ(blinded[row], codes.code(l, p) + open[row]) << d.name;
                numbers.insert(codes.code(l, p));
            }
        }
        // The set drops repeats, so equal sizes mean that no code appears twice among the data
        // rows.
        EXPECT_EQ(numbers.size(), blinded.size() - 1) << d.name;
    }
}

// Center number "A2" makes the open REDCap table refuse. The blinded table is refused with the
// same message key, before anything is written to the named path.
TEST(RedcapBlinded, IsRefusedAsTheOpenTableIs) {
    GenerationRecord record = test::perCenterRecord({3, 2});
    record.lists[1].centerNumber = "A2";
    CodeFileRequest request;
    request.redcapBlinded = "never-written.csv";
    const auto refused = makeCodeFiles(request, record);
    ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(refused));
    EXPECT_EQ(std::get<CatalogueMessage>(refused).key, "MessageRedcapCenterNumber");
}

// Three files are requested in one scratch folder, and they are written only if no refusal comes
// back.
TEST(CodeFiles, AreWrittenTogetherOrRefusedWithTheirMessage) {
    const test::ScratchFolder folder;
    CodeFileRequest request;
    request.unblindingKey = folder / "key.csv";
    request.siteCopy = folder / "site.txt";
    request.siteCopyCsv = folder / "site.csv";
    request.texts = kTexts;

    GenerationRecord record = test::perCenterRecord({3, 2});
    record.design.randomisationCodes = false;
    auto refused = makeCodeFiles(request, record);
    ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(refused));
    EXPECT_EQ(std::get<CatalogueMessage>(refused).key, "MessageCodesOff");

    record.design.randomisationCodes = true;
    // With the first list grown to 200000, the record holds 200002 positions. That is more than
    // 195312, half of the 25^4 = 390625 codes of length 4, so the request is refused and length 5
    // is suggested.
    record.design.codeLength = 4;
    record.lists.front().patientArms.resize(200000, 1);
    refused = makeCodeFiles(request, record);
    ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(refused));
    EXPECT_EQ(std::get<CatalogueMessage>(refused), (CatalogueMessage{"MessageCodeLength", "5"}));

    // A fresh record restores the default code settings. Each written file must equal the form
    // written directly, and the prompter must show nothing.
    record = test::perCenterRecord({3, 2});
    auto made = makeCodeFiles(request, record);
    ASSERT_TRUE(std::holds_alternative<std::vector<AuditFile>>(made));
    test::FakePrompter prompter;
    ASSERT_TRUE(writeAuditFiles(std::get<std::vector<AuditFile>>(made), prompter));
    const auto codes = codesOf(record);
    EXPECT_EQ(test::readBytes(folder / "key.csv"),
              written([&](RowOutput& out) { writeUnblindingKey(record, codes, out); }));
    EXPECT_EQ(test::readBytes(folder / "site.txt"),
              written([&](RowOutput& out) { writeSiteCopyText(record, codes, kTexts, out); }));
    EXPECT_EQ(test::readBytes(folder / "site.csv"),
              written([&](RowOutput& out) { writeSiteCopyCsv(record, codes, out); }));
    EXPECT_TRUE(prompter.shown.empty());

    // An empty request yields no files at all rather than a refusal.
    EXPECT_TRUE(std::get<std::vector<AuditFile>>(makeCodeFiles(CodeFileRequest{}, record)).empty());
}

} // namespace
} // namespace kelvaron
