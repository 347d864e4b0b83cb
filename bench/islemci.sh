#!/usr/bin/env bash
# CPU while nobody touches anything, measured on the real program from outside: the full login
# screen with all its animations (background, ambient light, brand panel, slides, card) over
# 30 s after its entrance has played; the program started in the background over 10 s; and the
# minimal Qt Widgets program, idle, for reference. Also the peak memory of each. A start in the
# background stays hidden only while a system tray holds the program: on a display without one
# (a bare Xvfb) it shows its window, and that row measures the login screen again. The hidden
# window's CPU is measured in process by kabuk_acilisi.sh. Under a private Xvfb display unless
# QT_QPA_PLATFORM is set; against the local stand-in server with the in-memory protected store.
# Usage: bench/islemci.sh [seconds for the login screen, default 30]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/ortam.sh"
sure="${1:-30}"
ortam_derle zelpa_desktop_app app asgari_pencere tarvix-demo-sunucu
ortam_xvfb
ortam_sunucu
tik_hz=$(getconf CLK_TCK)

# Starts a program, waits for its first frame report (or, hidden, a moment), lets it settle,
# then prints "<% of one core> <peak KiB>" over the given seconds.
olc() {
    local saniye="$1" bekle="$2"; shift 2
    local cikti="$calisma/cikti.$RANDOM"
    TARVIX_ILK_KARE=bildir "$@" >"$cikti" 2>/dev/null &
    local pid=$!
    _ortam_pidler+=("$pid")
    if [ "$bekle" = kare ]; then
        local i
        for i in $(seq 1 300); do
            grep -q '^ilk_kare ' "$cikti" && break
            sleep 0.1
        done
        grep -q '^ilk_kare ' "$cikti" || { echo "ilk kare gelmedi: $*" >&2; exit 1; }
    fi
    sleep 3 # entrance animations, slides arriving
    local t0 t1 b0 b1
    t0=$(islemci_tik "$pid"); b0=$(date +%s%N)
    sleep "$saniye"
    t1=$(islemci_tik "$pid"); b1=$(date +%s%N)
    local tepe
    tepe=$(tepe_kib "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v t="$((t1 - t0))" -v hz="$tik_hz" -v ns="$((b1 - b0))" -v tepe="$tepe" \
        'BEGIN { printf "%.2f %d\n", 100 * t / hz / (ns / 1e9), tepe }'
}

read -r g_yuzde g_tepe < <(olc "$sure" kare "$derleme/bin/zelpa_desktop_app")
read -r h_yuzde h_tepe < <(olc 10 yok "$derleme/bin/zelpa_desktop_app" --arka-plan)
read -r a_yuzde a_tepe < <(olc 10 kare "$derleme/bench/asgari_pencere")
echo "boştayken işlemci — platform: $QT_QPA_PLATFORM"
printf "%-40s %14s %13s\n" "durum" "bir çekirdeğin" "tepe bellek"
printf "%-40s %12s %% %9d KiB\n" "giriş ekranı, animasyonlarıyla (${sure} s)" "$g_yuzde" "$g_tepe"
printf "%-40s %12s %% %9d KiB\n" "arka planda başlamış (10 s; tepsi yoksa görünür)" "$h_yuzde" "$h_tepe"
printf "%-40s %12s %% %9d KiB\n" "asgari_pencere, boşta (10 s)" "$a_yuzde" "$a_tepe"
awk -v g="$g_yuzde" -v gt="$g_tepe" -v at="$a_tepe" 'BEGIN {
    o = gt / at
    printf "hedefler: giriş ekranı en çok %%8 (%s: %s); gizli pencere ≈ 0: kabuk_acilisi.sh; tepe bellek oranı en çok 1.60x (%.2fx: %s)\n",
        g, (g <= 8 ? "tuttu" : "TUTMADI"), o, (o <= 1.6 ? "tuttu" : "TUTMADI") }'
