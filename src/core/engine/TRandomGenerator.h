// The minimal standard generator of Park and Miller with a Bays-Durham shuffle table of 32 entries.
// One instance serves the whole program; every caller owns its state word, and all state words share
// the one table. Every list depends on these draws bit for bit, including the single-precision result.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kelvaron {

class TRandomGenerator {
public:
    static constexpr int kTableSize = 32;

    // Advances `stateWord` and the shared table; returns a single-precision value in [2^-31, 1 - 2^-23]
    // (0 only right after a table filled from seed 2147483647). A state word <= 0, or a table never
    // initialised, first re-initialises the table from the negated state word.
    float Draw(std::int32_t& stateWord);

    // One Draw times n, the product formed exactly and truncated toward zero: 0 ... n - 1.
    // REQUIRES: n >= 1.
    std::int32_t DrawIndex(std::int32_t& stateWord, std::int32_t n);

    [[nodiscard]] const std::array<std::int32_t, kTableSize>& shuffleTable() const { return shuffleTable_; }
    [[nodiscard]] std::int32_t lastOutput() const { return lastOutput_; }

private:
    static constexpr std::int32_t kMultiplier = 16807;
    static constexpr std::int32_t kModulus = 2147483647;
    static constexpr std::int32_t kQuotient = 127773;       // kModulus div kMultiplier
    static constexpr std::int32_t kRemainder = 2836;        // kModulus mod kMultiplier
    static constexpr std::int32_t kTableDivisor = 67108864; // 1 + (kModulus - 1) div 32
    static constexpr double kScale = 1.0 / 2147483647.0;
    static constexpr double kUpperBound = 1.0 - 1.2e-7;
    static constexpr float kClampValue = 0.99999988079071044921875f; // 1 - 2^-23

    // Schrage's factorisation of x * 16807 mod (2^31 - 1). For 0 <= x < 2^31 nothing overflows.
    static std::int32_t step(std::int32_t x) {
        const std::int32_t k = x / kQuotient;
        std::int32_t next = kMultiplier * (x - k * kQuotient) - kRemainder * k;
        if (next < 0)
            next += kModulus;
        return next;
    }
    void initialise(std::int32_t& stateWord);

    std::array<std::int32_t, kTableSize> shuffleTable_{};
    std::int32_t lastOutput_ = 0;
};

// The exact product of a drawn value and n, truncated toward zero. REQUIRES: 0 <= value < 1, n >= 0.
[[nodiscard]] inline std::int64_t truncatedProduct(float value, std::int64_t n) {
    // value = mantissa * 2^(exponent - 150) with a 24-bit integer mantissa (every drawn value but 0 is a
    // normal single); the 55-bit product mantissa * n is exact in 64 bits, where a double would round it
    // for n of 2^29 and more.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto exponent = static_cast<int>(bits >> 23);
    if (exponent == 0)
        return 0;
    const std::int64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    return (mantissa * n) >> (150 - exponent);
}

// Every list draws these millions of times; they are defined here so that the callers' loops inline them.
inline float TRandomGenerator::Draw(std::int32_t& stateWord) {
    if (stateWord <= 0 || lastOutput_ == 0)
        initialise(stateWord);
    stateWord = step(stateWord);
    // lastOutput_ is 0 only after a table filled from 2147483647; it then picks entry 0.
    const auto j = static_cast<std::size_t>(lastOutput_ / kTableDivisor);
    lastOutput_ = shuffleTable_[j];
    shuffleTable_[j] = stateWord;
    const double p = static_cast<double>(lastOutput_) * kScale;
    if (p > kUpperBound)
        return kClampValue;
    return static_cast<float>(p);
}

inline std::int32_t TRandomGenerator::DrawIndex(std::int32_t& stateWord, std::int32_t n) {
    return static_cast<std::int32_t>(truncatedProduct(Draw(stateWord), n));
}

} // namespace kelvaron
