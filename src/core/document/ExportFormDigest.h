// The SHA-256 of a list's export form (every line feed of the view's text as CR LF), taken from the view's
// text piece by piece: while a generation writes it, or from a ListText without a flat copy. Equal digests
// mean equal texts, since the export form of a text gives back the text.
#pragma once

#include "core/document/ListText.h"
#include "core/text/Sha256.h"

#include <string>
#include <string_view>

namespace kelvaron {

class ExportFormSha256 {
public:
    // The next bytes of the view's text.
    void update(std::string_view listViewBytes);
    // The digest as 64 lower-case hexadecimal digits. The object is spent afterwards.
    [[nodiscard]] std::string hex() { return Sha256::toHex(digest_.finish()); }

private:
    Sha256 digest_;
};

[[nodiscard]] std::string exportFormSha256Hex(const ListText& listViewText);

} // namespace kelvaron
