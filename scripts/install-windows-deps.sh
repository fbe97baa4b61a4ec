#!/usr/bin/env bash
# Installs what the Windows build and its tests need on Debian 12, as root: the MinGW-w64 cross compiler
# (posix threads, which Qt needs), Wine with its fonts, Xvfb, xdotool and osslsigncode for the tests,
# NSIS and zip for the packages, and the source of Debian's qt6-base, from which
# scripts/build-qt-windows.sh builds Qt for Windows. Does nothing when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
scripts/install-deps.sh

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools
    wine wine64 fonts-wine xvfb xauth xdotool osslsigncode
    nsis zip unzip dpkg-dev
    qt6-base-dev qt6-base-private-dev qt6-translations-l10n
)

need_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "install-windows-deps: $1; run this as root" >&2
        exit 1
    fi
}

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

updated=no
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -ne 0 ]; then
    need_root "missing packages (${missing[*]})"
    apt_get update
    updated=yes
    apt_get install -y --no-install-recommends "${missing[@]}"
fi

# The cross compiler's default must be the posix thread model (std::thread, and Qt's configure test).
for tool in x86_64-w64-mingw32-gcc x86_64-w64-mingw32-g++; do
    if ! "$tool" -v 2>&1 | grep -q 'Thread model: posix'; then
        need_root "$tool does not use posix threads"
        update-alternatives --set "$tool" "/usr/bin/$tool-posix"
    fi
done

# Debian's qt6-base source, the same version as the Linux Qt.
if ! ls "$KELVARON_QT_SOURCE_DIR"/qt6-base-"$KELVARON_QT_VERSION"*/configure >/dev/null 2>&1; then
    sources=/etc/apt/sources.list.d/kelvaron-deb-src.sources
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
        need_root "no deb-src entry in apt's sources"
        cat >"$sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        updated=no
    fi
    if [ "$updated" = no ]; then
        need_root "the package lists must be updated"
        apt_get update
    fi
    mkdir -p "$KELVARON_QT_SOURCE_DIR"
    # The exact Debian version of the Linux Qt, so both platforms carry the same patches.
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    case "$version" in
    "$KELVARON_QT_VERSION"+*) ;;
    *)
        echo "install-windows-deps: the Linux Qt is $version, not $KELVARON_QT_VERSION" >&2
        exit 1
        ;;
    esac
    (cd "$KELVARON_QT_SOURCE_DIR" && apt-get source --only-source "qt6-base=$version")
fi
