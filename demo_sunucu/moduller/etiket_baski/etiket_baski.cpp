// The demo company's automatic shipping-label queue ("/etiket-baski/…"), over
// veri/etiket_baski.json: new orders and a backlog from before automatic printing began, leased
// to the printer computer one at a time, reported printed or failed (permanently after three
// failures), skipped, printed again on request, with the history and the firm's settings. The
// template's logo is served by the stand-in itself ("/demo/etiket-logo.png").
//
// With --etiket-demo SN the first device that asks while none is assigned becomes the printer
// computer, and a new order waits every SN seconds. POST "/_demo/etiket-baski" adds orders at
// once: {"adet": 2} (one by default); {"birikmis": true} adds them to the backlog;
// {"cihaz": "<device key>"} assigns that device, {"cihaz": null} none; {"ikinci_cihaz": true} hands
// the role to the demo's second computer ("DEPO-PC", last seen seven minutes ago), so this
// computer can take it over from the automatic printing screen.
//
// The queue's orders are the stand-in's label orders (DemoEtiketSiparisleri): the manual label
// printing adds its own orders of kind "elle", which never wait here, and tells which labels it
// printed by hand, which then no longer wait either.
#include "demo_sunucu/demo_etiket_siparisleri.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDateTime>
#include <QList>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tarvix::demo::etiket_baski {

