#!/usr/bin/env bash
# Writes app/acilis_sirasi.txt: the functions of app.so that the program runs from its start to
# the idle login screen (its entrance and a minute of its animations), which the shipped build
# links side by side (app/CMakeLists.txt). Runs the shipped -O2 build under valgrind's callgrind,
# against the local stand-in server, under a private Xvfb display unless QT_QPA_PLATFORM is set.
# Run it again when start-up or the login screen has changed much: a function missing from the
# list only costs a page more, one that no longer exists is skipped.
# Usage: bench/acilis_sirasi.sh [seconds of the idle login screen, default 60]
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
sure="${1:-60}"
command -v valgrind >/dev/null || { echo "valgrind gerekli (apt-get install valgrind)" >&2; exit 1; }
ortam_derle zelpa_desktop_app app tarvix-demo-sunucu
ortam_xvfb
ortam_sunucu

cikti="$calisma/cikti"
TARVIX_ILK_KARE=bildir valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$calisma/callgrind" "$derleme/bin/zelpa_desktop_app" >"$cikti" 2>/dev/null &
pid=$!
_ortam_pidler+=("$pid")
for _ in $(seq 1 600); do
    grep -q '^ilk_kare ' "$cikti" && break
    sleep 0.5
done
grep -q '^ilk_kare ' "$cikti" || { echo "ilk kare gelmedi" >&2; exit 1; }
sleep "$sure"
# callgrind writes its record when the program ends on the signal.
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# Every function callgrind names that app.so defines in its code (what the loader ran of it has
# no object name there, so the names are matched against the library's own).
nm --defined-only "$derleme/bin/data/app.so" | awk '$2 ~ /^[tT]$/ {print $3}' | sort -u >"$calisma/tanimli"
sed -nE "s/^c?fn=\([0-9]+\) (.*)/\1/p" "$calisma/callgrind" | sed -E "s/'[0-9]+$//" | sort -u >"$calisma/calisan"
comm -12 "$calisma/tanimli" "$calisma/calisan" >"$kok/app/acilis_sirasi.txt"
echo "app/acilis_sirasi.txt: $(wc -l <"$kok/app/acilis_sirasi.txt") işlev"
