// The checkout of the sale screen's controller against the scripted server: what stops the
// payment window from opening, the total it opens with, the receipt and its automatic print,
// what the window hands back, and the held baskets.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_oturum_verisi.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/ekranlar/kasa/satis_ortami.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_tahsilat {

namespace {

const QString kIslem = QStringLiteral("0b6d1a8e-3c1f-4a2b-9d7e-5f8a9b0c1d2e");
const QString kSatisYolu = QStringLiteral("/api/mobile/kasa/complete");

KasaUrun urunNo(int i) {
    return KasaUrun::json(satisUrunleri()[i]);
}

// What a payment window does when the cashier pays: hands the payments on, then closes with
// the given text.
QCoro::Task<std::optional<QString>> ode(KasaSatisDenetleyici *d, QList<KasaOdeme> odemeler, double toplam,
                                        std::optional<QString> donus) {
    co_await d->gonder(std::move(odemeler), toplam);
    co_return donus;
}

QList<KasaOdeme> nakit(double tutar) {
    return {KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = tutar, .alinan = tutar}};
}

void baslangicAyarla(SatisOrtami &o, std::optional<bool> firmaOtomatik) {
    Json b{{"kullanici", {{"id", 7}, {"pin_tanimli", true}}},
           {"kasalar", Json::array({{{"id", 3}, {"ad", "Ön Kasa"}}})}};
    if (firmaOtomatik)
        b["fis_ayarlari"] = {{"autoPrint", *firmaOtomatik}};
    o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/baslangic"), 200, true, QString(), b);
}

void yerelOtomatik(SatisOrtami &o, bool acik) {
    KasaAyar::Degisiklik d;
    d.otomatikYazdir = acik;
    bekle(o.ayar.kaydet(o.ayar.deger().copyWith(d)));
}

} // namespace

