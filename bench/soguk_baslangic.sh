#!/usr/bin/env bash
# Cold start to the first frame the user sees: from starting zelpa_desktop_app to the login
# screen's first painted frame (not the empty window before it), side by side with the minimal
# Qt Widgets program (bench/asgari_pencere) in one run, interleaved so both see the same load
# and file cache, and beside it the time to typing: the login screen's first frame in which its
# e-mail field takes keys (the runner's "ilk_yazma" line). Against the local stand-in server with the in-memory protected store, under a
# private Xvfb display unless QT_QPA_PLATFORM is set (e.g. offscreen). Prints the medians of the
# wall time and of the peak memory at that frame, and their ratios with the aims (the first
# frame within 1.3x the minimal program); exits non-zero when one misses.
# Usage: bench/soguk_baslangic.sh [runs, default 15]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
tekrar="${1:-15}"
ortam_derle zelpa_desktop_app app asgari_pencere tarvix-demo-sunucu
ortam_xvfb
ortam_sunucu

# One run: wall time from just before the process starts to the frame, in ms, the peak
# resident size at the frame in KiB, the screen, and the wall time to typing in ms (the frame's
# when the program reports none). The process's tear-down after the frames is not counted.
olc() {
    local bas hepsi cikti yazma
    bas=$(date +%s%N)
    hepsi="$(TARVIX_ILK_KARE=cik timeout 30 "$@" 2>/dev/null || true)"
    cikti="$(grep '^ilk_kare ' <<<"$hepsi" || true)"
    [ -n "$cikti" ] || { echo "ilk kare gelmedi: $*" >&2; exit 1; }
    yazma="$(grep '^ilk_yazma ' <<<"$hepsi" || true)"
    [ -n "$yazma" ] || yazma="$cikti"
    local saat tepe ekran ysaat
    saat=$(sed -E 's/.* saat_ns=([0-9]+).*/\1/' <<<"$cikti")
    tepe=$(sed -E 's/.* tepe_kib=([0-9-]+).*/\1/' <<<"$cikti")
    ekran=$(sed -E 's/.* ekran=([^ ]+).*/\1/' <<<"$cikti")
    ysaat=$(sed -E 's/.* saat_ns=([0-9]+).*/\1/' <<<"$yazma")
    echo "$(( (saat - bas) / 1000000 )) $tepe $ekran $(( (ysaat - bas) / 1000000 ))"
}

: >"$calisma/tarvix"; : >"$calisma/asgari"
olc "$derleme/bin/zelpa_desktop_app" >/dev/null # warms the file cache for both
olc "$derleme/bench/asgari_pencere" >/dev/null
for _ in $(seq 1 "$tekrar"); do
    olc "$derleme/bin/zelpa_desktop_app" >>"$calisma/tarvix"
    olc "$derleme/bench/asgari_pencere" >>"$calisma/asgari"
done
if grep -qv ' girisEkrani ' "$calisma/tarvix"; then
    echo "uyarı: ilk kare giriş ekranının değil: $(cut -d' ' -f3 "$calisma/tarvix" | sort -u | tr '\n' ' ')" >&2
fi

t_sure=$(cut -d' ' -f1 "$calisma/tarvix" | medyan); t_bellek=$(cut -d' ' -f2 "$calisma/tarvix" | medyan)
t_yazma=$(cut -d' ' -f4 "$calisma/tarvix" | medyan)
a_sure=$(cut -d' ' -f1 "$calisma/asgari" | medyan); a_bellek=$(cut -d' ' -f2 "$calisma/asgari" | medyan)
echo "giriş ekranının ilk karesi — platform: $QT_QPA_PLATFORM, $tekrar tekrar (medyan)"
printf "%-30s %9s %13s\n" "program" "ilk kare" "tepe bellek"
printf "%-30s %6d ms %9d KiB\n" "zelpa_desktop_app (giriş)" "$t_sure" "$t_bellek"
printf "%-30s %6d ms\n" "zelpa_desktop_app (yazmaya hazır)" "$t_yazma"
printf "%-30s %6d ms %9d KiB\n" "asgari_pencere" "$a_sure" "$a_bellek"
# Each figure beside its aim; the bench fails when one misses.
awk -v ts="$t_sure" -v as="$a_sure" -v tb="$t_bellek" -v ab="$a_bellek" -v ty="$t_yazma" '
function oran(ad, deger, hedef) {
    printf "%s %.2fx (hedef en çok %.1fx: %s)", ad, deger, hedef, (deger <= hedef ? "tuttu" : "TUTMADI")
    if (deger > hedef) kacan++
}
BEGIN {
    kacan = 0
    printf "oran: "; oran("süre", ts/as, 1.3); printf ", "; oran("yazmaya hazır", ty/as, 1.5)
    printf ", "; oran("tepe bellek", tb/ab, 1.8); printf "\n"
    if (kacan) { printf "%d hedef TUTMADI\n", kacan; exit 1 }
}'
