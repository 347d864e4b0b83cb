#!/usr/bin/env bash
# What a clean build costs: configures a fresh build folder, builds everything with ccache off,
# and reports the CPU time (user + system of every compiler and linker), the wall time, the size
# of the build folder, and the slowest steps from .ninja_log; then touches one core source
# (DOKUN, a path from the root) and reports what the rebuild costs and how many programs and
# libraries it relinked.
# Usage: bench/derleme_maliyeti.sh [jobs] [slowest-count]
# Compare against an earlier figure by passing it: ONCEKI_CPU_DK=35 bench/derleme_maliyeti.sh
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
is="${1:-$(nproc)}"
en_yavas="${2:-25}"
dokun="${DOKUN:-app/tarvix_shared/core/api/http_client.cpp}"

klasor="$(mktemp -d "${TMPDIR:-/tmp}/tarvix-derleme.XXXXXX")"
trap 'rm -rf "$klasor"' EXIT

cmake -S "$kok" -B "$klasor" -G Ninja \
    -DTARVIX_FONTAWESOME_DIZINI="$kok/.cache/fontawesome" >/dev/null
zaman="$klasor/zaman"
CCACHE_DISABLE=1 /usr/bin/time -f '%U %S %e' -o "$zaman" \
    cmake --build "$klasor" -j "$is" >"$klasor/cikti" 2>&1 || {
    tail -40 "$klasor/cikti" >&2
    exit 1
}

read -r kullanici sistem duvar <"$zaman"
cpu_dk="$(awk -v u="$kullanici" -v s="$sistem" 'BEGIN { printf "%.1f", (u + s) / 60 }')"
boyut="$(du -sh "$klasor" | cut -f1)"
echo "Temiz derleme: CPU ${cpu_dk} dk, duvar $(awk -v d="$duvar" 'BEGIN { printf "%.0f", d }') s (-j$is), klasör $boyut"
if [ -n "${ONCEKI_CPU_DK:-}" ]; then
    awk -v y="$cpu_dk" -v o="$ONCEKI_CPU_DK" \
        'BEGIN { printf "Önceki %.1f dk karşısında: %%%.0f\n", o, 100 * y / o }'
fi

# .ninja_log: start ms, end ms, mtime, output, hash. Steps whose output is an object file are
# compiles; the rest are links, moc and the like.
echo "En yavaş $en_yavas adım (s):"
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$klasor/.ninja_log" |
    sort -rn | head -n "$en_yavas"
awk -F'\t' 'NR > 1 {
        t = ($2 - $1) / 1000
        if ($4 ~ /\.o$/) { if ($4 ~ /autogen|mocs_compilation/) moc += t; else derle += t }
        else if ($4 ~ /(^|\/)(tst_|bin\/|tests\/|\.so$|\.a$)/) bagla += t
        else diger += t
    }
    END { printf "Toplam adım süresi (s): derleme %.0f, moc %.0f, bağlama %.0f, diğer %.0f\n",
          derle, moc, bagla, diger }' "$klasor/.ninja_log"

# One touched source: the rebuild's time and the links it made.
if [ -n "$dokun" ] && [ -f "$kok/$dokun" ]; then
    adim_once="$(wc -l <"$klasor/.ninja_log")"
    touch "$kok/$dokun"
    CCACHE_DISABLE=1 /usr/bin/time -f '%U %S %e' -o "$zaman" \
        cmake --build "$klasor" -j "$is" >"$klasor/cikti" 2>&1 || {
        tail -40 "$klasor/cikti" >&2
        exit 1
    }
    read -r kullanici sistem duvar <"$zaman"
    baglama="$(grep -c 'Linking' "$klasor/cikti" || true)"
    echo "Dokunulan $dokun: CPU $(awk -v u="$kullanici" -v s="$sistem" 'BEGIN { printf "%.0f", u + s }') s," \
        "duvar $(awk -v d="$duvar" 'BEGIN { printf "%.0f", d }') s, $baglama bağlama adımı:"
    grep 'Linking' "$klasor/cikti" | sed 's/^\[[0-9/]*\] /    /'
    awk -F'\t' -v n="$adim_once" 'NR > n + 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' \
        "$klasor/.ninja_log" | sort -rn | head -n 5
fi
