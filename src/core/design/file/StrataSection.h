// The section Strata of the design file: the stratification factors with their levels. Files written
// before factors existed lack it, and a design that never had factors does not write it, so those files
// stay as they were.
//
//   [Strata]
//   Weitere=1             "Weitere Strata", 1 or 0
//   Faktoren=2            the factor count as typed
//   Patienten=            "Patienten je Stratum" as typed
//   Anzahl=2              the length of the factors list (0 ... 8)
//   Name1=Geschlecht      then for every factor f: its name, variable name, level count as typed and
//   Variable1=sex         the length of its levels list (0 ... 26), followed by the code and the label
//   Stufen1=2             of every level l as Code<f>_<l> and Bez<f>_<l>
//   StufenAnzahl1=2
//   Code1_1=1
//   Bez1_1=männlich
//   ...
#pragma once

#include "core/design/StudyDesign.h"
#include "core/text/ProfileFile.h"

namespace kelvaron {

// Whether the design holds anything of the section: a design without it saves the bytes of older files.
[[nodiscard]] bool hasStrataContent(const TStudyDesign& design);

// Reads the section into `design`; a file without it gives a design without factors. false when the
// section is damaged: a list length that is absent, no whole number or out of range, a switch other than
// 0 or 1, or a level code that occurs twice in its factor. `design` may then be partly read; the caller
// reads into a copy.
[[nodiscard]] bool readStrataSection(const ProfileFile& file, TStudyDesign& design);

// Writes the section when the design holds any of it or the file holds it already (so that removed
// factors do not come back from the old file); otherwise leaves the file as it is.
void writeStrataSection(ProfileFile& file, const TStudyDesign& design);

} // namespace kelvaron
