// The update check and the offered archive with its detached signature. What is offered is
// switched by "--guncelleme" at start or POST "/_demo/guncelleme" {"kip": …} at run time:
// "yok" (nothing newer), "istege-bagli" (0.9.0), "zorunlu" (0.9.0, mandatory), "bozuk-ozet"
// (0.9.0 with a digest that does not match) and "bozuk-imza" (0.9.0 with a signature of other
// bytes).
#include "demo_sunucu/derleme_yollari.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/guncelleme/guncelleme_paketi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <memory>

namespace tarvix::demo::guncelleme {

namespace {

constexpr const char *kSurum = "0.9.0";
constexpr const char *kArsivYolu = "/_demo/guncelleme/Tarvix-Beta-0.9.0-linux.tar.gz";

constexpr const char *kYerTutucu = R"SH(#!/bin/sh
baslik="Tarvix 0.9.0 (demo paketi)"
geri="rm -rf \"${XDG_DATA_HOME:-$HOME/.local/share}/Tarvix/kurulum\""
metin="Güncelleme indirildi, imzası doğrulandı ve kuruldu.
Bu 0.9.0, demo sunucusunun güncellemeyi denemek için verdiği
yer tutucudur, program değil: başka bir şey yapmaz.

Kurulu sürüme dönmek için (ayarlar kalır):
$geri"
echo "$baslik: güncellemenin denendiği yer tutucu, program değil."
echo "Kurulu sürüme dönmek için: $geri"
[ -n "$DISPLAY$WAYLAND_DISPLAY" ] || exit 0
if command -v zenity >/dev/null 2>&1; then
    zenity --info --title="$baslik" --text="$metin"
elif command -v kdialog >/dev/null 2>&1; then
    kdialog --title "$baslik" --msgbox "$metin"
elif command -v xmessage >/dev/null 2>&1; then
    # xmessage draws with the X server's core fonts, which often lack ı, ğ and ş.
    printf '%s\n' "$metin" | sed 's/ı/i/g; s/ğ/g/g; s/ş/s/g; s/İ/I/g; s/Ğ/G/g; s/Ş/S/g' |
        LC_ALL=C.UTF-8 xmessage -xrm '*international: true' -center -title "$baslik" -buttons Tamam -file - 2>/dev/null
fi
exit 0
)SH";

struct Paket {
    QByteArray arsiv;
    QByteArray imza;
    QByteArray ozet; // SHA-256, lower-case hex
};

// The key the program of this build trusts, made by the build beside it; a fresh one when it is
// not there (the program then refuses the signature, as it should).
QByteArray gizliAnahtar() {
    // cmake/guncelleme_deneme.cmake makes it.
    QFile dosya(derlemeYolu(QStringLiteral("guncelleme_deneme/gizli.pem")));
    if (dosya.open(QIODevice::ReadOnly))
        if (const QByteArray pem = dosya.readAll(); ed25519Oku(pem))
            return pem;
    return ed25519Uret().gizliPem;
}

const Paket &paket() {
    static const Paket p = [] {
        Paket sonuc;
        // A few megabytes that do not compress, so the download has a size and a progress.
        QByteArray dolgu(3 * 1024 * 1024 + 123457, Qt::Uninitialized);
        QRandomGenerator uretec(20261217);
        uretec.fillRange(reinterpret_cast<quint32 *>(dolgu.data()), dolgu.size() / 4);
        sonuc.arsiv = tarGzYap({
            {.ad = QStringLiteral("SURUM"), .icerik = QByteArray(kSurum) + '\n'},
            // A stand-in of the program, not a build of it: it ends the trial of the update and
            // says how to get the installed version back (the launcher copies it in again). It
            // says so in a window too, as the program's own window has just gone; one of the
            // usual message tools draws it, and the terminal has it where none is there.
            {.ad = QStringLiteral("zelpa_desktop_app"), .icerik = QByteArray(kYerTutucu), .mod = 0755},
            {.ad = QStringLiteral("data"), .tur = ArsivUyesi::Tur::klasor},
            {.ad = QStringLiteral("data/ornek.bin"), .icerik = dolgu},
        });
        sonuc.imza = ed25519Imzala(gizliAnahtar(), sonuc.arsiv);
        sonuc.ozet = QCryptographicHash::hash(sonuc.arsiv, QCryptographicHash::Sha256).toHex();
        return sonuc;
    }();
    return p;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    auto kip = std::make_shared<QString>(sunucu.ayarlar().guncellemeKipi);
    DemoSunucu *s = &sunucu;

    sunucu.kokYol("GET", QStringLiteral("/api/v1/desktop-apps/tarvix/update"), [kip, s](const DemoIstek &) {
        if (kip->isEmpty() || *kip == u"yok")
            return zarfBasari(Json{{"update_available", false}});
        const Paket &p = paket();
        const QByteArray ozet = *kip == u"bozuk-ozet" ? QByteArray(64, 'a') : p.ozet;
        Json veri = {
            {"update_available", true},
            {"version", kSurum},
            {"download_url", (s->adres().toString() + QString::fromLatin1(kArsivYolu)).toStdString()},
            {"sha256", ozet.toStdString()},
            {"size", p.arsiv.size()},
            {"mandatory", *kip == u"zorunlu"},
            {"notes", "Demo sunucusunun deneme güncellemesi: program değil, güncellemenin indirilip "
                      "doğrulandığını ve kurulduğunu gösteren bir yer tutucu. Kurulunca ne olduğunu bir "
                      "pencerede söyler ve kapanır; kurulu sürüme dönmek için \"kurulum\" klasörü silinir."},
        };
        return zarfBasari(std::move(veri));
    });
    sunucu.kokYol("GET", QString::fromLatin1(kArsivYolu),
                  [](const DemoIstek &) { return DemoYanit::ham(paket().arsiv, "application/gzip"); });
    sunucu.kokYol("GET", QString::fromLatin1(kArsivYolu) + QStringLiteral(".sig"), [kip](const DemoIstek &) {
        QByteArray imza = paket().imza;
        if (*kip == u"bozuk-imza" && !imza.isEmpty())
            imza[0] = char(imza.at(0) ^ 0x5A);
        return DemoYanit::ham(imza, "application/octet-stream");
    });
    sunucu.kokYol("POST", QStringLiteral("/_demo/guncelleme"), [kip](const DemoIstek &istek) {
        // Root routes get the raw body only.
        const Json govde = Json::parse(istek.govde.toStdString(), nullptr, false);
        const Json yeni = govde.is_object() && govde.contains("kip") ? govde.at("kip") : Json();
        if (!yeni.is_string())
            return zarfHata(422, QStringLiteral("\"kip\" bir metin olmalı."));
        *kip = QString::fromStdString(yeni.get<std::string>());
        return zarfBasari(Json{{"kip", yeni}});
    });
}

} // namespace tarvix::demo::guncelleme
