// The operational qualification's reference values of the engine and the page model: the generator's
// first draws, the self-test and its stored sums, the block plans of seed 17 and the print layout on a
// 600-dpi page. Each is recomputed by the program's own code and compared with the value held here.
#pragma once

#include "core/engine/Selftest.h"
#include "core/validation/QualificationTest.h"

#include <span>
#include <vector>

namespace kelvaron {

// `selftestVectors` are the self-test's stored sums; a test hands other ones to see the run fail.
[[nodiscard]] std::vector<QualificationTest>
engineReferenceTests(std::span<const SelftestVector> selftestVectors = kSelftestVectors);

// The page model's numbers on a 600-dpi page of 4760 by 6779 pixels (A4 printable area): line height,
// margins, the header and footer bands and the rows per page.
[[nodiscard]] QualificationTest printLayoutTest();

} // namespace kelvaron
