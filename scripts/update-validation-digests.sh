#!/usr/bin/env bash
# Writes validation/<design>/expected.sha256 for every reference design of `kelvaron-cli validate`, from
# the files the given kelvaron-cli writes for it (default build/default/src/cli/kelvaron-cli). Run it only
# for a new reference design, or when a change of the lists is intended: the digests are the reference
# the installed program is compared with. The cli test ValidationData checks the lists against the golden
# folders of tests/data.
#
# The files named in an existing expected.sha256 are written again; a new design gets messages.txt,
# list.txt, report.txt, list.csv and redcap.csv, and a design with randomisation codes also the four forms
# that carry them. Files the run does not write (a generation that stops) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/default/src/cli/kelvaron-cli}")
declare -A option=([list.txt]=-o [report.txt]=--report [list.csv]=--csv [redcap.csv]=--redcap
    [unblinding-key.csv]=--unblinding-key [site-copy.txt]=--site-copy [site-copy.csv]=--site-copy-csv
    [redcap-blinded.csv]=--redcap-blinded)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The reference digests are those of the built-in German texts.
export XDG_CONFIG_HOME="$scratch/config"
for folder in validation/*/; do
    name=$(basename "$folder")
    if [ -f "$folder/expected.sha256" ]; then
        mapfile -t files < <(awk '{ print $2 }' "$folder/expected.sha256")
    else
        files=(messages.txt list.txt report.txt list.csv redcap.csv)
        if grep -q '^Codes=1' "$folder/design.kvd"; then
            files+=(unblinding-key.csv site-copy.txt site-copy.csv redcap-blinded.csv)
        fi
    fi
    out="$scratch/$name"
    mkdir -p "$out"
    args=()
    for file in "${files[@]}"; do
        [ "$file" = messages.txt ] || args+=("${option[$file]}" "$out/$file")
    done
    # shellcheck disable=SC2046
    status=0
    "$tool" generate "$folder/design.kvd" $(cat "$folder/arguments") "${args[@]}" 2> "$out/messages.txt" >/dev/null ||
        status=$?
    printf 'exit status: %s\n' "$status" >> "$out/messages.txt"
    if [ -f "$out/report.txt" ]; then
        sed -i -E 's/^(SHA-256 des Programms: |Zeitpunkt: |Benutzer: |Designdatei: |Datei: ).*$/\1*/' "$out/report.txt"
    fi
    (cd "$out" && for file in "${files[@]}"; do [ ! -f "$file" ] || sha256sum "$file"; done) > "$folder/expected.sha256"
    echo "$name: exit status $status, $(wc -l < "$folder/expected.sha256") files"
done
