#!/usr/bin/env bash
# Tests the Windows installer (scripts/package-windows.sh builds it) under Wine, in a fresh Wine prefix
# of its own, once for the current user (/CurrentUser) and once for all users (Wine's user is an
# administrator): the silent installation (/S), made twice as an update over itself, holds exactly the
# files of the portable zip; the installed kelvaron-cli.exe passes its self-test and gives the bundled
# examples' lists byte for byte as the Linux tool does; with the window, the Start-menu entry exists,
# .kvd files open in kelvaron.exe, the installed kelvaron-cli.exe prints through kelvaron-print.exe and
# the installed Qt and qualifies the installation (validate), and (for the current user) the installed
# kelvaron.exe starts on an Xvfb screen, passes its start-up checks, generates the bundled example's list
# and exports it as the Linux tool does
# (scripts/test-windows-window.sh --window-only); the uninstaller leaves no file and no registry key
# behind, but its own temporary copy, which Windows deletes at its next start, and what running the window
# added to the user's and the system's settings.
# Usage: scripts/test-windows-installer.sh [LINUX_CLI]   (default: build/release/src/cli/kelvaron-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/package-windows.sh

fail() {
    echo "test-windows-installer: $*" >&2
    exit 1
}

linux_cli=${1:-build/release/src/cli/kelvaron-cli}
if [ ! -x "$linux_cli" ]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release --target kelvaron-cli
fi
linux_cli=$(realpath "$linux_cli")
installer=$(realpath build/windows/package/kelvaron-*-windows-x64-setup.exe)
zip_file=$(realpath build/windows/package/kelvaron-*-windows-x64.zip)

