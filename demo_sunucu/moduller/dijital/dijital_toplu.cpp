// The stand-in's bulk AI generation and the products it writes about: the warehouse's cards
// (DemoStok, about 300 in the demo company) with a picture for most of them, and one post per job
// in the content calendar, waiting for AI approval, at the job's day and hour, for its account and
// product, with a picture drawn at the asked aspect, or "gorsel_hata" and none for a product
// without photos.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/dijital/dijital_ic.h"

#include <QDateTime>

namespace tarvix::demo::dijital {

namespace {

// Lists and looks up the products the AI can write about, and turns one bulk request into one post
// kept in memory. Warehouse cards and six built-in samples are brought to the same product shape,
// so topluUret treats both alike; the caption comes from the writer its caller passes in. The
// request checks run first and end in a 422 answer. After them an id is taken from d.sonrakiId, a
// picture may be stored in d.medya, and the post is appended to d.gonderiler. Without a warehouse
// the samples alone are offered.
std::string topluS8(const QString &t) {
    return t.toStdString();
}

// A code may arrive as text or as a whole number, so both become text: 42 gives "42". Null,
// fractions, booleans, arrays and objects give an empty string.
QString topluMetin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

// Whatever cannot be read as a number gives 0: null, empty text and "12a" alike, which topluUret
// takes as no product chosen. Numbers pass through double, so 7.9 gives 7 and ids stay exact up to
// 2^53.
qint64 topluTam(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    return topluMetin(v).toLongLong();
}

// The products a company without a warehouse offers.
const char *const kTopluYedekAdlar[] = {"Seramik Kupa", "Filtre Kahve 250 g", "Keten Önlük",
                                        "Cam Şişe",     "Bambu Tepsi",        "Termos 500 ml"};

// Every seventh card has no photo: its post gets no picture.
Json topluUrunKaydi(qint64 id, const QString &ad, const QString &kod, const QString &barkod) {
    // The picture number is the id modulo 12, matching the twelve pictures uret draws. Id 3001
    // gets gorsel-1.png and a count of 1 + 3001 % 3 = 2; id 3003 divides by 7, so its address is
    // empty and its count 0.
    const bool gorsel = id % 7 != 0;
    return Json{{"id", id},
                {"ad", topluS8(ad)},
                {"kod", topluS8(kod)},
                {"barkod", topluS8(barkod)},
                {"gorsel_url",
                 gorsel ? topluS8(QStringLiteral("/demo/dijital-medya/gorsel-%1.png").arg(id % 12)) : ""},
                {"gorsel_var", gorsel},
                {"gorsel_sayisi", gorsel ? 1 + id % 3 : 0}};
}

Json topluKarttan(const Json &k) {
    return topluUrunKaydi(topluTam(k.value("id", Json())), topluMetin(k.value("ad", Json())),
                          topluMetin(k.value("kod", Json())), topluMetin(k.value("barkod", Json())));
}

QList<Json> topluYedekler() {
    QList<Json> l;
    for (int k = 0; k < 6; ++k)
        l << topluUrunKaydi(3001 + k, QString::fromUtf8(kTopluYedekAdlar[k]),
                            QStringLiteral("URN-%1").arg(3001 + k),
                            QStringLiteral("869000000%1").arg(3001 + k));
    return l;
}

} // namespace

Json aiUrunleri(Durum &d, const QString &aranan) {
    Json l = Json::array();
    if (const DemoStok *stok = d.sunucu->stok()) {
        // The limit of 300 covers the warehouse's cards alone. Matching samples are added after
        // it, so the answer can hold up to 306 products.
        const QList<Json> kartlar = aranan.isEmpty() ? stok->kartlar() : stok->kartAra(aranan, 300);
        for (const Json &k : kartlar)
            if (l.size() < 300)
                l.push_back(topluKarttan(k));
    }
    // The AI's sample products stay on offer beside the warehouse's.
    for (const Json &u : topluYedekler())
        if (aranan.isEmpty() || topluMetin(u["ad"]).contains(aranan, Qt::CaseInsensitive))
            l.push_back(u);
    return l;
}

std::optional<Json> aiUrunu(Durum &d, qint64 id) {
    // Samples are tried first, so ids 3001 to 3006 resolve to them without asking the warehouse.
    for (const Json &u : topluYedekler())
        if (topluTam(u["id"]) == id)
            return u;
    if (const DemoStok *stok = d.sunucu->stok())
        if (const std::optional<Json> k = stok->kart(id))
            return topluKarttan(*k);
    return std::nullopt;
}

DemoYanit topluUret(Durum &d, const DemoIstek &i, const std::function<Json(const QString &)> &taslak) {
    Json *h = bul(d.hesaplar, topluTam(i.alan("hesap_id")));
    if (!h)
        return zarfHata(422, QStringLiteral("Hesap seçin."));
    if ((*h)["durum"] != "bagli")
        return zarfHata(422, QStringLiteral("Hesap bağlı değil; önce yeniden bağlayın."));
    // Older callers name the product only ("urun_ad") and leave the time to the server.
    std::optional<Json> urun;
    if (topluTam(i.alan("urun_id")) > 0) {
        urun = aiUrunu(d, topluTam(i.alan("urun_id")));
        if (!urun)
            return zarfHata(422, QStringLiteral("Ürün bulunamadı."));
    } else {
        // Id 0 divides by 7, so topluUrunKaydi marks this product as having no photo. The flag is
        // set by hand, or a request by name would end in "gorsel_hata".
        urun = topluUrunKaydi(0, topluMetin(i.alan("urun_ad")), QString(), QString());
        (*urun)["gorsel_var"] = true;
    }
    const QString tarih = topluMetin(i.alan("tarih"));
    QDateTime zaman = QDateTime(demoBugun().addDays(1), QTime(10, 0));
    if (!tarih.isEmpty()) {
        // The hour must come as "HH:mm", since the seconds are added here: "2026-03-05" and
        // "14:30" become "2026-03-05 14:30:00". A day without an hour fails to parse and is
        // refused.
        zaman = QDateTime::fromString(tarih + u' ' + topluMetin(i.alan("saat")) + QStringLiteral(":00"),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!zaman.isValid())
            return zarfHata(422, QStringLiteral("Yayın günü ya da saati okunamadı."));
    }
    const QString tur =
        topluMetin(i.alan("icerik_turu")) == u"story" ? QStringLiteral("story") : QStringLiteral("post");
    const QString ad = topluMetin((*urun)["ad"]);
    const Json t = taslak(ad);
    // Taken after the last check, so a refused request uses up no number. The same id names the
    // picture file.
    const qint64 id = d.sonrakiId++;
    Json medya = Json::array();
    QString gorselHata;
    if (i.alan("gorsel_uret").is_null() || topluTam(i.alan("gorsel_uret")) != 0) {
        if (!(*urun)["gorsel_var"].get<bool>()) {
            gorselHata = QStringLiteral("Ürünün fotoğrafı yok; görsel üretilemedi.");
        } else {
            const QString oran = topluMetin(i.alan("aspect_ratio"));
            const int en = oran == u"landscape" ? 768 : 512;
            const int boy = oran == u"portrait" ? 768 : 512;
            const QString dosya = QStringLiteral("toplu-%1.png").arg(id);
            // The map's key is the bare file name; the path prefix goes into the post's url alone.
            // Multiplying by 41 moves the hue 41 degrees from one id to the next.
            d.medya.insert(dosya, pngCiz(en, boy, int(id * 41), ad));
            medya.push_back(
                {{"url", topluS8(QStringLiteral("/demo/dijital-medya/") + dosya)}, {"type", "image"}});
        }
    }
    Json g{{"id", id},
           {"kaynak", "gonderi"},
           {"hesap_id", (*h)["id"]},
           {"cari_id", (*h)["cari_id"]},
           {"cari_adi", (*h)["cari_adi"]},
           {"platform", (*h)["platform"]},
           {"kullanici_adi", (*h)["kullanici_adi"]},
           {"icerik_turu", topluS8(tur)},
           {"metin", t["caption"]},
           {"ai", true},
           {"urun_id", (*urun)["id"]},
           {"urun_ad", topluS8(ad)},
           {"kapak", medya.empty() ? Json("") : medya[0]["url"]},
           {"medya", medya},
           {"planlanan_zaman", topluS8(zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
           {"durum", "ai_onay_bekliyor"},
           {"eylemler", eylemler(QStringLiteral("ai_onay_bekliyor"))}};
    // Appending may move the vector's records, so a kayit pointer read from d.gonderiler earlier
    // must not be used past this point.
    d.gonderiler.push_back(g);
    DemoYanit y = zarfBasari(Json{{"gonderi_id", id},
                                  {"urun", {{"id", (*urun)["id"]}, {"ad", topluS8(ad)}}},
                                  {"caption", t["caption"]},
                                  {"gorsel_hata", topluS8(gorselHata)},
                                  {"medya", medya}},
                             QStringLiteral("İçerik üretildi."));
    y.gecikmeMs = d.topluGecikmeMs;
    return y;
}

} // namespace tarvix::demo::dijital
