#!/usr/bin/env bash
# The quote catalogue's 500 product rows against a bare QTableView, the stand-in's search answer
# over 20,000 products and a tab switched away and back (teklif_katalog/teklif_katalog_bench.cpp),
# built as the program ships (-O2) in the benchmarks' own folder; exits non-zero when an aim is
# missed.
# Usage: app/ekranlar/teklif/bench/teklif_katalog.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../../bench/ortam.sh"
ortam_derle teklif_katalog_bench tarvix-demo-sunucu
"$derleme/bench/teklif_katalog_bench"