work=$root/build/windows/installer-test
rm -rf "$work"
mkdir -p "$work/zip" "$work/linux" "$work/windows"
unzip -q "$zip_file" -d "$work/zip"
zipped=$(echo "$work"/zip/*)
with_window=no
[ ! -f "$zipped/kelvaron.exe" ] || with_window=yes

# A new prefix, without Wine's menu entries on this machine and without its Mono and Gecko installers.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
wineboot --init >/dev/null 2>&1
# Every Windows user has the key of the user's own file types; a new Wine prefix lacks it.
wine reg add 'HKCU\Software\Classes' /f >/dev/null 2>&1
# Wine's own fonts, which Qt needs in the prefix (else it falls back to a serif font); part of the prefix
# before the installation, like the fonts of any Windows.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver --wait

windows_path() { winepath -w "$1" 2>/dev/null; }
unix_path() { winepath -u "$(wine cmd /c "echo $1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
# What the prefix holds: every file and folder, and every registry key (without its time stamp).
snapshot() {
    (cd "$WINEPREFIX" && find drive_c | sort)
    sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sort
}
# The files Windows deletes at its next start (MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT), as paths in
# the prefix: the uninstaller's temporary copy of itself.
deleted_at_restart() {
    sed -n 's/^"PendingFileRenameOperations"=str(7):"\(.*\)"$/\1/p' "$WINEPREFIX/system.reg" |
        sed 's/\\0/\n/g' | sed -n 's/^\\\\??\\\\C:\\\\/drive_c\\\\/p' | sed 's/\\\\/\//g'
}
registry_value() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ\s*//p'; }

# The Linux tool's lists of the bundled examples, to compare with.
for design in examples/*.kvd; do
    name=$(basename "$design" .kvd)
    status=0
    "$linux_cli" generate "$design" -o "$work/linux/$name.txt" >"$work/linux/$name.out" 2>/dev/null || status=$?
    echo "$status" >"$work/linux/$name.status"
done

# The folders of this prefix, asked before the snapshot.
current_user_dir="$(unix_path '%LOCALAPPDATA%')/Programs/Kelvaron"
current_user_menu="$(unix_path '%APPDATA%')/Microsoft/Windows/Start Menu/Programs"
all_users_dir="$(unix_path '%ProgramW6432%')/Kelvaron"
all_users_menu="$(unix_path '%ProgramData%')/Microsoft/Windows/Start Menu/Programs"
wineserver --wait
before=$work/before
snapshot >"$before"

# What running the installed window added to the prefix, for every later comparison with the snapshot.
left_by_window=$work/left-by-window
: >"$left_by_window"

# check_installation MODE OPTIONS INSTALL_DIR START_MENU ROOT_KEY WINDOW: installs with OPTIONS, checks
# what is installed (with WINDOW=yes also the installed window), uninstalls and checks that the prefix is
# as before.
check_installation() {
    local mode=$1 options=$2 install_dir=$3 start_menu=$4 root_key=$5 window=$6
    echo "== the installer, $mode"
    # The second run installs over the first, as an update does: it removes the first one's files with
    # its uninstaller before it installs its own.
    # shellcheck disable=SC2086
    wine "$installer" /S $options
    wineserver --wait
    # shellcheck disable=SC2086
    wine "$installer" /S $options
    wineserver --wait
    [ -f "$install_dir/uninstall.exe" ] || fail "$mode: nothing installed in $install_dir"
    diff -r --exclude=uninstall.exe "$zipped" "$install_dir" ||
        fail "$mode: the installed files differ from the zip's"

    local uninstall_key="$root_key\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kelvaron"
    wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
        fail "$mode: no entry in $uninstall_key"
    if [ $with_window = yes ]; then
        [ -f "$start_menu/Kelvaron.lnk" ] || fail "$mode: no Start-menu entry in $start_menu"
        [ "$(registry_value "$root_key\\Software\\Classes\\.kvd")" = Kelvaron.Design ] ||
            fail "$mode: .kvd is not registered in $root_key"
        local command
        command=$(registry_value "$root_key\\Software\\Classes\\Kelvaron.Design\\shell\\open\\command")
        [ "$command" = "\"$(windows_path "$install_dir")\\kelvaron.exe\" \"%1\"" ] ||
            fail "$mode: .kvd files open with '$command'"
    fi

    local cli="$install_dir/kelvaron-cli.exe" design name status examples=0
    wine "$cli" selftest >/dev/null || fail "$mode: the installed kelvaron-cli.exe fails its self-test"
    for design in "$install_dir"/examples/*.kvd; do
        name=$(basename "$design" .kvd)
        status=0
        wine "$cli" generate "$(windows_path "$design")" -o "$(windows_path "$work/windows/$name.txt")" \
            >"$work/windows/$name.out" 2>/dev/null || status=$?
        [ "$status" = "$(cat "$work/linux/$name.status")" ] || fail "$mode: $name.kvd: exit status $status"
        cmp "$work/linux/$name.txt" "$work/windows/$name.txt" || fail "$mode: $name.kvd: the list differs"
        cmp "$work/linux/$name.out" "$work/windows/$name.out" || fail "$mode: $name.kvd: the output differs"
        rm "$work/windows/$name.txt"
        examples=$((examples + 1))
    done
    echo "the installed kelvaron-cli.exe gives the Linux lists of $examples examples"
    if [ $with_window = yes ]; then
        # kelvaron-print.exe loads the installed Qt and its plugins.
        xvfb-run -a wine "$cli" print "$(windows_path "$install_dir/examples/multicenter.kvd")" \
            --pdf "$(windows_path "$work/windows/list.pdf")" >/dev/null 2>&1 ||
            fail "$mode: the installed kelvaron-cli.exe did not print"
        [ "$(head -c 5 "$work/windows/list.pdf")" = "%PDF-" ] || fail "$mode: print wrote no PDF file"
        rm "$work/windows/list.pdf"
        # The installation's qualification: every installed file against the package's manifest, the
        # program's integrity check, the reference values and designs; every test must run and pass.
        mkdir -p "$work/windows/qualification"
        wineserver --wait
        snapshot >"$work/before-validate-$mode"
        xvfb-run -a wine "$cli" validate --out "$(windows_path "$work/windows/qualification")" \
            >"$work/windows/validate.out" 2>&1 ||
            fail "$mode: the installed kelvaron-cli.exe does not qualify: $(tr -d '\r' <"$work/windows/validate.out")"
        [ "$(head -c 5 "$work/windows/qualification"/kelvaron-qualification-*.pdf)" = "%PDF-" ] ||
            fail "$mode: validate wrote no PDF report"
        rm -r "$work/windows/qualification"
        wineserver --wait
        # The integrity check verifies the window program's signature, which registers the trust
        # verification's providers: the system's, not the installation's, as after the window.
        snapshot | grep -vxF -f "$work/before-validate-$mode" >>"$left_by_window" || true
        if [ "$window" = yes ]; then
            wineserver --wait
            snapshot >"$work/before-window-$mode"
            scripts/test-windows-window.sh --program-dir "$install_dir" --wineprefix "$WINEPREFIX" \
                --window-only "$linux_cli" || fail "$mode: the installed kelvaron.exe fails"
            wineserver --wait
            # What running the window adds is the user's and the system's, not the installation's: Qt's
            # file dialog keeps its last folder under the key shared by all Qt programs, the shell its
            # view settings, the trust verification its providers.
            snapshot | grep -vxF -f "$work/before-window-$mode" >>"$left_by_window" || true
        fi
    fi
    wineserver --wait

    echo "== the uninstaller, $mode"
    # It copies itself to a temporary folder, starts the copy and returns at once.
    wine "$install_dir/uninstall.exe" /S
    wineserver --wait
    [ ! -e "$install_dir" ] || fail "$mode: $install_dir is left"
    local after=$work/after-$mode
    snapshot | grep -vxF -f <(deleted_at_restart) | grep -vxF -f "$left_by_window" >"$after" || true
    if ! diff "$before" "$after" >"$after.diff"; then
        cat "$after.diff" >&2
        fail "$mode: the prefix differs from before the installation"
    fi
    echo "the uninstaller left nothing but its temporary copy, which Windows deletes at its next start:"
    deleted_at_restart | sed 's/^/  /'
    if [ "$window" = yes ] && [ -s "$left_by_window" ]; then
        echo "and what running the window added to the user's and the system's settings (kept):"
        sed 's/^/  /' "$left_by_window"
    fi
    # That start, as Windows makes it: the files first, then their folder. (Wine deletes them in the
    # order listed, the folder first, and would leave it.)
    deleted_at_restart | sort -r | while read -r path; do
        if [ -d "$WINEPREFIX/$path" ]; then
            rmdir "$WINEPREFIX/$path"
        else
            rm -f "$WINEPREFIX/$path"
        fi
    done
}

check_installation current-user /CurrentUser "$current_user_dir" "$current_user_menu" HKCU yes
check_installation all-users "" "$all_users_dir" "$all_users_menu" HKLM no
echo "test-windows-installer: the installer and the uninstaller pass"
