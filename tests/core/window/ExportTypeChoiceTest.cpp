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

} // namespace
} // namespace kelvaron
