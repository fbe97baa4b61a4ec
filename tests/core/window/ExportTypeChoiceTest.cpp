// The export's file type follows the name's extension where it names one, and the filter otherwise.
#include "core/window/ExportTypeChoice.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

TEST(ExportTypeChoiceTest, TheExtensionDecidesWhereItNamesATypeAndTheFilterOtherwise) {
    using enum ExportType;
    struct Case {
        ExportType filter;
        const char* name;
        ExportType expected;
    };
    const Case cases[] = {
        {Text, "liste.txt", Text},   {Text, "liste.csv", Csv},         {Text, "LISTE.CSV", Csv},
        {Csv, "liste.txt", Text},    {Csv, "liste.csv", Csv},          {Redcap, "liste.csv", Redcap},
        {Redcap, "liste.TXT", Text}, {Text, "liste.dat", Text},        {Csv, "liste.dat", Csv},
        {Redcap, "liste", Redcap},   {Text, "ordner.csv/liste", Text}, {Csv, "liste.csv.bak", Csv},
    };
    for (const auto& [filter, name, expected] : cases)
        EXPECT_EQ(exportTypeOf(filter, name), expected) << name;
}

// Under the site copy's filters a name chooses only between the site copy's two forms, never the list's text
// or table, which show the seed and the blocks; the other forms with codes are tables like REDCap's.
TEST(ExportTypeChoiceTest, TheFormsWithCodesKeepTheirFilterAndTheSiteCopyNeverBecomesTheList) {
    using enum ExportType;
    struct Case {
        ExportType filter;
        const char* name;
        ExportType expected;
    };
    const Case cases[] = {
        {SiteCopyText, "zentrum.txt", SiteCopyText},
        {SiteCopyText, "zentrum.CSV", SiteCopyCsv},
        {SiteCopyText, "zentrum", SiteCopyText},
        {SiteCopyCsv, "zentrum.csv", SiteCopyCsv},
        {SiteCopyCsv, "zentrum.txt", SiteCopyText},
        {SiteCopyCsv, "zentrum.dat", SiteCopyCsv},
        {UnblindingKey, "schluessel.csv", UnblindingKey},
        {UnblindingKey, "schluessel", UnblindingKey},
        {UnblindingKey, "schluessel.txt", Text},
        {RedcapBlinded, "redcap.csv", RedcapBlinded},
        {RedcapBlinded, "redcap.txt", Text},
        {Text, "zentrum.csv", Csv},
    };
    for (const auto& [filter, name, expected] : cases)
        EXPECT_EQ(exportTypeOf(filter, name), expected) << static_cast<int>(filter) << " " << name;
}

// The report dialog: only the extension ".pdf", in any letter case, asks for the PDF document; a name that
// merely contains it, or ends in another extension, is the text report.
TEST(ReportIsPdf, OnlyTheExtensionPdfChoosesTheDocument) {
    const struct {
        const char* name;
        bool pdf;
    } cases[] = {
        {"bericht.pdf", true},   {"Bericht.PDF", true}, {"ordner/bericht.Pdf", true},
        {"bericht.txt", false},  {"bericht", false},    {"bericht.pdf.txt", false},
        {"bericht.pdfx", false}, {".pdf", false},       {"ordner.pdf/bericht", false},
    };
    for (const auto& [name, pdf] : cases)
        EXPECT_EQ(reportIsPdf(name), pdf) << name;
}

} // namespace
} // namespace kelvaron