namespace {

// Each date this module sends out is written in this form; the two moments compared here,
// kiraBitis and guncelleme, are compared as QDateTime and not as text.
const QString kZaman = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// Length of a lease in seconds. No timer ends it: kirada() compares its end with the clock, so a
// device that goes silent blocks an order for two minutes at most.
constexpr int kKiraSn = 120;
// With 3, the first and second failure leave the order in "hata", which is offered again, and the
// third turns it to "kalici", which is not.
constexpr int kKaliciEsik = 3;
const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

std::string s8(const QString &s) {
    return s.toStdString();
}

// Reads a text field without ever failing: a non-object, a missing key and a value of another type
// (a number, say) all give an empty string. Handlers can therefore pass a request body unchecked,
// and a missing order number ends as an ordinary 404 from bul(). The is_object() test is needed
// because value() throws on other types.
QString metin(const Json &j, const char *ad) {
    const Json v = j.is_object() ? j.value(ad, Json()) : Json();
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

// An order carries two separate things: its state (durum) and a lease (kiraCihaz, kiraBitis).
// Taking a lease does not change the state, so an order being printed is still "bekliyor" or
// "hata" until the device reports. Channel and order number together identify it.
struct Siparis {
    QString tur; // "yeni", "birikmis" or "elle" (printed by hand only, never queued)
    QString kanal, kanalAdi, siparisNo, alici, takipNo;
    QDateTime tarih;
    QString durum = QStringLiteral("bekliyor"); // bekliyor, basildi, hata, kalici, atlandi
    // Counts reported failures, not leases. A successful print leaves the number as it is;
    // "tekrar" sets it back to 0.
    int deneme = 0;
    // cihaz is the device that last reported, or the word "elle" after printing by hand;
    // KuyrukSiparisleri tests for that word.
    QString hata, cihaz;
    // Time of the last change of state and the sort key of the history. Taking a lease does not
    // move it.
    QDateTime guncelleme;
    // Empty means no lease. A lease that ran out keeps its name here, so whether it still holds
    // must be asked through kirada(), not by this field alone.
    QString kiraCihaz;
    QDateTime kiraBitis;
    // The label "al" sends. When etiketler is filled, siparisOku puts the first parcel's map here.
    Json etiket = Json::object();
    Json etiketler = Json::array(); // more than one parcel: a map each

    QString anahtar() const { return kanal + QLatin1Char('|') + siparisNo; }
    // The single test for "still waits for the printer", shared by the waiting list, the lease,
    // skipping and printing by hand. "hata" counts as waiting, which is how a failed order gets
    // its next attempt.
    bool basilacak() const {
        return tur != QLatin1String("elle") &&
               (durum == QLatin1String("bekliyor") || durum == QLatin1String("hata"));
    }
    // True while a device other than disinda holds a running lease. With an empty disinda any
    // running lease counts, since kiraCihaz is not empty at that point. A lease that ends exactly
    // at simdi has ended.
    bool kirada(const QString &disinda, const QDateTime &simdi) const {
        return !kiraCihaz.isEmpty() && kiraCihaz != disinda && kiraBitis > simdi;
    }
    Json ozet() const {
        return Json{{"kanal", s8(kanal)},          {"kanal_adi", s8(kanalAdi)},
                    {"siparis_no", s8(siparisNo)}, {"tarih", s8(tarih.toString(kZaman))},
                    {"alici", s8(alici)},          {"takip_no", s8(takipNo)}};
    }
};

// The whole state of the module, held once and shared by the routes, the timer and
// KuyrukSiparisleri. Changes are kept in memory and are not written back to the data document.
struct Kuyruk {
    Json ayarlar = Json::object();
    Json sablon = Json::object();
    QByteArray logo;
    QString firmaAdi;
    int yoklamaSn = 15;
    QList<Siparis> siparisler;
    Json ornekler = Json::array();
    // Number of orders yeniEkle has made, by the timer or by the "/_demo" route. It picks the next
    // sample, makes the numbers unique and stops the timer's orders at 200.
    int sayac = 0;
    Json yaziciCihaz; // null while none is assigned
    bool otomatikAta = false;
    QString baslangicAt;
    bool yuklendi = false;

    // Linear search; the first match wins, so a second order with the same channel and number is
    // not reached. The pointer leads into the list and must not be kept once orders are added,
    // because the list may move its elements.
    Siparis *bul(const QString &kanal, const QString &no) {
        for (Siparis &s : siparisler)
            if (s.kanal == kanal && s.siparisNo == no)
                return &s;
        return nullptr;
    }

    void yeniEkle(bool birikmis, const QDateTime &simdi) {
        // Without samples there is nothing to copy, and the modulo below would divide by zero.
        if (ornekler.empty())
            return;
        // The counter is read before it is raised, so the samples take turns from the first: with
        // three of them, counter values 0, 1, 2, 3 pick samples 0, 1, 2, 0.
        const Json &o = ornekler[size_t(sayac % int(ornekler.size()))];
        const int n = ++sayac;
        Siparis s;
        s.tur = birikmis ? QStringLiteral("birikmis") : QStringLiteral("yeni");
        s.kanal = metin(o, "kanal");
        s.kanalAdi = metin(o, "kanal_adi");
        // The first order made (n = 1) on channel "n11" becomes "N11-10293848037", the second
        // would end in 074. The LL suffix matters: the sum does not fit in a 32-bit int.
        s.siparisNo = (s.kanal == QLatin1String("n11")           ? QStringLiteral("N11-")
                       : s.kanal == QLatin1String("hepsiburada") ? QStringLiteral("HB ")
                       : s.kanal == QLatin1String("pttavm")      ? QStringLiteral("PTT")
                                                                 : QString()) +
                      QString::number(10293848000LL + n * 37);
        s.alici = metin(o, "alici");
        s.takipNo = QString::number(7330061300000LL + n * 1013);
        // A backlog order is dated two days back, yet its last change is now. The list it appears
        // in is decided by tur, not by this date.
        s.tarih = birikmis ? simdi.addDays(-2) : simdi;
        s.guncelleme = simdi;
        // The defaults are Json values, so a sample's field is copied whatever its type. The
        // phone's last part runs from 10 to 99 and so keeps two digits: n = 1 gives 11, n = 90
        // gives 10.
        s.etiket = Json{{"ad_soyad", o.value("ad_soyad", Json(""))},
                        {"adres", o.value("adres", Json(""))},
                        {"mahalle", o.value("mahalle", Json(""))},
                        {"ilce_il", o.value("ilce_il", Json(""))},
                        {"posta_kodu", o.value("posta_kodu", Json(""))},
                        {"kargo_firma", o.value("kargo_firma", Json(""))},
                        {"telefon", "05** *** ** " + std::to_string(10 + n % 90)}};
        siparisler << s;
    }
};

// "-3g": three days ago, "-40d": forty minutes ago.
QDateTime goreliZaman(const QString &t, const QDateTime &simdi) {
    // Cuts off the first character and the unit: "-40d" leaves 40. Text without a readable number
    // gives 0 and therefore simdi itself, which is what an order without a date gets.
    const int sayi = t.mid(1, t.size() - 2).toInt();
    // Only "g" is tested; any other ending is counted as minutes, so "-40d" goes back 2400
    // seconds.
    return t.endsWith(u'g') ? simdi.addDays(-sayi) : simdi.addSecs(-60LL * sayi);
}

// An order of a data document: {"tur", "kanal", "kanal_adi", "siparis_no", "alici", "takip_no",
// "tarih", "etiket" or "etiketler" (one map per parcel)}.
Siparis siparisOku(const Json &o, const QDateTime &simdi) {
    // The state is not read from the document: an order starts as "bekliyor", without lease or
    // failures.
    Siparis s;
    s.tur = metin(o, "tur");
    s.kanal = metin(o, "kanal");
    s.kanalAdi = metin(o, "kanal_adi");
    s.siparisNo = metin(o, "siparis_no");
    s.alici = metin(o, "alici");
    s.takipNo = metin(o, "takip_no");
    s.tarih = goreliZaman(metin(o, "tarih"), simdi);
    // Until something happens to the order, its last change is its own date.
    s.guncelleme = s.tarih;
    s.etiket = o.value("etiket", Json::object());
    s.etiketler = o.value("etiketler", Json::array());
    // The queue sends a single label, so the first parcel stands for the order there; the whole
    // list goes out through KuyrukSiparisleri.
    if (!s.etiketler.empty())
        s.etiket = s.etiketler[0];
    return s;
}

// The data folder is read when the server starts, after the modules registered their routes: the
// queue is built from it at the first request.
void yukle(Kuyruk &kuyruk, const DemoSunucu &sunucu) {
    // The document is read once. A second reading would append its orders again and throw away the
    // settings changed since.
    if (kuyruk.yuklendi)
        return;
    kuyruk.yuklendi = true;
    // Without the document the module still answers: empty settings, polling every 15 seconds, no
    // orders and no samples, so yeniEkle adds nothing.
    const Json belge = sunucu.veri().belgeVar(QStringLiteral("etiket_baski"))
                           ? sunucu.veri().belge(QStringLiteral("etiket_baski"))
                           : Json::object();
    const QDateTime simdi = demoSimdi();
    Kuyruk *k = &kuyruk;
    k->ayarlar = belge.value("ayarlar", Json::object());
    k->sablon = belge.value("sablon", Json::object());
    k->logo = QByteArray::fromBase64(QByteArray::fromStdString(belge.value("logo_png", std::string())));
    k->firmaAdi = metin(belge, "firma_adi");
    k->yoklamaSn = belge.value("yoklama_sn", 15);
    k->ornekler = belge.value("yeni_ornekleri", Json::array());
    k->baslangicAt = simdi.addDays(-1).toString(kZaman);
    // The orders share one simdi, so the distances between their relative dates stay exactly as
    // the document gives them.
    for (const Json &o : belge.value("siparisler", Json::array()))
        k->siparisler << siparisOku(o, simdi);
}

// A device key reads "name · identifier": "DEPO-PC · 6f1c…" gives "DEPO-PC". A key without the
// separator, or one starting with it, is returned whole.
QString cihazAdi(const QString &anahtar) {
    const qsizetype i = anahtar.indexOf(QStringLiteral(" · "));
    return i >= 1 ? anahtar.left(i).trimmed() : anahtar;
}

// The queue's orders as the label modules share them.
class KuyrukSiparisleri final : public DemoEtiketSiparisleri {
public:
    KuyrukSiparisleri(std::shared_ptr<Kuyruk> k, const DemoSunucu *sunucu)
        : k_(std::move(k)), sunucu_(sunucu) {}

    // Inside this class the name Siparis means the type of DemoEtiketSiparisleri, not the queue's
    // struct above; the queue's own orders are therefore named with auto. The result is a copy, so
    // callers cannot change the queue through it.
    QList<Siparis> siparisler() override {
        yukle(*k_, *sunucu_);
        const QDateTime simdi = demoSimdi();
        QList<Siparis> l;
        for (const auto &s : std::as_const(k_->siparisler)) {
            Siparis o{s.kanal,   s.kanalAdi, s.siparisNo, s.alici,
                      s.takipNo, s.tarih,    {},          s.kirada(QString(), simdi)};
            // Printing by hand also ends in "basildi", but with "elle" as the device. Leaving that
            // out keeps the automatic print's time and device for labels a computer reported.
            if (s.durum == u"basildi" && s.cihaz != u"elle") {
                o.otomatikBasim = s.guncelleme.isValid() ? s.guncelleme : s.tarih;
                o.otomatikCihaz = s.cihaz.section(QStringLiteral(" · "), 0, 0);
            }
            // A single label is wrapped into a list of one, so the loop below treats both kinds of
            // order alike.
            const Json parcalar = s.etiketler.empty() ? Json::array({s.etiket}) : s.etiketler;
            // e is a copy: the fields added for the caller do not enter the stored label.
            for (Json e : parcalar) {
                e["siparis_no"] = s8(s.siparisNo);
                // A parcel may bring its own tracking number or marketplace name, which then
                // stays. The order number, channel and firm name are overwritten in each case.
                if (!e.contains("takip_no"))
                    e["takip_no"] = s8(s.takipNo);
                if (!e.contains("pazaryeri_adi"))
                    e["pazaryeri_adi"] = s8(s.kanalAdi);
                e["kanal"] = s8(s.kanal);
                e["firma_adi"] = s8(k_->firmaAdi);
                o.etiketler << e;
            }
            l << o;
        }
        return l;
    }

    void ekle(const Json &o) override {
        yukle(*k_, *sunucu_);
        const QDateTime simdi = demoSimdi();
        auto s = siparisOku(o, simdi);
        // An order without a kind counts as "elle", for which basilacak() is false, so it never
        // enters the automatic queue.
        if (s.tur.isEmpty())
            s.tur = QStringLiteral("elle");
        // {"kira": true} makes an order that looks as if the demo's second computer were printing
        // it. The lease lasts a day instead of two minutes, and its key is the one that
        // "ikinci_cihaz" assigns.
        if (o.value("kira", false)) {
            s.kiraCihaz = QStringLiteral("DEPO-PC · 6f1c2a8e-0000-4000-8000-000000000001");
            s.kiraBitis = simdi.addDays(1);
        }
        k_->siparisler << s;
    }

    void elleBasildi(const QString &kanal, const QString &siparisNo) override {
        yukle(*k_, *sunucu_);
        auto *s = k_->bul(kanal, siparisNo);
        // Unknown orders, orders of kind "elle" and those already printed, skipped or given up are
        // left alone, so an earlier automatic print keeps its device and time.
        if (!s || !s->basilacak())
            return;
        s->durum = QStringLiteral("basildi");
        s->cihaz = QStringLiteral("elle");
        s->guncelleme = demoSimdi();
    }

private:
    std::shared_ptr<Kuyruk> k_;
    const DemoSunucu *sunucu_;
};

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // Each handler, the timer and KuyrukSiparisleri hold a copy of this shared pointer, so the
    // queue lives as long as the last of them. Nothing is loaded here, because the data is not
    // read yet when routes are registered.
    auto k = std::make_shared<Kuyruk>();
    k->otomatikAta = sunucu.ayarlar().etiketDemoSn > 0;
    DemoSunucu *sunucuP = &sunucu;
    sunucu.etiketSiparisleriKoy(std::make_shared<KuyrukSiparisleri>(k, sunucuP));

    // The device's view of the queue; assigns the first asking device in the demo.
    const auto cihazDurumu = [k](const DemoIstek &istek, const QString &cihaz) {
        const QDateTime simdi = demoSimdi();
        // The role goes to an asking device only if its user holds the right to print
        // automatically. As the condition is a null device, giving the role back in the timed demo
        // lets the next such request take it again.
        if (k->yaziciCihaz.is_null() && k->otomatikAta && !cihaz.isEmpty() &&
            demoYetkili(istek, "orders.auto_print"))
            k->yaziciCihaz = Json{{"anahtar", s8(cihaz)},
                                  {"ad", s8(cihazAdi(cihaz))},
                                  {"atayan_id", istek.kullaniciId.value_or(0)},
                                  {"atayan_ad", istek.kullanici.value("name", Json(""))},
                                  {"atama_at", s8(simdi.toString(kZaman))},
                                  {"son_gorulme", s8(simdi.toString(kZaman))}};
        // The full key is compared, not the name, so two computers of the same name stay apart.
        const bool buCihaz =
            !cihaz.isEmpty() && !k->yaziciCihaz.is_null() && metin(k->yaziciCihaz, "anahtar") == cihaz;
        // Each request of the printer computer that passes here renews its "last seen" time.
        if (buCihaz)
            k->yaziciCihaz["son_gorulme"] = s8(simdi.toString(kZaman));
        return buCihaz;
    };
    const auto ayarlarJson = [k](const DemoIstek &istek, bool buCihaz) {
        // A copy: the fields added below depend on who asks and must not end up in the stored
        // settings.
        Json a = k->ayarlar;
        a["baslangic_at"] = s8(k->baslangicAt);
        a["yazabilir"] = demoYetkili(istek, "ecommerce.edit");
        a["sablon"] = k->sablon;
        a["yazici_cihaz"] = k->yaziciCihaz;
        a["oto_yetki"] = demoYetkili(istek, "orders.auto_print");
        a["bu_cihaz"] = buCihaz;
        return a;
    };
    // An empty optional means the handler may go on; otherwise it holds the finished 403 answer,
    // which the handler returns.
    const auto gerekli = [](const DemoIstek &istek, const char *yetki) {
        return demoYetkili(istek, yetki) ? std::optional<DemoYanit>() : zarfHata(403, kYetkiYok);
    };

    sunucu.yol(
        "GET", "/etiket-baski/bekleyenler", [sunucuP, k, cihazDurumu, gerekli](const DemoIstek &istek) {
            yukle(*k, *sunucuP);
            if (auto red = gerekli(istek, "orders.view"))
                return *red;
            const QString cihaz = istek.sorguDegeri(QStringLiteral("cihaz")).trimmed();
            // Has to run before yaziciCihaz is read for the answer, because asking can itself
            // assign the device.
            const bool buCihaz = cihazDurumu(istek, cihaz);
            // A missing or unreadable limit becomes 0 and is raised to 1; 500 is lowered to 200.
            // The limit holds for each of the two lists separately.
            const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 200);
            const QDateTime simdi = demoSimdi();
            Json yeni = Json::array(), birikmis = Json::array();
            int yeniToplam = 0, birikmisToplam = 0;
            for (const Siparis &s : std::as_const(k->siparisler)) {
                // The asking device's own lease does not hide an order, so a computer that
                // restarted while printing sees it again.
                if (!s.basilacak() || s.kirada(cihaz, simdi))
                    continue;
                const bool eski = s.tur == QLatin1String("birikmis");
                (eski ? birikmisToplam : yeniToplam)++;
                Json &liste = eski ? birikmis : yeni;
                // The totals are counted before this test: with a limit of 2 and five new orders,
                // "yeni" has two rows and its total is 5.
                if (int(liste.size()) < limit)
                    liste.push_back(s.ozet());
            }
            const bool aktif = k->ayarlar.value("aktif", false);
            const bool otoYetki = demoYetkili(istek, "orders.auto_print");
            return zarfBasari(Json{{"yeni", yeni},
                                   {"birikmis", birikmis},
                                   {"toplam", Json{{"yeni", yeniToplam}, {"birikmis", birikmisToplam}}},
                                   {"aktif", aktif},
                                   {"yoklama_sn", k->yoklamaSn},
                                   {"yazici_cihaz", k->yaziciCihaz},
                                   {"bu_cihaz", buCihaz},
                                   {"oto_yetki", otoYetki},
                                   {"yazdirabilir", aktif && buCihaz && otoYetki}});
        });

