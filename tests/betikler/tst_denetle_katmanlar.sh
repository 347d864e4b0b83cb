#!/usr/bin/env bash
# The layer check on a small tree of its own: a clean tree passes; an include from the shell into a
# module, or from one module into another it does not link (by a root or a relative path), fails
# with the line; so do an include from a lower layer into a higher one, an include from a library
# that does not link the header's library, a folder the table lacks and an include cycle between
# folders, also through a chain, and between the subfolders of a module; a header that includes
# json.h or the error record's helpers fails; a module may include only
# another module's public face (its api/ folder, a library it declares shared), never the rest of
# it even when it links that module; a module's folder may put its subfolders together from its
# sources; a module's galleries and benchmarks may include the test support; a listed known
# violation, link or cycle passes; with a build folder, a twin that uses a
# symbol of a library it does not link fails; the project's own tree passes.
set -uo pipefail
# The checks' output is searched by a grep that reads it whole (>/dev/null, not -q): under pipefail
# a grep -q that stops at its first match can end printf with SIGPIPE and fail the pipeline on a
# loaded machine.
betik="$1"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/CMakeLists.txt <<'KOD'
add_subdirectory(core)
add_subdirectory(kabuk)
add_subdirectory(ekranlar)
add_library(app SHARED ana_giris.cpp)
KOD
yaz app/core/CMakeLists.txt <<<'tarvix_kutuphane(app_core SOURCES ayar.h ayar.cpp)'
yaz app/core/ayar.h <<<'#pragma once'
yaz app/kabuk/CMakeLists.txt <<<'tarvix_kutuphane(app_kabuk SOURCES kabuk.cpp kabuk.h LIBS app_core app_modul)'
yaz app/kabuk/kabuk.h <<<'#pragma once'
yaz app/kabuk/kabuk.cpp <<'KOD'
#include "app/core/ayar.h"
#include "app/ekranlar/ekran_coz.h"
KOD
yaz app/ekranlar/CMakeLists.txt <<<'tarvix_kutuphane(app_modul SOURCES ekran_coz.h LIBS app_core)'
yaz app/ekranlar/ekran_coz.h <<'KOD'
#pragma once
#include "app/core/ayar.h"
KOD
yaz app/ekranlar/ortak/CMakeLists.txt <<'KOD'
# app_cari would be named here in a comment only
tarvix_kutuphane(app_ortak SOURCES ortak.h LIBS app_core)
KOD
yaz app/ekranlar/ortak/ortak.h <<<'#pragma once'
yaz app/ekranlar/cari/CMakeLists.txt <<'KOD'
tarvix_kutuphane(app_cari SOURCES
    api/cari.h cari_ic.h cari.cpp
    LIBS app_core app_ortak)
KOD
yaz app/ekranlar/cari/api/cari.h <<<'#pragma once'
yaz app/ekranlar/cari/cari_ic.h <<<'#pragma once'
yaz app/ekranlar/cari/cari.cpp <<'KOD'
#include "app/ekranlar/cari/api/cari.h"
#include "app/ekranlar/ortak/ortak.h"
#include "api/cari.h"
#include "cari_ic.h"
KOD
yaz app/ekranlar/stok/CMakeLists.txt <<'KOD'
tarvix_kutuphane(app_stok SOURCES stok.h stok.cpp)
target_link_libraries(app_stok PRIVATE $<BUILD_INTERFACE:app_cari>
    app_core)
KOD
yaz app/ekranlar/stok/stok.h <<<'#pragma once'
yaz app/ekranlar/stok/stok.cpp <<'KOD'
#include "app/ekranlar/stok/stok.h"
#include "app/ekranlar/cari/api/cari.h"
#include "app/ekranlar/ortak/ortak.h"
#include "app/ekranlar/stok/alt/alt.h"
KOD
yaz app/ekranlar/stok/alt/alt.h <<<'#pragma once'
yaz app/ekranlar/stok/alt/alt.cpp <<<'#include "../stok.h"'

