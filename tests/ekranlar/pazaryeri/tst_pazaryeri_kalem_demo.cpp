// A line's cost edit against the stand-in: the order's finance recomputed from the new cost, a
// save whose answer was dropped after it was carried out settled by reading the finance back (one
// change, one request), the amounts checked, and the right the stand-in asks for.
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <cmath>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_kalem_demo {

namespace {

using D = PzmKalemDuzenDenetleyici;
const QString kTy = QStringLiteral("trendyol");
const QString kKalemYolu = QStringLiteral("POST /api/mobile/pazaryeri/trendyol/siparis-kalem");

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<PzmIstemci> istemci;
    std::shared_ptr<BekleyenYazmalar> bekleyen;
    QString no;
    PzmSiparisFinansi finans;

    // Signs in and picks a delivered trendyol order with its finance (read as the owner).
    bool kur(qint64 kullanici) {
        if (!d.kur(1))
            return false;
        PzmIstemci sahip(d.k());
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya(
            {.durum = QStringLiteral("teslim_edildi"), .tarih = QStringLiteral("tumu")});
        const PzmSiparisListesi l = bekle(sahip.siparisler(kTy, s, 1, demo::demoBugun()));
        if (l.satirlar.isEmpty())
            return false;
        no = l.satirlar.first().siparisNo;
        const PzmSiparisEki ek = bekle(sahip.siparisEki(kTy, no));
        if (!ek.finans || ek.finans->kalemler.isEmpty())
            return false;
        finans = *ek.finans;
        if (kullanici != 1 && !d.girisYap(kullanici))
            return false;
        istemci = std::make_unique<PzmIstemci>(d.k());
        bekleyen = std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, kullanici);
        return true;
    }
    std::unique_ptr<D> denetleyici() {
        return std::make_unique<D>(*d.oturum, kTy, no, finans.kalemler.first(), nullptr, bekleyen);
    }
    int kalemIstekleri() const { return int(d.istekler.count(kKalemYolu)); }
};

} // namespace

class TstPazaryeriKalemDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The order card's rows read top down: the sale less commission, shipping, service and cost
    // is the profit before tax, which less the VAT and the withholding under it is the net
    // profit; the order list row says the same net profit.
    void karSatirlariToplanir() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(1));
        PzmIstemci istemci(d.k());
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya(
            {.durum = QStringLiteral("teslim_edildi"), .tarih = QStringLiteral("tumu")});
        const PzmSiparisListesi l = bekle(istemci.siparisler(kTy, s, 1, demo::demoBugun()));
        QVERIFY(!l.satirlar.isEmpty());
        for (const auto &satir : l.satirlar.mid(0, 5)) {
            const PzmSiparisEki ek = bekle(istemci.siparisEki(kTy, satir.siparisNo));
            QVERIFY(ek.finans);
            const PzmFinansToplami &t = ek.finans->toplam;
            const double ara = t.karFiyati - t.komisyon - t.kargo - t.hizmet - t.digerMasraf - t.maliyet;
            QVERIFY2(std::abs(ara - t.araKar) < 0.015, qPrintable(satir.siparisNo));
            QVERIFY2(std::abs(t.araKar - t.kdv - t.stopaj - t.netKar) < 0.015, qPrintable(satir.siparisNo));
            QVERIFY(t.maliyet > 0 && t.kdv > 0);
            QVERIFY(satir.kar);
            QVERIFY2(std::abs(satir.kar->netKar - t.netKar) < 0.005, qPrintable(satir.siparisNo));
        }
    }

    // The answer of a cost change that went through is lost: the next "Kaydet" reads the finance,
    // finds the cost stored and closes on it; one request, and the profit fell by the cost added.
    void dusenYanitBirKezYazilir() {
        Ortam o;
        QVERIFY(o.kur(1));
        const PzmFinansKalemi k = o.finans.kalemler.first();
        QString hata;
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/pazaryeri/trendyol/siparis-kalem"}, {"kalan", 1}},
            &hata));
        std::unique_ptr<D> d = o.denetleyici();
        d->metinYaz(D::maliyet, crSayiGirdisi(k.birimMaliyet + 5));
        QCOMPARE(bekle(d->kaydet()), D::Sonuc::kalir);
        QVERIFY(d->akis()->kontrolGerekli());
        QCOMPARE(bekle(d->kaydet()), D::Sonuc::kaydedildi);
        QCOMPARE(o.kalemIstekleri(), 1);
        QVERIFY(d->finans());
        const PzmFinansKalemi *yeni = nullptr;
        for (const PzmFinansKalemi &x : d->finans()->kalemler)
            if (x.id == k.id)
                yeni = &x;
        QVERIFY(yeni);
        QVERIFY(std::abs(yeni->birimMaliyet - (k.birimMaliyet + 5)) < 0.005);
        QVERIFY(std::abs(o.finans.toplam.netKar - d->finans()->toplam.netKar - 5.0 * k.adet) < 0.015);
        QVERIFY(o.bekleyen->hepsi().isEmpty());
        // The order's extras read anew agree: the change is the server's.
        const PzmSiparisEki ek = bekle(o.istemci->siparisEki(kTy, o.no));
        QVERIFY(ek.finans);
        QCOMPARE(ek.finans->toplam.netKar, d->finans()->toplam.netKar);
    }

    // Only marketplace.edit may change costs; a refusal changes nothing. The clerk holds that
    // right but not the profit one: the save goes, and no finance comes back.
    void yetki_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("izinli");
        QTest::addColumn<bool>("finansGelir");
        QTest::newRow("sahip") << qint64(1) << true << true;
        QTest::newRow("pazaryeri katibi") << qint64(12) << true << false;
        QTest::newRow("sipariş izleyici") << qint64(13) << false << false;
        QTest::newRow("pazaryeri muhasebe") << qint64(158) << false << false;
    }
    void yetki() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, izinli);
        QFETCH(bool, finansGelir);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        const PzmFinansKalemi k = o.finans.kalemler.first();
        std::unique_ptr<D> d = o.denetleyici();
        d->metinYaz(D::hizmet, crSayiGirdisi(k.hizmet + 2));
        const D::Sonuc s = bekle(d->kaydet());
        QCOMPARE(s, izinli ? D::Sonuc::kaydedildi : D::Sonuc::kalir);
        QCOMPARE(d->finans().has_value(), finansGelir);
        if (!izinli) {
            QCOMPARE(d->hata(), PzmHata::yetkiMetni(QStringLiteral("marketplace.edit")));
            QVERIFY(d->akis()->engelli());
        }
        // What the owner reads shows the fee changed exactly when the right was there.
        d.reset();
        QVERIFY(o.d.girisYap(1));
        PzmIstemci sahip(o.d.k());
        const PzmSiparisEki ek = bekle(sahip.siparisEki(kTy, o.no));
        QVERIFY(ek.finans);
        QCOMPARE(ek.finans->kalemler.first().hizmet, izinli ? k.hizmet + 2 : k.hizmet);
    }

    // The stand-in refuses an amount below zero or not a number, and writes nothing.
    void gecersizTutar() {
        Ortam o;
        QVERIFY(o.kur(1));
        const PzmFinansKalemi k = o.finans.kalemler.first();
        const auto h =
            istisna<PzmHata>(bekle(hatasi(o.istemci->kalemGuncelle(kTy, k.id, -1.0, pzmIstekKimligi()))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(422));
        QCOMPARE(h->sunucuKodu(), QStringLiteral("gecersiz_tutar"));
        const PzmSiparisEki ek = bekle(o.istemci->siparisEki(kTy, o.no));
        QCOMPARE(ek.finans->kalemler.first().hizmet, k.hizmet);
    }
};

} // namespace tst_pazaryeri_kalem_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_kalem_demo::TstPazaryeriKalemDemo)
#include "tst_pazaryeri_kalem_demo.moc"
