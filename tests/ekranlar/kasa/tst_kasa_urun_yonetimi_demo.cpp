/*
 * Runs the product management client against the demo server, which keeps real state, so a write
 * is judged by what later reads return. Each test signs in with kur() as one of two users, sends
 * its calls through KasaUrunYonetimiIstemci, and mostly reads back through the management list,
 * the till's own catalogue or both. A catalogue version taken before a write lets a test ask for
 * just what that write changed. Refusals are caught as values and checked by status, message or
 * server code. One test goes through the list's controller, to follow a lost reply and its repeat
 * from the press down to the stored data.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_denetleyici.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_yonetimi_demo {

namespace {

// Users and products of the demo data. The tests rely on their state there: the first user may
// manage products and the second may not, and the product constants differ in price, sale state
// and being sold by weight.
constexpr qint64 kSahip = 1;
constexpr qint64 kKasiyer = 2;
constexpr qint64 kFiyatsiz = 278; // open for sale without a till price
constexpr qint64 kKapali = 290;   // priced, closed
constexpr qint64 kSalatalik = 2;

// A signed-in demo session with shortcuts for reading the product data back. Call kur() before
// anything else, since the client is built on the session's auth.
struct Ortam : DemoOturumu {
    KasaIstemci &istemci() {
        // Made at the first call and then reused, because auth->client is needed for it and the
        // struct exists before the sign-in.
        if (!istemci_)
            istemci_ = std::make_unique<KasaIstemci>(*auth->client);
        return *istemci_;
    }
    // The default page of 500 is large enough for the whole demo catalogue, so one read without a
    // filter sees every product.
    KasaYonetimSayfasi sayfa(QString durum = QStringLiteral("tum"), QString arama = {}, qint64 adet = 500) {
        const KasaYonetimSorgusu sorgu{.arama = std::move(arama), .durum = std::move(durum), .adet = adet};
        return bekle(KasaUrunYonetimiIstemci(istemci().aktarim()).urunYonetimi(sorgu));
    }
    // Reads the list from the server at each call, so after a write it gives the stored state and
    // not an earlier copy. The tests dereference the result directly, which needs an id that is in
    // the demo data.
    std::optional<KasaYonetimUrun> urun(qint64 id) {
        for (const KasaYonetimUrun &u : sayfa().urunler)
            if (u.stokKartId == id)
                return u;
        return std::nullopt;
    }
    // The till's own catalogue: what changed after a version.
    KasaUrunSayfasi degisenler(const QString &surum) { return bekle(istemci().urunler(surum)); }

private:
    // As a member of the derived struct it is destroyed before the session in the base, whose
    // client it uses.
    std::unique_ptr<KasaIstemci> istemci_;
};

// Says yes to a confirmation without suspending, so the write follows directly.
QCoro::Task<bool> evet() {
    co_return true;
}

// Keeps the order of the products, so comparing the result checks order as well as content.
QList<qint64> idler(const QList<Json> &urunler) {
    QList<qint64> l;
    for (const Json &u : urunler)
        l << ksI(azAlan(u, "id"));
    return l;
}

} // namespace

// The tests count on demo data that starts anew with each Ortam: both rows of dusenYanitBirKez,
// for instance, need kKapali to be closed, though the first of them opens it.
class TstKasaUrunYonetimiDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The server refuses every read and write of product management to a user without the
    // manage right, whatever the client shows.
    void yetkisizReddedilir_data() {
        QTest::addColumn<QString>("cagri");
        QTest::newRow("liste") << "liste";
        QTest::newRow("satışa aç") << "ac";
        QTest::newRow("alan") << "alan";
        QTest::newRow("barkod") << "barkod";
        QTest::newRow("favoriler") << "favori";
    }
    void yetkisizReddedilir() {
        QFETCH(QString, cagri);
        Ortam o;
        QVERIFY(o.kur(kKasiyer));
        KasaIstemci &i = o.istemci();
        YakalananHata h;
        // The calls name a product that exists and carry plausible values, so that the refusal can
        // be put down to the missing right and not to the data.
        if (cagri == u"liste")
            h = bekle(hatasi(KasaUrunYonetimiIstemci(i.aktarim()).urunYonetimi(KasaYonetimSorgusu{})));
        else if (cagri == u"ac")
            h = bekle(hatasi(KasaUrunYonetimiIstemci(i.aktarim()).urunSatisaAc({kKapali}, true)));
        else if (cagri == u"alan")
            h = bekle(
                hatasi(KasaUrunYonetimiIstemci(i.aktarim()).urunAlanKaydet(kKapali, Json{{"is_favori", 1}})));
        else if (cagri == u"barkod")
            h = bekle(hatasi(KasaUrunYonetimiIstemci(i.aktarim()).urunBarkodKaydet(kKapali, {}, true)));
        else
            h = bekle(hatasi(KasaUrunYonetimiIstemci(i.aktarim()).favorilerKaydet({kKapali})));
        // hatasi() hands over the thrown error as a value, and istisna() gives a result only if it
        // is a KsHata. That is checked first, because the lines below dereference it.
        const auto ks = istisna<KsHata>(h);
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(403));
        // The server's own code is checked besides the 403, to tell this refusal from any other
        // with the same status.
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("KASA_YETKI"));
    }

    // Filters and counts are the server's; a status list holds what its tile counts.
    void listeSuzulurVeSayilir() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const KasaYonetimSayfasi tum = o.sayfa();
        QVERIFY(tum.toplam > 300);
        // Holds only while the demo catalogue fits into one page of 500; the comparisons with tum
        // further down need it complete.
        QCOMPARE(tum.urunler.size(), tum.toplam);
        QCOMPARE(tum.kpi.toplam, tum.toplam);
        // Each product is counted either as open or as still to be opened, so the two tiles add up
        // to the total.
        QCOMPARE(tum.kpi.acik + tum.kpi.acilacak, tum.kpi.toplam);
        QCOMPARE(tum.kpi.fiyatsizAcik, 1);
        // The "kapali" filter belongs to the acilacak tile; the two names differ but must give the
        // same number.
        QCOMPARE(o.sayfa(QStringLiteral("kapali")).toplam, tum.kpi.acilacak);
        QCOMPARE(o.sayfa(QStringLiteral("acik")).toplam, tum.kpi.acik);
        const KasaYonetimSayfasi fiyatsiz = o.sayfa(QStringLiteral("fiyatsiz"));
        QCOMPARE(fiyatsiz.urunler.size(), 1);
        QCOMPARE(fiyatsiz.urunler[0].stokKartId, kFiyatsiz);
        QVERIFY(!fiyatsiz.urunler[0].fiyatTanimli);
        // A missing price is no value at all, not 0, which would read as a free product.
        QCOMPARE(fiyatsiz.urunler[0].kasaFiyati, std::nullopt);

        // Typed in capitals to show that the server's search ignores case.
        const KasaYonetimSayfasi arama = o.sayfa(QStringLiteral("tum"), QStringLiteral("SALATALIK"));
        QCOMPARE(arama.toplam, 1);
        QCOMPARE(arama.urunler[0].stokKartId, kSalatalik);
        QVERIFY(arama.urunler[0].tartilarakSatilir);

        // Page 2 of 100 has to begin with the product at index 100 of the full list. This shows
        // that the order is the same for both page sizes, without which paging would skip or
        // repeat products.
        const KasaYonetimSayfasi ikinci =
            bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim())
                      .urunYonetimi(KasaYonetimSorgusu{.sayfa = 2, .adet = 100}));
        QCOMPARE(ikinci.sayfa, 2);
        QCOMPARE(ikinci.urunler.size(), 100);
        QCOMPARE(ikinci.urunler[0].stokKartId, tum.urunler[100].stokKartId);
    }

    // Opening three products of which one has no till price opens two and names the third;
    // the till's catalogue sees the change with its next delta.
    void fiyatsizAtlanir() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // The version is taken before the write; taken afterwards, the delta would no longer hold
        // the change.
        const QString surum = bekle(o.istemci().urunler()).surum;
        const KasaSatisaAcSonucu s = bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim())
                                               .urunSatisaAc({kKapali, kSalatalik, kFiyatsiz}, true));
        // Of 290, 2 and 278 the last has no price: two count as opened, one as skipped, and the
        // call as a whole succeeds.
        QCOMPARE(s, (KasaSatisaAcSonucu{.acilan = 2, .kapatilan = 0, .atlananFiyatsiz = 1}));
        QVERIFY(o.urun(kKapali)->satisaAcik);
        // Only one product comes with the delta although acilan is 2. kSalatalik was accepted but
        // nothing about it changed, so the till need not load it again.
        QCOMPARE(idler(o.degisenler(surum).urunler), (QList<qint64>{kKapali}));

        // An unknown id in the list is passed over: it neither fails the call nor adds to the
        // count, which stays 1.
        const KasaSatisaAcSonucu k =
            bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunSatisaAc({kKapali, 999999}, false));
        QCOMPARE(k.kapatilan, 1);
        QVERIFY(!o.urun(kKapali)->satisaAcik);
    }

    // The till fields: a price makes a product openable, "durum" opens it; a bad value
    // changes nothing.
    void alanlarKaydedilir() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // A bad price next to a good unit. The unit must not be stored either, so the fields are
        // accepted or refused together.
        Json kotu{{"kasa_fiyati", "-3"}, {"satis_birim", "Koli"}};
        const auto ks = istisna<KsHata>(
            bekle(hatasi(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunAlanKaydet(kFiyatsiz, kotu))));
        QVERIFY(ks);
        QCOMPARE(ks->mesaj(), QStringLiteral("Fiyat geçerli bir sayı olmalı."));
        QCOMPARE(o.urun(kFiyatsiz)->satisBirim, QString());

        // Taken after the refused write, so the delta below belongs to the accepted one alone.
        const QString surum = bekle(o.istemci().urunler()).surum;
        Json alanlar = Json::object();
        // The numbers travel as text with a decimal point, and the server turns "12.50" into 12.5.
        alanlar["kasa_fiyati"] = "12.50";
        alanlar["kasa_kdv_orani"] = "10.0";
        alanlar["satis_stok_miktar"] = "4.0";
        alanlar["dusuk_stok_limiti"] = "5.0";
        // The surrounding spaces are dropped before the unit is stored; it is read back as "Koli".
        alanlar["satis_birim"] = " Koli ";
        alanlar["tartilarak_satilir"] = 0;
        alanlar["durum"] = 1;
        bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunAlanKaydet(kFiyatsiz, alanlar));
        const KasaYonetimUrun u = *o.urun(kFiyatsiz);
        QVERIFY(u.fiyatTanimli);
        QCOMPARE(u.kasaFiyati, std::optional<double>(12.5));
        // kdv() gives the till's own rate of 10 while it is set; the card's rate of 20 stays
        // untouched beside it.
        QCOMPARE(u.kdv(), 10.0);
        QCOMPARE(u.kartKdv, 20.0);
        QCOMPARE(u.satisBirim, QStringLiteral("Koli"));
        // The stock of 4 lies below the limit of 5, which makes it low.
        QVERIFY(u.stokDusuk());
        const QList<Json> degisen = o.degisenler(surum).urunler;
        QCOMPARE(idler(degisen), (QList<qint64>{kFiyatsiz}));
        QCOMPARE(ksD(azAlan(degisen[0], "price")), 12.5);
        // The till receives the rate in force, 10, and not the card's 20.
        QCOMPARE(ksD(azAlan(degisen[0], "kdv")), 10.0);

        // Cleared fields fall back to the card's.
        Json bos{{"kasa_kdv_orani", ""}, {"satis_stok_miktar", ""}};
        // An empty text clears a field. The tax rate then falls back to the card's 20, while the
        // stock has nothing to fall back on and becomes empty.
        bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunAlanKaydet(kFiyatsiz, bos));
        QCOMPARE(o.urun(kFiyatsiz)->kdv(), 20.0);
        QCOMPARE(o.urun(kFiyatsiz)->satisStokMiktar, std::nullopt);
    }

    // A barcode can be made by the server, belongs to one product only and is removed by saving an
    // empty text.
    void barkod() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const QString otomatik =
            bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunBarkodKaydet(kFiyatsiz, {}, true));
        // A made barcode has 13 digits: the prefix 20 and 11 more.
        QVERIFY2(QRegularExpression(QStringLiteral("^20[0-9]{11}$")).match(otomatik).hasMatch(),
                 qPrintable(otomatik));
        QCOMPARE(o.urun(kFiyatsiz)->barkod, otomatik);
        // The same barcode on a second product is refused with a conflict, so a scan at the till
        // cannot mean two products.
        const auto ks = istisna<KsHata>(bekle(
            hatasi(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunBarkodKaydet(kSalatalik, otomatik))));
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(409));
        QCOMPARE(bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunBarkodKaydet(kFiyatsiz, QString())),
                 QString());
        QCOMPARE(o.urun(kFiyatsiz)->barkod, QString());
    }

    // A row write of the list whose reply was lost: told as possibly stored, and the same press
    // again goes under the same request id, which the stand-in answers with its first result, so
    // the product changed once (one catalogue version, one record of the id). Another body under
    // the used id is refused.
    void dusenYanitBirKez_data() {
        QTest::addColumn<QString>("eylem"); // "anahtar", "favori"
        QTest::addColumn<QString>("yol");
        QTest::newRow("satışa aç") << "anahtar"
                                   << "/kasa/urun-yonetimi/satisa-ac";
        QTest::newRow("favori") << "favori"
                                << "/kasa/urun-yonetimi/alan";
    }
    void dusenYanitBirKez() {
        QFETCH(QString, eylem);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QStringList uyarilar, bildirimler;
        KasaUrunYonetimiSorulari s;
        s.onay = [](KasaUrunYonetimiSorulari::Onay) {
            return evet();
        };
        s.uyari = [&](QString b, QString m) {
            uyarilar << b + QStringLiteral(": ") + m;
        };
        s.bildirim = [&](QString m, QString, bool) {
            bildirimler << m;
        };
        // The edit callback is left unset. The product has a price, so the switch goes straight to
        // the confirmation and the write.
        KasaUrunYonetimiDenetleyici d(o.istemci(), s);
        // Both presses use this copy. Read again after the first press, the product would already
        // carry the change, and the star would send the opposite mark.
        const KasaYonetimUrun urun = *o.urun(kKapali);
        QVERIFY(!urun.satisaAcik && !urun.isFavori);
        // The version is read straight from the server's data, so taking it adds no request.
        const qint64 surum = ksI(azAlan(o.sunucu.veri().belge(QStringLiteral("kasa/urunler")), "surum"));
        // Tells the server to carry out the write on this path but drop its reply. With kalan = 1
        // this happens once, so the second press gets its answer.
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = yol;
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        const auto bas = [&] {
            return eylem == u"anahtar" ? d.anahtar(urun, true) : d.favori(urun);
        };
        bekle(bas(), 15000);
        QCOMPARE(uyarilar.size(), 1);
        QVERIFY2(uyarilar[0].contains(KasaUrunYonetimiIstemci::kBelirsiz), qPrintable(uyarilar[0]));
        bekle(bas());
        QCOMPARE(uyarilar.size(), 1);
        // Both presses were sent as requests; that the product changed only once is therefore the
        // server's doing and not the client's.
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile") + yol), 2);
        if (eylem == u"anahtar")
            QCOMPARE(bildirimler, QStringList{QStringLiteral("1 ürün satışa açıldı")});
        const KasaYonetimUrun sonra = *o.urun(kKapali);
        QCOMPARE(eylem == u"anahtar" ? sonra.satisaAcik : sonra.isFavori, true);
        // Exactly one step: an increase of 2 would mean that the repeat was carried out as a
        // second write.
        QCOMPARE(ksI(azAlan(o.sunucu.veri().belge(QStringLiteral("kasa/urunler")), "surum")), surum + 1);
        const Json &kayitlar = o.sunucu.veri().belge(QStringLiteral("kasa/yonetim_istekleri"));
        QCOMPARE(kayitlar.size(), std::size_t(1));

        // The stored requests are keyed by their id, so the key of the single entry is the id both
        // presses used.
        const QString kimlik = QString::fromStdString(kayitlar.begin().key());
        KasaUrunYonetimiIstemci i(o.istemci().aktarim());
        // The used id with another product and the opposite direction. Answering it with the
        // stored result would report a write that never took place, so it has to be a conflict.
        const auto ks = istisna<KsHata>(bekle(hatasi(i.urunSatisaAc({kSalatalik}, false, kimlik))));
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(409));
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("ISTEK_KIMLIGI_CAKISMA"));
    }

    // The saved order is the till's order of favourites; one product's star adds it last.
    void favoriSirasi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // kSalatalik is listed twice but counted once, which gives 3.
        QCOMPARE(bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim())
                           .favorilerKaydet({kKapali, kSalatalik, kFiyatsiz, kSalatalik})),
                 3);
        // The order goes from 290, 2, 278 to 290, 2, 278, 1 with the new star, and to 290, 278, 1
        // once product 2 loses its own.
        bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim()).urunAlanKaydet(1, Json{{"is_favori", 1}}));
        bekle(KasaUrunYonetimiIstemci(o.istemci().aktarim())
                  .urunAlanKaydet(kSalatalik, Json{{"is_favori", 0}}));
        // Pairs of rank and id, so that sorting puts them in the order of favourites. Only the
        // order is compared, so the ranks may have gaps after a removal.
        QList<std::pair<qint64, qint64>> favoriler;
        for (const Json &u : bekle(o.istemci().urunler()).urunler)
            if (ksB(azAlan(u, "fav")))
                favoriler.append({ksI(azAlan(u, "fav_sira")), ksI(azAlan(u, "id"))});
        std::sort(favoriler.begin(), favoriler.end());
        QList<qint64> sira;
        for (const auto &f : favoriler)
            sira << f.second;
        QCOMPARE(sira, (QList<qint64>{kKapali, kFiyatsiz, 1}));
        QVERIFY(o.urun(1)->isFavori);
        QVERIFY(!o.urun(kSalatalik)->isFavori);
    }
};

} // namespace tst_kasa_urun_yonetimi_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_urun_yonetimi_demo::TstKasaUrunYonetimiDemo)
#include "tst_kasa_urun_yonetimi_demo.moc"
