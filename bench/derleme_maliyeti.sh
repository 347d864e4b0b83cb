#!/usr/bin/env bash
# What a cold build costs, as a fresh clone meets it in scripts/test and CI: configures a fresh
# build folder of the development build (or TUR), builds everything with ccache off and reports
# the CPU time (user + system of every compiler and linker), the wall time, the size of the build
# folder (aim 1.5 GB), the cold CPU a part of the plan built so far at -j2 (aim 5.0 CPU-s), the
# compiles that held the most memory (aim: none over 1.5 GB) and the slowest steps; then the
# rebuild after touching each of the headers most files reach (the JSON reader, the error record's
# helpers, the icon font), a core header, a module source, a kit header and the error record, each
# as a share of the cold build beside its aim (0.35 for the three); the test run's time; and a projection of the cold
# build plus the test run to the finished program on two cores beside its aim (35 min). Exits 1
# when an aim is missed.
#
# Usage: bench/derleme_maliyeti.sh [options]
#   -j "8 2"     the job counts to build with, each from an empty folder (the first also gives the
#                rebuilds and the test run)
#   --hizli      one job count only and no test run (a quick look)
#   --en-yavas N the slowest N steps (25)
#   --test-is N  the test run's job count (the number of cores)
#   --sayarak    the rebuilds are not run: a dry run after each touch lists the steps it would
#                take, priced at their times in the cold build, and the file's time is put back
#                (a quick figure where one cold build is all the machine can spare)
# Environment: TUR (build type, Gelistirme), ONCEKI_CPU_S (an earlier cold CPU figure to compare
# with), BITEN_PARCA and TOPLAM_PARCA (the project plan's parts built so far and in all: the
# projection assumes the sources grow with them; all 751 are built as of the end of December
# 2026, so the projection is the measured cold build and test run on two cores).
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
is_listesi="$(nproc) 2"
en_yavas=25
test_is="$(nproc)"
hizli=""
sayarak=""
while [ $# -gt 0 ]; do
    case "$1" in
    -j) is_listesi="$2"; shift 2 ;;
    --hizli) hizli=1; shift ;;
    --sayarak) sayarak=1; shift ;;
    --en-yavas) en_yavas="$2"; shift 2 ;;
    --test-is) test_is="$2"; shift 2 ;;
    *) echo "bilinmeyen seçenek: $1" >&2; exit 2 ;;
    esac
done
[ -n "$hizli" ] && is_listesi="${is_listesi%% *}"
tur="${TUR:-Gelistirme}"
biten="${BITEN_PARCA:-751}"
toplam="${TOPLAM_PARCA:-751}"
# Touched for the rebuilds: the three headers that once rebuilt most of the tree (the JSON reader,
# the error record's helpers, which held the record every module's error derives from, the icon
# font), each with its aim; a header of the HTTP core that the modules' clients include, a source
# of the account list, the kit's text helper, included by most screens, and the error record
# itself, which nearly every batch names and which has no aim.
dokunulanlar=(app/tarvix_shared/core/json.h app/tarvix_shared/core/api/api_exception.h
    app/kit/ikon_yazi_tipi.h app/tarvix_shared/core/api/http_client.h
    app/ekranlar/cari/cari_liste_tablosu.cpp app/kit/dpx_yazi.h app/tarvix_shared/core/api/api_hatasi.h)
hedefli=3 # the first three have the aim
dokunma_hedefi=0.35
sure_hedefi=35
parca_hedefi=5.0              # CPU-s of a cold build at -j2 a part of the plan built so far
klasor_hedefi=1500000000      # bytes of the build folder
bellek_hedefi=1500000000      # bytes one compile may hold at its peak
kacan=0                       # aims missed: the script exits 1 when any was

calisma="$(mktemp -d "${TMPDIR:-/tmp}/tarvix-derleme.XXXXXX")"
trap 'rm -rf "$calisma"' EXIT
zaman="$calisma/zaman"
# Every compile goes through this launcher, which appends its peak resident memory (KiB) and its
# output to the file TARVIX_BELLEK_GUNLUGU names (nothing when it is unset).
cat >"$calisma/bellek_olc.sh" <<'SON'
#!/bin/sh
cikti=""
onceki=""
for a in "$@"; do
    [ "$onceki" = "-o" ] && cikti="$a"
    onceki="$a"
