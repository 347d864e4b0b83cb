#!/bin/sh
# Fails when the functions a link order file names lie scattered over a library's code instead of
# side by side: the kernel maps 64 KiB of code around every place a running function lies in.
# Counts the 64 KiB windows the named functions that the library defines fall in, against the
# fewest their sizes fill (twice that and two more are allowed: a window half used at each end).
# Usage: sirali_islevler_bir_arada.sh <library> <order file>
set -eu
kutuphane="$1"
sira="$2"
nm -S --defined-only "$kutuphane" | awk -v sira="$sira" '
function onaltilik(metin,    i, deger) {
    deger = 0
    for (i = 1; i <= length(metin); i++)
        deger = deger * 16 + index("0123456789abcdef", tolower(substr(metin, i, 1))) - 1
    return deger
}
BEGIN { while ((getline ad < sira) > 0) if (ad != "") istenen[ad] = 1 }
$4 != "" && ($3 == "t" || $3 == "T") && ($4 in istenen) && !($4 in gorulen) {
    gorulen[$4] = 1
    adet++
    toplam += onaltilik($2)
    pencere[substr($1, 1, length($1) - 4)] = 1
}
END {
    for (p in pencere) pencereler++
    en_az = int((toplam + 65535) / 65536)
    siniri = 2 * en_az + 2
    printf "%d ordered functions (%d bytes) in %d windows of 64 KiB (at most %d)\n", adet, toplam, pencereler, siniri
    exit !(adet > 0 && pencereler <= siniri)
}'
