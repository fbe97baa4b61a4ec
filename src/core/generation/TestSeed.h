// The seed of a test list ("Testliste erzeugen"): derived from the study's seed, never the study's seed,
// and giving lists that differ from the real ones whenever the design admits more than one list. The rule
// is in docs/test-list.md.
#pragma once

#include "core/design/StudyDesign.h"

#include <cstdint>

namespace kelvaron {

// How many candidate seeds are tried before the design is taken to admit one list only.
inline constexpr std::int32_t kTestSeedCandidates = 32;

// Candidate `k` (1 ... kTestSeedCandidates) of the study seed `studySeed` (as the list prints it): the seed
// with the bits of 0x54455354 ("TEST") + k - 1 flipped, kept to 0 ... 2^31 - 1. No candidate equals the
// study's seed, the codes' seed (0x4B656C76) or another candidate.
[[nodiscard]] constexpr std::int32_t testSeedCandidate(std::int32_t studySeed, std::int32_t k) {
    const auto flipped =
        static_cast<std::uint32_t>(studySeed) ^ (0x54455354u + static_cast<std::uint32_t>(k - 1));
    return static_cast<std::int32_t>(flipped & 0x7FFFFFFFu);
}

struct TestSeed {
    std::int32_t seed = 0;
    // No candidate gave a list that differs from the real one; `seed` is then the first candidate.
    bool likeRealList = false;
};

// Whether the lists of the checked design drawn from `seed` and from `otherSeed` give every patient
// position of every list the same arm (a list whose plan fails has no positions). Draws from generators
// of its own; stops at the first position that differs.
// REQUIRES: `working` passed the generation's checks, and every center's planned size is readable.
[[nodiscard]] bool sameAllocation(const TStudyDesign& design, const WorkingValues& working, std::int32_t seed,
                                  std::int32_t otherSeed);

// The test list's seed of the checked design: the first candidate whose lists differ from the lists of
// the study's seed (working.listSeed), or the first candidate when none of them does.
// REQUIRES: as sameAllocation.
[[nodiscard]] TestSeed chooseTestSeed(const TStudyDesign& design, const WorkingValues& working);

} // namespace kelvaron
