/*
 * Judges the program file intact exactly when the digest comparison reports it so.
 */
#include "core/startup/ProgramFileCheck.h"

namespace kelvaron {

bool ProgramFileCheck::programFileIntact() {
    return digestCheck_.programFileIntact();
}

} // namespace kelvaron
