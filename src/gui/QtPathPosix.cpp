/*
 * Converts between Qt file names and filesystem paths through Qt's local file name encoding, both
 * ways.
 */
#include "gui/QtPath.h"

#include <QFile>

namespace kelvaron::gui {

std::filesystem::path localPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString qtPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace kelvaron::gui
