// The till's catalogue (veri/kasa/urunler.json): a few hundred products of a neighbourhood
// market, each with the catalogue version it last changed in ("_surum", never sent), and the ids
// deleted since. GET "/kasa/urunler" lists them in full or, with "degisen_sonra", only what
// changed after that version, in pages of "adet" (at most 1000). Started with --kasa-urun-sayisi N
// the catalogue is filled up to N generated products (kasa_urun_uretici.h).
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/kasa/kasa_gorsel.h"
#include "demo_sunucu/moduller/kasa/kasa_urun_uretici.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <algorithm>
#include <vector>

namespace tarvix::demo::kasa_urunler {

namespace {

constexpr int kSayfaEnFazla = 1000;

qint64 surumu(const Json &kayit) {
    const Json s = kayit.value("_surum", Json(0));
    return s.is_number_integer() ? s.get<qint64>() : 0;
}

// The array under that key, read in place: Json::value would copy a whole large catalogue.
const Json &dizi(const Json &katalog, const char *ad) {
    static const Json bos = Json::array();
    const auto it = katalog.find(ad);
    return it != katalog.end() && it->is_array() ? *it : bos;
}

int sayi(const DemoIstek &istek, const QString &ad, int varsayilan) {
    bool tamam = false;
    const int n = istek.sorguDegeri(ad).trimmed().toInt(&tamam);
    return tamam ? n : varsayilan;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    if (const int adet = sunucu.ayarlar().kasaUrunSayisi; adet > 0)
        sunucu.yuklenince(
            [adet](DemoVeri &veri) { katalogUret(veri.belge(QStringLiteral("kasa/urunler")), adet); });
    sunucu.yol("GET", "/kasa/urunler", [&sunucu](const DemoIstek &istek) {
        // Only users who may open the till read its catalogue.
        if (std::optional<DemoYanit> red = kasa::kasaYetkiReddi(istek, kasa::KasaHakki::erisim))
            return *red;
        const Json &katalog = sunucu.veri().belge(QStringLiteral("kasa/urunler"));
        const qint64 guncel = katalog.value("surum", Json(0)).get<qint64>();
        const Json &urunler = dizi(katalog, "urunler");

        // A version this server never gave (empty, unreadable, from the future) gets the full
        // listing, which the client then takes as a fresh start.
        bool sayiMi = false;
        const qint64 sonra = istek.sorguDegeri(QStringLiteral("degisen_sonra")).trimmed().toLongLong(&sayiMi);
        const bool delta = sayiMi && sonra > 0 && sonra <= guncel;
        const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();

        // Only the page asked for is copied out: a large catalogue is read in a hundred pages.
        std::vector<const Json *> secilen;
        for (const Json &u : urunler) {
            if (delta && surumu(u) <= sonra)
                continue;
            if (!q.isEmpty() &&
                !eslesir(jsonMetni(u.value("title", Json())) + u' ' + jsonMetni(u.value("barcode", Json())),
                         q))
                continue;
            secilen.push_back(&u);
        }
        Json silinen = Json::array();
        if (delta) {
            for (const Json &s : dizi(katalog, "silinen"))
                if (surumu(s) > sonra)
                    silinen.push_back(s.value("id", Json(0)));
        }

        const int adet = std::clamp(sayi(istek, QStringLiteral("adet"), kSayfaEnFazla), 1, kSayfaEnFazla);
        const int toplam = int(secilen.size());
        const int sayfaSayisi = std::max(1, (toplam + adet - 1) / adet);
        const int sayfa = std::clamp(sayi(istek, QStringLiteral("sayfa"), 1), 1, sayfaSayisi);
        Json items = Json::array();
        for (int i = (sayfa - 1) * adet; i < std::min(toplam, sayfa * adet); ++i)
            items.push_back(kasaGidenUrun(*secilen[size_t(i)], sunucu.adres()));
        return zarfBasari({{"items", items},
                           {"surum", std::to_string(guncel)},
                           {"delta", delta},
                           {"silinen", sayfa == 1 ? silinen : Json::array()},
                           {"sayfa", sayfa},
                           {"sayfa_sayisi", sayfaSayisi},
                           {"devam", sayfa < sayfaSayisi},
                           {"toplam", toplam}});
    });
}

} // namespace tarvix::demo::kasa_urunler
