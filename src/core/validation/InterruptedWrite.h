// The operational qualification's check of the all-or-nothing save: a save interrupted while it writes,
// or after it wrote and before its file replaced the old one, leaves the old file whole, and the next
// save replaces it completely.
#pragma once

#include "core/validation/QualificationTest.h"

#include <filesystem>
#include <vector>

namespace kelvaron {

// Works in `scratchFolder`, an empty folder the caller removes afterwards.
[[nodiscard]] std::vector<QualificationTest>
interruptedWriteTests(const std::filesystem::path& scratchFolder);

} // namespace kelvaron
