#!/usr/bin/env bash
# Cold start of zelpa_desktop_app to its first painted frame, and its peak memory, side by side
# with a minimal Qt Widgets program, in one run. Prints the medians and the ratios
# (aim: at most 2x on both).
# Usage: bench/soguk_baslangic.sh [runs]   (runs offscreen unless QT_QPA_PLATFORM is set)
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tekrar="${1:-15}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --build "$kok/build" --target zelpa_desktop_app app asgari_pencere >/dev/null

calisma="$(mktemp -d)"
trap 'rm -rf "$calisma"' EXIT
# A private runtime folder, so a running copy of the program does not turn this one into a
# second copy.
export XDG_RUNTIME_DIR="$calisma/calisma"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: wall time to the first frame in ms (measured from outside, process start included)
# and the peak resident size in KiB.
olc() {
    local bas bit
    bas=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$calisma/bellek" env TARVIX_ILK_KAREDE_CIK=1 "$@" >"$calisma/cikti" 2>/dev/null
    bit=$(date +%s%N)
    grep -q ilk_kare_ms "$calisma/cikti" || { echo "ilk kare gelmedi: $*" >&2; exit 1; }
    echo "$(( (bit - bas) / 1000000 )) $(cat "$calisma/bellek")"
}

medyan() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >"$calisma/tarvix"; : >"$calisma/asgari"
# Interleaved so that both see the same machine load and the same warm file cache.
for _ in $(seq 1 "$tekrar"); do
    olc "$kok/build/bin/zelpa_desktop_app" >>"$calisma/tarvix"
    olc "$kok/build/bench/asgari_pencere" >>"$calisma/asgari"
done

t_sure=$(cut -d' ' -f1 "$calisma/tarvix" | medyan); t_bellek=$(cut -d' ' -f2 "$calisma/tarvix" | medyan)
a_sure=$(cut -d' ' -f1 "$calisma/asgari" | medyan); a_bellek=$(cut -d' ' -f2 "$calisma/asgari" | medyan)
echo "platform: $QT_QPA_PLATFORM, $tekrar tekrar (medyan)"
printf "%-18s %8s %12s\n" "program" "ilk kare" "tepe bellek"
printf "%-18s %6d ms %9d KiB\n" "zelpa_desktop_app" "$t_sure" "$t_bellek"
printf "%-18s %6d ms %9d KiB\n" "asgari_pencere" "$a_sure" "$a_bellek"
awk -v ts="$t_sure" -v as="$a_sure" -v tb="$t_bellek" -v ab="$a_bellek" \
    'BEGIN { printf "oran: süre %.2fx, bellek %.2fx (hedef en çok 2x)\n", ts/as, tb/ab }'
