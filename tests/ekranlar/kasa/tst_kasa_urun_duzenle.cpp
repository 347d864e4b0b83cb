// The product edit dialog: its first texts, its checks and the two requests of a save.
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_urun_duzenle_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_duzenle {

namespace {

const QString kAlan = QStringLiteral("/api/mobile/kasa/urun-yonetimi/alan");
const QString kBarkod = QStringLiteral("/api/mobile/kasa/urun-yonetimi/barkod");

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};

    Ortam() {
        sunucu.zarfYanitla("POST", kAlan, 200, true, {}, Json::object());
        sunucu.zarfYanitla("POST", kBarkod, 200, true, {}, Json{{"barkod", "2000000000017"}});
    }
};

KasaYonetimUrun urun() {
    KasaYonetimUrun u;
    u.stokKartId = 42;
    u.ad = QStringLiteral("Simit");
    u.barkod = QStringLiteral("8690001");
    u.birim = QStringLiteral("Adet");
    u.anaStok = 12;
    u.kasaFiyati = 1234.5;
    u.kasaKdvOrani = 8;
    u.tartilarakSatilir = true;
    return u;
}

QString govde(const AlinanIstek &istek) {
    return QString::fromStdString(istek.json().dump());
}

} // namespace

class TstKasaUrunDuzenle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ilkMetinler() {
        Ortam o;
        KasaUrunDuzenlePenceresi p(o.istemci, urun());
        QCOMPARE(p.fiyatAlani()->metin(), QStringLiteral("1234,50"));
        QCOMPARE(p.kdvAlani()->metin(), QStringLiteral("8,00"));
        QCOMPARE(p.stokAlani()->metin(), QString());
        QVERIFY(p.tartili()->deger());
        QVERIFY(!p.otomatikBarkod()->deger());
    }

    void kaydet_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<bool>("sonraAc");
        QTest::addColumn<QString>("barkod"); // "-": unchanged
        QTest::addColumn<bool>("otomatik");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("barkodGovdesi"); // "": no request
        QTest::addColumn<QString>("alanGovdesi");   // "": no request
        const QString sonu = QStringLiteral(
            R"("satis_stok_miktar":"","dusuk_stok_limiti":"","satis_birim":"","tartilarak_satilir":1)");
        QTest::newRow("boş fiyat, barkod aynı")
            << "" << false << "-" << false << ""
            << ""
            << R"({"stok_kart_id":42,"kasa_fiyati":"","kasa_kdv_orani":"8.0",)" + sonu + "}";
        QTest::newRow("binlik fiyat, satışa aç")
            << "1.250" << true << "-" << false << ""
            << ""
            << R"({"stok_kart_id":42,"kasa_fiyati":"1250.00","kasa_kdv_orani":"8.0",)" + sonu +
                   R"(,"durum":1})";
        QTest::newRow("virgüllü fiyat, barkod silindi")
            << "12,5" << false << "" << false << ""
            << R"({"stok_kart_id":42,"barkod":""})"
            << R"({"stok_kart_id":42,"kasa_fiyati":"12.50","kasa_kdv_orani":"8.0",)" + sonu + "}";
        QTest::newRow("otomatik barkod")
            << "5" << false << "-" << true << ""
            << R"({"stok_kart_id":42,"otomatik":1})"
            << R"({"stok_kart_id":42,"kasa_fiyati":"5.00","kasa_kdv_orani":"8.0",)" + sonu + "}";
        QTest::newRow("satışa aç, fiyat boş")
            << "" << true << "-" << false << "Satışa açmak için kasa fiyatı girin."
            << ""
            << "";
        QTest::newRow("satışa aç, fiyat sıfır")
            << "0" << true << "-" << false << "Satışa açmak için kasa fiyatı girin."
            << ""
            << "";
        QTest::newRow("okunmayan fiyat") << ",," << false << "-" << false << "Fiyat geçerli bir sayı olmalı."
                                         << ""
                                         << "";
    }
    void kaydet() {
        QFETCH(QString, fiyat);
        QFETCH(bool, sonraAc);
        QFETCH(QString, barkod);
        QFETCH(bool, otomatik);
        QFETCH(QString, hata);
        QFETCH(QString, barkodGovdesi);
        QFETCH(QString, alanGovdesi);
        Ortam o;
        KasaUrunDuzenlePenceresi p(o.istemci, urun(), {}, sonraAc);
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        p.fiyatAlani()->setMetin(fiyat);
        if (barkod != u"-")
            p.barkodAlani()->setMetin(barkod);
        p.otomatikBarkod()->setDeger(otomatik);
        p.kaydet();
        if (!hata.isEmpty()) {
            QCOMPARE(p.hataMetni(), hata);
            QCOMPARE(o.sunucu.istekSayisi(), 0);
            return;
        }
        QTRY_COMPARE(kaydedildi.size(), 1);
        const QList<AlinanIstek> barkodlar = o.sunucu.istekler("POST", kBarkod);
        QCOMPARE(barkodlar.size(), barkodGovdesi.isEmpty() ? 0 : 1);
        if (!barkodGovdesi.isEmpty())
            QCOMPARE(govde(barkodlar.constFirst()), barkodGovdesi);
        QCOMPARE(govde(o.sunucu.istekler("POST", kAlan).constFirst()), alanGovdesi);
        // The barcode goes before the fields.
        QCOMPARE(o.sunucu.istekler().constLast().yol, kAlan);
    }

    // A refusal shows the server's word and keeps the dialog open.
    void sunucuReddi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kAlan, 422, false, QStringLiteral("Kasa fiyatı çok yüksek."));
        KasaUrunDuzenlePenceresi p(o.istemci, urun());
        QSignalSpy bitti(&p, &KasaFormGovdesi::kaydetmeBitti);
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        p.kaydet();
        QVERIFY(bitti.wait(5000));
        QCOMPARE(p.hataMetni(), QStringLiteral("Kasa fiyatı çok yüksek."));
        QCOMPARE(kaydedildi.size(), 0);
        QVERIFY(!p.mesgul());
    }
};

} // namespace tst_kasa_urun_duzenle

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_urun_duzenle::TstKasaUrunDuzenle)
#include "tst_kasa_urun_duzenle.moc"