    // Leases one order to the printer computer. The checks go from the device to the order, and
    // most refusals carry a "sebep" by which the caller can tell them apart.
    sunucu.yol("POST", "/etiket-baski/al", [k, sunucuP, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.edit"))
            return *red;
        const QString cihaz = metin(istek.govdeJson, "cihaz").trimmed();
        // The null test is not redundant: metin() gives an empty string for a null device, which
        // would equal the key of a request that names none.
        if (k->yaziciCihaz.is_null() || metin(k->yaziciCihaz, "anahtar") != cihaz)
            return zarfHata(409, QStringLiteral("Bu bilgisayar firmanın etiket yazıcısı değil."),
                            Json{{"data", Json{{"sebep", "cihaz_tanimsiz"}}}});
        if (!demoYetkili(istek, "orders.auto_print"))
            return zarfHata(403, kYetkiYok, Json{{"data", Json{{"sebep", "yetki_yok"}}}});
        Siparis *s = k->bul(metin(istek.govdeJson, "kanal"), metin(istek.govdeJson, "siparis_no"));
        if (!s)
            return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
        const QDateTime simdi = demoSimdi();
        if (!s->basilacak())
            return zarfHata(409, QStringLiteral("Siparişin etiketi artık beklemiyor."),
                            Json{{"data", Json{{"sebep", "durum_degisti"}}}});
        // The holder itself passes, so asking again for the same order starts its 120 seconds
        // anew.
        if (s->kirada(cihaz, simdi))
            return zarfHata(409, QStringLiteral("Sipariş başka bir cihazda basılıyor."),
                            Json{{"data", Json{{"sebep", "kirada"}}}});
        s->kiraCihaz = cihaz;
        s->kiraBitis = simdi.addSecs(kKiraSn);
        // A copy, so that the order, firm and logo fields are added to the answer and not to the
        // stored label.
        Json etiket = s->etiket;
        etiket["siparis_no"] = s8(s->siparisNo);
        etiket["takip_no"] = s8(s->takipNo);
        etiket["pazaryeri_adi"] = etiket.value("pazaryeri_adi", Json(s8(s->kanalAdi)));
        etiket["firma_adi"] = s8(k->firmaAdi);
        // The full address of this server plus the path served at the end of this function; the
        // two paths must stay the same.
        etiket["logo_url"] = s8(sunucuP->adres().toString() + QStringLiteral("/demo/etiket-logo.png"));
        Json uyarilar = Json::array();
        // The number is that of the failures so far: after two of them the warning reads "2.
        // deneme".
        if (s->deneme > 0)
            uyarilar.push_back(std::to_string(s->deneme) + ". deneme");
        return zarfBasari(Json{{"etiketler", Json::array({etiket})},
                               {"sablon", k->sablon},
                               {"uyarilar", uyarilar},
                               {"kira_bitis", s8(s->kiraBitis.toString(kZaman))}});
    });

