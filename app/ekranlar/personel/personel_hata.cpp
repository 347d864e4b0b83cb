#include "app/ekranlar/personel/personel_hata.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

const QString k404 = QStringLiteral("Kayıt bulunamadı ya da görüntüleme yetkiniz yok.");
const QString k422 = QStringLiteral("Girilen bilgileri kontrol edin.");
const QString k401 = QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
// Every server text the module shows passes this limit (5xx: the table's 200).
constexpr int kSinir = 300;

bool rotaYokMu(int durum, const Json &govde) {
    return durum == 404 && (!govde.is_object() ||
                            azS(azAlan(govde, "message")).contains(QStringLiteral("rotaya ulaşılamıyor")));
}

// The text of a refused answer that is no open write: the fixed texts of the statuses, the
// server's own text only where it is safe to show, on every status alike.
QString mesaj(int d, const Json &govde) {
    const bool nesne = govde.is_object();
    const QString sunucu = azS(azAlan(govde, "message")).trimmed();
    const auto yoksa = [&](const QString &sabit) {
        return ModulHatasi::guvenli(sunucu, kSinir) ? sunucu : sabit;
    };
    switch (d) {
    case 401:
        return yoksa(k401);
    case 403:
        return yoksa(ModulHatasi::kYetkiYok);
    case 404:
        return rotaYokMu(d, govde) ? PersonelHata::kRotaYok : yoksa(k404);
    case 409:
        return yoksa(ModulHataKurallari::kCakisma);
    case 422:
        return yoksa(k422);
    default:
        break;
    }
    const ModulHataKurallari &k = PersonelHata::kurallar();
    if (d >= 500)
        return ModulHatasi::guvenli(sunucu, k.sunucuSiniri) ? sunucu : k.sunucuMetni;
    if (!nesne)
        return api_hata::kGecersizYanit;
    return yoksa(d == 429 ? ModulHataKurallari::kCokIstek : api_hata::kIslemTamamlanamadi);
}

} // namespace

PersonelHata::PersonelHata(ModulHatasi temel, bool rotaYok)
    : ModulHatasi(std::move(temel)), rotaYok_(rotaYok) {}

const ModulHataKurallari &PersonelHata::kurallar() {
    // The rows serve the shared readers (den, the transport's base record); yanittan below
    // chooses the text itself, so the safe-text rule holds on every status.
    static const ModulHataKurallari k{
        .durumlar = {{401, k401, SunucuMetni::guvenli, kSinir},
                     {404, k404, SunucuMetni::guvenli, kSinir},
                     {409, ModulHataKurallari::kCakisma, SunucuMetni::guvenli, kSinir},
                     {422, k422, SunucuMetni::guvenli, kSinir},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::guvenli, kSinir}},
        .ucYok = kRotaYok,
        .belirsiz = kBelirsizMetin,
        .veriOku = modulHataVerisi,
        // A 403 with the server's plain refusal, or with no text of its own, refuses the right
        // itself; any other text is about the thing asked for.
        .yetkiReddi = [](const QString &mesaj, const Json &) {
            return mesaj.isEmpty() || mesaj == ModulHatasi::kYetkiYok;
        }};
    return k;
}

PersonelHata PersonelHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    const ModulHatasi temel = ModulHatasi::yanittan(kurallar(), durum, govde, yazma);
    if (temel.belirsiz())
        return PersonelHata(temel);
    const int d = durum.value_or(0);
    return PersonelHata(ModulHatasi(mesaj(d, govde), temel.kod(), temel.kind(), temel.veri(),
                                    temel.sunucuKodu(), false, temel.reddedildi(),
                                    temel.yazilmadigiSoylendi()),
                        rotaYokMu(d, govde));
}

PersonelHata PersonelHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum, yanit->govde, yazma);
    return PersonelHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

PersonelHata PersonelHata::den(const std::exception &hata) {
    return modulHatasiDen<PersonelHata>(hata, false);
}

PersonelHata PersonelHata::den(std::exception_ptr hata) {
    return yakala<PersonelHata>(std::move(hata));
}

QList<std::pair<QString, QString>> PersonelHata::hatalar() const {
    const Json &veri = this->veri();
    const Json &ham = crYoksa(veri, "errors", "hatalar");
    QList<std::pair<QString, QString>> sonuc;
    if (!ham.is_object())
        return sonuc;
    for (auto it = ham.begin(); it != ham.end(); ++it) {
        QString metin;
        if (it.value().is_array()) {
            QStringList parcalar;
            for (const Json &e : it.value())
                if (const QString t = crS(e); !t.isEmpty())
                    parcalar << t;
            metin = parcalar.join(QLatin1Char(' '));
        } else {
            metin = crS(it.value());
        }
        if (!metin.isEmpty())
            sonuc.append({QString::fromStdString(it.key()), metin});
    }
    return sonuc;
}

QString personelHataMetni(std::exception_ptr hata) {
    return PersonelHata::den(std::move(hata)).message();
}

QString personelHataMetni(const std::exception &hata) {
    return PersonelHata::den(hata).message();
}

} // namespace tarvix