done
[ -n "${TARVIX_BELLEK_GUNLUGU:-}" ] || exec "$@"
exec /usr/bin/time -f "%M	$cikti" -a -o "$TARVIX_BELLEK_GUNLUGU" "$@"
SON
chmod +x "$calisma/bellek_olc.sh"

# derle FOLDER JOBS: builds with ccache off; sets cpu (s) and duvar (s).
derle() {
    CCACHE_DISABLE=1 TARVIX_BELLEK_GUNLUGU="$1/bellek.log" /usr/bin/time -f '%U %S %e' -o "$zaman" \
        cmake --build "$1" -j "$2" >"$calisma/cikti" 2>&1 || {
        tail -40 "$calisma/cikti" >&2
        exit 1
    }
    read -r kullanici sistem duvar <"$zaman"
    cpu="$(awk -v u="$kullanici" -v s="$sistem" 'BEGIN { printf "%.0f", u + s }')"
    duvar="$(awk -v d="$duvar" 'BEGIN { printf "%.0f", d }')"
}

yapilandir() {
    rm -rf "$1"
    cmake -S "$kok" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$tur" \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$calisma/bellek_olc.sh" \
        -DTARVIX_FONTAWESOME_DIZINI="$kok/.cache/fontawesome" >/dev/null
}

echo "Derleme türü $tur, $(nproc) çekirdek"
ilk=""
soguk_cpu=""
for is in $is_listesi; do
    klasor="$calisma/derleme-$is"
    yapilandir "$klasor"
    if [ -z "$ilk" ]; then
        grep -hoE '^TARVIX_(MOLD|LLD):FILEPATH=/.*' "$klasor/CMakeCache.txt" | sed 's/^/Bağlayıcı: /' || true
    fi
    derle "$klasor" "$is"
    echo "Soğuk derleme -j$is: CPU $cpu s, duvar $duvar s"
    [ "$is" != 2 ] || cpu_j2="$cpu"
    if [ -z "$ilk" ]; then
        ilk="$klasor"
        soguk_cpu="$cpu"
    else
        rm -rf "$klasor"
    fi
done
klasor="$ilk"
klasor_bayt="$(du -sb "$klasor" | cut -f1)"
klasor_tutar="$(awk -v b="$klasor_bayt" -v h="$klasor_hedefi" 'BEGIN { print (b <= h ? "tuttu" : "TUTMADI") }')"
echo "Derleme klasörü: $(du -sh "$klasor" | cut -f1) (hedef ≤ 1,5 GB: $klasor_tutar)"
[ "$klasor_tutar" = tuttu ] || kacan=$((kacan + 1))
parca_cpu="${cpu_j2:-$soguk_cpu}"
parca_tutar="$(awk -v c="$parca_cpu" -v b="$biten" -v h="$parca_hedefi" 'BEGIN { print (c / b <= h ? "tuttu" : "TUTMADI") }')"
awk -v c="$parca_cpu" -v b="$biten" -v h="$parca_hedefi" -v t="$parca_tutar" -v j="${cpu_j2:+-j2}" \
    'BEGIN { printf "Parça başına soğuk derleme %s: %.2f CPU-s (%d parça; hedef ≤ %.1f: %s)\n", j, c / b, b, h, t }'
[ "$parca_tutar" = tuttu ] || kacan=$((kacan + 1))
# The cold build's compiles by their peak memory (the log's lines that are no measure are a failed
# compile's, which the build would have stopped at).
echo "En çok bellek tutan derlemeler (GB):"
awk -F'\t' '$1 ~ /^[0-9]+$/ { printf "%8.2f  %s\n", $1 * 1024 / 1e9, $2 }' "$klasor/bellek.log" |
    sort -rn | head -n 8 || true
bellek_en="$(awk -F'\t' '$1 ~ /^[0-9]+$/ && $1 > m { m = $1 } END { printf "%.0f", m * 1024 }' "$klasor/bellek.log")"
bellek_tutar="$(awk -v b="$bellek_en" -v h="$bellek_hedefi" 'BEGIN { print (b <= h ? "tuttu" : "TUTMADI") }')"
awk -v b="$bellek_en" -v t="$bellek_tutar" \
    'BEGIN { printf "En büyük derleme belleği: %.2f GB (hedef ≤ 1,5 GB: %s)\n", b / 1e9, t }'
