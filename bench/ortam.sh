# Shared set-up of the benchmark scripts (sourced, not run): a private scratch folder with its
# own data, configuration and runtime folders, the local stand-in server, the in-memory
# protected store and, unless QT_QPA_PLATFORM says otherwise, a private Xvfb display.
# Sets: kok, derleme, calisma, TARVIX_API_URL; provides ortam_derle, olcum_bitir (called on exit),
# medyan, tepe_kib, islemci_tik.

kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The benchmarks measure the program as it ships, at -O2: the development build in build/ keeps
# its libraries at -Og to compile faster, so they build their own folder (without debug
# information, which changes nothing the benchmarks see).
derleme="${TARVIX_OLCUM_DERLEMESI:-$kok/build-olcum}"
ortam_derle() {
    if [ ! -f "$derleme/build.ninja" ]; then
        cmake -S "$kok" -B "$derleme" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
    fi
    cmake --build "$derleme" --target "$@" >/dev/null
    # A library just linked sits in the page cache as the linker wrote it, often in 2 MiB pieces,
    # which the kernel then maps whole at the first touch (app.so's relocation table, handed back
    # after loading, came back so, and the figures moved by megabytes from one link to the next).
    # Dropped from the cache, it is read back as from an installation; pages that a running copy
    # maps stay.
    if [ -f "$derleme/bin/data/app.so" ]; then
        dd if="$derleme/bin/data/app.so" iflag=nocache count=0 status=none 2>/dev/null || true
    fi
}
calisma="$(mktemp -d)"
# A desktop session's runtime folder is in memory (tmpfs): the single-instance lock is written
# and synced there at every start, which on a disk costs milliseconds no user pays.
calisma_bellek=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    calisma_bellek="$(mktemp -d -p /dev/shm)"
fi
_ortam_pidler=()

olcum_bitir() {
    local pid
    for pid in "${_ortam_pidler[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$calisma"
    [ -z "$calisma_bellek" ] || rm -rf "$calisma_bellek"
}
trap olcum_bitir EXIT

# Nothing of the user's own settings, sessions or running copies is touched or seen.
export HOME="$calisma/ev"
export XDG_DATA_HOME="$calisma/veri" XDG_CONFIG_HOME="$calisma/ayar" XDG_CACHE_HOME="$calisma/onbellek"
export XDG_RUNTIME_DIR="${calisma_bellek:-$calisma}/calisma"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export TARVIX_KORUMALI_DEPO=bellek
export QT_LOGGING_RULES="qt.qpa.*=false"

ortam_xvfb() {
    if [ -n "${QT_QPA_PLATFORM:-}" ] && [ "$QT_QPA_PLATFORM" != xcb ]; then
        return
    fi
    export QT_QPA_PLATFORM=xcb
    exec 7>"$calisma/ekran"
    Xvfb -displayfd 7 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    _ortam_pidler+=($!)
    local i
    for i in $(seq 1 100); do
        [ -s "$calisma/ekran" ] && break
        sleep 0.05
    done
    exec 7>&-
    [ -s "$calisma/ekran" ] || { echo "Xvfb başlamadı" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$calisma/ekran")"
}

ortam_sunucu() {
    "$derleme/bin/tarvix-demo-sunucu" --port 0 >"$calisma/sunucu" 2>/dev/null &
    _ortam_pidler+=($!)
    local i
    for i in $(seq 1 100); do
        grep -q dinliyor "$calisma/sunucu" 2>/dev/null && break
        sleep 0.05
    done
    local adres
    adres="$(grep -o 'http://[0-9.:]*' "$calisma/sunucu" | head -n1)"
    [ -n "$adres" ] || { echo "demo sunucu başlamadı" >&2; exit 1; }
    export TARVIX_API_URL="$adres/api/mobile"
}

medyan() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Peak resident size of a running process in KiB.
tepe_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# CPU time a process has used so far, in clock ticks (user + system).
islemci_tik() { awk '{print $14 + $15}' "/proc/$1/stat"; }
