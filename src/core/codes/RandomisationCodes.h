// The randomisation codes of a generation: every position of every list gets a code that is unique in the
// whole study, drawn after the lists so that the lists stay as they are. A code is an optional prefix and
// a hyphen, then the drawn characters: "KN-7QXH4M", "101-C9RWEA", "7QXH4M". The rule is in docs/codes.md.
#pragma once

#include "core/audit/CodeRule.h"
#include "core/audit/GenerationRecord.h"
#include "core/audit/RedcapTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvaron {

class TRandomGenerator;

class RandomisationCodes {
public:
    RandomisationCodes(std::int32_t length, std::vector<std::string> prefixes,
                       std::vector<std::size_t> listStarts, std::vector<std::uint64_t> values)
        : length_(length), prefixes_(std::move(prefixes)), listStarts_(std::move(listStarts)),
          values_(std::move(values)) {}

    // The code of patient position `position` (from 0) of list `list` (from 0, in the record's order).
    // REQUIRES: the position exists in the record the codes were drawn for.
    [[nodiscard]] std::string code(std::size_t list, std::size_t position) const;
    // The drawn characters alone, every position of the study in list order, as base-25 numbers of the
    // alphabet's indexes (the first character most significant).
    [[nodiscard]] const std::vector<std::uint64_t>& values() const { return values_; }
    [[nodiscard]] std::int32_t length() const { return length_; }

private:
    std::int32_t length_;
    std::vector<std::string> prefixes_;   // per list, with its hyphen; empty for none
    std::vector<std::size_t> listStarts_; // per list, the index of its first position in values_
    std::vector<std::uint64_t> values_;
};

// The codes of every patient position of `record` (its design says the prefix and the length), drawn from
// `generator` started from codeSeedOf(record) (CodeRule.h): a test list's codes from its own seed and with
// kTestCodePrefix before the design's prefix; or why there are none:
// - MessageCodePrefix: the fixed prefix is not 1 to 12 of the letters A-Z, a-z, the digits, - and _;
// - MessageCodeLength: the study has more positions than half the codes of that length (the suffix is the
//   shortest length that would do).
[[nodiscard]] std::variant<RandomisationCodes, CatalogueMessage>
drawRandomisationCodes(const GenerationRecord& record, TRandomGenerator& generator);

} // namespace kelvaron
