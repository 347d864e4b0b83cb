#!/usr/bin/env bash
# The package as a shop gets it. scripts/paket packages this build's program; the .deb holds only
# the installation's folder, the desktop's files and the launcher's link, its desktop entry and
# AppStream metadata are valid, and the update archive beside it is the package's version folder,
# signed for the key the program trusts. Installed into a scratch root (dpkg -x), the launcher
# copies the version into the user's own layout and starts it, as far as the login screen against
# the stand-in. With the stand-in demanding its 0.9.0, the program's own updater installs it there
# (0.9.0 in surumler/, guncel moved, 0.8.3 kept), and the launcher starts 0.9.0 from then on; a
# newer version in the installation (the package upgraded) is copied in again, the one before
# kept and older ones removed.
#
#   tst_paket.sh <source folder> <build folder> <plug-in folder with generic/>
set -euo pipefail
kaynak="$1"
derleme="$2"
eklentiler="$3"

calisma="$(mktemp -d)"
sunucu=""
temizle() {
    if [ -n "$sunucu" ]; then
        kill "$sunucu" 2>/dev/null || true
        wait "$sunucu" 2>/dev/null || true
    fi
    rm -rf "$calisma"
}
trap temizle EXIT
dur() {
    echo "BAŞARISIZ: $*"
    exit 1
}
esit() { [ "$1" = "$2" ] || dur "$3: '$1' (beklenen '$2')"; }

for arac in dpkg-deb desktop-file-validate appstreamcli openssl timeout; do
    command -v "$arac" >/dev/null || dur "$arac yok (scripts/setup kurar)"
done
surum="$(sed -n 's/^TARVIX_SURUM:STRING=//p' "$derleme/CMakeCache.txt")"
anahtar="$(sed -n 's/^TARVIX_GUNCELLEME_ANAHTARI_ETKIN:INTERNAL=//p' "$derleme/CMakeCache.txt")"
[ -n "$surum" ] && [ -n "$anahtar" ] || dur "derlemenin sürümü ya da güvendiği anahtar okunamadı"

# The package and the archive. The build folder is left as it was: the install list CPack's
# install writes there is put back as it stood (here: a list of the test's own).
manifest="$derleme/install_manifest.txt"
manifest_once=""
[ -f "$manifest" ] && manifest_once="$(cat "$manifest")"
bash "$kaynak/scripts/paket" --derleme "$derleme" --cikti "$calisma/paket" >"$calisma/paket.log" 2>&1 ||
    { cat "$calisma/paket.log"; dur "scripts/paket başarısız"; }
if [ -n "$manifest_once" ]; then
    esit "$(cat "$manifest")" "$manifest_once" "derleme klasörünün install_manifest.txt'si"
else
    [ ! -e "$manifest" ] || dur "scripts/paket derleme klasörüne install_manifest.txt bıraktı"
fi
# The stand-in the trial update is taken from, as scripts/paket names it: the one whose key signs.
deneme_sunucusu="$(sed -n 's/^\[paket\] güncelleme denemesi: \(.*\) --guncelleme zorunlu$/\1/p' "$calisma/paket.log")"
esit "$deneme_sunucusu" "$derleme/bin/tarvix-demo-sunucu" "scripts/paket'in adını verdiği demo sunucu"
[ -x "$deneme_sunucusu" ] || dur "scripts/paket'in adını verdiği demo sunucu yok: $deneme_sunucusu"
deb="$calisma/paket/tarvix_${surum}_$(dpkg --print-architecture).deb"
arsiv="$calisma/paket/Tarvix-Beta-$surum-linux.tar.gz"
[ -f "$deb" ] || dur "paket yok: $(ls "$calisma/paket")"
[ -f "$arsiv" ] && [ -f "$arsiv.sig" ] && [ -f "$arsiv.sha256" ] || dur "güncelleme arşivi eksik"
(cd "$calisma/paket" && sha256sum --quiet -c "$arsiv.sha256") || dur "arşivin SHA-256'sı tutmuyor"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || dur "bağımlılıklarda Qt yok"

