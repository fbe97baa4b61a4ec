#!/usr/bin/env bash
# Runs kelvaron-cli.exe under Wine and the Linux kelvaron-cli on the same designs and compares what they
# give: standard output and error, the exit status, the exported list, the CSV and REDCap tables and the
# generation report (less the lines that name the time, the user, the program's digest and the design's
# path). The designs are every golden design in tests/data and COUNT random designs drawn from SEED.
# Usage: scripts/compare-windows-cli.sh LINUX_CLI WINDOWS_CLI [COUNT [SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
linux_cli=$(realpath "$1")
windows_cli=$(realpath "$2")
count=${3:-300}
seed=${4:-22}
source scripts/windows-env.sh
export WINEPREFIX=$KELVARON_WINEPREFIX WINEDEBUG=-all

# A folder whose name has an umlaut, so the paths the Windows tool gets are not plain ASCII.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases="$work/Prüfung"
mkdir -p "$cases"

# One random design file (Windows-1252) from bash's generator, which SEED makes the same on every run.
# Most designs are sound, so that lists are written; one in eight has a value a check refuses.
random_design() {
    local arms=$((RANDOM % 3 + 2)) centers=$((RANDOM % 4 + 1)) multi=$((RANDOM % 3 == 0 ? 1 : 0))
    local fixed=$((RANDOM % 2)) odd=$((RANDOM % 8 == 0 ? 1 : 0)) ratios=() sum=0 a c
    for ((a = 1; a <= arms; a++)); do
        ratios+=($((RANDOM % 3 + 1 - odd * (RANDOM % 2) * 2)))
        sum=$((sum + ratios[a - 1]))
    done
    local size=$((sum * (RANDOM % 3 + 1) + odd * (RANDOM % 3)))
    local per_center=$(((RANDOM % 10 + 1) * (sum > 0 ? sum : 1)))
    local patients=$((multi ? per_center * centers : (RANDOM % 40 + 1) * (sum > 0 ? sum : 1) - odd * 7))
    printf '[Design]\r\nName=Pr\xfcfung %d\r\nArme=%d\r\nFallzahl=%d\r\nMulticenter=%d\r\nZentren=%d\r\n' \
        "$RANDOM" "$arms" "$patients" "$multi" "$centers"
    printf '[Arme]\r\nAnzahl=%d\r\n' "$arms"
    for ((a = 1; a <= arms; a++)); do
        printf 'Bez%d=Arm %d\r\nBeschr%d=Gr\xfcn %d\r\nRatio%d=%d\r\n' "$a" "$a" "$a" "$a" "$a" "${ratios[a - 1]}"
    done
    printf '[Zentren]\r\nAnzahl=%d\r\n' "$centers"
    for ((c = 1; c <= centers; c++)); do
        printf 'Bez%d=Zentrum %d\r\nID%d=%d\r\nBeschr%d=Klinik %d\r\nFallzahl%d=%d\r\n' \
            "$c" "$c" "$c" $((100 + c)) "$c" "$c" "$c" "$per_center"
    done
    printf '[Bloecke]\r\nFix=%d\r\nGroesse=%d\r\nVon=%d\r\nBis=%d\r\n' \
        "$fixed" "$size" "$sum" $((sum * (RANDOM % 3 + 1)))
    printf '[Zufall]\r\nSeed=%d\r\n' $((RANDOM * 32768 + RANDOM + 1))
}

names=()
for golden in tests/data/*/; do
    name=$(basename "$golden")
    mkdir -p "$cases/$name"
    cp "$golden/design.kvd" "$cases/$name/design.kvd"
    cp "$golden/arguments" "$cases/$name/arguments"
    names+=("$name")
done
RANDOM=$seed
for ((i = 1; i <= count; i++)); do
    name=$(printf 'zufall-%03d' "$i")
    mkdir -p "$cases/$name"
    random_design >"$cases/$name/design.kvd"
    # "yes" cancels at a question that ends in "Abbrechen?", so most runs answer "no" and go on.
    options=("--answer no" "--answer no --no-block-marks" "--answer no --no-seed" "--answer yes")
    echo "${options[RANDOM % 4]}" >"$cases/$name/arguments"
    names+=("$name")
done

# Runs one tool on one design in OUT_DIR: every output named the same for both tools.
run_tool() {
    local out_dir=$1
    shift
    mkdir -p "$out_dir"
    local status=0
    # shellcheck disable=SC2046 # the arguments file holds words
    (cd "$out_dir" && "$@" generate ../design.kvd $(cat ../arguments) -o Liste.txt --report Bericht.txt \
        --csv Liste.csv --redcap REDCap.csv >stdout.bin 2>stderr.bin) || status=$?
    echo "$status" >"$out_dir/status"
    if [ -f "$out_dir/Bericht.txt" ]; then
        grep -av -e '^SHA-256 des Programms:' -e '^Zeitpunkt:' -e '^Benutzer:' -e '^Designdatei:' \
            "$out_dir/Bericht.txt" >"$out_dir/Bericht.masked" || true
        rm "$out_dir/Bericht.txt"
    fi
}

failed=0
for name in "${names[@]}"; do
    run_tool "$cases/$name/linux" "$linux_cli"
    run_tool "$cases/$name/windows" wine "$windows_cli"
    if ! diff -r "$cases/$name/linux" "$cases/$name/windows" >"$work/diff" 2>&1; then
        echo "compare-windows-cli: $name differs:" >&2
        head -n 20 "$work/diff" >&2
        failed=$((failed + 1))
    fi
done
# The random designs must reach the list writer, not only its error messages.
lists=$(find "$cases" -path '*/linux/Liste.txt' | wc -l)
echo "compare-windows-cli: ${#names[@]} designs (${lists} with a list), $failed differing"
[ "$failed" -eq 0 ]
