#!/usr/bin/env bash
# The stand-in's own answer to a page of its large lists over loopback: the invoice lists over
# 34,000 invoices, the warehouse's product list over 50,000 cards and a marketplace's orders tab over
# 20,000 orders, each request the client
# sends, median and worst, beside the stand-in's bare health check, with the aim (a median under
# 30 ms); also the first page right after a write, when the index reads the invoices again.
# Usage: bench/demo_sunucu_sayfalari.sh [rounds, default 12]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
ortam_derle demo_sunucu_sayfalari_bench tarvix-demo-sunucu
"$derleme/bench/demo_sunucu_sayfalari_bench" "${1:-12}" 2>/dev/null | grep -v '^olcum '
