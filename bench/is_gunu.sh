#!/usr/bin/env bash
# A working day in the shell (see is_gunu/is_gunu_bench.cpp): signed in as the owner, the menu's
# entries opened in turn, the settled heap sampled every interval; exits non-zero when it grew
# over the first sample by more than the tolerance. Under a private Xvfb display unless
# QT_QPA_PLATFORM is set (offscreen works too). The stand-in runs inside the bench.
# Usage: bench/is_gunu.sh [minutes, default 60] [sample interval in minutes, default 10] [tolerance %, default 2]
#                         [ms between screens, default 2000]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
ortam_derle is_gunu_bench app
ortam_xvfb
"$derleme/bench/is_gunu_bench" "${1:-60}" "${2:-10}" "${3:-2}" "${4:-2000}" 2>"$calisma/hata" || {
    kod=$?
    tail -n 20 "$calisma/hata" >&2
    exit "$kod"
}
