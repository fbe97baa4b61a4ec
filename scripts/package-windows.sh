#!/usr/bin/env bash
# Builds the Windows packages into build/windows/package/: the installer
# kelvaron-<version>-windows-x64-setup.exe (NSIS, packaging/windows/Kelvaron.nsi) and the portable
# kelvaron-<version>-windows-x64.zip, from the cross build of the preset "windows". Both hold the same
# files: the programs, the Qt and MinGW-w64 runtime DLLs and plugins beside them, the language files,
# the examples, the manual, the digest the unsigned program checks, LICENSE.txt and the third-party
# notices. Run as root on a machine without the packages (see scripts/install-windows-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/windows-env.sh
scripts/install-windows-deps.sh

fail() {
    echo "package-windows: $*" >&2
    exit 1
}

build=build/windows
# The window and kelvaron-print.exe need Qt for Windows; scripts/build-qt-windows.sh keeps it in its cache.
scripts/build-qt-windows.sh
cmake --workflow --preset windows

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
with_window=$(sed -n 's/^KELVARON_BUILD_GUI:BOOL=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

# The programs and what they load lie together in one folder of the build.
programs=$KELVARON_WINDOWS_PROGRAM_DIR
[ -f "$programs/kelvaron-cli.exe" ] || fail "the build has no $programs/kelvaron-cli.exe"

# Every file the packages must hold, relative to the installation folder. The window's files are required
# whenever the build has the window (KELVARON_BUILD_GUI); a tool-only build packages the tool alone.
required=(kelvaron-cli.exe validation/studie-x/expected.sha256 KelvaronLang.ini kelvaron-manual.html lang/de/KelvaronLang.ini lang/en/KelvaronLang.ini
    LICENSE.txt THIRD-PARTY-NOTICES.txt)
for example in examples/*.kvd; do
    required+=("$example")
done
window_files=(kelvaron.exe kelvaron-print.exe kelvaron.sha256 qt.conf
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
    translations/qtbase_de.qm libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
case "$with_window" in
ON | TRUE | 1) required+=("${window_files[@]}") ;;
*) echo "package-windows: the build has no window (KELVARON_BUILD_GUI is $with_window): packaging the tool only" ;;
esac

out=$build/package
stage=$build/package-stage/kelvaron-$version
rm -rf "$out" "$build/package-stage"
mkdir -p "$out" "$stage"

# From the build: the programs, the digest, the DLLs, qt.conf and the folders of plugins and translations.
for program in kelvaron.exe kelvaron-cli.exe kelvaron-print.exe kelvaron.sha256 qt.conf; do
    [ ! -f "$programs/$program" ] || cp "$programs/$program" "$stage/"
done
find "$programs" -maxdepth 1 -name '*.dll' -exec cp {} "$stage/" \;
for folder in "$programs"/*/; do
    folder=${folder%/}
    # Only folders that hold nothing but DLLs and Qt translations (not CMakeFiles, say).
    [ -n "$(find "$folder" -type f)" ] || continue
    [ -z "$(find "$folder" -type f -not -name '*.dll' -not -name '*.qm')" ] || continue
    cp -r "$folder" "$stage/"
done
# From the source: the German language file beside the programs (the build's may be another language a
# developer put there), both language files, the manual, the examples, the licence and the notices, with
# Windows line ends in the texts a user reads.
cp lang/de/KelvaronLang.ini "$stage/KelvaronLang.ini"
mkdir -p "$stage/lang" "$stage/examples"
cp -r lang/. "$stage/lang/"
cp docs/manual/kelvaron-manual.html "$stage/"
cp examples/*.kvd "$stage/examples/"
# The reference designs of `kelvaron-cli validate`, byte for byte: their digests are of these bytes.
cp -r validation "$stage/validation"
sed 's/$/\r/' LICENSE > "$stage/LICENSE.txt"
sed 's/$/\r/' packaging/windows/THIRD-PARTY-NOTICES.txt > "$stage/THIRD-PARTY-NOTICES.txt"

missing=()
for file in "${required[@]}"; do
    [ -f "$stage/$file" ] || missing+=("$file")
done
[ ${#missing[@]} -eq 0 ] || fail "missing from the build: ${missing[*]}"

# The programs and DLLs are stripped of their symbols, as the Linux installation strips its programs, and
# the digest is then written again for the stripped program file, as the build writes it (after checking
# that the build's digest was the build's program's).
if [ -f "$stage/kelvaron.exe" ]; then
    (cd "$stage" && sha256sum --check --quiet kelvaron.sha256) ||
        fail "kelvaron.sha256 does not match kelvaron.exe"
fi
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
if [ -f "$stage/kelvaron.exe" ]; then
    cmake -DPROGRAM="$stage/kelvaron.exe" -DDIGEST_FILE="$stage/kelvaron.sha256" -P src/app/WriteDigest.cmake
fi
# Last, the manifest of every file of the stage, stripped as packaged, which `kelvaron-cli validate`
# checks the installation with.
cmake -DPREFIX="$stage" -DMANIFEST="$stage/kelvaron-files.sha256" -P packaging/WriteManifest.cmake

# Every DLL a program or DLL loads that comes from the cross compiler or from Qt must be in the package;
# the others are Windows' own.
compiler=x86_64-w64-mingw32-g++-posix
while IFS= read -r binary; do
    while read -r dll; do
        [ -z "$(find "$stage" -maxdepth 1 -iname "$dll")" ] || continue
        from_compiler=$("$compiler" -print-file-name="$dll")
        if [ "$from_compiler" != "$dll" ] || [ -f "$KELVARON_QT_WINDOWS/bin/$dll" ]; then
            fail "${binary#"$stage"/} loads $dll, which the package lacks"
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$stage" -type f \( -iname '*.exe' -o -iname '*.dll' \))

# The installer's file list: every file of the stage, and for the uninstaller every file and folder,
# the deepest folders first.
files_nsh=$build/package-stage/files.nsh
{
    echo '!macro KelvaronInstallFiles'
    (cd "$stage" && find . -type d | sort) | while read -r dir; do
        dir=${dir#.}
        echo "    SetOutPath \"\$INSTDIR${dir//\//\\}\""
        (cd "$stage/.$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
            echo "    File \"$root/$stage$dir/${file#./}\""
        done
    done
    echo '!macroend'
    echo '!macro KelvaronUninstallFiles'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        file=${file#.}
        echo "    Delete \"\$INSTDIR${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
        dir=${dir#.}
        echo "    RMDir \"\$INSTDIR${dir//\//\\}\""
    done
    echo '!macroend'
} > "$files_nsh"

installer=$out/kelvaron-$version-windows-x64-setup.exe
defines=(-DKELVARON_VERSION="$version" -DKELVARON_STAGE="$root/$stage" -DKELVARON_FILES="$root/$files_nsh"
    -DKELVARON_OUTFILE="$root/$installer" -DKELVARON_ICON="$root/packaging/icons/kelvaron.ico")
[ ! -f "$stage/kelvaron.exe" ] || defines+=(-DKELVARON_WINDOW)
makensis -V2 -INPUTCHARSET UTF8 "${defines[@]}" packaging/windows/Kelvaron.nsi

zip_file=$out/kelvaron-$version-windows-x64.zip
(cd "$(dirname "$stage")" && zip -q -r -X "$root/$zip_file" "$(basename "$stage")")

ls -l "$installer" "$zip_file"
