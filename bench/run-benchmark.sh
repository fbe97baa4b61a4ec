#!/usr/bin/env bash
# The speed and memory figures of large lists, in one run:
#   - `kelvaron-cli generate -o` against the floor program, which only formats and writes the same
#     number of lines through one 64 KiB buffer, for 1,000,000 and 10,000,000 patients (2 arms, variable
#     blocks 2 to 8, block marks on): the median wall time of each, the ratio of the medians, the peak
#     memory; and `kelvaron-cli generate` to standard output, against `-o`;
#   - the window's "Generieren" of 1,000,000 and 10,000,000 patients on the offscreen platform, from the
#     click to the list shown and the window answering, select all + "Kopieren" of that list, "Export"
#     of it as text, CSV and REDCap table and "Bericht" (each until the window answers again, with the
#     memory it adds at its peak), and the peak memory of a window that does all of that once.
# The tool and the floor run in turn, so that a machine getting faster or slower affects both alike.
# Usage: bench/run-benchmark.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 7 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${2:-7}
cmake --build "$build" --target kelvaron-cli kelvaron-bench-floor kelvaron-bench-window >/dev/null
cli="$build/src/cli/kelvaron-cli"
floor="$build/bench/kelvaron-bench-floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a runtime folder of the user's own.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

design() { # patients file
    printf '[Design]\r\nName=Benchmark\r\nArme=2\r\nFallzahl=%s\r\nMulticenter=0\r\n[Arme]\r\nAnzahl=2\r\nBez1=Arm 1\r\nBeschr1=Verum\r\nRatio1=1\r\nBez2=Arm 2\r\nBeschr2=Placebo\r\nRatio2=1\r\n[Bloecke]\r\nFix=0\r\nVon=2\r\nBis=8\r\n[Zufall]\r\nSeed=4711\r\n' "$1" >"$2"
}

source bench/timing.sh

compare() { # patients
    local patients=$1 list="$work/list.txt" lines toolRuns=() floorRuns=() stdoutRuns=()
    design "$patients" "$work/design.kvd"
    "$cli" generate "$work/design.kvd" -o "$list"
    lines=$(grep -c $'\t' "$list")
    for _ in $(seq "$runs"); do
        toolRuns+=("$(milliseconds "$cli" generate "$work/design.kvd" -o "$list")")
        floorRuns+=("$(milliseconds "$floor" "$lines" "$work/floor.txt")")
        stdoutRuns+=("$(milliseconds "$cli" generate "$work/design.kvd")")
    done
    local tool floorMs stdoutMs
    tool=$(median "${toolRuns[@]}")
    floorMs=$(median "${floorRuns[@]}")
    stdoutMs=$(median "${stdoutRuns[@]}")
    printf '%s patients (%s bytes; floor %s bytes)\n' "$patients" "$(wc -c <"$list")" "$(wc -c <"$work/floor.txt")"
    printf '  kelvaron-cli -o:  %s ms median of %s, peak %s KiB\n' "$tool" "$runs" \
        "$(peakKib "$cli" generate "$work/design.kvd" -o "$list")"
    printf '  floor program:    %s ms median of %s, peak %s KiB\n' "$floorMs" "$runs" \
        "$(peakKib "$floor" "$lines" "$work/floor.txt")"
    awk -v a="$tool" -v b="$floorMs" 'BEGIN { printf "  ratio:            %.2f (goal: at most 2)\n", a / (b > 0 ? b : 1) }'
    printf '  kelvaron-cli to standard output: %s ms median of %s, peak %s KiB\n' "$stdoutMs" "$runs" \
        "$(peakKib "$cli" generate "$work/design.kvd")"
    awk -v a="$stdoutMs" -v b="$tool" 'BEGIN { printf "  ratio to -o:      %.2f (goal: at most 2)\n", a / (b > 0 ? b : 1) }'
}

compare 1000000
compare 10000000

window() { # patients
    design "$1" "$work/window.kvd"
    echo "the window, $1 patients (offscreen platform):"
    QT_QPA_PLATFORM=offscreen "$build/bench/kelvaron-bench-window" "$work/window.kvd" "$runs" | sed 's/^/  /'
    printf '  peak %s KiB\n' "$(peakKib env QT_QPA_PLATFORM=offscreen "$build/bench/kelvaron-bench-window" "$work/window.kvd" 1)"
}

window 1000000
window 10000000