# The system's /opt is base-files', not the package's: listed, its removal warns that /opt is not
# empty. The package's own folder is listed.
uyeler="$(dpkg-deb --fsys-tarfile "$deb" | tar -t)"
! grep -qx './opt/' <<<"$uyeler" || dur "paket ./opt/ klasörünü kendi klasörü sayıyor"
grep -qx './opt/tarvix/' <<<"$uyeler" || dur "paketin ./opt/tarvix/ klasörü yok"

kok="$calisma/kok"
dpkg -x "$deb" "$kok"
disarida="$(cd "$kok" && find . \( -type f -o -type l \) | grep -v -E \
    '^\./(opt/tarvix/.+|usr/bin/tarvix|usr/share/(applications|metainfo|icons/hicolor)/.+)$' || true)"
[ -z "$disarida" ] || dur "kurulumun dışında: $disarida"
esit "$(readlink "$kok/usr/bin/tarvix")" /opt/tarvix/bin/tarvix "PATH'teki başlatıcı"
esit "$(readlink "$kok/opt/tarvix/guncel")" "surumler/$surum" "kurulumun guncel bağı"
girdi="$kok/usr/share/applications/tarvix.desktop"
desktop-file-validate "$girdi" || dur "masaüstü girdisi geçersiz"
appstreamcli validate --no-net "$kok/usr/share/metainfo/tr.com.tarvix.masaustu.metainfo.xml" >"$calisma/as.log" ||
    { cat "$calisma/as.log"; dur "AppStream bilgisi geçersiz"; }
grep -qx 'Name=Tarvix' "$girdi" && grep -qx 'Exec=tarvix' "$girdi" && grep -qx 'Icon=tarvix' "$girdi" &&
    grep -qx 'Categories=Office;Finance;' "$girdi" || dur "masaüstü girdisinin alanları"
for boyut in 16 24 32 48 64 128 256; do
    png="$kok/usr/share/icons/hicolor/${boyut}x$boyut/apps/tarvix.png"
    [ "$(od -An -j16 -N8 -tx1 "$png" 2>/dev/null | tr -d ' \n')" = "$(printf '%08x%08x' "$boyut" "$boyut")" ] ||
        dur "simge ${boyut}x$boyut yok ya da boyutu başka"
done

# The archive is the package's version folder, and its signature is good for the program's key.
mkdir "$calisma/arsiv"
tar -xzf "$arsiv" -C "$calisma/arsiv"
diff -r "$calisma/arsiv" "$kok/opt/tarvix/surumler/$surum" >/dev/null || dur "arşiv paketin sürüm klasörü değil"
# The raw key in its DER form: the fixed Ed25519 prefix, then the 32 bytes.
printf '%b' "$(printf '%s' "302a300506032b6570032100$anahtar" | sed 's/../\\x&/g')" >"$calisma/acik.der"
openssl pkeyutl -verify -pubin -keyform DER -inkey "$calisma/acik.der" -rawin -in "$arsiv" \
    -sigfile "$arsiv.sig" >/dev/null || dur "arşivin imzası programın anahtarıyla doğrulanmıyor"

# A user of its own, in folders of the test's own.
export HOME="$calisma/ev" XDG_DATA_HOME="$calisma/ev/veri" XDG_CONFIG_HOME="$calisma/ev/ayar"
export XDG_CACHE_HOME="$calisma/ev/onbellek" XDG_RUNTIME_DIR="$calisma/calisma" TMPDIR="$calisma/gecici"
mkdir -p "$HOME" "$TMPDIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen TARVIX_KORUMALI_DEPO=bellek QT_LOGGING_RULES="qt.qpa.*=false"
# The stand-in's 0.9.0 says what it is in a window where there is a display, and waits for it.
unset DISPLAY WAYLAND_DISPLAY
baslatici="$kok/opt/tarvix/bin/tarvix"
yerlesim="$XDG_DATA_HOME/Tarvix/kurulum"
surumler() { (cd "$yerlesim/surumler" && ls -A | LC_ALL=C sort | tr '\n' ' '); }