# Runs the check; sets kod and cikti.
denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# A module's galleries and benchmarks (araclar/, bench/) belong to no layer: they may include the
# test support and the shell; the same include from another folder of the module fails.
yaz tests/destek/bekle.h <<<'#pragma once'
yaz app/ekranlar/cari/bench/liste/liste_bench.cpp <<'KOD'
#include "tests/destek/bekle.h"
#include "app/kabuk/kabuk.h"
KOD
yaz app/ekranlar/cari/araclar/galeri/CMakeLists.txt <<<'tarvix_program(galeri SOURCES main.cpp LIBS app_cari)'
yaz app/ekranlar/cari/araclar/galeri/main.cpp <<<'#include "tests/destek/bekle.h"'
denetle
[ "$kod" -eq 0 ] || basarisiz "modülün galerisi ve ölçümü için çıkış kodu $kod: $cikti"
yaz app/ekranlar/cari/olcum/liste_bench.cpp <<<'#include "tests/destek/bekle.h"'
denetle
[ "$kod" -eq 1 ] || basarisiz "modülün başka bir klasöründen test desteği için çıkış kodu $kod: $cikti"
printf '%s\n' "$cikti" | grep >/dev/null -F "app/ekranlar/cari/olcum/liste_bench.cpp:1: " || basarisiz "test desteği bildirilmedi: $cikti"
rm -r "$kok/app/ekranlar/cari/bench" "$kok/app/ekranlar/cari/araclar" "$kok/app/ekranlar/cari/olcum" "$kok/tests"

# The stock module links app_cari only through a generator expression; without that link the
# same include is a violation.
cp "$kok/app/ekranlar/stok/CMakeLists.txt" "$kok/stok.yedek"
yaz app/ekranlar/stok/CMakeLists.txt <<<'tarvix_kutuphane(app_stok SOURCES stok.h stok.cpp LIBS app_core app_ortak)'
denetle
[ "$kod" -eq 1 ] || basarisiz "bağlanmamış modülün başlığı için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "^app/ekranlar/stok/stok.cpp:2: .*'stok'.*'cari'" ||
    basarisiz "bağlanmamış modülün başlığı satırıyla bildirilmedi: $cikti"
cp "$kok/stok.yedek" "$kok/app/ekranlar/stok/CMakeLists.txt"

# A relative path into another module; the folder's sibling file is fine.
echo '#include "../../cari/api/cari.h"' >>"$kok/app/ekranlar/stok/alt/alt.cpp"
echo '#include "../stok/stok.h"' >>"$kok/app/ekranlar/cari/cari.cpp"
denetle
[ "$kod" -eq 1 ] || basarisiz "göreli yolla modül içi için çıkış kodu $kod"
satirlar="$(printf '%s\n' "$cikti" | grep -c '^app/')"
[ "$satirlar" -eq 1 ] || basarisiz "göreli yolda $satirlar bulgu, 1 bekleniyordu: $cikti"
printf '%s\n' "$cikti" | grep >/dev/null "^app/ekranlar/cari/cari.cpp:5: .*app/ekranlar/stok/stok.h" ||
    basarisiz "göreli yol çözülmedi: $cikti"
sed -i '$d' "$kok/app/ekranlar/cari/cari.cpp"

# The shell may not include a module header, even a shared one; a listed pair is tolerated.
echo '#include "app/ekranlar/ortak/ortak.h"' >>"$kok/app/kabuk/kabuk.cpp"
yaz app/ana_giris.cpp <<<'#include "app/ekranlar/cari/cari.h"'
denetle
[ "$kod" -eq 1 ] || basarisiz "kabuktan modül başlığı için çıkış kodu $kod"
for beklenen in "app/kabuk/kabuk.cpp:3: " "app/ana_giris.cpp:1: "; do
    printf '%s\n' "$cikti" | grep >/dev/null -F "$beklenen" || basarisiz "'$beklenen' bildirilmedi: $cikti"
