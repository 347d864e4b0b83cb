#!/usr/bin/env bash
# The main shell against the minimal Qt Widgets program: peak memory with the shell shown after
# signing in through the login screen, the memory once it has settled (and the libraries mapped
# since the login screen, by name), the shell's CPU while nobody touches it and its repaints of
# what did not change on screen (what came meanwhile, a count or a reminder falling due, repaints
# where it shows), what woke the UI thread meanwhile (timers by owner and interval, sockets, queued
# calls), the hidden window's CPU, and the time from starting the application with a
# remembered session to the shell's first painted frame (in-process restarts, see kabuk_acilisi_bench.cpp, aim 55 ms), with
# ratios and aims; exits non-zero when one misses. Under a private Xvfb display unless
# QT_QPA_PLATFORM is set.
# Usage: bench/kabuk_acilisi.sh [restarts, default 10] [idle seconds, default 30] [sina]
# ("sina": the bench repaints the whole shell every 10 s while idle, so that check must fail)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
tekrar="${1:-10}"
bosta="${2:-30}"
sina="${3:-}"
ortam_derle kabuk_acilisi_bench app asgari_pencere tarvix-demo-sunucu
ortam_xvfb
ortam_sunucu

"$derleme/bench/kabuk_acilisi_bench" "$tekrar" "$bosta" $sina 2>"$calisma/kabuk_hata" >"$calisma/kabuk"
deger() { grep "^$1 " "$calisma/kabuk" | sed -E "s/.* $2=([0-9.]+).*/\1/"; }

: >"$calisma/asgari"
for _ in $(seq 1 5); do
    b=$(date +%s%N)
    satir="$(TARVIX_ILK_KARE=cik "$derleme/bench/asgari_pencere" 2>/dev/null | grep '^ilk_kare ')"
    s=$(sed -E 's/.* saat_ns=([0-9]+).*/\1/' <<<"$satir")
    echo "$(( (s - b) / 1000000 )) $(sed -E 's/.* tepe_kib=([0-9]+).*/\1/' <<<"$satir")" >>"$calisma/asgari"
done
a_sure=$(cut -d' ' -f1 "$calisma/asgari" | medyan); a_bellek=$(cut -d' ' -f2 "$calisma/asgari" | medyan)

k_bellek=$(deger kabuk_giris_sonrasi tepe_kib)
k_yerlesik=$(deger kabuk_yerlesik rss_kib)
k_kutuphane=$(deger kabuk_yerlesik kutuphane)
k_giriste=$(deger kabuk_yerlesik giriste)
k_bosta=$(deger kabuk_bosta yuzde)
k_kare=$(deger kabuk_bosta kare_sn)
k_disari=$(deger kabuk_bosta orb_disi_boyama_sn)
k_degisiksiz=$(deger kabuk_bosta degisiksiz_boyama_sn)
k_gizli=$(deger kabuk_gizli yuzde)
k_sure=$(deger kabuk_hatirlanan ms)
echo "ana kabuk — platform: $QT_QPA_PLATFORM"
printf "%-52s %s\n" "giriş sonrası kabuk gösterilirken tepe bellek" "$k_bellek KiB (asgari_pencere $a_bellek KiB)"
printf "%-52s %s\n" "kabuk yerleşince (3 s sonra) bellek" "$k_yerlesik KiB"
printf "%-52s %s\n" "eşlenmiş kütüphaneler" "girişte $k_giriste, kabukta $k_kutuphane"
grep '^girişten sonra yüklenen' "$calisma/kabuk_hata" || true
printf "%-52s %s\n" "kabuk boşta, ${bosta} s" "%$k_bosta bir çekirdeğin, $k_kare kare/s (orb), orb dışında $k_disari boyama/s, değişmeden $k_degisiksiz boyama/s"
grep '^boştayken boyanan' "$calisma/kabuk_hata" || true
grep '^boştayken değişmeden boyanan' "$calisma/kabuk_hata" || true
grep '^boştayken uyandıran' "$calisma/kabuk_hata" || true
printf "%-52s %s\n" "pencere gizliyken, 5 s" "%$k_gizli bir çekirdeğin"
printf "%-52s %s\n" "hatırlanan oturumla kabuğun ilk karesi (süreç içinde)" "$k_sure ms (asgari_pencere soğuk $a_sure ms)"
# Each figure beside its aim; the bench fails when one misses.
awk -v kb="$k_bellek" -v ky="$k_yerlesik" -v ab="$a_bellek" -v ks="$k_sure" -v as="$a_sure" -v kbo="$k_bosta" -v kd="$k_degisiksiz" '
function hedefli(metin, deger, hedef) {
    printf "%s: %s", metin, (deger <= hedef ? "tuttu" : "TUTMADI")
    if (deger > hedef) kacan++
}
BEGIN {
    kacan = 0
    printf "oran: "; hedefli(sprintf("tepe bellek %.2fx (hedef en çok 1.9x)", kb/ab), kb/ab, 1.9)
    printf ", "; hedefli(sprintf("yerleşik bellek %.2fx (hedef en çok 1.8x)", ky/ab), ky/ab, 1.8)
    printf ", "; hedefli(sprintf("hatırlanan oturumla kabuk ilk karesi %d ms, %.2fx (hedef en çok 55 ms)", ks, ks/as), ks, 55)
    printf "; "; hedefli(sprintf("boşta %%%s (hedef en çok %%0.3)", kbo), kbo, 0.3)
    printf ", "; hedefli(sprintf("değişmeyeni yeniden boyama %s/s (hedef 0)", kd), kd, 0); printf "\n"
    if (kacan) { printf "%d hedef TUTMADI\n", kacan; exit 1 }
}'
