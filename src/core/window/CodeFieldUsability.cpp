/*
 * Derives code-field usability from the design alone.
 */
#include "core/window/CodeFieldUsability.h"

namespace kelvaron {

CodeFieldUsability codeFieldUsability(const TStudyDesign& design) {
    // The prefix text needs the codes on and a text prefix.
    return {design.randomisationCodes, design.randomisationCodes && design.codePrefix == CodePrefix::Text};
}

} // namespace kelvaron