class TstKasaTahsilat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // F10 opens the payment window only for a basket that can be sold, after the server scans
    // still running have ended well.
    void odemePenceresiAcilir_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<int>("acilis");
        QTest::newRow("boş sepet") << "bos" << 0;
        QTest::newRow("fiyatsız satır") << "fiyatsiz" << 0;
        QTest::newRow("süren tarama bulamaz") << "tarama-yok" << 0;
        QTest::newRow("süren tarama bulur") << "tarama-var" << 1;
        QTest::newRow("satılabilir sepet") << "hazir" << 1;
    }
    void odemePenceresiAcilir() {
        QFETCH(QString, durum);
        QFETCH(int, acilis);
        SatisOrtami o;
        if (durum == u"fiyatsiz") {
            KasaOturumVerisi v;
            v.taslak = KasaSepet{}.ekle(urunNo(0), 1).ekle(urunNo(6), 2);
            o.dosyaYaz(v);
        }
        if (durum.startsWith(u"tarama")) {
            const bool var = durum == u"tarama-var";
            Yanit y =
                var ? Yanit::zarf(200, true, QString(),
                                  Json{{"product", satisUrunu(8, "Simit", "8690000000086", 7.5)}})
                    : Yanit::zarf(404, false, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
            y.gecikmeMs = 300;
            o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/kasa/scan"), y);
        }
        QVERIFY(o.baslat());
        if (durum == u"hazir")
            o.d->urunEkle(urunNo(1));
        if (durum.startsWith(u"tarama")) {
            o.d->urunEkle(urunNo(0));
            o.d->sunucudaAra(QStringLiteral("8690000000086"), 2);
        }
        o.d->odemeAl();
        QTRY_VERIFY(!o.d->mesgulGostergesi());
        QTest::qWait(20);
        QCOMPARE(o.odemeAcilisi, acilis);
        QCOMPARE(o.d->odemePenceresiAcik(), false);
        if (durum == u"bos")
            QCOMPARE(o.sesler, QList<KasaSes>{KasaSes::uyari});
        if (durum == u"fiyatsiz") {
            QCOMPARE(o.uyariKutulari.size(), 1);
            QCOMPARE(o.uyariKutulari.first().first.baslik, QStringLiteral("Fiyatsız ürün sepette"));
            QCOMPARE(o.uyariKutulari.first().first.dugme, QStringLiteral("Tamam"));
            QCOMPARE(o.uyariKutulari.first().first.metin,
                     QStringLiteral("Fiyatı girilmemiş ürün satılamaz; satırı silin."));
            QCOMPARE(o.uyariKutulari.first().second, QStringList{QStringLiteral("Lokum")});
        }
        if (durum == u"tarama-var")
            QCOMPARE(o.odemeToplamlari, QList<double>{25.0}); // the scanned two simits are in
    }

    // The receipt of a sale and whether it prints by itself: the server's receipt object or one
    // made here, the firm's wish and this computer's switch; a print failure is a toast only when
    // the payment window is closed.
    void otomatikYazdirma_data() {
        QTest::addColumn<Json>("yanit");
        QTest::addColumn<bool>("yerel");
        QTest::addColumn<int>("firma"); // -1: not sent in the start-up data
        QTest::addColumn<bool>("pencereden");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<int>("basilan");
        QTest::addColumn<QString>("durumMetni");
        QTest::addColumn<QString>("bildirim");
        const Json fisli{{"satis_id", 9},
                         {"satis_no", "F-9"},
                         {"toplam", 30},
                         {"fis", {{"fis_no", "F-9"}, {"toplam", 30}}}};
        const Json firmaKapali{{"satis_id", 9},
                               {"satis_no", "F-9"},
                               {"toplam", 30},
                               {"fis", {{"fis_no", "F-9"}, {"otomatik_yazdir", false}}}};
        const Json numarali{{"satis_id", 9}, {"satis_no", "F-9"}, {"toplam", 30}};
        const Json numarasiz{{"satis_id", 9}, {"toplam", 30}};
        const QString basildi = QStringLiteral("Fiş yazıcıya gönderildi.");
        QTest::newRow("fiş nesnesi basılır") << fisli << true << -1 << true << "" << 1 << basildi << "";
        QTest::newRow("fiş burada yapılır") << numarali << true << 1 << true << "" << 1 << basildi << "";
        QTest::newRow("bu bilgisayarda kapalı")
            << fisli << false << -1 << true << "" << 0 << KasaSatisDenetleyici::kYerelYazdirmaKapali << "";
        QTest::newRow("fiş ayarında kapalı") << firmaKapali << true << 1 << true << "" << 0
                                             << KasaSatisDenetleyici::kFirmaYazdirmaKapali << "";
        QTest::newRow("başlangıçta kapalı")
            << numarali << true << 0 << true << "" << 0 << KasaSatisDenetleyici::kFirmaYazdirmaKapali << "";
        QTest::newRow("ikisi de kapalı")
            << numarali << false << 0 << true << "" << 0 << KasaSatisDenetleyici::kFirmaYazdirmaKapali << "";
        QTest::newRow("fiş yok") << numarasiz << true << 1 << true << "" << 0 << KasaSatisDenetleyici::kFisYok
                                 << "";
        QTest::newRow("yazıcı hatası, pencere açık")
            << fisli << true << -1 << true << "Kağıt bitti." << 1 << "!Kağıt bitti."
            << "";
        QTest::newRow("yazıcı hatası, pencere kapalı")
            << fisli << true << -1 << false << "Kağıt bitti." << 1 << "!Kağıt bitti."
            << "Fiş yazdırılamadı|Kağıt bitti.";
    }
    void otomatikYazdirma() {
        QFETCH(Json, yanit);
        QFETCH(bool, yerel);
        QFETCH(int, firma);
        QFETCH(bool, pencereden);
        QFETCH(QString, hata);
        QFETCH(int, basilan);
        QFETCH(QString, durumMetni);
        QFETCH(QString, bildirim);
        SatisOrtami o;
        baslangicAyarla(o, firma < 0 ? std::nullopt : std::optional<bool>(firma == 1));
        yerelOtomatik(o, yerel);
        if (!hata.isEmpty())
            o.baskiHatasi = hata;
        o.sunucu.zarfYanitla("POST", kSatisYolu, 200, true, QString(), yanit);
        QVERIFY(o.baslat());
        o.d->urunEkle(urunNo(1));
        KasaSatisDenetleyici *d = o.d.get();
        if (pencereden) {
            o.odemePenceresi = [d](double toplam) {
                return ode(d, nakit(toplam), toplam, std::nullopt);
            };
            o.d->odemeAl();
            QTRY_COMPARE(o.odemeAcilisi, 1);
        } else {
            o.d->gonder(nakit(30), 30);
        }
        QTRY_VERIFY(o.d->sepet().isEmpty());
        QTRY_COMPARE(o.d->fisDurumu(), durumMetni);
        QCOMPARE(o.basilanlar.size(), basilan);
        QCOMPARE(o.sesler.count(KasaSes::tamam), 1);
        QCOMPARE(bool(o.d->sonFis()), durumMetni != KasaSatisDenetleyici::kFisYok);
        const QStringList yazdirilamadi = o.bildirimler.filter(QStringLiteral("Fiş yazdırılamadı"));
        QCOMPARE(yazdirilamadi, bildirim.isEmpty() ? QStringList() : QStringList{bildirim});
        if (!yanit.contains("fis") && o.d->sonFis()) {
            // Made here: the sold line without a price, the server's total, the cash paid.
            const KasaFis &f = *o.d->sonFis();
            QCOMPARE(f.fisNo, QStringLiteral("F-9"));
            QCOMPARE(f.kasa, QStringLiteral("Ön Kasa"));
            QCOMPARE(f.kasiyer, QStringLiteral("Kasiyer"));
            QCOMPARE(f.kalemler.size(), 1);
            QCOMPARE(f.kalemler.first().ad, QStringLiteral("Süt 1 L"));
            QCOMPARE(f.kalemler.first().tutar, -1.0);
            QCOMPARE(f.toplam, 30.0);
            QCOMPARE(f.odemeler.size(), 1);
            QCOMPARE(f.odemeler.first().etiket, QStringLiteral("Nakit"));
        }
        // "Fişi yazdır" prints the same receipt again.
        if (o.d->sonFis()) {
            o.baskiHatasi.reset();
            o.d->fisBas();
            QTRY_COMPARE(o.basilanlar.size(), basilan + 1);
            QCOMPARE(o.d->fisDurumu(), QStringLiteral("Fiş yazıcıya gönderildi."));
            QCOMPARE(o.basilanlar.last(), *o.d->sonFis());
        }
    }

    // An unclear sale goes to the window at once with the total it was sent with; a text typed on
    // the result view goes on into the reader field, and a finished sale leaves the flow idle.
    void belirsizSatisVeSonucEkrani() {
        SatisOrtami o;
        KasaOturumVerisi v;
        v.taslak = KasaSepet{}.ekle(urunNo(0), 2);
        const KasaSatisIstegi istek = KasaSatisIstegi::sepetten(v.taslak, nakit(25), 0, 19.5);
        v.belirsizSatis = KasaBekleyenIslem::json(Json{
            {"islem_id", kIslem.toStdString()}, {"govde", istek.kimlikle(kIslem).toJson()}, {"kalem", 1}});
        o.dosyaYaz(v);
        QVERIFY(o.baslat());
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/islem")) == 1);
        QTRY_VERIFY(!o.d->akis()->sorguluyor());
        QCOMPARE(o.d->akis()->asama(), KsAkisAsamasi::belirsiz);
        const int urunIstegi = o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/urunler"));

        o.sunucu.zarfYanitla("POST", kSatisYolu, 200, true, QString(),
                             Json{{"satis_id", 4}, {"satis_no", "F-4"}});
        KasaSatisDenetleyici *d = o.d.get();
        int pencerede = -1;
        SatisOrtami *op = &o;
        o.odemePenceresi = [d, op, &pencerede](double) {
            pencerede = op->sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/kasa/urunler"));
            return tekrarDe(d);
        };
        o.d->odemeAl();
        QTRY_COMPARE(o.odemeAcilisi, 1);
        QCOMPARE(o.odemeToplamlari, QList<double>{19.5});
        QTRY_VERIFY(!o.d->odemePenceresiAcik());
        // No preparation: no sync before the window (the one after the sale is for the stock).
        QCOMPARE(pencerede, urunIstegi);
        QCOMPARE(o.sunucu.istekler("POST", kSatisYolu).last().baslik("X-Istek-Kimligi"), kIslem.toUtf8());
        QCOMPARE(o.d->akis()->asama(), KsAkisAsamasi::bos);
        QCOMPARE(o.d->okuyucu(), QStringLiteral("8"));
        QVERIFY(o.d->sepet().isEmpty());
        // The printed receipt lists the basket that was sent.
        QTRY_COMPARE(o.basilanlar.size(), 1);
        QCOMPARE(o.basilanlar.first().kalemler.first().miktar, 2.0);
    }

    // A sale whose record cannot be written (here a folder stands where the session file goes)
    // is not sent: the cashier reads why, the basket stays and nothing is left unclear.
    void kayitYazilamazsaGonderilmez() {
        SatisOrtami o;
        o.sunucu.zarfYanitla("POST", kSatisYolu, 200, true, QString(),
                             Json{{"satis_id", 4}, {"satis_no", "F-4"}});
        QVERIFY(o.baslat());
        o.d->urunEkle(urunNo(1));
        const QString oturumDosyasi = o.depo.yol(KasaYerel::oturumAdi(1, 7));
        QFile::remove(oturumDosyasi);
        QVERIFY(QDir().mkpath(oturumDosyasi));

        bekle(o.d->gonder(nakit(30), 30));
        QCOMPARE(o.sunucu.istekSayisi("POST", kSatisYolu), 0);
        QCOMPARE(o.d->akis()->asama(), KsAkisAsamasi::hata);
        QVERIFY(o.d->akis()->hata());
        QVERIFY(!o.d->akis()->hata()->belirsiz());
        QVERIFY(o.d->akis()->hata()->mesaj().contains(QStringLiteral("disk dolu olabilir")));
        QVERIFY(!o.d->sepet().isEmpty());

        // With the disk usable again the same sale goes once.
        QVERIFY(QDir(oturumDosyasi).removeRecursively());
        bekle(o.d->gonder(nakit(30), 30));
        QCOMPARE(o.sunucu.istekSayisi("POST", kSatisYolu), 1);
        QTRY_VERIFY(o.d->sepet().isEmpty());
    }

    // Taking up a held basket swaps it with the current one, which joins the list under the name
    // of its place there; an empty basket's F8 opens the list.
    void bekleyenGeriAlinir() {
        SatisOrtami o;
        QVERIFY(o.baslat());
        o.d->urunEkle(urunNo(0));
        o.d->beklet();
        o.d->urunEkle(urunNo(1));
        o.d->beklet();
        QCOMPARE(o.d->bekletilenler().size(), 2);
        const QString ekmek = o.d->bekletilenler().at(0).id;
        o.d->urunEkle(urunNo(2));

        o.bekleyenCevaplari << KasaBekleyenSecimi{QStringLiteral("al"), ekmek};
        o.d->bekleyenleriAc();
        QTRY_COMPARE(o.d->sepet().satirlar.first().urun.ad, QStringLiteral("Ekmek"));
        QCOMPARE(o.bekleyenPencereleri.size(), 1);
        QCOMPARE(o.bekleyenPencereleri.first().size(), 2);
        QCOMPARE(o.d->bekletilenler().size(), 2);
        QCOMPARE(o.d->bekletilenler().at(0).sepet.satirlar.first().urun.ad, QStringLiteral("Süt 1 L"));
        QCOMPARE(o.d->bekletilenler().at(1).sepet.satirlar.first().urun.ad, QStringLiteral("Çay Siyah"));
        QCOMPARE(o.d->bekletilenler().at(1).ad, QStringLiteral("Fiş 2 · 09:30"));
        o.saat->ilerle(KasaSatisDenetleyici::kKaydetMs);
        QTRY_COMPARE(o.dosya().taslak.satirlar.first().urun.ad, QStringLiteral("Ekmek"));
        QCOMPARE(o.dosya().bekletilenler.size(), 2);

        // Nothing chosen, or an id no longer held: nothing changes.
        o.bekleyenCevaplari << std::nullopt << KasaBekleyenSecimi{QStringLiteral("al"), ekmek};
        o.d->bekleyenleriAc();
        o.d->bekleyenleriAc();
        QTRY_COMPARE(o.bekleyenPencereleri.size(), 3);
        QCOMPARE(o.d->sepet().satirlar.first().urun.ad, QStringLiteral("Ekmek"));
        QCOMPARE(o.d->bekletilenler().size(), 2);

        // F8 on an empty basket opens the list.
        o.onayCevaplari << true;
        o.d->iptal();
        QTRY_VERIFY(o.d->sepet().isEmpty());
        o.d->beklet();
        QTRY_COMPARE(o.bekleyenPencereleri.size(), 4);
    }

    // Deleting a held basket asks first, in the danger style, and removes only that one.
    void bekleyenSilinir_data() {
        QTest::addColumn<bool>("onay");
        QTest::newRow("vazgeçildi") << false;
        QTest::newRow("onaylandı") << true;
    }
    void bekleyenSilinir() {
        QFETCH(bool, onay);
        SatisOrtami o;
        QVERIFY(o.baslat());
        for (int i = 0; i < 3; ++i) {
            o.d->urunEkle(urunNo(i));
            o.d->beklet();
        }
        const KasaBekleyenSepet ikinci = o.d->bekletilenler().at(1);
        o.bekleyenCevaplari << KasaBekleyenSecimi{QStringLiteral("sil"), ikinci.id};
        o.onayCevaplari << onay;
        o.d->bekleyenleriAc();
        QTRY_COMPARE(o.onaySorulari.size(), 1);
        QCOMPARE(o.onaySorulari.first().baslik, QStringLiteral("Bekleyen fiş silinsin mi?"));
        QCOMPARE(o.onaySorulari.first().dugme, QStringLiteral("Sil"));
        QCOMPARE(o.onaySorulari.first().metin, ikinci.ad);
        QVERIFY(o.onaySorulari.first().tehlike);
        QTRY_COMPARE(o.d->bekletilenler().size(), onay ? 2 : 3);
        for (const KasaBekleyenSepet &b : o.d->bekletilenler())
            QVERIFY(!onay || b.id != ikinci.id);
        QVERIFY(o.d->sepet().isEmpty());
        o.saat->ilerle(KasaSatisDenetleyici::kKaydetMs);
        QTRY_COMPARE(o.dosya().bekletilenler.size(), onay ? 2 : 3);
    }

    // The receipt made here when the answer names the sale but carries no receipt: the sold lines
    // without prices, the server's totals; a missing date is now, a discount or change of 0 is
    // left out while a tax of 0 is passed on.
    void fisSatistan_data() {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("paraUstu");
        QTest::newRow("tarihsiz, indirimsiz") << "" << 0.0 << 0.0;
        QTest::newRow("tarihli, indirimli, para üstü") << "2026-12-17 10:00:00" << 5.0 << 2.5;
    }
    void fisSatistan() {
        QFETCH(QString, tarih);
        QFETCH(double, indirim);
        QFETCH(double, paraUstu);
        KasaSatisSonucu sonuc;
        sonuc.satisId = 9;
        sonuc.satisNo = QStringLiteral("S-9");
        sonuc.toplam = 47.5;
        sonuc.kdv = 0;
        sonuc.indirim = indirim;
        sonuc.paraUstu = paraUstu;
        sonuc.tarih = tarih;
        const KasaSepet sepet = KasaSepet{}.ekle(urunNo(0), 1).ekle(urunNo(4), 0.75, QStringLiteral("kg"));
        const QList<KasaOdeme> odemeler{
            KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 20, .alinan = 50},
            KasaOdeme{.tip = KsOdemeTipi::kart, .tutar = 27.5, .alinan = std::nullopt}};
        const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
        const KasaFis f =
            ksSatisFisi(sonuc, QStringLiteral("Ön Kasa"), QStringLiteral("Ayşe"), odemeler, sepet.satirlar);
        QCOMPARE(f.tur, QStringLiteral("satis"));
        QCOMPARE(f.baslik, QStringLiteral("Zelpa Market"));
        QVERIFY(f.ustSatirlar.isEmpty());
        QCOMPARE(f.fisNo, QStringLiteral("S-9"));
        if (tarih.isEmpty()) {
            const QDateTime okunan = QDateTime::fromString(f.tarih, Qt::ISODate);
            QVERIFY2(okunan.isValid() && okunan >= once && okunan <= QDateTime::currentDateTime().addSecs(1),
                     qPrintable(f.tarih));
        } else {
            QCOMPARE(f.tarih, tarih);
        }
        QCOMPARE(f.kasiyer, QStringLiteral("Ayşe"));
        QCOMPARE(f.kasa, QStringLiteral("Ön Kasa"));
        QCOMPARE(f.kalemler.size(), 2);
        QCOMPARE(f.kalemler.at(1), (KasaFisKalemi{.ad = QStringLiteral("Domates"),
                                                  .miktar = 0.75,
                                                  .birim = QStringLiteral("kg"),
                                                  .birimFiyat = 0,
                                                  .tutar = -1}));
        QCOMPARE(f.indirim, indirim > 0 ? std::optional<double>(indirim) : std::nullopt);
        QCOMPARE(f.paraUstu, paraUstu > 0 ? std::optional<double>(paraUstu) : std::nullopt);
        QCOMPARE(f.kdvToplam, std::optional<double>(0));
        QCOMPARE(f.toplam, std::optional<double>(47.5));
        QVERIFY(!f.araToplam);
        QVERIFY(f.kdvDokumu.isEmpty() && f.bilgiler.isEmpty() && f.ozet.isEmpty());
        QCOMPARE(f.odemeler, (QList<KasaFisOdemesi>{{QStringLiteral("Nakit"), 20, 50},
                                                    {QStringLiteral("Kart"), 27.5, std::nullopt}}));
        QCOMPARE(f.altSatirlar, QStringList{QStringLiteral("Mali değeri yoktur.")});
        QVERIFY(!f.kagitMm && !f.kes && !f.otomatikYazdir);
    }

private:
    static QCoro::Task<std::optional<QString>> tekrarDe(KasaSatisDenetleyici *d) {
        co_await d->tekrarDene();
        co_return QStringLiteral("8");
    }
};

} // namespace tst_kasa_tahsilat

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_tahsilat::TstKasaTahsilat)
#include "tst_kasa_tahsilat.moc"