done
yaz scripts/denetle_katmanlar.istisnalar <<'KOD'
# known
app/kabuk/kabuk.cpp app/ekranlar/ortak/ortak.h
app/ana_giris.cpp   app/ekranlar/cari/cari.h   # being moved
KOD
denetle
[ "$kod" -eq 0 ] || basarisiz "istisna listesindeki ihlaller geçmedi ($kod): $cikti"
printf '%s\n' "$cikti" | grep >/dev/null "2 bilinen ihlal" || basarisiz "hoş görülen ihlaller sayılmadı: $cikti"

# A listed violation that is gone is pointed out but does not fail.
sed -i '$d' "$kok/app/kabuk/kabuk.cpp"
denetle
[ "$kod" -eq 0 ] || basarisiz "eskimiş istisna ile çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "silinebilir: app/kabuk/kabuk.cpp app/ekranlar/ortak/ortak.h" ||
    basarisiz "eskimiş istisna söylenmedi: $cikti"

echo 'tek_sozcuk' >>"$kok/scripts/denetle_katmanlar.istisnalar"
denetle
[ "$kod" -eq 2 ] || basarisiz "bozuk istisna satırı için çıkış kodu $kod"
"$betik" "$kok/yok" >/dev/null 2>&1
[ $? -eq 2 ] || basarisiz "olmayan kök 2 ile bitmedi"

rm "$kok/scripts/denetle_katmanlar.istisnalar" "$kok/app/ana_giris.cpp"
denetle
[ "$kod" -eq 0 ] || basarisiz "ağaç temize dönmedi ($kod): $cikti"

# An include into a higher layer: the seam into a module, a module into the shell.
for satir in "app/ekranlar/ekran_coz.h|app/ekranlar/stok/stok.h|modül katmanının" \
    "app/ekranlar/stok/stok.cpp|app/kabuk/kabuk.h|kabuğun başlığını"; do
    IFS='|' read -r dosya baslik beklenen <<<"$satir"
    cp "$kok/$dosya" "$kok/yedek"
    echo "#include \"$baslik\"" >>"$kok/$dosya"
    n="$(wc -l <"$kok/$dosya")"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "$dosya → $baslik için çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep >/dev/null "^$dosya:$n: .*$beklenen" || basarisiz "$dosya:$n bildirilmedi: $cikti"
    mv "$kok/yedek" "$kok/$dosya"
done

# A service of the shell's may not include the shell either.
yaz app/bildirim/CMakeLists.txt <<<'tarvix_kutuphane(app_bildirim SOURCES bildirim.cpp LIBS app_core)'
yaz app/bildirim/bildirim.cpp <<<'#include "app/kabuk/kabuk.h"'
denetle
[ "$kod" -eq 1 ] || basarisiz "hizmetten kabuğa için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "^app/bildirim/bildirim.cpp:1: .*kabuk katmanının başlığını" ||
    basarisiz "hizmetten kabuğa içerme bildirilmedi: $cikti"
rm -r "$kok/app/bildirim"

# A module that links another module sees only its public face: its api/ folder is fine (the
# clean tree), any other header of it is not.
echo '#include "app/ekranlar/cari/cari_ic.h"' >>"$kok/app/ekranlar/stok/stok.cpp"
denetle
[ "$kod" -eq 1 ] || basarisiz "modülün iç başlığı için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "^app/ekranlar/stok/stok.cpp:5: 'stok' modülü 'cari' modülünün iç başlığını" ||
    basarisiz "modülün iç başlığı bildirilmedi: $cikti"
sed -i '$d' "$kok/app/ekranlar/stok/stok.cpp"

# Inside a module every subfolder counts: two that include each other are a cycle; the module's
# folder puts a subfolder together from its sources (the clean tree), but not from a header.
yaz app/ekranlar/stok/a/a.h <<'KOD'
#pragma once
#include "app/ekranlar/stok/b/b.h"
KOD
yaz app/ekranlar/stok/b/b.h <<<'#pragma once'
yaz app/ekranlar/stok/b/b.cpp <<<'#include "app/ekranlar/stok/a/a.h"'
echo '#include "app/ekranlar/stok/alt/alt.h"' >>"$kok/app/ekranlar/stok/stok.h"
denetle
[ "$kod" -eq 1 ] || basarisiz "modül içi döngü için çıkış kodu $kod"
for beklenen in "döngü app/ekranlar/stok/a app/ekranlar/stok/b: " "döngü app/ekranlar/stok/b app/ekranlar/stok/a: " \
    "döngü app/ekranlar/stok app/ekranlar/stok/alt: " "döngü app/ekranlar/stok/alt app/ekranlar/stok: "; do
    printf '%s\n' "$cikti" | grep >/dev/null -F "$beklenen" || basarisiz "'$beklenen' bildirilmedi: $cikti"