    sunucu.yol("POST", "/etiket-baski/basildi", [sunucuP, k, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.edit"))
            return *red;
        Siparis *s = k->bul(metin(istek.govdeJson, "kanal"), metin(istek.govdeJson, "siparis_no"));
        if (!s)
            return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
        // Sets the same state however often it is reported; a repeated report only renews the
        // device and the time.
        s->durum = QStringLiteral("basildi");
        s->cihaz = metin(istek.govdeJson, "cihaz");
        s->kiraCihaz.clear();
        s->guncelleme = demoSimdi();
        return zarfBasari(Json{{"durum", "basildi"}});
    });

    sunucu.yol("POST", "/etiket-baski/hata", [sunucuP, k, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.edit"))
            return *red;
        Siparis *s = k->bul(metin(istek.govdeJson, "kanal"), metin(istek.govdeJson, "siparis_no"));
        if (!s)
            return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
        // Raised before the threshold is tested, so the third report gives 3 >= 3 and "kalici" at
        // once.
        ++s->deneme;
        s->hata = metin(istek.govdeJson, "mesaj");
        s->cihaz = metin(istek.govdeJson, "cihaz");
        s->durum = s->deneme >= kKaliciEsik ? QStringLiteral("kalici") : QStringLiteral("hata");
        // Ending the lease here makes a failed order available immediately instead of after the
        // rest of its 120 seconds.
        s->kiraCihaz.clear();
        s->guncelleme = demoSimdi();
        return zarfBasari(Json{
            {"deneme", s->deneme}, {"durum", s8(s->durum)}, {"kalici", s->durum == QLatin1String("kalici")}});
    });

