// The till's receipt history over the document "kasa/fisler" (kasa_ortak.h): GET "/kasa/history"
// lists the receipts newest first, 20 a page, filtered by day range, receipt-number text, exact
// receipt number, user and kind; GET "/kasa/history/:id" gives one receipt with what is still
// refundable on each line. A user with the sell or the reports right may read it; without the
// reports right the server lists only the user's own receipts of the last 48 hours ("kapsam"
// "kendi"), whatever the query asks, and a receipt outside that is not found.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarvix::demo::kasa_gecmis {

namespace {

using kasa::fisBul;
using kasa::fisler;
using kasa::KasaHakki;
using kasa::kasaHakkiVar;
using kasa::kasaYetkiReddi;
using kasa::metin;
using kasa::sayi;
using kasa::yuvarla;

constexpr qint64 kSayfaBoyutu = 20;
constexpr qint64 kKendiSaniye = 48 * 3600;

bool okuyabilir(const DemoIstek &istek) {
    return kasaHakkiVar(istek, KasaHakki::satis) || kasaHakkiVar(istek, KasaHakki::rapor);
}

// Whether the user may see this receipt at all: everything with the reports right, else only
// the user's own receipts of the last 48 hours.
bool kapsamda(const DemoIstek &istek, const Json &f, bool tumu) {
    if (tumu)
        return true;
    if (f.value("kullanici", Json(0)) != Json(istek.kullaniciId.value_or(-1)))
        return false;
    const QDateTime an =
        QDateTime::fromString(metin(f.value("created_at", Json())), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return an.isValid() && an.secsTo(demoSimdi()) <= kKendiSaniye;
}

QString gunu(const Json &f) {
    return metin(f.value("created_at", Json())).left(10);
}

// "satis" or "iade" for the kinds a client may name; empty for any other text.
QString turAdi(const QString &tip) {
    const QString t = katla(tip).trimmed();
    if (t == u"iade" || t == u"refund")
        return QStringLiteral("iade");
    if (t == u"satis" || t == u"normal" || t == u"sale")
        return QStringLiteral("satis");
    return {};
}

Json satirOzeti(const Json &f) {
    return Json{{"id", f.value("id", Json(0))},
                {"sale_no", f.value("sale_no", Json(""))},
                {"tip", f.value("tip", Json("satis"))},
                {"total", f.value("total", Json(0))},
                {"payment_method", f.value("payment_method", Json(""))},
                {"created_at", f.value("created_at", Json(""))},
                {"kullanici_adi", f.value("kullanici_adi", Json(""))}};
}

// A line as the returns window needs it: a product line counts its refunds in stock, a manual
// line (no product) by quantity and by amount. A return's own lines refund nothing.
Json detaySatiri(const Json &s, bool iadeFisi) {
    const double miktar = sayi(s.value("quantity", Json(0)));
    const double edilen = sayi(s.value("iade_edilen", Json(0)));
    const double kalan = iadeFisi ? 0.0 : std::max(0.0, std::round((miktar - edilen) * 1000.0) / 1000.0);
    const qint64 urunId =
        s.value("product_id", Json(0)).is_number_integer() ? s["product_id"].get<qint64>() : 0;
    Json d{{"line_id", s.value("line_id", Json(0))},
           {"name", s.value("name", Json(""))},
           {"quantity", miktar},
           {"unit", s.value("unit", Json("Adet"))},
           {"taban_birim", s.value("taban_birim", Json(""))},
           {"price", s.value("price", Json(0))},
           {"total", s.value("total", Json(0))}};
    if (urunId > 0) {
        d["stok_kart_id"] = urunId;
        d["iade_edilen_stok"] = edilen;
        d["iade_edilebilir_stok"] = kalan;
    } else {
        d["elle"] = true;
        d["iade_edilen_miktar"] = edilen;
        d["iade_edilebilir_miktar"] = kalan;
        d["iade_edilebilir_tutar"] =
            miktar > 0 ? yuvarla(sayi(s.value("total", Json(0))) * kalan / miktar) : 0.0;
    }
    return d;
}

DemoYanit liste(DemoSunucu &s, const DemoIstek &istek) {
    if (!okuyabilir(istek))
        return *kasaYetkiReddi(istek, KasaHakki::rapor);
    const bool tumu = kasaHakkiVar(istek, KasaHakki::rapor);

    const QString tarih1 = istek.sorguDegeri(QStringLiteral("tarih1")).trimmed();
    const QString tarih2 = istek.sorguDegeri(QStringLiteral("tarih2")).trimmed();
    for (const QString &t : {tarih1, tarih2})
        if (!t.isEmpty() && !QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid())
            return zarfHata(422, QStringLiteral("Geçersiz tarih: %1").arg(t.left(40)),
                            Json{{"code", "TARIH_GECERSIZ"}});
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString fisNo = katla(istek.sorguDegeri(QStringLiteral("fis_no")).trimmed());
    const QString tipMetni = istek.sorguDegeri(QStringLiteral("tip")).trimmed();
    const QString tip = turAdi(tipMetni);
    const qint64 kullanici = istek.sorguDegeri(QStringLiteral("kullanici")).trimmed().toLongLong();
    bool sayiMi = false;
    qint64 sayfa = istek.sorguDegeri(QStringLiteral("sayfa")).trimmed().toLongLong(&sayiMi);
    if (!sayiMi || sayfa < 1)
        sayfa = 1;

    std::vector<const Json *> secilen;
    for (const Json &f : fisler(s)) {
        if (!f.is_object() || !kapsamda(istek, f, tumu))
            continue;
        const QString gun = gunu(f);
        if ((!tarih1.isEmpty() && gun < tarih1) || (!tarih2.isEmpty() && gun > tarih2))
            continue;
        const QString no = metin(f.value("sale_no", Json()));
        if (!q.isEmpty() && !eslesir(no, q))
            continue;
        if (!fisNo.isEmpty() && katla(no) != fisNo)
            continue;
        if (!tipMetni.isEmpty() && metin(f.value("tip", Json("satis"))) != tip)
            continue;
        if (tumu && kullanici > 0 && f.value("kullanici", Json(0)) != Json(kullanici))
            continue;
        secilen.push_back(&f);
    }
    std::stable_sort(secilen.begin(), secilen.end(), [](const Json *a, const Json *b) {
        const QString ta = metin(a->value("created_at", Json())), tb = metin(b->value("created_at", Json()));
        if (ta != tb)
            return ta > tb;
        return a->value("id", Json(0)).get<qint64>() > b->value("id", Json(0)).get<qint64>();
    });

    const qint64 toplam = qint64(secilen.size());
    const qint64 sayfaSayisi = std::max<qint64>(1, (toplam + kSayfaBoyutu - 1) / kSayfaBoyutu);
    Json satirlar = Json::array();
    const qint64 bas = (std::min<qint64>(sayfa, sayfaSayisi + 1) - 1) * kSayfaBoyutu;
    for (qint64 i = bas; i < toplam && i < bas + kSayfaBoyutu; ++i)
        satirlar.push_back(satirOzeti(*secilen[std::size_t(i)]));
    return zarfBasari(Json{{"items", std::move(satirlar)},
                           {"toplam", toplam},
                           {"sayfa", sayfa},
                           {"sayfa_boyutu", kSayfaBoyutu},
                           {"sayfa_sayisi", sayfaSayisi},
                           {"kapsam", tumu ? "tum" : "kendi"}});
}

DemoYanit detay(DemoSunucu &s, const DemoIstek &istek) {
    if (!okuyabilir(istek))
        return *kasaYetkiReddi(istek, KasaHakki::rapor);
    bool sayiMi = false;
    const qint64 id = istek.parametre(QStringLiteral("id")).toLongLong(&sayiMi);
    const Json *f = sayiMi ? fisBul(s, id) : nullptr;
    if (!f || !kapsamda(istek, *f, kasaHakkiVar(istek, KasaHakki::rapor)))
        return zarfHata(404, QStringLiteral("Fiş bulunamadı."), Json{{"code", "FIS_YOK"}});

    Json satis = satirOzeti(*f);
    for (const char *anahtar : {"subtotal", "discount", "tax", "change"})
        satis[anahtar] = f->value(anahtar, Json(0));
    satis["notlar"] = f->value("notlar", Json(""));
    const bool iadeFisi = f->value("tip", Json("satis")) == "iade";
    Json satirlar = Json::array();
    for (const Json &satir : f->value("lines", Json::array()))
        if (satir.is_object())
            satirlar.push_back(detaySatiri(satir, iadeFisi));
    Json veri{{"sale", std::move(satis)},
              {"lines", std::move(satirlar)},
              {"payments", f->value("payments", Json::array())}};
    if (f->contains("fis") && (*f)["fis"].is_object())
        veri["fis"] = (*f)["fis"];
    return zarfBasari(std::move(veri));
}

// The till's receipts as the home page adds them up: the sales of the days less their returns,
// over the same receipts the history lists.
class KasaSatislari final : public DemoSatislar {
public:
    explicit KasaSatislari(DemoSunucu &s) : s_(s) {}

    DemoToplam donem(const QDate &bas, const QDate &bit) override {
        DemoToplam t;
        const QString ilk = bas.toString(Qt::ISODate), son = bit.toString(Qt::ISODate);
        for (const Json &f : fisler(s_)) {
            if (!f.is_object())
                continue;
            const QString gun = gunu(f);
            if (gun < ilk || gun > son)
                continue;
            const double tutar = sayi(f.value("total", Json(0)));
            if (metin(f.value("tip", Json("satis"))) == u"iade") {
                t.tutar -= tutar;
            } else {
                t.tutar += tutar;
                ++t.adet;
            }
        }
        return t;
    }

private:
    DemoSunucu &s_;
};

} // namespace

void kaydet(DemoSunucu &sunucu) {
    DemoSunucu *s = &sunucu;
    sunucu.satislarEkle(std::make_shared<KasaSatislari>(sunucu));
    sunucu.yol("GET", "/kasa/history", [s](const DemoIstek &istek) { return liste(*s, istek); });
    sunucu.yol("GET", "/kasa/history/:id", [s](const DemoIstek &istek) { return detay(*s, istek); });
}

} // namespace tarvix::demo::kasa_gecmis
