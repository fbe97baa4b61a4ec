#!/usr/bin/env bash
# Stratified lists against one list: `kelvaron-cli generate -o` of 1,000,000 patients over 1,000 strata
# (three factors of ten levels, 1,000 patients per stratum, no centers) and of the same 1,000,000
# patients in one list (2 arms, variable blocks 2 to 8, block marks on, both): the median wall time of
# each, their ratio (goal: at most 2) and the peak memory. The two run in turn, so that a machine getting
# faster or slower affects both alike.
# Usage: bench/run-strata-benchmark.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 7 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${2:-7}
cmake --build "$build" --target kelvaron-cli >/dev/null
cli="$build/src/cli/kelvaron-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

common='[Design]\r\nName=Benchmark\r\nArme=2\r\nFallzahl=1000000\r\nMulticenter=0\r\n[Arme]\r\nAnzahl=2\r\nBez1=Arm 1\r\nBeschr1=Verum\r\nRatio1=1\r\nBez2=Arm 2\r\nBeschr2=Placebo\r\nRatio2=1\r\n[Bloecke]\r\nFix=0\r\nVon=2\r\nBis=8\r\n[Zufall]\r\nSeed=4711\r\n'
printf "$common" >"$work/single.kvd"
{
    printf "$common"
    printf '[Strata]\r\nWeitere=1\r\nFaktoren=3\r\nPatienten=1000\r\nAnzahl=3\r\n'
    for f in 1 2 3; do
        printf 'Name%s=Faktor %s\r\nVariable%s=f%s\r\nStufen%s=10\r\nStufenAnzahl%s=10\r\n' "$f" "$f" "$f" "$f" "$f" "$f"
        for l in $(seq 10); do
            printf 'Code%s_%s=%s\r\nBez%s_%s=Stufe %s\r\n' "$f" "$l" "$l" "$f" "$l" "$l"
        done
    done
} >"$work/strata.kvd"

source bench/timing.sh

singleRuns=()
strataRuns=()
for _ in $(seq "$runs"); do
    singleRuns+=("$(milliseconds "$cli" generate "$work/single.kvd" -o "$work/single.txt")")
    strataRuns+=("$(milliseconds "$cli" generate "$work/strata.kvd" -o "$work/strata.txt")")
done
single=$(median "${singleRuns[@]}")
strata=$(median "${strataRuns[@]}")
printf '1000000 patients, one list (%s bytes):     %s ms median of %s, peak %s KiB\n' \
    "$(wc -c <"$work/single.txt")" "$single" "$runs" "$(peakKib "$cli" generate "$work/single.kvd" -o "$work/single.txt")"
printf '1000000 patients, 1000 strata (%s bytes): %s ms median of %s, peak %s KiB\n' \
    "$(wc -c <"$work/strata.txt")" "$strata" "$runs" "$(peakKib "$cli" generate "$work/strata.kvd" -o "$work/strata.txt")"
printf '  strata: %s lists\n' "$(grep -c '^Stratum ' "$work/strata.txt")"
awk -v a="$strata" -v b="$single" 'BEGIN { printf "  ratio:  %.2f (goal: at most 2)\n", a / (b > 0 ? b : 1) }'
