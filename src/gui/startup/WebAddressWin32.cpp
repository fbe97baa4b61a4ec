#include "core/startup/WebLink.h"
#include "gui/QtText.h"
#include "gui/startup/WebAddress.h"

// windows.h first: shellapi.h builds on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace kelvaron::gui {

void openWebAddress(const QString& caption) {
    if (!isOpenableWebAddress(coreText(caption)))
        return;
    // The shell's "open", as Explorer opens an address: the user's default browser. Without one the
    // system opens nothing, and the program goes on either way.
    ::ShellExecuteW(nullptr, L"open", qUtf16Printable(caption), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace kelvaron::gui