    sunucu.yol("POST", "/etiket-baski/atla", [sunucuP, k, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.edit"))
            return *red;
        int atlanan = 0;
        // Anything but a list counts as an empty one and answers 0. Unknown orders and those no
        // longer waiting are passed over without an error, so an order named twice is counted
        // once.
        for (const Json &o : istek.alan("ogeler").is_array() ? istek.alan("ogeler") : Json::array())
            if (Siparis *s = k->bul(metin(o, "kanal"), metin(o, "siparis_no")); s && s->basilacak()) {
                s->durum = QStringLiteral("atlandi");
                s->guncelleme = demoSimdi();
                ++atlanan;
            }
        return zarfBasari(Json{{"atlanan", atlanan}});
    });

    sunucu.yol("POST", "/etiket-baski/tekrar", [sunucuP, k, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.edit"))
            return *red;
        Siparis *s = k->bul(metin(istek.govdeJson, "kanal"), metin(istek.govdeJson, "siparis_no"));
        if (!s)
            return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
        s->durum = QStringLiteral("bekliyor");
        // Starting again from 0 gives the order three new failures before it is given up;
        // otherwise the next one would make a "kalici" order permanent again.
        s->deneme = 0;
        s->hata.clear();
        s->kiraCihaz.clear();
        s->guncelleme = demoSimdi();
        return zarfBasari(Json{{"durum", "bekliyor"}});
    });