done
rm -r "$kok/app/ekranlar/stok/a" "$kok/app/ekranlar/stok/b"
sed -i '$d' "$kok/app/ekranlar/stok/stok.h"
denetle
[ "$kod" -eq 0 ] || basarisiz "ağaç temize dönmedi ($kod): $cikti"

# A module that links only another module's declared core library (a folder of its own with a
# library of its own) may include that core's headers, never the rest of that module; the core
# including its module's screens is an include cycle between the two folders.
yaz app/ekranlar/kasa/CMakeLists.txt <<'KOD'
add_subdirectory(cekirdek)
tarvix_kutuphane(app_kasa SOURCES kasa.h LIBS app_kasa_cekirdek)
KOD
yaz app/ekranlar/kasa/kasa.h <<<'#include "app/ekranlar/kasa/cekirdek/fis.h"'
yaz app/ekranlar/kasa/cekirdek/CMakeLists.txt <<<'tarvix_modul_paylasimi(app_kasa_cekirdek SOURCES fis.h LIBS app_core)'
yaz app/ekranlar/kasa/cekirdek/fis.h <<<'#pragma once'
yaz app/ekranlar/kafe/CMakeLists.txt <<<'tarvix_kutuphane(app_kafe SOURCES kafe.cpp LIBS app_kasa_cekirdek)'
yaz app/ekranlar/kafe/kafe.cpp <<<'#include "app/ekranlar/kasa/cekirdek/fis.h"'
denetle
[ "$kod" -eq 0 ] || basarisiz "modülün paylaşılan çekirdeğini içeren modül için çıkış kodu $kod: $cikti"
echo '#include "app/ekranlar/kasa/kasa.h"' >>"$kok/app/ekranlar/kafe/kafe.cpp"
denetle
[ "$kod" -eq 1 ] || basarisiz "çekirdeğin dışındaki başlık için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "^app/ekranlar/kafe/kafe.cpp:2: .*(bağ app_kafe app_kasa)" ||
    basarisiz "çekirdeğin dışındaki başlık bildirilmedi: $cikti"
sed -i '$d' "$kok/app/ekranlar/kafe/kafe.cpp"
echo '#include "app/ekranlar/kasa/kasa.h"' >>"$kok/app/ekranlar/kasa/cekirdek/fis.h"
denetle
[ "$kod" -eq 1 ] || basarisiz "çekirdekten modüle döngü için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "^döngü app/ekranlar/kasa/cekirdek app/ekranlar/kasa: " ||
    basarisiz "çekirdekle modülü arasındaki döngü söylenmedi: $cikti"
# A core the module does not declare shared is none of its face.
sed -i '$d' "$kok/app/ekranlar/kasa/cekirdek/fis.h"
yaz app/ekranlar/kasa/cekirdek/CMakeLists.txt <<<'tarvix_kutuphane(app_kasa_cekirdek SOURCES fis.h LIBS app_core)'
denetle
[ "$kod" -eq 1 ] || basarisiz "paylaşılmamış çekirdek için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "^app/ekranlar/kafe/kafe.cpp:1: .*'kasa' modülünün iç başlığını" ||
    basarisiz "paylaşılmamış çekirdeğin başlığı bildirilmedi: $cikti"
rm -r "$kok/app/ekranlar/kasa" "$kok/app/ekranlar/kafe"
denetle
[ "$kod" -eq 0 ] || basarisiz "ağaç temize dönmedi ($kod): $cikti"

