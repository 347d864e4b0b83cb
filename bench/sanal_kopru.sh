#!/usr/bin/env bash
# Writes app/sanal_kopru.txt: the functions of other libraries (Qt's virtual functions, the C++
# library's pure-virtual stub) that app.so's virtual tables point at. app.so links each through a
# local bridge (app/CMakeLists.txt), so those table slots need no symbol at load: without the
# bridges they were about 81,000 of its relocations, each resolved through the symbol at every
# start. Reads the app.so of the shipped -O2 build (built here if missing) or the one named; the
# names already in the list stay (once bridged, a name no longer shows as a slot of its own). Run
# it again when a new Qt base class comes in: `app_sanal_tablolar_yerel` fails while many slots
# are left unbridged.
# Usage: bench/sanal_kopru.sh [app.so of another build, e.g. build/bin/data/app.so]
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
if [ $# -gt 0 ]; then
    kutuphane="$1"
else
    ortam_derle app
    kutuphane="$derleme/bin/data/app.so"
fi
liste="$kok/app/sanal_kopru.txt"
yeni="$calisma/yeni"
"$kok/cmake/sanal_tablo_yuvalari.sh" "$kutuphane" >"$yeni"
eklenen=$(sort -u "$liste" | comm -13 - "$yeni" | wc -l)
sort -u "$liste" "$yeni" >"$calisma/hepsi"
cp "$calisma/hepsi" "$liste"
echo "app/sanal_kopru.txt: $(wc -l <"$liste") işlev ($eklenen yeni)"
