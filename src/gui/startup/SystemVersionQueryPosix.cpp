/*
 * Answers with Qt's current system version, mapped by versionRecord.
 */
#include "gui/startup/SystemVersionQuery.h"

namespace kelvaron::gui {

std::optional<WindowsVersion> SystemVersionQuery::query() {
    return versionRecord(QOperatingSystemVersion::current());
}

} // namespace kelvaron::gui
