// The section Durchfuehrung of the design file: how the trial is run with the lists (randomisation codes,
// open label). Files written before these options existed lack it, and a design that never used them does
// not write it, so those files stay as they were.
//
//   [Durchfuehrung]
//   Codes=1               randomisation codes, 1 or 0
//   CodePraefix=2         what a code begins with: 0 nothing, 1 the text CodePraefixText, 2 the center number
//   CodePraefixText=KV    the fixed prefix as typed
//   CodeLaenge=6          the drawn characters of a code, 4 ... 12
//   Offen=0               open-label trial (the site copy shows the arms), 1 or 0
#pragma once

#include "core/design/StudyDesign.h"
#include "core/text/ProfileFile.h"

namespace kelvaron {

// Whether the design differs from the defaults of the section: a design without that saves the bytes of
// older files.
[[nodiscard]] bool hasCodesContent(const TStudyDesign& design);

// Reads the section into `design`; a file without it gives the defaults (no codes, blinded). false when
// the section is damaged: a switch other than 0 or 1, a prefix kind other than 0, 1 or 2, or a code length
// that is absent, no whole number or outside 4 ... 12. `design` may then be partly read; the caller reads
// into a copy.
[[nodiscard]] bool readCodesSection(const ProfileFile& file, TStudyDesign& design);

// Writes the section when the design differs from its defaults or the file holds it already (so that
// options switched off do not come back from the old file); otherwise leaves the file as it is.
void writeCodesSection(ProfileFile& file, const TStudyDesign& design);

} // namespace kelvaron
