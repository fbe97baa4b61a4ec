// The columns a stratified list adds to the CSV and REDCap tables: one per factor, named by its variable
// name and holding the level's code, in factor order. A design without factors adds none.
#pragma once

#include "core/audit/GenerationRecord.h"

#include <string>

namespace kelvaron {

// "," before each factor's variable name: ",sex,age_group"; empty without factors.
[[nodiscard]] std::string factorColumnsHeader(const GenerationRecord& record);

// "," before each level code of `list`: ",1,2"; empty without factors.
[[nodiscard]] std::string factorColumns(const GenerationRecord& record, const ListRecord& list);

} // namespace kelvaron
