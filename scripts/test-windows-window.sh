#!/usr/bin/env bash
# The window under Wine, started as a user starts it: kelvaron.exe from the build tree (build/windows/bin,
# beside its DLLs, digest and language file) or from another program folder opens the bundled example named
# on its command line, passes its start-up checks (the self-test dialog comes and goes, and only then the
# design is opened), generates the list on the page "Liste ausgeben" (Alt+G) and exports it (Alt+E) through
# the system's save dialog. The export must equal the Linux tool's export of the same design byte for byte.
# A copy whose digest file does not match is refused with the integrity check's message. Then
# kelvaron-cli.exe prints the same list through kelvaron-print.exe into a PDF file (Qt under Wine needs a
# screen even to draw offscreen). Runs on an Xvfb screen of its own and drives the window with xdotool.
# Usage: scripts/test-windows-window.sh [--program-dir DIR] [--wineprefix DIR] [--window-only]
#            LINUX_CLI [SCREENSHOT.png]
#   --program-dir: the folder of kelvaron.exe (default: the build tree's), e.g. an installed one.
#   --wineprefix: the Wine prefix to run in (default: the tests' own, see scripts/windows-env.sh).
#   --window-only: only the window's start, generation and export; no wrong-digest copy, no printing.
#   SCREENSHOT: where to put a picture of the window with the generated list.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ -z "${KELVARON_WINDOW_TEST_SCREEN:-}" ]; then
    export KELVARON_WINDOW_TEST_SCREEN=1
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi
source scripts/windows-env.sh
program_dir=$root/$KELVARON_WINDOWS_PROGRAM_DIR
prefix=$KELVARON_WINEPREFIX
window_only=no
while [ $# -gt 0 ]; do
    case $1 in
    --program-dir) program_dir=$(realpath "$2") && shift 2 ;;
    --wineprefix) prefix=$(realpath "$2") && shift 2 ;;
    --window-only) window_only=yes && shift ;;
    *) break ;;
    esac
done
linux_cli=$(realpath "$1")
screenshot=${2:+$(realpath -m "$2")}
program=$program_dir/kelvaron.exe
example=studie-x.kvd
export WINEPREFIX=$prefix WINEDEBUG=-all
# A Wine server still running for this prefix, started by programs run before without a screen (the
# tool's comparison), would give the window no display: the window starts with a server of its own.
wineserver -k 2>/dev/null || true
wineserver -w
# Without Wine's own fonts in the prefix Qt falls back to a serif font.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

# A folder whose name has an umlaut: the design's path on the command line is not plain ASCII.
work=$(mktemp -d)
folder="$work/Prüfung"
mkdir -p "$folder"
# The example the program folder carries (an installed one does), else the clone's.
if [ -f "$program_dir/examples/$example" ]; then
    cp "$program_dir/examples/$example" "$folder/"
else
    cp "examples/$example" "$folder/"
fi
kelvaron=
finish() {
    if [ -n "$kelvaron" ] && kill -0 "$kelvaron" 2>/dev/null; then
        wineserver -k || true
    fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "test-windows-window: $1" >&2
    echo "test-windows-window: windows on the screen: $(window_names)" >&2
    if [ -n "$screenshot" ]; then
        import -window root "${screenshot%.png}-failed.png" || true
    fi
    exit 1
}

window_names() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Waits up to SECONDS for a visible window whose name matches PATTERN; prints its id.
wait_for_window() {
    local pattern=$1 seconds=$2 id
    for ((tick = 0; tick < seconds * 10; tick++)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The Linux tool's export of the design: the window's export format.
(cd "$folder" && "$linux_cli" generate "$example" -o Liste-linux.txt >/dev/null)

(cd "$folder" && exec env -u QT_QPA_PLATFORM wine "$program" "$example") &
kelvaron=$!

# The self-test dialog opens first; the design file is opened once every start-up check has passed, so
# the main window's title then names it.
wait_for_window '^Selbsttest$' 120 >/dev/null || fail "the self-test dialog did not open"
window=$(wait_for_window "^$example – " 120) || fail "the start-up checks did not pass"
if xdotool search --onlyvisible --name '^Selbsttest$' >/dev/null 2>&1; then
    fail "the self-test dialog is still open"
fi

# The tab "Liste ausgeben": the click also gives the window the keyboard (there is no window manager).
xdotool mousemove --window "$window" 462 21 click 1
sleep 1
xdotool key alt+g
sleep 2
if [ -n "$screenshot" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    mkdir -p "$(dirname "$screenshot")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot"
fi

# The save dialog opens in the folder of the design and has the keyboard in its file name field.
xdotool key alt+e
dialog=
for ((tick = 0; tick < 300; tick++)); do
    sleep 0.1
    dialog=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$window" | head -n 1) || true
    [ -z "$dialog" ] || break
done
[ -n "$dialog" ] || fail "no save dialog"
sleep 2
xdotool type --delay 40 Liste.txt
xdotool key Return
for ((tick = 0; tick < 300; tick++)); do
    [ ! -s "$folder/Liste.txt" ] || break
    sleep 0.1
done
[ -s "$folder/Liste.txt" ] || fail "no export written"
sleep 1

# Closed as a user closes it; nothing is unsaved, so it asks nothing.
xdotool mousemove --window "$window" 462 21 key alt+F4
for ((tick = 0; tick < 300; tick++)); do
    kill -0 "$kelvaron" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$kelvaron" 2>/dev/null && fail "kelvaron.exe did not end when its window was closed"
wait "$kelvaron" || fail "kelvaron.exe ended with status $?"
kelvaron=

if ! cmp "$folder/Liste-linux.txt" "$folder/Liste.txt"; then
    diff <(cat -A "$folder/Liste-linux.txt") <(cat -A "$folder/Liste.txt") | head -n 20 >&2
    fail "the window's export differs from the Linux export"
fi
if [ $window_only = yes ]; then
    echo "test-windows-window: passed ($(wc -l <"$folder/Liste.txt") lines exported as on Linux by $program)"
    exit 0
fi
# A copy of the program folder whose digest no longer matches kelvaron.exe: the integrity check stops the
# program with its message before the self-test.
copy="$work/Programm"
cp -r "$program_dir" "$copy"
printf '%064d  kelvaron.exe\n' 0 >"$copy/kelvaron.sha256"
(cd "$folder" && exec env -u QT_QPA_PLATFORM wine "$copy/kelvaron.exe" "$example") &
kelvaron=$!
box=$(wait_for_window '^Kelvaron$' 120) || fail "a changed program file was not refused"
if xdotool search --onlyvisible --name '^Selbsttest$' >/dev/null 2>&1; then
    fail "the self-test ran although the program file was refused"
fi
xdotool mousemove --window "$box" 10 10 click 1
sleep 1
xdotool key Return
for ((tick = 0; tick < 300; tick++)); do
    kill -0 "$kelvaron" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$kelvaron" 2>/dev/null && fail "kelvaron.exe went on after refusing its program file"
kelvaron=

# The print program beside the tool, with Qt's offscreen platform.
(cd "$folder" && wine "${program%/*}/kelvaron-cli.exe" print "$example" --pdf Liste.pdf) ||
    fail "kelvaron-cli.exe print failed"
[ "$(head -c 5 "$folder/Liste.pdf")" = "%PDF-" ] || fail "kelvaron-print.exe wrote no PDF file"

echo "test-windows-window: passed ($(wc -l <"$folder/Liste.txt") lines exported as on Linux, PDF printed)"