[ "$bellek_tutar" = tuttu ] || kacan=$((kacan + 1))
rm -f "$klasor/bellek.log"
if [ -n "${ONCEKI_CPU_S:-}" ]; then
    awk -v y="$soguk_cpu" -v o="$ONCEKI_CPU_S" \
        'BEGIN { printf "Önceki %d s karşısında: %.2f kat az\n", o, o / y }'
fi

# .ninja_log: start ms, end ms, mtime, output, hash. Steps whose output is an object file are
# compiles; the rest are links, moc and the like.
echo "En yavaş $en_yavas adım (s):"
# (head closes the pipe early: under pipefail that must not end the script.)
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$klasor/.ninja_log" |
    sort -rn | head -n "$en_yavas" || true
awk -F'\t' 'NR > 1 {
        t = ($2 - $1) / 1000
        # An automoc step is listed under each of its outputs (the stamp and the generated file,
        # by relative and by full path): counted once, as moc.
        if ($4 ~ /_autogen\/(timestamp|mocs_compilation\.cpp)$/) { if ($4 ~ /^[^\/].*timestamp$/) moc += t; next }
        if ($4 ~ /\.o$/) { if ($4 ~ /autogen|mocs_compilation/) moc += t; else derle += t }
        else if ($4 ~ /\.gch$/) pch += t
        else if ($4 ~ /(^|\/)(tst_|bin\/|tests\/|lib\/|\.so$|\.a$)/) bagla += t
        else diger += t
    }
    END { printf "Adım süreleri toplamı (s): derleme %.0f, moc %.0f, önderlenmiş başlık %.0f, bağlama %.0f, diğer %.0f\n",
          derle, moc, pch, bagla, diger }' "$klasor/.ninja_log"
# Where the compiles go: the program's libraries, the stand-in, the tests and the rest, each as
# batches (toplu_N) and files compiled on their own.
awk -F'\t' 'NR > 1 && $4 ~ /\.o$/ && $4 !~ /autogen|mocs_compilation/ {
        t = ($2 - $1) / 1000
        alan = $4 ~ /^tests\// ? "testler" : $4 ~ /^demo_sunucu\// ? "sunucu" : $4 ~ /^app\// ? "program" : "diğer"
        tur = $4 ~ /toplu_[0-9]+\.cpp\.o$/ ? "toplu" : "tek"
        sure[alan " " tur] += t; adet[alan " " tur]++
    }
    END { printf "Derleme adımları (s, adet):"
          for (k in sure) printf "  %s %.0f/%d", k, sure[k], adet[k]
          printf "\n" }' "$klasor/.ninja_log"

