#!/usr/bin/env bash
# Cafe closes under injected faults and one kill of the point-of-sale process: the fault loop of
# tests/ekranlar/kafe/tst_kafe_odeme_hata_dongusu.cpp at size. Reports the closes lost and doubled
# (both must be 0) and the time until every close was settled.
# Usage: app/ekranlar/kafe/bench/kafe_odeme_dongusu.sh [closes, default 500]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../../bench/ortam.sh"
adet="${1:-500}"
ortam_derle tests_ekranlar_kafe
export QT_QPA_PLATFORM=offscreen
TARVIX_KAFE_ODEME_ADET="$adet" "$derleme/tests/tests_ekranlar_kafe" tst_kafe_odeme_hata_dongusu 2>/dev/null \
    >"$calisma/cikti" || { cat "$calisma/cikti"; exit 1; }
grep -E 'kayıp|sonuçlandı' "$calisma/cikti" | sed 's/^QINFO *: [^)]*) //'
