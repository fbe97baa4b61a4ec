#!/usr/bin/env bash
# The Windows tests: cross-builds Kelvaron with the preset "windows" (against Qt for Windows, built once
# into its cache by scripts/build-qt-windows.sh), runs every core and tool test program under Wine,
# compares kelvaron-cli.exe with the Linux tool on the golden designs and on random ones
# (scripts/compare-windows-cli.sh), and starts the window under Wine and Xvfb, which generates and
# exports the bundled example's list (scripts/test-windows-window.sh). Run as root on a machine without
# the packages.
# COUNT random designs (default 300).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
count=${1:-300}
source scripts/windows-env.sh
scripts/install-windows-deps.sh
start=$(date +%s)

# A Wine prefix of our own, made once.
export WINEPREFIX=$KELVARON_WINEPREFIX WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot --init >/dev/null 2>&1
    wineserver --wait
fi

scripts/build-qt-windows.sh
cmake --workflow --preset windows

# Cases that test what only POSIX systems have: Unix paths as the configuration folder, and a file
# made unreadable by its permission bits.
posix_only='UserConfigFolder.FollowsXdgConfigHomeThenHome'
posix_only+=':LanguageFolderTest.AnUnreadableFileOfTheUserIsStillChosenSoThatItIsReported'

failed=()
while IFS= read -r program; do
    folder=$(dirname "${program#build/windows/}")
    # The tests read their files relative to their source folder; the tool's tests from the root.
    [ "$folder" = tests/cli ] && folder=.
    echo "== $(basename "$program") (under Wine)"
    if ! (cd "$folder" && wine "$root/$program" --gtest_brief=1 "--gtest_filter=-$posix_only"); then
        failed+=("$(basename "$program")")
    fi
done < <(find build/windows/tests -name '*_tests.exe' | sort)
wineserver --wait

# The Linux tool to compare with: the plain Release build CI makes anyway.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target kelvaron-cli
scripts/compare-windows-cli.sh build/release/src/cli/kelvaron-cli \
    "$KELVARON_WINDOWS_PROGRAM_DIR/kelvaron-cli.exe" "$count" || failed+=(compare-windows-cli)
scripts/test-windows-window.sh build/release/src/cli/kelvaron-cli || failed+=(test-windows-window)

echo "run-windows-tests: $(($(date +%s) - start)) s"
if [ ${#failed[@]} -ne 0 ]; then
    echo "run-windows-tests: failed: ${failed[*]}" >&2
    exit 1
fi