# kuru FILE: the steps a build would take after touching FILE, priced at their times in the cold
# build (.ninja_log: an edge with several outputs is counted once); sets cpu and pay, and leaves
# the list in cikti. The file gets its time back, so the folder stays built.
kuru() {
    # No edge of the build makes this file, so the dry run does not stop at regenerating it.
    cp "$klasor/build.ninja" "$klasor/kuru.ninja"
    cp -p "$kok/$1" "$calisma/zaman_ornegi"
    touch "$kok/$1"
    ninja -C "$klasor" -f kuru.ninja -n >"$calisma/cikti" 2>&1 || true
    touch -r "$calisma/zaman_ornegi" "$kok/$1"
    rm -f "$klasor/kuru.ninja"
    read -r cpu pay < <(awk -F'\t' '
        FNR == NR { if (FNR > 1) { t = ($2 - $1) / 1000; sure[$4] = t; kenar[$4] = $1 "-" $2
                                   if (!(kenar[$4] in hepsi)) { hepsi[kenar[$4]] = 1; toplam += t } }
                    next }
        { sub(/^\[[0-9]+\/[0-9]+\] /, ""); cikti = ""
          if ($0 ~ /^Building CXX object /) cikti = substr($0, 21)
          else if ($0 ~ /^Linking CXX /) { n = split($0, p, " "); cikti = p[n] }
          else if ($0 ~ /^Automatic MOC for target /) {
              n = split($0, p, " ")
              for (k in sure) if (k ~ ("/" p[n] "_autogen/timestamp$")) { cikti = k; break } }
          if (cikti in sure && !(kenar[cikti] in sayilan)) { sayilan[kenar[cikti]] = 1; fiyat += sure[cikti] } }
        END { printf "%.0f %.2f\n", fiyat, fiyat / toplam }' "$klasor/.ninja_log" "$calisma/cikti")
}

is="${is_listesi%% *}"
sira=0
for dosya in "${dokunulanlar[@]}"; do
    if [ -n "$sayarak" ]; then
        kuru "$dosya"
        duvar="-"
    else
        touch "$kok/$dosya"
        derle "$klasor" "$is"
        pay="$(awk -v c="$cpu" -v s="$soguk_cpu" 'BEGIN { printf "%.2f", c / s }')"
    fi
    baglama="$(grep -c 'Linking' "$calisma/cikti" || true)"
    derleme="$(grep -c 'Building CXX' "$calisma/cikti" || true)"
    hedef=""
    if [ "$sira" -lt "$hedefli" ]; then
        hedef="$(awk -v p="$pay" -v h="$dokunma_hedefi" \
            'BEGIN { printf ", hedef ≤ %.2f: %s", h, (p <= h ? "tuttu" : "TUTMADI") }')"
    fi
    echo "Dokunulan $dosya: CPU $cpu s ($pay soğuk derleme$hedef), duvar $duvar s, $derleme derleme, $baglama bağlama adımı"
    case "$hedef" in *TUTMADI*) kacan=$((kacan + 1)) ;; esac
    sira=$((sira + 1))
done

if [ -n "$hizli" ]; then
    [ "$kacan" -eq 0 ] || echo "$kacan hedef TUTMADI"
    [ "$kacan" -eq 0 ]
    exit
fi

# The test run, as scripts/test runs it.
(cd "$klasor" && QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%U %S %e' -o "$zaman" \
    ctest -j "$test_is" >"$calisma/testler" 2>&1) || {
    grep -E 'tests passed|Failed|\*\*\*' "$calisma/testler" | tail -20 >&2
    echo "(testler geçmedi: süreler yine de yazılıyor)" >&2
}
# (time puts a line of the exit status first when a test failed: the figures are its last line.)
read -r kullanici sistem test_duvar < <(tail -n 1 "$zaman")
test_cpu="$(awk -v u="$kullanici" -v s="$sistem" 'BEGIN { printf "%.0f", u + s }')"
echo "Test çalışması -j$test_is: CPU $test_cpu s, duvar $(awk -v d="$test_duvar" 'BEGIN { printf "%.0f", d }') s"

# The projection: CPU per source line today, the sources grown with the plan's parts, two cores.
# The tests take the longer of their CPU time on two cores and their wall time at the jobs they
# ran with, scaled to two: many of them wait (on the stand-in, on timers) more than they compute.
satir="$(cd "$kok" && find app motor platform runner demo_sunucu tests \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l)"
awk -v c="$soguk_cpu" -v t="$test_cpu" -v w="$test_duvar" -v ti="$test_is" -v s="$satir" -v b="$biten" \
    -v n="$toplam" -v h="$sure_hedefi" 'BEGIN {
    k = n / b
    test_s = t / 2
    if (w * ti / 2 > test_s) test_s = w * ti / 2
    d = (c / 2 + test_s) * k / 60
    printf "Kaynak %d satır: satır başına %.1f ms derleme işlemci süresi\n", s, 1000 * c / s
    printf "Tam boyda (%d/%d parça, %.1f kat kaynak): soğuk derleme %.0f CPU-s, iki çekirdekte derleme ~%.0f dk + testler ~%.0f dk = %.0f dk (hedef ≤ %d dk: %s)\n",
        b, n, k, c * k, c * k / 2 / 60, test_s * k / 60, d, h, (d <= h ? "tuttu" : "TUTMADI")
    exit (d <= h ? 0 : 1)
}' || kacan=$((kacan + 1))
[ "$kacan" -eq 0 ] || echo "$kacan hedef TUTMADI"
[ "$kacan" -eq 0 ]
