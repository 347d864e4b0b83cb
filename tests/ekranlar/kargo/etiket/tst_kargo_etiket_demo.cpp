// The label client against the stand-in: the demo orders as print jobs by numbers and barcodes,
// the template asked for, the rights it refuses, a printed report whose answer is lost and that
// goes again (one count), and a label printed by hand leaving the automatic queue.
#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_etiket_demo {

namespace {

const QString kTy = QStringLiteral("trendyol");

QCoro::Task<ManuelBaskiIsi> numaralarla(KargoEtiketIstemci *istemci, QList<QString> nolar,
                                        qint64 sablonId = 0) {
    auto goruldu = std::make_shared<QSet<QString>>();
    QList<QString> barkodlar;
    co_return co_await istemci->isAl(std::move(barkodlar), goruldu, QStringLiteral("trendyol"),
                                     std::move(nolar), sablonId);
}

} // namespace

class TstKargoEtiketDemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numaralarlaIs() {
        DemoOturumu o;
        QVERIFY(o.kur());
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*o.oturum);
        const ManuelBaskiIsi is =
            bekle(numaralarla(&istemci, {QStringLiteral("20458130011"), QStringLiteral("20458130029"),
                                         QStringLiteral("20458130053"), QStringLiteral("999")}));
        QCOMPARE(is.siparisler.size(), 3);
        QCOMPARE(is.siparisler[1].etiketler.size(), 3);
        QVERIFY(is.siparisler[1].basilabilir());
        QCOMPARE(is.siparisler[0].alici(), QStringLiteral("Ayşe Kaya"));
        QCOMPARE(is.eksikler.size(), 1);
        QCOMPARE(is.eksikler[0].aciklama(), QStringLiteral("Sipariş bulunamadı."));
        QCOMPARE(is.otoKiralar, (QList<OtoKira>{{kTy, "20458130053"}}));
        QVERIFY(is.gosterilecekUyarilar().isEmpty());
        QCOMPARE(is.sablon["id"], Json(1));
        QCOMPARE(is.sablon["boy_mm"], Json(150));
        QVERIFY(QString::fromStdString(is.siparisler[0].etiketler[0]["logo_url"].get<std::string>())
                    .endsWith(QLatin1String("/demo/etiket-logo.png")));

        // The passive template is refused with its reason.
        const YakalananHata h = bekle(hatasi(numaralarla(&istemci, {QStringLiteral("20458130011")}, 2)));
        QCOMPARE(istisna<BaskiHata>(h)->durum(), 409);
        QCOMPARE(istisna<BaskiHata>(h)->sebep(), QStringLiteral("sablon_pasif"));

        // By barcodes: a parcel's tracking number and an order number; the order without a
        // tracking number comes as an unprintable order, the official image as a printable one.
        auto goruldu = std::make_shared<QSet<QString>>();
        const ManuelBaskiIsi b =
            bekle(istemci.isAl({QStringLiteral("7330046120037"), QStringLiteral("20458130029"),
                                QStringLiteral("HB5518840021"), QStringLiteral("N11-305968420")},
                               goruldu, QString(), {}, 0));
        QCOMPARE(b.siparisler.size(), 3);
        QCOMPARE(b.siparisler[0].kanal, kTy);
        QVERIFY(b.siparisler[1].basilabilir());
        QVERIFY(!b.siparisler[2].basilabilir());

        const SablonListesi l = bekle(istemci.sablonlar());
        QCOMPARE(l.sablonlar().size(), 2);
        QCOMPARE(l.aktifler().size(), 1);
        QVERIFY(l.bul(2)->logoUrl().endsWith(QLatin1String("/demo/kargo-etiket-logo/kampanya.png")));
        QVERIFY(!bekle(istemci.onizlemeVerisi()).ornekMi);
    }

    // The answer of a report is lost after the server counted it; the same chunk again under its
    // id brings the first answer and no second count.
    void kayipYanitTekSayim() {
        DemoOturumu o;
        QVERIFY(o.kur());
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*o.oturum);
        o.sunucu.anahtarlar().yazVeDusur = demo::DemoAnahtari{1, QStringLiteral("/kargo-etiket/basildi"), 1};
        const QList<BasildiParcasi> parcalar = KargoEtiketIstemci::basildiParcalari(
            {{kTy, "20458130011"}, {"pazarama", "PZR-66120045"}, {kTy, "yok"}});
        const YakalananHata h = bekle(hatasi(istemci.basildi(parcalar)));
        QVERIFY(istisna<BaskiHata>(h));
        QVERIFY(istisna<BaskiHata>(h)->belirsiz());
        const BasildiSonucu s = bekle(istemci.basildi(parcalar));
        QCOMPARE(s.bulunamayanlar, (QList<SiparisAnahtari>{{kTy, "yok"}}));
        const BasimHaritasi b = bekle(istemci.basimlar(kTy, {QStringLiteral("20458130011")}));
        QCOMPARE(b.value(QStringLiteral("20458130011")).sayi, 1);
        // A new report is a new print.
        bekle(istemci.basildi(QList<SiparisAnahtari>{{kTy, "20458130011"}}));
        QCOMPARE(bekle(istemci.basimlar(kTy, {QStringLiteral("20458130011")}))
                     .value(QStringLiteral("20458130011"))
                     .sayi,
                 2);
        const QList<BasimGecmisiSatiri> gecmis = bekle(istemci.basimGecmisi(QString()));
        QCOMPARE(gecmis.size(), 2);
        QCOMPARE(gecmis.first().siparisNo, QStringLiteral("20458130011"));
        const YeniSiparisListesi yeni = bekle(istemci.yeniSiparisler(QStringLiteral("pazarama"), true));
        QCOMPARE(yeni.ogeler.size(), 1);
        QCOMPARE(yeni.basilmis, 1);
        QVERIFY(yeni.basilacaklar().isEmpty());
    }

    void yetkiler() {
        DemoOturumu o;
        QVERIFY(o.kur(11)); // "orders.view" only
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*o.oturum);
        QCOMPARE(kargoEtiketYetkiProvider(*o.oturum), (KargoEtiketYetki{true, false, false}));
        QVERIFY(!bekle(istemci.sablonlar()).sablonlar().isEmpty());
        const YakalananHata is = bekle(hatasi(numaralarla(&istemci, {QStringLiteral("20458130011")})));
        QCOMPARE(istisna<BaskiHata>(is)->durum(), 403);
        const YakalananHata basildi =
            bekle(hatasi(istemci.basildi(QList<SiparisAnahtari>{{kTy, "20458130011"}})));
        QCOMPARE(istisna<BaskiHata>(basildi)->durum(), 403);
        const YakalananHata sablon = bekle(hatasi(
            istemci.sablonKaydet(EtiketSablonu().yeniKopya(QStringLiteral("X")), SablonAlani::yerlesik())));
        QCOMPARE(istisna<BaskiHata>(sablon)->durum(), 403);
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(QStringLiteral("orders.edit")));
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(QStringLiteral("ecommerce.edit")));
        QCOMPARE(kargoEtiketYetkiProvider(*o.oturum), (KargoEtiketYetki{true, false, false}));
    }

    // An order of the automatic queue printed by hand no longer waits there.
    void elleBasilanKuyruktanCikar() {
        DemoOturumu o;
        QVERIFY(o.kur());
        BaskiIstemci otomatik(*o.auth->client);
        const BekleyenListe once = bekle(otomatik.bekleyenler());
        QVERIFY(!once.yeni.isEmpty());
        const BekleyenSiparis ilk = once.yeni.first();
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*o.oturum);
        auto goruldu = std::make_shared<QSet<QString>>();
        const ManuelBaskiIsi is = bekle(istemci.isAl({}, goruldu, ilk.kanal, {ilk.siparisNo}, 0));
        QCOMPARE(is.siparisler.size(), 1);
        QVERIFY(is.siparisler.first().basilabilir());
        bekle(istemci.basildi(QList<SiparisAnahtari>{{ilk.kanal, ilk.siparisNo}}));
        const BekleyenListe sonra = bekle(otomatik.bekleyenler());
        QCOMPARE(sonra.yeniToplam, once.yeniToplam - 1);
        for (const BekleyenSiparis &s : sonra.yeni)
            QVERIFY(s.siparisNo != ilk.siparisNo);
        // The hand-only orders never wait there.
        for (const BekleyenSiparis &s : sonra.yeni)
            QVERIFY(s.siparisNo != QLatin1String("20458130011"));
    }

    // A label the automatic queue printed counts here as well: its print, the history's row
    // (by the printer computer) and the channel's new orders no longer offering it.
    void otomatikBasilanElleSayilir() {
        DemoOturumu o;
        QVERIFY(o.kur());
        BaskiIstemci otomatik(*o.auth->client);
        const BekleyenListe once = bekle(otomatik.bekleyenler());
        QVERIFY(!once.yeni.isEmpty());
        const BekleyenSiparis ilk = once.yeni.first();
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*o.oturum);
        const YeniSiparisListesi onceYeni = bekle(istemci.yeniSiparisler(ilk.kanal, false));
        bekle(otomatik.basildi(ilk.kanal, ilk.siparisNo, QStringLiteral("DEPO-PC · 6f1c")));
        QCOMPARE(bekle(istemci.basimlar(ilk.kanal, {ilk.siparisNo})).value(ilk.siparisNo).sayi, 1);
        const QList<BasimGecmisiSatiri> gecmis = bekle(istemci.basimGecmisi(QString()));
        QCOMPARE(gecmis.size(), 1);
        QCOMPARE(gecmis.first().siparisNo, ilk.siparisNo);
        QCOMPARE(gecmis.first().kullanici, QStringLiteral("Otomatik baskı · DEPO-PC"));
        const YeniSiparisListesi sonraYeni = bekle(istemci.yeniSiparisler(ilk.kanal, false));
        QCOMPARE(sonraYeni.basilmis, onceYeni.basilmis + 1);
        for (const YeniSiparis &y : sonraYeni.ogeler)
            QVERIFY(y.siparisNo != ilk.siparisNo);
        // Read again, the same print is not counted twice.
        QCOMPARE(bekle(istemci.basimlar(ilk.kanal, {ilk.siparisNo})).value(ilk.siparisNo).sayi, 1);
    }
};

} // namespace tst_kargo_etiket_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kargo_etiket_demo::TstKargoEtiketDemo)
#include "tst_kargo_etiket_demo.moc"
