# Shared settings of the Windows scripts (sourced, not run).
# Where the Qt for Windows build lives; set KELVARON_QT_WINDOWS to use a Qt for Windows you already have
# (a MinGW-w64 x86_64 build of Qt 6.4 with Widgets and PrintSupport).
KELVARON_WINDOWS_CACHE=${KELVARON_WINDOWS_CACHE:-/var/cache/kelvaron}
KELVARON_QT_VERSION=6.4.2
KELVARON_QT_WINDOWS=${KELVARON_QT_WINDOWS:-$KELVARON_WINDOWS_CACHE/qt-$KELVARON_QT_VERSION-mingw-w64}
# Debian's qt6-base source package is unpacked here.
KELVARON_QT_SOURCE_DIR=${KELVARON_QT_SOURCE_DIR:-$KELVARON_WINDOWS_CACHE/src}
# The Wine prefix the tests run in; made by the scripts when missing.
KELVARON_WINEPREFIX=${KELVARON_WINEPREFIX:-$KELVARON_WINDOWS_CACHE/wine-prefix}
# The Windows programs with the DLLs, plugins, digest, language file and manual beside them, as the preset
# "windows" builds them (the target windows-runtime collects the DLLs); relative to the clone's root.
KELVARON_WINDOWS_PROGRAM_DIR=build/windows/bin