# The headers only sources include, each beside what a header uses instead: the reader of outside
# text (json.h; a header names the type through json_fwd.h) and the error record's helpers
# (api_exception.h; a header names the record through api_hatasi.h). A module's header that
# includes one fails with its line; its source and a header with the other one pass.
yaz app/tarvix_shared/core/CMakeLists.txt <<'KOD'
tarvix_kutuphane(tarvix_shared_core SOURCES json.h json_fwd.h api/api_exception.h api/api_hatasi.h)
KOD
yaz app/core/CMakeLists.txt <<<'tarvix_kutuphane(app_core SOURCES ayar.h ayar.cpp LIBS tarvix_shared_core)'
for cift in json.h:json_fwd.h api/api_exception.h:api/api_hatasi.h; do
    kaynagin="${cift%%:*}"
    basligin="${cift##*:}"
    ad="${kaynagin##*/}"
    yaz "app/tarvix_shared/core/$kaynagin" <<<'#pragma once'
    yaz "app/tarvix_shared/core/$basligin" <<<'#pragma once'
    printf '#include "app/tarvix_shared/core/%s"\n' "$kaynagin" >>"$kok/app/ekranlar/cari/cari.cpp"
    printf '#include "app/tarvix_shared/core/%s"\n' "$basligin" >>"$kok/app/ekranlar/cari/cari_ic.h"
    denetle
    [ "$kod" -eq 0 ] || basarisiz "kaynağın $ad'si, başlığın ${basligin##*/}'si için çıkış kodu $kod: $cikti"
    printf '#include "app/tarvix_shared/core/%s"\n' "$kaynagin" >>"$kok/app/ekranlar/cari/cari_ic.h"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "başlıkta $ad için çıkış kodu $kod: $cikti"
    printf '%s\n' "$cikti" | grep >/dev/null "^app/ekranlar/cari/cari_ic.h:3: bir başlık $ad'yi içeriyor" ||
        basarisiz "başlıkta $ad satırıyla bildirilmedi: $cikti"
    satirlar="$(printf '%s\n' "$cikti" | grep -c '^app/')"
    [ "$satirlar" -eq 1 ] || basarisiz "$ad'de $satirlar bulgu, 1 bekleniyordu: $cikti"
    sed -i '$d' "$kok/app/ekranlar/cari/cari.cpp"
    printf '#pragma once\n' >"$kok/app/ekranlar/cari/cari_ic.h"
done
yaz app/core/CMakeLists.txt <<<'tarvix_kutuphane(app_core SOURCES ayar.h ayar.cpp)'
rm -r "$kok/app/tarvix_shared"
denetle
[ "$kod" -eq 0 ] || basarisiz "kaynakların başlıklarından sonra ağaç temize dönmedi ($kod): $cikti"

# A folder the layer table lacks.
yaz app/yeni/yeni.cpp <<<'#include "app/core/ayar.h"'
denetle
[ "$kod" -eq 1 ] || basarisiz "tabloda olmayan klasör için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null "'app/yeni' klasörü katman tablosunda yok" || basarisiz "yeni klasör söylenmedi: $cikti"
rm -r "$kok/app/yeni"

# Three services of the same layer that include one another in a ring, each linking the next: no
# include breaks the layers or the links, but every edge of the ring is a cycle. One of them also
# includes the core's header without linking the core.
for k in bildirim:guncelleme guncelleme:teams teams:bildirim; do
    a="${k%%:*}" b="${k##*:}"
    yaz "app/$a/CMakeLists.txt" <<<"tarvix_kutuphane(app_$a SOURCES $a.h LIBS app_$b)"
    printf '#pragma once\n#include "app/%s/%s.h"\n' "$b" "$b" >"$kok/app/$a/$a.h"
done
echo '#include "app/core/ayar.h"' >>"$kok/app/teams/teams.h"
denetle
[ "$kod" -eq 1 ] || basarisiz "döngü ve bağsız içerme için çıkış kodu $kod"
printf '%s\n' "$cikti" | grep >/dev/null -F "döngü app/bildirim app/guncelleme: app/bildirim → app/guncelleme → app/teams → app/bildirim" ||
    basarisiz "zincirle kapanan döngü söylenmedi: $cikti"
