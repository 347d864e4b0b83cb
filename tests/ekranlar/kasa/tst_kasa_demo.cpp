#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_istemci.h"
#include "app/ekranlar/kasa/iade/kasa_iade_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KasaYetki)

namespace tst_kasa_demo {

namespace {

// The till against the stand-in server, signed in as one of its users, with a session's
// container over the process's one.
struct Ortam : DemoOturumu {
    KasaIstemci &istemci() { return kasaIstemciProvider(*oturum); }
    // A write body with a fresh transaction id.
    static Json govde(Json g = Json::object()) {
        g["islem_id"] = ksIslemIdUret().toStdString();
        return g;
    }
};

KasaYetki yetki(bool e, bool s, bool i, bool g, bool r, bool y) {
    return KasaYetki{.erisim = e, .satis = s, .iade = i, .gunSonu = g, .rapor = r, .yonetim = y};
}

} // namespace

class TstKasaDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baslangic_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<KasaYetki>("beklenen");
        QTest::newRow("firma sahibi") << qint64(1) << yetki(true, true, true, true, true, true);
        QTest::newRow("yalnız kasa personeli") << qint64(2) << yetki(true, true, false, false, false, false);
    }
    void baslangic() {
        QFETCH(qint64, kullanici);
        QFETCH(KasaYetki, beklenen);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        const KasaBaslangic b = bekle(o.istemci().baslangic());
        QCOMPARE(b.kasalar.size(), 2);
        QCOMPARE(b.kasalar[0].ad, QStringLiteral("Merkez Kasa"));
        QCOMPARE(b.kasalar[1].ad, QStringLiteral("Kasa 2"));
        QCOMPARE(b.varsayilanKasaId, b.kasalar[0].id);
        QCOMPARE(b.teraziOnekleri, (QStringList{"27", "28", "29"}));
        QVERIFY(b.otomatikYazdir);
        QVERIFY(b.yetkiler);
        QVERIFY(bekle(kasaSunucuYetkiProvider(*o.oturum).yukle()));
        QCOMPARE(kasaYetkiProvider(*o.oturum).deger(), beklenen);
    }

    // A user without any till right gets no start-up payload; the till then withholds selling.
    void kasaErisimiYok() {
        Ortam o;
        QVERIFY(o.kur(3));
        const auto ks = istisna<KsHata>(bekle(hatasi(o.istemci().baslangic())));
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(403));
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("KASA_YETKI"));
        QVERIFY(bekle(kasaSunucuYetkiProvider(*o.oturum).yukle()));
        QCOMPARE(kasaYetkiProvider(*o.oturum).deger().satis, false);
    }

    // The server is the authority: what the cashier's till would not offer is refused there too.
    void kasiyerinYazmalariReddedilir_data() {
        QTest::addColumn<QString>("cagri");
        QTest::newRow("iade") << "iade";
        QTest::newRow("gün sonu kapanışı") << "kapat";
        QTest::newRow("favoriler") << "favori";
    }
    void kasiyerinYazmalariReddedilir() {
        QFETCH(QString, cagri);
        Ortam o;
        QVERIFY(o.kur(2));
        YakalananHata h;
        if (cagri == u"iade") {
            // A cashier may return only with a manager's approval, which the server asks for.
            h = bekle(hatasi(KasaIadeIstemci(o.istemci().aktarim())
                                 .iadeHam(Ortam::govde({{"items", {{{"product_id", 1}, {"quantity", 1}}}},
                                                        {"payment_method", "nakit"}}))));
            const auto onay = istisna<KsHata>(h);
            QVERIFY(onay);
            QCOMPARE(onay->kod(), std::optional<int>(422));
            QCOMPARE(onay->sunucuKodu(), QStringLiteral("ONAY_GEREKLI"));
            QVERIFY(!onay->belirsiz());
            return;
        } else if (cagri == u"kapat")
            h = bekle(hatasi(KasaGunSonuIstemci(o.istemci().aktarim())
                                 .gunSonuKapatHam(Ortam::govde({{"sayilan_nakit", 100}}))));
        else
            h = bekle(hatasi(KasaUrunYonetimiIstemci(o.istemci().aktarim()).favorilerKaydet({1, 2})));
        const auto ks = istisna<KsHata>(h);
        QVERIFY(ks);
        QCOMPARE(ks->kod(), std::optional<int>(403));
        QCOMPARE(ks->sunucuKodu(), QStringLiteral("KASA_YETKI"));
        QVERIFY(!ks->belirsiz());
    }

    // A sale is recorded once per transaction id: the same body again gives the first answer
    // marked as a repeat, another body under the id is a clash; the server prices the sale and
    // refuses a changed total or a line it cannot sell, and each sale has its receipt.
    void satisBirKezKaydedilir() {
        Ortam o;
        QVERIFY(o.kur(1));
        const auto satis = [](qint64 urun, double miktar, double toplam) {
            return Ortam::govde({{"items", {{{"product_id", urun}, {"quantity", miktar}, {"unit", "Adet"}}}},
                                 {"payments", {{{"type", "nakit"}, {"amount", toplam}}}},
                                 {"expected_total", toplam}});
        };
        const Json g = satis(51, 2, 655.4);
        const QString id = QString::fromStdString(g["islem_id"].get<std::string>());
        const KasaIslemDurumu once = bekle(o.istemci().islemDurumu(id));
        QVERIFY(!once.tamamlandi);
        const KasaSatisSonucu ilk = bekle(o.istemci().tamamlaHam(g));
        QVERIFY(ilk.satisNo.startsWith(QStringLiteral("S-")));
        QCOMPARE(ilk.toplam, 655.4);
        QVERIFY(!ilk.tekrar);
        QCOMPARE(ksS(azAlan(ilk.fis, "fis_no")), ilk.satisNo);
        const KasaSatisSonucu tekrar = bekle(o.istemci().tamamlaHam(g));
        QCOMPARE(tekrar.satisId, ilk.satisId);
        QVERIFY(tekrar.tekrar);
        const KasaIslemDurumu sonra = bekle(o.istemci().islemDurumu(id));
        QVERIFY(sonra.tamamlandiMi(QStringLiteral("satis")));
        QCOMPARE(sonra.satisId, ilk.satisId);

        Json baska = satis(51, 1, 327.7);
        baska["islem_id"] = g["islem_id"];
        const auto cakisma = istisna<KsHata>(bekle(hatasi(o.istemci().tamamlaHam(baska))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("ISLEM_ID_CAKISMA"));

        const auto tutar = istisna<KsHata>(bekle(hatasi(o.istemci().tamamlaHam(satis(51, 1, 300)))));
        QVERIFY(tutar);
        QCOMPARE(tutar->sunucuKodu(), QStringLiteral("TUTAR_DEGISTI"));
        QCOMPARE(ksD(azAlan(tutar->veri(), "toplam")), 327.7);
        QVERIFY(tutar->yazilmadiginaKanit());

        const auto stok = istisna<KsHata>(bekle(hatasi(o.istemci().tamamlaHam(satis(51, 1000, 327700)))));
        QVERIFY(stok);
        QCOMPARE(stok->sunucuKodu(), QStringLiteral("STOK_YETERSIZ"));
        QCOMPARE(ksI(azAlan(stok->veri(), "stok_kart_id")), 51);

        // The cashier-only user may sell.
        Ortam kasiyer;
        QVERIFY(kasiyer.kur(2));
        QVERIFY(bekle(kasiyer.istemci().tamamlaHam(satis(51, 1, 327.7))).satisId > 0);
    }

    // The fault switches: a server error before the write says nothing was written; one after it
    // and a reply cut after its head leave the sale recorded once, which a resend confirms.
    void hataAnahtarlari_data() {
        QTest::addColumn<QByteArray>("anahtar");
        QTest::addColumn<bool>("yazilir");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("yazmadan 503")
            << QByteArray(R"({"hata_durumu":503})") << false << KsHata::kBuyukOlasilikla;
        QTest::newRow("yazıp 500") << QByteArray(R"({"yaz_ve_hata":500})") << true
                                   << ksBelirsizMetni(KsYazma::satis);
        QTest::newRow("yazıp düşür") << QByteArray(R"({"yaz_ve_dusur":true})") << true
                                     << ksBelirsizMetni(KsYazma::satis);
        QTest::newRow("yazıp yarıda kes")
            << QByteArray(R"({"yaz_ve_yarim_kes":true})") << true << ksBelirsizMetni(KsYazma::satis);
    }
    void hataAnahtarlari() {
        QFETCH(QByteArray, anahtar);
        QFETCH(bool, yazilir);
        QFETCH(QString, mesaj);
        Ortam o;
        QVERIFY(o.kur(1));
        Json ayar = Json::parse(anahtar.toStdString());
        ayar["yol_oneki"] = "/kasa/complete";
        ayar["kalan"] = 1;
        QString hata;
        QVERIFY2(o.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
        const Json g = Ortam::govde({{"items", {{{"product_id", 51}, {"quantity", 1}, {"unit", "Adet"}}}},
                                     {"expected_total", 327.7}});
        const QString id = QString::fromStdString(g["islem_id"].get<std::string>());
        const auto ilk = istisna<KsHata>(bekle(hatasi(o.istemci().tamamlaHam(g))));
        QVERIFY(ilk);
        QVERIFY(ilk->belirsiz());
        QCOMPARE(ilk->mesaj(), mesaj);
        QCOMPARE(bekle(o.istemci().islemDurumu(id)).tamamlandi, yazilir);
        const KasaSatisSonucu ikinci = bekle(o.istemci().tamamlaHam(g));
        QCOMPARE(ikinci.tekrar, yazilir);
    }

    // The owner's return is recorded once per transaction id, and the outcome can be asked for.
    void sahibinIadesiBirKezKaydedilir() {
        Ortam o;
        QVERIFY(o.kur(1));
        // A receipt-less return of one product, approved with the owner's own till PIN.
        const Json g = Ortam::govde({{"items", {{{"product_id", 1}, {"quantity", 1}}}},
                                     {"payment_method", "nakit"},
                                     {"onay_pin", "246810"}});
        const QString id = QString::fromStdString(g["islem_id"].get<std::string>());
        const KasaIslemDurumu once = bekle(o.istemci().islemDurumu(id));
        QVERIFY(!once.tamamlandi);
        const KasaHamYanit ilk = bekle(KasaIadeIstemci(o.istemci().aktarim()).iadeHam(g));
        const KasaHamYanit tekrar = bekle(KasaIadeIstemci(o.istemci().aktarim()).iadeHam(g));
        QCOMPARE(tekrar.veri["iade"], ilk.veri["iade"]);
        QCOMPARE(tekrar.veri["tekrar"], Json(true));
        QVERIFY(ksD(ilk.veri["iade_tutari"]) > 0);
        const KasaIslemDurumu sonra = bekle(o.istemci().islemDurumu(id));
        QVERIFY(sonra.tamamlandiMi(QStringLiteral("iade")));
        QCOMPARE(sonra.yanit, ilk.veri);
        // The same id for another kind of write is a clash, never a second record.
        const auto cakisma =
            istisna<KsHata>(bekle(hatasi(KasaGunSonuIstemci(o.istemci().aktarim()).gunSonuKapatHam(g))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("ISLEM_ID_CAKISMA"));
        // A close needs something sold since the last one.
        QVERIFY(bekle(o.istemci().tamamlaHam(
                          Ortam::govde({{"items", {{{"product_id", 51}, {"quantity", 1}, {"unit", "Adet"}}}},
                                        {"expected_total", 327.7}})))
                    .satisId > 0);
        const KasaHamYanit z = bekle(
            KasaGunSonuIstemci(o.istemci().aktarim()).gunSonuKapatHam(Ortam::govde({{"sayilan_nakit", 0}})));
        QVERIFY(ksS(azAlan(azAlan(z.veri, "kapanis"), "z_no")).startsWith(QStringLiteral("Z-")));
        // The Z prints its heading once and the period start as a date and time.
        const KasaFis zFisi = KasaFis::json(azAlan(z.veri, "z"));
        QCOMPARE(zFisi.baslik, QStringLiteral("Z RAPORU"));
        QVERIFY(!zFisi.ustSatirlar.contains(QStringLiteral("Z RAPORU")));
        QVERIFY(!zFisi.ozet.isEmpty());
        QCOMPARE(zFisi.ozet.first().first, QStringLiteral("Dönem başı"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                    .match(zFisi.ozet.first().second)
                    .hasMatch());
        QCOMPARE(bekle(o.istemci().ayarOku(QStringLiteral("fis")))["autoPrint"], Json(true));
    }
};

} // namespace tst_kasa_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_demo::TstKasaDemo)
#include "tst_kasa_demo.moc"
