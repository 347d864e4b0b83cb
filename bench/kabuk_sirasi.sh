#!/usr/bin/env bash
# Writes app/kabuk_sirasi.txt: the functions of app.so that signing in through the login screen
# and the shell's first seconds run, beyond those app/acilis_sirasi.txt already lists (the start
# and the idle login). app.so is linked with them side by side right after the start's
# (app/CMakeLists.txt). Runs the shell's bench (bench/kabuk_acilisi) under valgrind's callgrind:
# one sign-in, the shell settling and a short idle span, a remembered session's restart.
# Measures the build in TARVIX_OLCUM_DERLEMESI (default build-olcum, see ortam.sh); the names are
# the same at -Og and -O2, only more of them at -Og, where less is inlined.
# Run it again when the sign-in or the shell's start has changed much: a function missing from
# the list only costs a page more, one that no longer exists is skipped.
# Usage: bench/kabuk_sirasi.sh
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
command -v valgrind >/dev/null || { echo "valgrind gerekli (apt-get install valgrind)" >&2; exit 1; }
ortam_derle kabuk_acilisi_bench app tarvix-demo-sunucu
ortam_xvfb
ortam_sunucu

# The bench's own waits (login screen, shell, paint) are long enough under callgrind's slowdown;
# one restart is enough to run the remembered-session path once.
valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$calisma/callgrind" "$derleme/bench/kabuk_acilisi_bench" 1 2 \
    >"$calisma/cikti" 2>"$calisma/hata" || { cat "$calisma/hata" >&2; exit 1; }
grep -q '^kabuk_yerlesik ' "$calisma/cikti" || { echo "kabuk yerleşmedi" >&2; exit 1; }

nm --defined-only "$derleme/bin/data/app.so" | awk '$2 ~ /^[tT]$/ {print $3}' | sort -u >"$calisma/tanimli"
sed -nE "s/^c?fn=\([0-9]+\) (.*)/\1/p" "$calisma/callgrind" | sed -E "s/'[0-9]+$//" | sort -u >"$calisma/calisan"
sort -u "$kok/app/acilis_sirasi.txt" >"$calisma/acilista"
comm -12 "$calisma/tanimli" "$calisma/calisan" | comm -23 - "$calisma/acilista" >"$kok/app/kabuk_sirasi.txt"
echo "app/kabuk_sirasi.txt: $(wc -l <"$kok/app/kabuk_sirasi.txt") işlev"
