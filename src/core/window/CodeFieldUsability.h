// Which fields of the randomisation codes on the Zufallsgenerator page are usable.
#pragma once

#include "core/design/StudyDesign.h"

namespace kelvaron {

struct CodeFieldUsability {
    bool codeOptions = false;    // the prefix kind, the characters per code and "Offene Studie"
    bool editCodePrefix = false; // the prefix text
    bool operator==(const CodeFieldUsability&) const = default;
};

// The codes' options only while the codes are on, and the prefix text only while the prefix is a fixed
// text. A greyed field keeps its value, which the design file keeps as well.
[[nodiscard]] CodeFieldUsability codeFieldUsability(const TStudyDesign& design);

} // namespace kelvaron
