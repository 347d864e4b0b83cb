#!/bin/sh
# Lists, one a line, the functions of other libraries that a library's virtual tables point at
# by name: each such slot is a relocation the loader resolves through the symbol at every load.
# With --en-cok N it counts those slots instead and fails when there are more than N (the test
# app_sanal_tablolar_yerel: app.so bridges them, app/sanal_kopru.txt).
# Usage: sanal_tablo_yuvalari.sh [--en-cok N] <library>
set -eu
say=""
if [ "$1" = "--en-cok" ]; then
    say="$2"
    shift 2
fi
kutuphane="$1"
export LC_ALL=C
gecici="$(mktemp -d)"
trap 'rm -rf "$gecici"' EXIT
# The virtual tables' address ranges, then the relocations of 64-bit slots against functions the
# library leaves undefined; a sweep over both sorted by address keeps those inside a table.
nm -S --defined-only "$kutuphane" | awk '$4 ~ /^_ZTV/ { print "T", $1, $2 }' >"$gecici/tablolar"
readelf -W -r "$kutuphane" >"$gecici/konumlamalar"
awk '$3 == "R_X86_64_64" { sub(/@.*/, "", $5); print "R", $1, $5 }' "$gecici/konumlamalar" >"$gecici/yuvalar"
# A function whose address the code takes (its entry in the offset table) stays out: a bridge
# would give that code an address other than Qt's own, which Qt may compare with.
awk '$3 == "R_X86_64_GLOB_DAT" { sub(/@.*/, "", $5); print $5 }' "$gecici/konumlamalar" | sort -u >"$gecici/adresli"
readelf -W --dyn-syms "$kutuphane" | awk '$7 == "UND" && $4 == "FUNC" { sub(/@.*/, "", $8); print $8 }' |
    sort -u | comm -23 - "$gecici/adresli" >"$gecici/islevler"
sort -k2,2 "$gecici/tablolar" "$gecici/yuvalar" |
    awk -v islevler="$gecici/islevler" -v say="$say" '
    function sayi(h,    i, c, d) { d = 0; h = tolower(h)
        for (i = 1; i <= length(h); i++) { c = index("0123456789abcdef", substr(h, i, 1)) - 1; d = d * 16 + c }
        return d }
    BEGIN { while ((getline ad < islevler) > 0) islev[ad] = 1 }
    $1 == "T" { bas = sayi($2); son = bas + sayi($3); next }
    $1 == "R" && ($3 in islev) && sayi($2) >= bas && sayi($2) < son { n++; if (!say) print $3 }
    END { if (say != "") print n + 0 }' >"$gecici/sonuc"
if [ -z "$say" ]; then
    sort -u "$gecici/sonuc"
    exit 0
fi
n=$(cat "$gecici/sonuc")
echo "$n virtual-table slots bound to another library by name (at most $say; bench/sanal_kopru.sh lists new ones)"
[ "$n" -le "$say" ]
