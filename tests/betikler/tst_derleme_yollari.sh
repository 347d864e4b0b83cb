#!/usr/bin/env bash
# No compile of the build carries the clone's folder in a definition: ccache's CCACHE_BASEDIR makes
# include paths and file arguments relative, not paths inside -D values, so such a compile misses
# the shared cache in every clone in another folder. Paths the stand-in and the tests need are
# found at run time (demo_sunucu/derleme_yollari.h).
#
#   tst_derleme_yollari.sh KAYNAK DERLEME
set -uo pipefail
# The checks' output is searched by a grep that reads it whole (>/dev/null, not -q): under pipefail
# a grep -q that stops at its first match can end printf with SIGPIPE and fail the pipeline on a
# loaded machine.
kaynak="$1"
derleme="$2"
bulgular="$(ninja -C "$derleme" -t commands 2>/dev/null | grep -E ' -c ' |
    grep -oE -- "-D[A-Za-z_0-9]+=[^ ]*(${kaynak}|${derleme})[^ ]*" | sort | uniq -c)"
if [ -n "$bulgular" ]; then
    echo "BAŞARISIZ: derleme satırlarında kaynak ağacının mutlak yolu var (önbellek başka klasördeki kopyada ıskalar):"
    echo "$bulgular"
    exit 1
fi
# Nor does a resource's generated source carry its files' modification times (rcc writes them
# from its format 2 on): a clone's files have their own, so every clone compiled it anew.
zamanli="$(ninja -C "$derleme" -t commands 2>/dev/null | grep -E '/rcc( |$)' | grep -v -- '--format-version 1' |
    grep -oE -- '--name [^ ]+' | sort -u)"
if [ -n "$zamanli" ]; then
    echo "BAŞARISIZ: dosya zamanlarını yazan kaynak derlemeleri (TARVIX_RCC_SECENEKLERI eksik):"
    echo "$zamanli"
    exit 1
fi
# The check itself: a planted definition of that shape is found.
ornek="g++ -DX=\\\"${kaynak}/demo_sunucu/veri\\\" -c a.cpp"
printf '%s\n' "$ornek" | grep >/dev/null -E -- "-D[A-Za-z_0-9]+=[^ ]*(${kaynak}|${derleme})[^ ]*" ||
    { echo "BAŞARISIZ: denetim örnek tanımı bulamadı"; exit 1; }
