# The measurements both benchmark scripts take; sourced by them. peakKib writes into "$work".

milliseconds() { # command... : the wall time of one run
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { # numbers...
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

peakKib() { # command... : the peak resident memory of one run, from GNU time
    /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null
    cat "$work/time"
}
