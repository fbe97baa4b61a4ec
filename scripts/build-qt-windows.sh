#!/usr/bin/env bash
# Builds Qt for Windows (x86_64, MinGW-w64) from Debian's qt6-base source into the cache folder
# ($KELVARON_QT_WINDOWS, see scripts/windows-env.sh): only what Kelvaron needs (Core, Gui, Widgets,
# PrintSupport, Test, the Windows platform plugin and style). Does nothing when the cache holds a
# finished build. About 16 minutes on two cores; started with a low priority.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/windows-env.sh
jobs=${KELVARON_QT_JOBS:-2}

if [ -f "$KELVARON_QT_WINDOWS/.kelvaron-complete" ]; then
    exit 0
fi
if [ -e "$KELVARON_QT_WINDOWS" ] && [ ! -f "$KELVARON_QT_WINDOWS/.kelvaron-complete" ] \
    && [ -f "$KELVARON_QT_WINDOWS/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    # A Qt for Windows the user has put there (or pointed KELVARON_QT_WINDOWS at): use it as it is.
    exit 0
fi

source_dir=$(ls -d "$KELVARON_QT_SOURCE_DIR"/qt6-base-"$KELVARON_QT_VERSION"*/ 2>/dev/null | head -n 1)
if [ -z "$source_dir" ]; then
    scripts/install-windows-deps.sh
    source_dir=$(ls -d "$KELVARON_QT_SOURCE_DIR"/qt6-base-"$KELVARON_QT_VERSION"*/ | head -n 1)
fi

build_dir="$KELVARON_WINDOWS_CACHE/build-qt-$KELVARON_QT_VERSION-mingw-w64"
rm -rf "$build_dir" "$KELVARON_QT_WINDOWS"
mkdir -p "$build_dir"
cd "$build_dir"
start=$(date +%s)
# Debian's source lacks the tablet support files (-no-feature-tabletevent). Direct2D stays on: the
# print support links against it.
nice -n 10 "$source_dir/configure" -prefix "$KELVARON_QT_WINDOWS" -release -shared \
    -xplatform win32-g++ -qt-host-path /usr \
    -nomake examples -nomake tests \
    -no-feature-tabletevent -no-dbus -no-feature-sql -no-feature-network -no-feature-xml \
    -no-feature-concurrent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
    -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
nice -n 10 cmake --build . --parallel "$jobs"
cmake --install .
touch "$KELVARON_QT_WINDOWS/.kelvaron-complete"
cd "$root"
rm -rf "$build_dir"
echo "build-qt-windows: Qt $KELVARON_QT_VERSION for Windows in $KELVARON_QT_WINDOWS ($(($(date +%s) - start)) s)"
