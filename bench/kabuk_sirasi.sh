#!/usr/bin/env bash
# Writes app/kabuk_sirasi.txt: the functions of app.so that the program runs from its start to the
# idle login screen, then signing in and the shell's first seconds, beyond those
# app/acilis_sirasi.txt already lists (written from the shipped -O2 build, where far fewer
# functions stay apart). app.so links them side by side right after those (app/CMakeLists.txt),
# the login's first, so the login screen maps only its own part. Two runs under valgrind's
# callgrind: the program to its idle login screen, then the shell's bench (bench/kabuk_acilisi):
# one sign-in, the shell settling, a short idle span and a remembered session's restart. Then,
# with xdotool, a third: the program signed in through its login screen once the stand-in's demo
# reminder has fallen due (a minute after the stand-in started), so that the notification card,
# its window's engine and the reminder's service, which the bench does not host, are listed last.
# Measures the build in TARVIX_OLCUM_DERLEMESI (default build-olcum, see ortam.sh).
# Run it again when the start, the sign-in or the shell's start has changed much: a function
# missing from the list only costs a page more, one that no longer exists is skipped.
# Usage: bench/kabuk_sirasi.sh [seconds of the idle login screen, default 10]
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
command -v valgrind >/dev/null || { echo "valgrind gerekli (apt-get install valgrind)" >&2; exit 1; }
sure="${1:-10}"
ortam_derle zelpa_desktop_app kabuk_acilisi_bench app tarvix-demo-sunucu
ortam_xvfb
ortam_sunucu
sunucu_basladi=$(date +%s)
calistirilanlar() {
    sed -nE "s/^c?fn=\([0-9]+\) (.*)/\1/p" "$1" | sed -E "s/'[0-9]+$//" | sort -u
}

TARVIX_ILK_KARE=bildir valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$calisma/callgrind_giris" "$derleme/bin/zelpa_desktop_app" >"$calisma/giris" 2>/dev/null &
pid=$!
_ortam_pidler+=("$pid")
for _ in $(seq 1 600); do
    grep -q '^ilk_kare ' "$calisma/giris" && break
    sleep 0.5
done
grep -q '^ilk_kare ' "$calisma/giris" || { echo "ilk kare gelmedi" >&2; exit 1; }
sleep "$sure"
# callgrind writes its record when the program ends on the signal.
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The bench's own waits (login screen, shell, paint) are long enough under callgrind's slowdown;
# one restart is enough to run the remembered-session path once.
valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$calisma/callgrind_kabuk" "$derleme/bench/kabuk_acilisi_bench" 1 2 \
    >"$calisma/kabuk" 2>"$calisma/hata" || { cat "$calisma/hata" >&2; exit 1; }
grep -q '^kabuk_yerlesik ' "$calisma/kabuk" || { echo "kabuk yerleşmedi" >&2; exit 1; }

# The real program with a reminder due at sign-in, its card shown with the shell's first seconds.
hatirlatmali=""
if command -v xdotool >/dev/null; then
    TARVIX_ILK_KARE=bildir valgrind --tool=callgrind --demangle=no --dump-instr=no \
        --callgrind-out-file="$calisma/callgrind_hatirlatma" "$derleme/bin/zelpa_desktop_app" \
        >"$calisma/hatirlatma" 2>/dev/null &
    pid=$!
    _ortam_pidler+=("$pid")
    for _ in $(seq 1 600); do
        grep -q '^ilk_kare ' "$calisma/hatirlatma" && break
        sleep 0.5
    done
    while [ $(($(date +%s) - sunucu_basladi)) -lt 66 ]; do sleep 0.5; done
    sleep 15 # the login card's entrance under callgrind
    xdotool type --delay 60 'demo@tarvix.local'
    xdotool key Tab
    xdotool type --delay 60 'Demo1234!'
    xdotool key Return
    sleep 90 # signing in, the shell and the card under callgrind's slowdown
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    hatirlatmali="$calisma/callgrind_hatirlatma"
else
    echo "xdotool yok: hatırlatma kartının işlevleri listelenmedi" >&2
fi

# Every function callgrind names that app.so defines in its code (what the loader ran of it has
# no object name there, so the names are matched against the library's own).
nm --defined-only "$derleme/bin/data/app.so" | awk '$2 ~ /^[tT]$/ {print $3}' | sort -u >"$calisma/tanimli"
sort -u "$kok/app/acilis_sirasi.txt" >"$calisma/acilista"
calistirilanlar "$calisma/callgrind_giris" | comm -12 "$calisma/tanimli" - | comm -23 - "$calisma/acilista" >"$calisma/giriste"
sort -u "$calisma/acilista" "$calisma/giriste" >"$calisma/oncekiler"
calistirilanlar "$calisma/callgrind_kabuk" | comm -12 "$calisma/tanimli" - | comm -23 - "$calisma/oncekiler" >"$calisma/kabukta"
: >"$calisma/kartta"
if [ -n "$hatirlatmali" ]; then
    sort -u "$calisma/oncekiler" "$calisma/kabukta" >"$calisma/kabuga_dek"
    calistirilanlar "$hatirlatmali" | comm -12 "$calisma/tanimli" - | comm -23 - "$calisma/kabuga_dek" >"$calisma/kartta"
fi
cat "$calisma/giriste" "$calisma/kabukta" "$calisma/kartta" >"$kok/app/kabuk_sirasi.txt"
echo "app/kabuk_sirasi.txt: $(wc -l <"$calisma/giriste") işlev girişte, $(wc -l <"$calisma/kabukta") kabukta," \
    "$(wc -l <"$calisma/kartta") hatırlatma kartıyla"