satirlar="$(printf '%s\n' "$cikti" | grep -c '^döngü ')"
[ "$satirlar" -eq 3 ] || basarisiz "döngüde $satirlar kenar bildirildi, 3 bekleniyordu: $cikti"
printf '%s\n' "$cikti" | grep >/dev/null "^app/teams/teams.h:3: .*'app_teams'.*'app_core'.*(bağ app_teams app_core)" ||
    basarisiz "bağlanmadan içerme söylenmedi: $cikti"
yaz scripts/denetle_katmanlar.istisnalar <<'KOD'
döngü app/bildirim app/guncelleme
döngü app/guncelleme app/teams
döngü app/teams   app/bildirim
bağ app_teams app_core
KOD
denetle
[ "$kod" -eq 0 ] || basarisiz "listedeki döngü ve bağ geçmedi ($kod): $cikti"
printf '%s\n' "$cikti" | grep >/dev/null "4 bilinen ihlal" || basarisiz "hoş görülen döngüler sayılmadı: $cikti"
# Linking the core takes the link finding away; its listing is then stale.
yaz app/teams/CMakeLists.txt <<<'tarvix_kutuphane(app_teams SOURCES teams.h LIBS app_bildirim app_core)'
denetle
[ "$kod" -eq 0 ] || basarisiz "bağlanınca çıkış kodu $kod: $cikti"
printf '%s\n' "$cikti" | grep >/dev/null "silinebilir: bağ app_teams app_core" && basarisiz "derleme klasörü olmadan bağ eskimiş sayıldı: $cikti"
rm -r "$kok/app/bildirim" "$kok/app/guncelleme" "$kok/app/teams" "$kok/scripts/denetle_katmanlar.istisnalar"

# With a build folder: a twin that needs a symbol of a library it does not link.
if command -v g++ >/dev/null && command -v nm >/dev/null; then
    yaz app/asistan/CMakeLists.txt <<<'tarvix_kutuphane(app_asistan SOURCES asistan.cpp)'
    yaz app/asistan/asistan.cpp <<<'namespace tarvix { int asistanSayisi() { return 1; } }'
    yaz app/teams/CMakeLists.txt <<<'tarvix_kutuphane(app_teams SOURCES teams.cpp)'
    yaz app/teams/teams.cpp <<<'namespace tarvix { int asistanSayisi(); int teamsSayisi() { return asistanSayisi(); } }'
    mkdir -p "$kok/derleme/lib"
    g++ -shared -fPIC -o "$kok/derleme/lib/libapp_asistan_paylasimli.so" "$kok/app/asistan/asistan.cpp"
    g++ -shared -fPIC -o "$kok/derleme/lib/libapp_teams_paylasimli.so" "$kok/app/teams/teams.cpp"
    cikti="$("$betik" --derleme "$kok/derleme" "$kok" 2>&1)"
    kod=$?
    [ "$kod" -eq 1 ] || basarisiz "bağlanmayan sembol için çıkış kodu $kod: $cikti"
    printf '%s\n' "$cikti" | grep >/dev/null "^bağ app_teams app_asistan: .*tarvix::asistanSayisi()" ||
        basarisiz "bağlanmayan sembol söylenmedi: $cikti"
    yaz app/teams/CMakeLists.txt <<<'tarvix_kutuphane(app_teams SOURCES teams.cpp LIBS app_asistan)'
    cikti="$("$betik" --derleme "$kok/derleme" "$kok" 2>&1)"
    kod=$?
    [ "$kod" -eq 0 ] || basarisiz "bağlanan sembol için çıkış kodu $kod: $cikti"
fi
"$betik" --derleme "$kok/yok" "$kok" >/dev/null 2>&1
[ $? -eq 2 ] || basarisiz "olmayan derleme klasörü 2 ile bitmedi"

cikti="$("$betik" 2>&1)"
kod=$?
[ "$kod" -eq 0 ] || basarisiz "projenin kendi ağacı geçmiyor: $cikti"

exit $hata
