#!/usr/bin/env bash
# The quote list's page turn, search keystroke and search reply against a bare QTableView, and its
# memory over 1,000 turns (teklif_liste/teklif_liste_bench.cpp), built as the program ships (-O2) in
# the benchmarks' own folder; exits non-zero when an aim is missed.
# Usage: app/ekranlar/teklif/bench/teklif_liste.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../../bench/ortam.sh"
ortam_derle teklif_liste_bench tarvix-demo-sunucu
"$derleme/bench/teklif_liste_bench"
