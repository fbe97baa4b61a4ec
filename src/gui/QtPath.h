// The boundary between Qt's file names and the core's paths. On Windows a path holds UTF-16 and goes
// over unchanged, so names outside the ANSI code page survive (QtPathWin32.cpp); elsewhere it holds the
// bytes of Qt's file name encoding (QtPathPosix.cpp).
#pragma once

#include <QString>

#include <filesystem>

namespace kelvaron::gui {

[[nodiscard]] std::filesystem::path localPath(const QString& name);
[[nodiscard]] QString qtPath(const std::filesystem::path& path);

} // namespace kelvaron::gui
