// The rule of a generation's randomisation codes, as far as the record alone decides it: the characters,
// the seed, the length and what a test list's codes begin with. The codes themselves are drawn in
// core/codes (drawRandomisationCodes); the report states this rule. The whole rule is in docs/codes.md.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/design/Limits.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace kelvaron {

// The characters a code is drawn from, in the order a draw indexes them: no 0/O, 1/I/L, 2/Z, 5/S, 8/B.
inline constexpr std::string_view kCodeAlphabet = "34679ACDEFGHJKMNPQRTUVWXY";

// What every code of a test list begins with, before the design's prefix: "TEST-101-7QXH4M". No code of the
// study's real list can be read as one of a test list.
inline constexpr std::string_view kTestCodePrefix = "TEST-";

// The bits a code seed flips in the seed of the lists.
inline constexpr std::int32_t kCodeSeedBits = 0x4B656C76;

// The seed the codes are drawn from: the seed of the lists with the bits of 0x4B656C76 flipped. It lies in
// the study seeds' range 0 ... 2^31 - 1 and never equals the seed of the lists.
[[nodiscard]] constexpr std::int32_t codeSeed(std::int32_t listsSeed) {
    return listsSeed ^ kCodeSeedBits;
}

// The codes' seed of a generation: of the test seed for a test list, else of the study's seed.
[[nodiscard]] inline std::int32_t codeSeedOf(const GenerationRecord& record) {
    return codeSeed(listsSeed(record));
}

// The number of drawn characters of each code (the design's, kept to 4 ... 12).
[[nodiscard]] inline std::int32_t codeLengthOf(const TStudyDesign& design) {
    return std::clamp(design.codeLength, limits::kMinCodeLength, limits::kMaxCodeLength);
}

} // namespace kelvaron
