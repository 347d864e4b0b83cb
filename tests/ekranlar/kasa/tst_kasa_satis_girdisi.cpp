// The sale screen's input: scanner bursts by their timing, the order in which a code is tried,
// the checks before a product enters the basket, and the key hook that feeds the reader field.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "tests/ekranlar/kasa/satis_ortami.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_satis_girdisi {

namespace {

// The scale label's answer: 750 g of Domates, in its unit; every other code is unknown.
void taramaRotasi(SatisOrtami &o) {
    o.sunucu.isle("POST", QStringLiteral("/api/mobile/kasa/scan"), [](const AlinanIstek &istek) {
        const std::string kod = istek.json().value("barcode", "");
        if (kod == "2712345000000")
            return Yanit::zarf(200, true, QString(),
                               Json{{"product", satisUrunleri()[4]},
                                    {"terazi", {{"miktar", 0.75}, {"birim", "kg"}, {"tip", "agirlik"}}}});
        return Yanit::zarf(404, false, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
    });
}

// "id:quantity[:unit]" for each line, in basket order.
QString satirlar(const KasaSepet &sepet) {
    QStringList l;
    for (const KasaSepetSatiri &s : sepet.satirlar)
        l << QStringLiteral("%1:%2:%3").arg(s.urun.id).arg(ksMiktar(s.miktar), s.birim);
    return l.join(u' ');
}

} // namespace

class TstKasaSatisGirdisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A scanner without Enter: its code is taken 250 ms after the last key, once; its late
    // Enter opens no payment, while an Enter later than 350 ms does.
    void enterlizOkuyucu() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.yaz(QStringLiteral("8690000000017"));
        o.saat->ilerle(249);
        QVERIFY(o.d->sepet().isEmpty());
        o.saat->ilerle(1);
        QTRY_COMPARE(satirlar(o.d->sepet()), QStringLiteral("1:1:Adet"));
        QCOMPARE(o.d->okuyucu(), QString());
        o.saat->ilerle(300);
        o.d->enterBasildi();
        QCOMPARE(o.odemeAcilisi, 0);
        o.saat->ilerle(1000);
        QCOMPARE(satirlar(o.d->sepet()), QStringLiteral("1:1:Adet"));
        o.d->enterBasildi();
        QTRY_COMPARE(o.odemeAcilisi, 1);
    }

    // An Enter before the 250 ms processes at once, and the timer does not process again; typing
    // by hand (slower than 40 ms a key) arms nothing.
    void enterZamanlayiciyiIptalEder() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.yaz(QStringLiteral("8690000000024"));
        o.saat->ilerle(100);
        o.d->enterBasildi();
        QTRY_COMPARE(satirlar(o.d->sepet()), QStringLiteral("2:1:Adet"));
        o.saat->ilerle(1000);
        QCOMPARE(satirlar(o.d->sepet()), QStringLiteral("2:1:Adet"));
        o.yaz(QStringLiteral("8690000000024"), 120);
        o.saat->ilerle(2000);
        QCOMPARE(o.d->okuyucu(), QStringLiteral("8690000000024"));
        QCOMPARE(satirlar(o.d->sepet()), QStringLiteral("2:1:Adet"));
    }

    void girdiler_data() {
        QTest::addColumn<QStringList>("girdiler"); // each typed, then Enter
        QTest::addColumn<int>("secim");            // the choice dialog's answer (-1: none asked)
        QTest::addColumn<double>("agirlik");       // the weight dialog's answer (0: none asked)
        QTest::addColumn<QString>("beklenen");     // lines afterwards
        QTest::addColumn<QString>("bildirim");     // last toast; "" none
        QTest::addColumn<QString>("okuyucu");      // the reader field afterwards
        QTest::newRow("3* ve okutma tek satır")
            << QStringList{"3*8690000000017", "8690000000017"} << -1 << 0.0 << "1:4:Adet"
            << ""
            << "";
        QTest::newRow("adet ürüne 2,5") << QStringList{"2,5*8690000000017"} << -1 << 0.0 << ""
                                        << "Adetle satılan üründe miktar tam sayı olmalı|Ekmek"
                                        << "";
        QTest::newRow("ortak barkod seçimi") << QStringList{"8690000000031"} << 1 << 0.0 << "4:1:Adet"
                                             << ""
                                             << "";
        QTest::newRow("terazi etiketi sunucuya") << QStringList{"2712345000000"} << -1 << 0.0 << "5:0,75:kg"
                                                 << ""
                                                 << "";
        QTest::newRow("tartılı ürün 2 kat") << QStringList{"2*domates"} << -1 << 0.5 << "5:1:kg"
                                            << ""
                                            << "";
        QTest::newRow("tek eşleşen arama") << QStringList{"süt"} << -1 << 0.0 << "2:1:Adet"
                                           << ""
                                           << "";
        QTest::newRow("eşleşmeyen arama") << QStringList{"kereviz"} << -1 << 0.0 << ""
                                          << "Ürün bulunamadı|kereviz"
                                          << "kereviz";
        QTest::newRow("çok eşleşen arama") << QStringList{"çay"} << -1 << 0.0 << ""
                                           << ""
                                           << "çay";
        QTest::newRow("fiyatsız ürün") << QStringList{"8690000000079"} << -1 << 0.0 << ""
                                       << "Fiyatı girilmemiş ürün satılamaz|Lokum"
                                       << "";
        QTest::newRow("bilinmeyen barkod") << QStringList{"4000000000001"} << -1 << 0.0 << ""
                                           << "Ürün bulunamadı.|4000000000001"
                                           << "";
    }
    void girdiler() {
        QFETCH(QStringList, girdiler);
        QFETCH(int, secim);
        QFETCH(double, agirlik);
        QFETCH(QString, beklenen);
        QFETCH(QString, bildirim);
        QFETCH(QString, okuyucu);
        SatisOrtami o;
        taramaRotasi(o);
        QVERIFY(o.baslat());
        if (secim >= 0)
            o.secimCevaplari << secim;
        if (agirlik > 0)
            o.sayiCevaplari << agirlik;
        for (const QString &g : girdiler) {
            o.yaz(g, 60);
            o.d->enterBasildi();
            QTRY_VERIFY(o.d->bekleyenTarama() == 0);
            QTest::qWait(30);
        }
        QTRY_COMPARE(satirlar(o.d->sepet()), beklenen);
        QCOMPARE(o.d->okuyucu(), okuyucu);
        QCOMPARE(o.bildirimler.isEmpty() ? QString() : o.bildirimler.last(), bildirim);
        if (!bildirim.isEmpty())
            QVERIFY(o.sesler.contains(KasaSes::uyari));
        if (!beklenen.isEmpty()) {
            QCOMPARE(o.sesler.last(), KasaSes::ekle);
            QCOMPARE(o.d->secili(), o.d->sepet().satirlar.last().anahtar);
        }
        if (secim >= 0) {
            // The warning first, then the dialog naming the code.
            QCOMPARE(o.sesler.first(), KasaSes::uyari);
            QCOMPARE(o.secimSorulari.size(), 1);
            QCOMPARE(o.secimSorulari.first().second, girdiler.first());
            QCOMPARE(o.secimSorulari.first().first, (QStringList{"Çay Siyah", "Çay Yeşil"}));
        }
        if (agirlik > 0) {
            QCOMPARE(o.sayiSorulari.size(), 1);
            QCOMPARE(o.sayiSorulari.first().ondalik, 3);
            QCOMPARE(o.sayiSorulari.first().baslik, QStringLiteral("Ağırlık / miktar"));
            QCOMPARE(o.sayiSorulari.first().altBaslik, QStringLiteral("Domates · 40,00 ₺ / kg"));
        }
        // A scale label went to the server although the cache knows the code; a cached barcode
        // never did.
        const int tarama = o.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/kasa/scan"));
        if (girdiler.first() == u"2712345000000") {
            QCOMPARE(tarama, 1);
            QVERIFY(!o.d->sepet().satirlar.first().teraziBarkod.isEmpty());
        } else if (girdiler.first() != u"4000000000001") {
            QCOMPARE(tarama, 0);
        }
    }

    void tusYakala_data() {
        QTest::addColumn<int>("tus");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<QString>("durum"); // "", "okuyucu", "alan", "ustte", "kilitli"
        QTest::addColumn<bool>("yakalandi");
        QTest::newRow("karttayken harf") << int(Qt::Key_S) << "s" << 0 << "" << true;
        QTest::newRow("büyük harf") << int(Qt::Key_S) << "S" << int(Qt::ShiftModifier) << "" << true;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "\x03" << int(Qt::ControlModifier) << "" << false;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "s" << int(Qt::AltModifier) << "" << false;
        QTest::newRow("başka metin alanı") << int(Qt::Key_S) << "s" << 0 << "alan" << false;
        QTest::newRow("okuyucu odakta") << int(Qt::Key_S) << "s" << 0 << "okuyucu" << false;
        QTest::newRow("üstte diyalog") << int(Qt::Key_S) << "s" << 0 << "ustte" << false;
        QTest::newRow("F2") << int(Qt::Key_F2) << "" << 0 << "" << false;
        QTest::newRow("sekme") << int(Qt::Key_Tab) << "\t" << 0 << "" << false;
    }
    void tusYakala() {
        QFETCH(int, tus);
        QFETCH(QString, metin);
        QFETCH(int, degistirici);
        QFETCH(QString, durum);
        QFETCH(bool, yakalandi);
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.d->araDegisti(QStringLiteral("sü"));
        o.gorunum.okuyucuOdak = durum == u"okuyucu";
        o.gorunum.baskaAlan = durum == u"alan";
        o.gorunum.ustte = durum == u"ustte";
        QKeyEvent olay(QEvent::KeyPress, tus, Qt::KeyboardModifiers(degistirici), metin);
        QCOMPARE(o.d->tusYakala(&olay), yakalandi);
        QCOMPARE(o.d->okuyucu(), yakalandi ? QStringLiteral("sü") + metin : QStringLiteral("sü"));
        if (yakalandi)
            QVERIFY(o.gorunum.okuyucuOdak);
        // A repeat is never a key-down of its own.
        QKeyEvent tekrar(QEvent::KeyPress, tus, Qt::KeyboardModifiers(degistirici), metin, true);
        o.gorunum.okuyucuOdak = false;
        QVERIFY(!o.d->tusYakala(&tekrar));
    }

    // With "Stokta ara" on, the server also looks among stock products not open at the till; such
    // a product is refused and leaves the cache.
    void stoktaAra() {
        SatisOrtami o;
        Json kapali = satisUrunu(2, "Süt 1 L", "8690000000024", 30);
        kapali["satisa_acik"] = false;
        o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/kasa/scan"), 200, true, QString(),
                             Json{{"product", kapali}});
        QVERIFY(o.baslat());
        o.d->stoktaAraAyarla(true);
        o.yaz(QStringLiteral("7000000000002"), 60);
        o.d->enterBasildi();
        QTRY_COMPARE(o.bildirimler.size(), 1);
        QCOMPARE(o.bildirimler.last(), QStringLiteral("Ürün kasada satışa açık değil|Süt 1 L"));
        QCOMPARE(o.sunucu.sonIstek().json().value("stokta_ara", 0), 1);
        QVERIFY(!o.d->onbellek()->urun(2));
        QVERIFY(o.d->sepet().isEmpty());
    }

    // A scan answered after the basket locked adds nothing.
    void kilitlenincekiTaramaEklemez() {
        SatisOrtami o;
        o.sunucu.isle("POST", QStringLiteral("/api/mobile/kasa/scan"), [](const AlinanIstek &) {
            return Yanit::zarf(200, true, QString(),
                               Json{{"product", satisUrunu(9, "Yeni", "5000000000009", 5)}})
                .gecikmeli(200);
        });
        QVERIFY(o.baslat());
        o.yaz(QStringLiteral("5000000000009"));
        o.d->enterBasildi();
        QTRY_COMPARE(o.d->bekleyenTarama(), 1);
        QVERIFY(o.d->mesgulGostergesi());
        o.onayCevaplari << true;
        o.d->kilitle();
        QTRY_VERIFY(o.d->kilitli());
        QTRY_COMPARE(o.d->bekleyenTarama(), 0);
        QTest::qWait(20);
        QVERIFY(o.d->sepet().isEmpty());
        // The answer's product is in the cache for the next time.
        QVERIFY(o.d->onbellek()->urun(9));
    }
};

} // namespace tst_kasa_satis_girdisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_satis_girdisi::TstKasaSatisGirdisi)
#include "tst_kasa_satis_girdisi.moc"
