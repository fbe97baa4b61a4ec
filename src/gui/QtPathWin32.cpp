/*
 * Converts between Qt file names and filesystem paths by passing the wide-character text over
 * unchanged.
 */
#include "gui/QtPath.h"

namespace kelvaron::gui {

std::filesystem::path localPath(const QString& name) {
    return std::filesystem::path(name.toStdWString());
}

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdWString(path.native());
}

} // namespace kelvaron::gui