sunucu_baslat() {
    "$deneme_sunucusu" --port 0 --guncelleme "$1" >"$calisma/sunucu" 2>"$calisma/sunucu.gunluk" &
    sunucu=$!
    adres=""
    for _ in $(seq 1 100); do
        adres="$(sed -n 's/^tarvix-demo-sunucu dinliyor //p' "$calisma/sunucu")"
        [ -n "$adres" ] && break
        kill -0 "$sunucu" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$adres" ] || { cat "$calisma/sunucu.gunluk"; dur "demo sunucu başlamadı"; }
    export TARVIX_API_URL="$adres/api/mobile"
}
sunucu_durdur() {
    kill "$sunucu"
    wait "$sunucu" 2>/dev/null || true
    sunucu=""
}

# The first start: the user's copy, and the login screen's first frame.
sunucu_baslat yok
TARVIX_ILK_KARE=cik timeout 60 "$baslatici" >"$calisma/ilk.cikti" 2>"$calisma/ilk.gunluk" ||
    { cat "$calisma/ilk.gunluk"; dur "kurulan program başlamadı"; }
grep -q '^ilk_kare ekran=girisEkrani ' "$calisma/ilk.cikti" || { cat "$calisma/ilk.gunluk"; dur "giriş ekranı çizilmedi"; }
esit "$(readlink "$yerlesim/guncel")" "surumler/$surum" "kullanıcının guncel bağı"
esit "$(surumler)" "$surum " "kullanıcının sürümleri"
esit "$(stat -c %a "$XDG_DATA_HOME/Tarvix")" 700 "veri klasörünün izinleri"
sunucu_durdur

# The mandatory update, installed by the program's own updater from the user's layout.
sunucu_baslat zorunlu
QT_PLUGIN_PATH="$eklentiler" QT_QPA_GENERIC_PLUGINS=tarvixtiklayici timeout 90 "$baslatici" \
    >"$calisma/guncelleme.cikti" 2>"$calisma/guncelleme.gunluk" ||
    { cat "$calisma/guncelleme.gunluk"; dur "güncellemeyi kuran program hatayla bitti"; }
sunucu_durdur
esit "$(readlink "$yerlesim/guncel")" surumler/0.9.0 "güncellemeden sonra guncel bağı"
esit "$(cat "$yerlesim/surumler/0.9.0/SURUM")" 0.9.0 "kurulan sürüm"
esit "$(surumler)" "$surum 0.9.0 " "güncellemeden sonra sürümler"
[ -x "$yerlesim/surumler/$surum/zelpa_desktop_app" ] || dur "önceki sürüm silinmiş"

# From then on the launcher starts the newer version the updater brought (the stand-in's is a
# script that says which it is), not the installation's.
timeout 30 "$baslatici" >"$calisma/sonra.cikti" 2>&1 || { cat "$calisma/sonra.cikti"; dur "0.9.0 başlamadı"; }
grep -q 'Tarvix 0.9.0' "$calisma/sonra.cikti" || dur "başlatıcı 0.9.0'ı başlatmadı: $(cat "$calisma/sonra.cikti")"
esit "$(surumler)" "$surum 0.9.0 " "yeniden başlatınca sürümler"

# The package upgraded to a version newer than the user's: copied in, 0.9.0 kept, 0.8.3 gone.
cp -R -P --preserve=mode "$kok/opt/tarvix/surumler/$surum" "$kok/opt/tarvix/surumler/0.9.5"
echo 0.9.5 >"$kok/opt/tarvix/surumler/0.9.5/SURUM"
ln -sfn surumler/0.9.5 "$kok/opt/tarvix/guncel"
sunucu_baslat yok
TARVIX_ILK_KARE=cik timeout 60 "$baslatici" >"$calisma/yeni.cikti" 2>"$calisma/yeni.gunluk" ||
    { cat "$calisma/yeni.gunluk"; dur "yükseltilen kurulumdan başlamadı"; }
grep -q '^ilk_kare ekran=girisEkrani ' "$calisma/yeni.cikti" || dur "yükseltilen kurulumda giriş ekranı çizilmedi"
sunucu_durdur
esit "$(readlink "$yerlesim/guncel")" surumler/0.9.5 "yükseltmeden sonra guncel bağı"
esit "$(surumler)" "0.9.0 0.9.5 " "yükseltmeden sonra sürümler"
echo "paket testi geçti"
