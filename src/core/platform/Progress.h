// How far a command that may take a while has come, for a display that shows it: an export, a table or
// the report of a list of millions of lines.
#pragma once

#include <cstdint>

namespace kelvaron {

class Progress {
public:
    virtual ~Progress() = default;
    // `done` of `total` parts of the command are finished. Called with 0 before the first part and as
    // the parts finish; `total` stays the same within a command.
    virtual void advance(std::uint64_t done, std::uint64_t total) = 0;
};

} // namespace kelvaron
