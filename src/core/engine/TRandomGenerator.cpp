#include "core/engine/TRandomGenerator.h"

#include "core/engine/Int32.h"

namespace kelvaron {

void TRandomGenerator::initialise(std::int32_t& stateWord) {
    // The negation wraps, so -2147483648 stays negative and starts like 0 and positive words: from 1.
    const std::int32_t m = int32::negate(stateWord);
    stateWord = m >= 1 ? m : 1;
    for (int j = kTableSize + 7; j >= 0; --j) {
        stateWord = step(stateWord);
        if (j < kTableSize)
            shuffleTable_[static_cast<std::size_t>(j)] = stateWord;
    }
    lastOutput_ = shuffleTable_[0];
}

} // namespace kelvaron
