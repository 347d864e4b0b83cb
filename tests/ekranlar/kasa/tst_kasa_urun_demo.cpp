// The product cache against the stand-in server's catalogue: a full listing, then a delta after
// the catalogue changed, a generated catalogue of several pages, and a user without the till who
// gets nothing.
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_demo {

namespace {

struct DemoOrtami : DemoOturumu {
    DemoOrtami() = default;
    explicit DemoOrtami(demo::DemoSunucuAyarlari ayarlar) : DemoOturumu(std::move(ayarlar)) {}

    std::unique_ptr<KasaIstemci> istemci;
    KasaDosyaDepo depo{KasaDosyaDepo::varsayilanKlasor()};
    KasaYerel yerel{depo};

    bool kur(qint64 kullanici) {
        if (!DemoOturumu::kur(kullanici))
            return false;
        istemci = std::make_unique<KasaIstemci>(*auth->client);
        return true;
    }
};

QStringList adlar(const QList<KasaUrun> &urunler) {
    QStringList l;
    for (const KasaUrun &u : urunler)
        l << u.ad;
    return l;
}

} // namespace

class TstKasaUrunDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stand-in's scan: scale labels carry the weight or the amount of the weighed product.
    void tarama_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<qint64>("urunId"); // 0: not found
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("aday");
        QTest::newRow("ağırlık etiketi 1,250 kg") << "2700001012505" << qint64(1) << 1.25 << 0;
        QTest::newRow("tutar etiketi 69,80 TL") << "2900001069801" << qint64(1) << 2.0 << 0;
        QTest::newRow("ek barkod") << "8695826002240" << qint64(21) << -1.0 << 0;
        QTest::newRow("iki ürünün barkodu") << "8690000555505" << qint64(179) << -1.0 << 2;
        QTest::newRow("bilinmeyen") << "8690000000001" << qint64(0) << -1.0 << 0;
    }
    void tarama() {
        QFETCH(QString, kod);
        QFETCH(qint64, urunId);
        QFETCH(double, miktar);
        QFETCH(int, aday);
        DemoOrtami o;
        QVERIFY(o.kur(1));
        const KasaTaramaSonucu s = bekle(o.istemci->tara(kod));
        QCOMPARE(s.urun ? s.urun->id : 0, urunId);
        QCOMPARE(s.adaylar.size(), aday);
        if (!s.urun) {
            QVERIFY(s.mesaj.contains(kod));
            return;
        }
        const auto m = s.teraziMiktari(*s.urun);
        QCOMPARE(m ? m->first : -1.0, miktar);
    }

    void tamVeDelta() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        KasaUrunOnbellegi onbellek(1, *o.istemci, o.yerel);
        bekle(onbellek.senkron());
        QVERIFY2(!onbellek.hata(), qPrintable(onbellek.hata() ? onbellek.hata()->mesaj() : QString()));
        Json &katalog = o.sunucu.veri().belge(QStringLiteral("kasa/urunler"));
        const int hepsi = int(katalog["urunler"].size());
        QVERIFY(hepsi >= 300);
        // All but the one closed for sale; the one without a price is kept.
        QCOMPARE(onbellek.adet(), hepsi - 1);
        QCOMPARE(onbellek.surum(), QStringLiteral("20"));
        QVERIFY(!onbellek.tamGerekli());
        QVERIFY(onbellek.sonTam());
        // One barcode on two products; the counter's favourites in their order; goods by weight.
        QCOMPARE(onbellek.barkodAdaylari(QStringLiteral("8690000555505")).size(), 2);
        QCOMPARE(adlar(onbellek.favoriler()).mid(0, 3), (QStringList{"Ekmek 250 g", "Simit", "Domates"}));
        const QList<KasaUrun> domates = onbellek.barkodAdaylari(QStringLiteral("2700001"));
        QCOMPARE(domates.size(), 1);
        QVERIFY(domates.first().tartili);
        QCOMPARE(domates.first().birim, QStringLiteral("kg"));

        // The catalogue moves on: one price, one new deletion.
        Json &ilk = katalog["urunler"][0];
        ilk["price"] = 36.5;
        ilk["_surum"] = 21;
        const qint64 silinecek = katalog["urunler"][5]["id"].get<qint64>();
        katalog["silinen"].push_back({{"id", silinecek}, {"_surum", 21}});
        katalog["surum"] = 21;
        bekle(onbellek.senkron());
        QVERIFY(!onbellek.hata());
        QCOMPARE(onbellek.surum(), QStringLiteral("21"));
        QCOMPARE(onbellek.urun(ilk["id"].get<qint64>())->fiyat, 36.5);
        QVERIFY(!onbellek.urun(silinecek));
        QCOMPARE(onbellek.adet(), hepsi - 2);
    }

    // --kasa-urun-sayisi fills the catalogue up to the count: every product arrives over the
    // pages, each generated barcode is a valid EAN-13 of its own, and the stand-in scans it.
    void uretilmisKatalog() {
        demo::DemoSunucuAyarlari ayarlar = DemoOturumu::sessizAyarlar();
        ayarlar.kasaUrunSayisi = 2500;
        DemoOrtami o(ayarlar);
        QVERIFY(o.kur(1));
        KasaUrunOnbellegi onbellek(1, *o.istemci, o.yerel);
        bekle(onbellek.senkron());
        QVERIFY(!onbellek.hata());
        // The demo's one product closed for sale stays out.
        QCOMPARE(onbellek.adet(), 2500 - 1);
        QVERIFY(onbellek.sonTam());
        QCOMPARE(o.istekler.count(QStringLiteral("GET /api/mobile/kasa/urunler")), 3);

        QSet<QString> kodlar;
        QString uretilen;
        for (const KasaUrun &u : onbellek.tumu()) {
            if (u.id <= 374)
                continue;
            QVERIFY(!u.ad.isEmpty() && !u.kategori.isEmpty() && !u.birim.isEmpty());
            QVERIFY(u.fiyatTanimli && u.fiyat > 0);
            QCOMPARE(u.barkod.size(), 13);
            QVERIFY(u.barkod.startsWith(u"869"));
            int toplam = 0;
            for (int i = 0; i < 12; ++i)
                toplam += u.barkod.at(i).digitValue() * (i % 2 ? 3 : 1);
            QCOMPARE(u.barkod.at(12).digitValue(), (10 - toplam % 10) % 10);
            QVERIFY(!kodlar.contains(u.barkod));
            kodlar.insert(u.barkod);
            uretilen = u.barkod;
        }
        QCOMPARE(kodlar.size(), 2500 - 374);
        const KasaTaramaSonucu s = bekle(o.istemci->tara(uretilen));
        QVERIFY(s.urun);
        QCOMPARE(s.urun->barkod, uretilen);
    }

    void kasasizKullanici() {
        DemoOrtami o;
        QVERIFY(o.kur(3));
        KasaUrunOnbellegi onbellek(1, *o.istemci, o.yerel);
        bekle(onbellek.senkron());
        QVERIFY(onbellek.hata());
        QCOMPARE(onbellek.hata()->kod(), 403);
        QCOMPARE(onbellek.hata()->sunucuKodu(), QStringLiteral("KASA_YETKI"));
        QVERIFY(onbellek.bos());
    }
};

} // namespace tst_kasa_urun_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_urun_demo::TstKasaUrunDemo)
#include "tst_kasa_urun_demo.moc"
