#!/bin/sh
# Fails when the static initialisers of a library lie scattered over its code: each runs as the
# library loads, and the kernel maps 64 KiB of code around every place one lies in.
# Usage: ilklendiriciler_bir_arada.sh <library> <most 64 KiB windows>
set -eu
kutuphane="$1"
en_cok="$2"
pencereler=$(nm "$kutuphane" | awk '$3 ~ /^_GLOBAL__sub_I_/ { print substr($1, 1, length($1) - 4) }' | sort -u | wc -l)
ilklendiriciler=$(nm "$kutuphane" | awk '$3 ~ /^_GLOBAL__sub_I_/' | wc -l)
echo "$ilklendiriciler static initialisers in $pencereler windows of 64 KiB (at most $en_cok)"
[ "$ilklendiriciler" -gt 0 ] && [ "$pencereler" -le "$en_cok" ]
