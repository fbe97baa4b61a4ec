/*
 * Checks two functions. listCsv writes one row per patient position after a fixed header, with
 * CRLF line ends, empty center columns for a single list, and optional code and test-list columns.
 * appendCsvField quotes a field only when it holds a comma, a quote or a line break.
 */
#include "core/audit/ListCsv.h"

#include "AuditRecords.h"
#include "core/audit/CsvField.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

// Blocks are numbered from 1, and the position in block starts again with each block: patient 4
// opens block 2 at position 1.
TEST(ListCsv, WritesTheSingleListWithEmptyCenterColumns) {
    EXPECT_EQ(
        listCsv(test::singleRecord()),
        "center_number,center_description,patient,arm,arm_description,block,block_size,position_in_block\r\n"
        ",,1,2,\"Verum, 10 mg\",1,3,1\r\n"
        ",,2,1,Placebo,1,3,2\r\n"
        ",,3,2,\"Verum, 10 mg\",1,3,3\r\n"
        ",,4,2,\"Verum, 10 mg\",2,3,1\r\n"
        ",,5,2,\"Verum, 10 mg\",2,3,2\r\n"
        ",,6,1,Placebo,2,3,3\r\n");
}

// Quotes inside a field are doubled, and a line break stays raw inside the quotes.
TEST(ListCsv, WritesEveryCenterInUtf8WithItsTextsQuoted) {
    EXPECT_EQ(
        listCsv(test::perCenterRecord()),
        "center_number,center_description,patient,arm,arm_description,block,block_size,position_in_block\r\n"
        "01,\"Klinik \"\"Nord\"\"\",1,1,A,1,2,1\r\n"
        "01,\"Klinik \"\"Nord\"\"\",2,2,B,1,2,2\r\n"
        "01,\"Klinik \"\"Nord\"\"\",3,2,B,2,2,1\r\n"
        "01,\"Klinik \"\"Nord\"\"\",4,1,A,2,2,2\r\n"
        "2,\"S\xC3\xBC"
        "d\nAu\xC3\x9F"
        "enstelle\",1,2,B,1,4,1\r\n"
        "2,\"S\xC3\xBC"
        "d\nAu\xC3\x9F"
        "enstelle\",2,1,A,1,4,2\r\n"
        "2,\"S\xC3\xBC"
        "d\nAu\xC3\x9F"
        "enstelle\",3,1,A,1,4,3\r\n"
        "2,\"S\xC3\xBC"
        "d\nAu\xC3\x9F"
        "enstelle\",4,2,B,1,4,4\r\n");
}

TEST(ListCsv, GivesAnUnassignedPositionArmZeroWithoutDescriptionAndAPositionPastThePlanNoBlock) {
    auto record = test::singleRecord();
    // One planned block of 2 covers patients 1 and 2. Patient 3 lies past the plan, so its block
    // columns are empty, and arm 0 has no description.
    record.lists[0] = {false, "", "", 17, {2}, {1, 0, 2}};
    EXPECT_EQ(listCsv(record), std::string(kListCsvHeader) + "\r\n,,1,1,Placebo,1,2,1\r\n"
                                                             ",,2,0,,1,2,2\r\n"
                                                             ",,3,2,\"Verum, 10 mg\",,,\r\n");
}

TEST(ListCsv, TheCodeAndATestListsMarkEndEveryRowAfterTodaysColumns) {
    auto record = test::singleRecord();
    record.test = TestListRecord{1, "TEST, nicht zur Randomisierung", false};
    // The callback gets the list index and the position, both counted from 0, so the rows read
    // C0-0 to C0-5.
    const RandomisationNumbers codes = [](std::size_t list, std::size_t position) {
        return "C" + std::to_string(list) + "-" + std::to_string(position);
    };
    const std::string mark = ",\"TEST, nicht zur Randomisierung\"\r\n";
    EXPECT_EQ(listCsv(record, codes),
              std::string(kListCsvHeader) + ",code,test_list\r\n" + ",,1,2,\"Verum, 10 mg\",1,3,1,C0-0" +
                  mark + ",,2,1,Placebo,1,3,2,C0-1" + mark + ",,3,2,\"Verum, 10 mg\",1,3,3,C0-2" + mark +
                  ",,4,2,\"Verum, 10 mg\",2,3,1,C0-3" + mark + ",,5,2,\"Verum, 10 mg\",2,3,2,C0-4" + mark +
                  ",,6,1,Placebo,2,3,3,C0-5" + mark);
    // Codes alone: the code column is the last; the second list's positions count from 0 again.
    const std::string perCenter = listCsv(test::perCenterRecord(), codes);
    EXPECT_TRUE(perCenter.starts_with(std::string(kListCsvHeader) + ",code\r\n")) << perCenter;
    // Patient 4 of the second list is list 1, position 3, which is block 1 of size 4 at position 4
    // with code C1-3.
    EXPECT_NE(perCenter.find(",1,4,4,C1-3\r\n"), std::string::npos) << perCenter;
}

struct Quoting {
    const char* field;
    const char* written;
};

TEST(CsvField, QuotesFieldsWithCommasQuotesAndLineBreaks) {
    // A tab or semicolon needs no quoting, an empty field stays empty, and a lone quote becomes
    // four quotes.
    const Quoting cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"line\rbreak", "\"line\rbreak\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"both\r\nends", "\"both\r\nends\""},
        {"tab\tand;semicolon", "tab\tand;semicolon"},
    };
    for (const auto& c : cases) {
        std::string row;
        appendCsvField(row, c.field);
        EXPECT_EQ(row, c.written) << c.field;
    }
}

} // namespace
} // namespace kelvaron