    sunucu.yol("GET", "/etiket-baski/gecmis", [sunucuP, k, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.view"))
            return *red;
        // Pointers into the queue's own list. They hold because nothing is added while this
        // handler runs, and std::as_const keeps the loop from detaching the list.
        QList<const Siparis *> liste;
        // An untouched order has no history. A waiting one appears once it has been leased, even
        // after that lease ran out: it is then "rezerve" with "kira_aktif" false.
        for (const Siparis &s : std::as_const(k->siparisler))
            if (s.durum != QLatin1String("bekliyor") || !s.kiraCihaz.isEmpty())
                liste << &s;
        // Newest change first; orders changed at the same moment keep their order in the queue.
        std::stable_sort(liste.begin(), liste.end(),
                         [](const Siparis *a, const Siparis *b) { return a->guncelleme > b->guncelleme; });
        const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 500);
        const QDateTime simdi = demoSimdi();
        Json satirlar = Json::array();
        // As the server words it: a leased order is "rezerve", one given up after its failures "hata".
        const auto durum = [](const Siparis &s) {
            if (s.durum == QLatin1String("bekliyor") && !s.kiraCihaz.isEmpty())
                return QStringLiteral("rezerve");
            return s.durum == QLatin1String("kalici") ? QStringLiteral("hata") : s.durum;
        };
        // Cut after sorting, so the limit drops the oldest changes.
        for (const Siparis *s : liste.mid(0, limit))
            satirlar.push_back(Json{{"kanal", s8(s->kanal)},
                                    {"kanal_adi", s8(s->kanalAdi)},
                                    {"siparis_no", s8(s->siparisNo)},
                                    {"durum", s8(durum(*s))},
                                    {"cihaz", s8(s->cihaz)},
                                    {"hata", s8(s->hata)},
                                    {"guncelleme", s8(s->guncelleme.toString(kZaman))},
                                    {"deneme", s->deneme},
                                    {"kira_aktif", s->kirada(QString(), simdi)}});
        return zarfBasari(Json{{"satirlar", satirlar}});
    });

    sunucu.yol("GET", "/etiket-baski/ayarlar",
               [sunucuP, k, cihazDurumu, ayarlarJson, gerekli](const DemoIstek &istek) {
                   yukle(*k, *sunucuP);
                   if (auto red = gerekli(istek, "orders.view"))
                       return *red;
                   const QString cihaz = istek.sorguDegeri(QStringLiteral("cihaz")).trimmed();
                   // The argument is evaluated first, so a device assigned by this very request is
                   // already in the settings it gets back.
                   return zarfBasari(ayarlarJson(istek, cihazDurumu(istek, cihaz)));
               });

    sunucu.yol("POST", "/etiket-baski/ayarlar", [sunucuP, k, ayarlarJson, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "ecommerce.edit"))
            return *red;
        // Each setting is taken only when it has the right type; a missing or mistyped one keeps
        // its old value, and other fields of the request are ignored.
        if (istek.alan("aktif").is_boolean())
            k->ayarlar["aktif"] = istek.alan("aktif");
        if (istek.alan("kanallar").is_array())
            k->ayarlar["kanallar"] = istek.alan("kanallar");
        // Held between 1 and 30: 0 becomes 1, and 45 becomes 30.
        if (istek.alan("geri_gun").is_number_integer())
            k->ayarlar["geri_gun"] = std::clamp(istek.alan("geri_gun").get<int>(), 1, 30);
        return zarfBasari(ayarlarJson(istek, false));
    });

    sunucu.yol("POST", "/etiket-baski/cihaz", [sunucuP, k, ayarlarJson, gerekli](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        if (auto red = gerekli(istek, "orders.auto_print"))
            return *red;
        const QString islem = metin(istek.govdeJson, "islem");
        if (islem == QLatin1String("birak")) {
            // Releases the role whichever computer holds it; the request's own device key is not
            // looked at.
            k->yaziciCihaz = nullptr;
            return zarfBasari(ayarlarJson(istek, false));
        }
        const QString cihaz = metin(istek.govdeJson, "cihaz").trimmed();
        // Besides "birak" only "ata" with a device key is accepted.
        if (islem != QLatin1String("ata") || cihaz.isEmpty())
            return zarfHata(422, QStringLiteral("Geçersiz cihaz işlemi."));
        const QString ad = metin(istek.govdeJson, "cihaz_adi").trimmed();
        const QString simdi = demoSimdi().toString(kZaman);
        // Replaces an earlier printer computer without asking it, which is how the role is taken
        // over. From then on "al" answers the former one with "cihaz_tanimsiz". Without a given
        // name, the name comes from the key.
        k->yaziciCihaz = Json{{"anahtar", s8(cihaz)},
                              {"ad", s8(ad.isEmpty() ? cihazAdi(cihaz) : ad)},
                              {"atayan_id", istek.kullaniciId.value_or(0)},
                              {"atayan_ad", istek.kullanici.value("name", Json(""))},
                              {"atama_at", s8(simdi)},
                              {"son_gorulme", s8(simdi)}};
        return zarfBasari(ayarlarJson(istek, true));
    });

    sunucu.kokYol("GET", "/demo/etiket-logo.png", [sunucuP, k](const DemoIstek &) {
        // The picture may be the first thing asked for, and the logo is empty until the document
        // is read.
        yukle(*k, *sunucuP);
        return DemoYanit::ham(k->logo, QByteArrayLiteral("image/png"));
    });

    sunucu.kokYol("POST", "/_demo/etiket-baski", [sunucuP, k](const DemoIstek &istek) {
        yukle(*k, *sunucuP);
        const Json okunan = jsonOku(istek.govde);
        // A body that is not an object counts as {}, which adds one new order.
        const Json govde = okunan.is_object() ? okunan : Json::object();
        // A string assigns that device; null or any other type leaves none assigned.
        if (govde.contains("cihaz"))
            k->yaziciCihaz =
                govde["cihaz"].is_string()
                    ? Json{{"anahtar", govde["cihaz"]},
                           {"ad", s8(cihazAdi(QString::fromStdString(govde["cihaz"].get<std::string>())))}}
                    : Json();
        // Comes after "cihaz", so it wins when a request holds both.
        if (govde.value("ikinci_cihaz", false)) {
            const QDateTime simdi = demoSimdi();
            k->yaziciCihaz = Json{{"anahtar", "DEPO-PC · 6f1c2a8e-0000-4000-8000-000000000001"},
                                  {"ad", "DEPO-PC"},
                                  {"atayan_id", 1},
                                  {"atayan_ad", "Demo Kullanıcı"},
                                  {"atama_at", s8(simdi.addDays(-3).toString(kZaman))},
                                  {"son_gorulme", s8(simdi.addSecs(-7 * 60).toString(kZaman))}};
        }
        const bool ayar = govde.contains("cihaz") || govde.contains("ikinci_cihaz");
        // A request that only changes the device adds no order: {"cihaz": null} gives 0, {} gives
        // 1, and {"cihaz": null, "adet": 2} gives 2.
        const int adet = govde.value("adet", ayar ? 0 : 1);
        const bool birikmis = govde.value("birikmis", false);
        // A negative number adds nothing, and one request adds at most 100 orders.
        for (int i = 0; i < std::clamp(adet, 0, 100); ++i)
            k->yeniEkle(birikmis, demoSimdi());
        Json durumlar = Json::array();
        // Lists the queue's orders in every state, those of kind "elle" included.
        for (const Siparis &s : std::as_const(k->siparisler))
            durumlar.push_back(
                Json{{"anahtar", s8(s.anahtar())}, {"durum", s8(s.durum)}, {"deneme", s.deneme}});
        return zarfBasari(Json{{"siparisler", durumlar}, {"yazici_cihaz", k->yaziciCihaz}});
    });

    if (const int sn = sunucu.ayarlar().etiketDemoSn; sn > 0) {
        // The server is the timer's parent and deletes it; it is also the context of the
        // connection, so the callback cannot run with sunucuP after the server is gone.
        auto *zamanlayici = new QTimer(&sunucu);
        zamanlayici->setInterval(sn * 1000);
        QObject::connect(zamanlayici, &QTimer::timeout, &sunucu, [k, sunucuP] {
            // The timer can fire before any request came in, so it loads the queue as well.
            yukle(*k, *sunucuP);
            // Orders arrive only for a firm that prints, and not without end.
            if (!k->yaziciCihaz.is_null() && k->sayac < 200)
                k->yeniEkle(false, demoSimdi());
        });
        zamanlayici->start();
    }
}

} // namespace tarvix::demo::etiket_baski
