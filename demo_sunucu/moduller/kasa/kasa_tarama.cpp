// POST "/kasa/scan": the till asks about a code its product cache cannot resolve. A code is
// looked up among the catalogue's barcodes; a code on two products answers both as candidates.
// A 13-digit scale label (prefix, 5-digit item code, 5-digit value, check digit) names the
// weighed product "27" + item code: weight prefixes carry grams, amount prefixes kuruş.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_gorsel.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix::demo::kasa_tarama {

namespace {

QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get_ref<const std::string &>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return QString();
}

QStringList onekler(const Json &baslangic, const char *anahtar) {
    QStringList liste;
    const Json kurallar =
        baslangic.is_object() ? baslangic.value("satis_kurallari", Json::object()) : Json::object();
    for (const Json &o : kurallar.value(anahtar, Json::array()))
        liste.append(metin(o));
    return liste;
}

bool barkoduVar(const Json &u, const QString &kod) {
    if (metin(u.value("barcode", Json())) == kod)
        return true;
    for (const Json &b : u.value("barcodes", Json::array()))
        if (metin(b) == kod)
            return true;
    return false;
}

DemoYanit bulunamadi(const QString &kod) {
    return zarfHata(404, QStringLiteral("Bu barkoda ait ürün bulunamadı: %1").arg(kod),
                    Json{{"code", "URUN_YOK"}});
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol(
        "POST", "/kasa/scan", kasa::kasaYetkili(kasa::KasaHakki::erisim, [&sunucu](const DemoIstek &istek) {
            static const QRegularExpression kontrol(QStringLiteral("[\\x00-\\x1f\\x7f]"));
            const QString kod = metin(istek.alan("barcode")).remove(kontrol);
            if (kod.isEmpty())
                return zarfHata(422, QStringLiteral("Barkod boş olamaz."), Json{{"code", "BARKOD_BOS"}});
            // Products kept out of the till are found only when the till searches the stock too.
            const bool stokta =
                metin(istek.alan("stokta_ara")) == u"1" || istek.alan("stokta_ara") == Json(true);
            const Json &katalog = sunucu.veri().belge(QStringLiteral("kasa/urunler"));
            // Read in place: Json::value would copy the whole catalogue for every scan.
            static const Json bos = Json::array();
            const auto dizi = katalog.find("urunler");
            const Json &urunler = dizi != katalog.end() ? *dizi : bos;
            const auto uygun = [stokta](const Json &u) {
                return stokta || !u.value("kasada_degil", false);
            };

            const Json &baslangic = sunucu.veri().belge(QStringLiteral("kasa/baslangic"));
            const QStringList agirlik = onekler(baslangic, "terazi_agirlik_onekleri");
            const QStringList tutar = onekler(baslangic, "terazi_tutar_onekleri");
            static const QRegularExpression onucHane(QStringLiteral("^\\d{13}$"));
            const QString onek = kod.left(2);
            if (onucHane.match(kod).hasMatch() && (agirlik.contains(onek) || tutar.contains(onek))) {
                const QString urunKodu = QStringLiteral("27") + kod.mid(2, 5);
                const double deger = kod.mid(7, 5).toDouble();
                for (const Json &u : urunler) {
                    if (!uygun(u) || !barkoduVar(u, urunKodu))
                        continue;
                    const double fiyat = u.value("price", 0.0);
                    Json terazi;
                    if (tutar.contains(onek)) {
                        const double tl = deger / 100.0;
                        const double kg = fiyat > 0 ? std::round(tl / fiyat * 1000.0) / 1000.0 : 0.0;
                        terazi = Json{{"tip", "tutar"}, {"tutar", tl}, {"miktar", kg}, {"birim", "kg"}};
                    } else {
                        terazi = Json{{"tip", "agirlik"}, {"miktar", deger / 1000.0}, {"birim", "kg"}};
                    }
                    return zarfBasari(
                        Json{{"product", kasaGidenUrun(u, sunucu.adres())}, {"terazi", terazi}});
                }
                return bulunamadi(kod);
            }

            Json bulunan = Json::array();
            for (const Json &u : urunler)
                if (uygun(u) && barkoduVar(u, kod))
                    bulunan.push_back(kasaGidenUrun(u, sunucu.adres()));
            if (bulunan.empty())
                return bulunamadi(kod);
            Json veri{{"product", bulunan[0]}};
            if (bulunan.size() > 1)
                veri["adaylar"] = bulunan;
            return zarfBasari(std::move(veri));
        }));
}

} // namespace tarvix::demo::kasa_tarama
