#!/usr/bin/env bash
# The sale screen at a large catalogue against the demo's small one, under a private Xvfb display
# unless QT_QPA_PLATFORM is set: the catalogue's load, the memory each product costs, a scan from
# the Enter to the painted basket line, search as you type and scans during a refresh, with aims;
# the peak memory from the screen's making until the catalogue has settled, beside the settled
# figure, and the peak during a full refresh.
# Usage: app/ekranlar/kasa/bench/kasa_satis_okutma.sh [products, default 100000]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../../bench/ortam.sh"
adet="${1:-100000}"
ortam_derle kasa_satis_okutma_bench tarvix-demo-sunucu
ortam_xvfb

"$derleme/bench/kasa_satis_okutma_bench" 0 2>/dev/null >"$calisma/kucuk"
"$derleme/bench/kasa_satis_okutma_bench" "$adet" 2>/dev/null >"$calisma/buyuk"
grep -v '^olcum ' "$calisma/buyuk"
deger() { grep '^olcum ' "$calisma/$1" | sed -E "s/.* $2=([0-9.]+).*/\1/"; }
awk -v ku="$(deger kucuk urun)" -v kr="$(deger kucuk rss_kib)" -v bu="$(deger buyuk urun)" \
    -v br="$(deger buyuk rss_kib)" -v y="$(deger buyuk yukleme_ms)" -v m="$(deger buyuk medyan_ms)" \
    -v p="$(deger buyuk p99_ms)" -v i="$(deger buyuk ilk_ms)" -v t="$(deger buyuk tus_medyan_ms)" -v it="$(deger buyuk ilk_tus_ms)" \
    -v tz="$(deger buyuk tazelemede_en_kotu_ms)" -v ym="$(deger buyuk yalin_medyan_ms)" \
    -v yt="$(deger buyuk yalin_tus_medyan_ms)" -v bt="$(deger buyuk tepe_kib)" \
    -v si="$(deger buyuk sorgu_ilk_tus_medyan_ms)" -v sk="$(deger buyuk sorgu_ilk_tus_en_kotu_ms)" \
    -v ysi="$(deger buyuk yalin_sorgu_ilk_tus_medyan_ms)" -v tt="$(deger buyuk tazeleme_tepe_kib)" \
    -v to="$(deger buyuk tazeleme_oncesi_kib)" -v yd="$(deger buyuk yukleme_duraklamasi_ms)" \
    -v td="$(deger buyuk tazeleme_duraklamasi_ms)" '
function hedef(ad, deger, sinir, bicim) {
    printf "%s " bicim " (<= %s)%s", ad, deger, sinir, deger <= sinir ? "" : " NOT MET"
    if (deger > sinir) kacan++
}
BEGIN {
    printf "small catalogue: %d products, resident %d KiB\n", ku, kr
    printf "aims at %d products:\n", bu
    hedef("  scan median", m, 8, "%.2f ms"); printf "; "; hedef("p99", p, 16, "%.2f ms"); printf "; "
    hedef("first", i, 30, "%.2f ms"); printf "\n"
    hedef("  search key", t, 4, "%.2f ms"); printf "; "; hedef("first search key", it, 8, "%.2f ms"); printf "; "
    printf "first key of a new query median %.2f ms, ", si; hedef("worst", sk, 8, "%.2f ms"); printf "\n"
    hedef("  memory per product", (br - kr) / (bu - ku), 0.6, "%.2f KiB"); printf "; "
    printf "peak during the load %d KiB = ", bt; hedef("the settled", bt / br, 1.5, "%.2fx"); printf "; "
    hedef("load", y / 1000, 5, "%.1f s"); printf "\n"
    printf "  worst scan during a refresh %.1f ms; peak during a full refresh %d KiB = %.2fx the %d KiB before it\n", tz, tt, tt / to, to
    hedef("  longest stall of the UI thread while the catalogue loads", yd, 16, "%.1f ms"); printf "; "
    hedef("during the refresh", td, 16, "%.1f ms"); printf "\n"
    printf "against a bare Qt window in the same run:\n"
    hedef("  scan", m / ym, 1.5, "%.2fx"); printf "; "; hedef("search key", t / yt, 1.5, "%.2fx"); printf "; "
    hedef("first key of a new query", si / ysi, 1.3, "%.2fx"); printf "\n"
    if (kacan) { printf "%d aims NOT MET\n", kacan; exit 1 }
    print "every aim met" }'
